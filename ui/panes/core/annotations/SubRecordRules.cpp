/*
 * Holds the rules for building, checking and editing a sub-record's rows and their marks. Bit n of
 * marks belongs to row n, so the row edits change the rows and the mask together. Whether marks
 * count, and how many rows fit, follows from the effective options, which may come from the
 * element. Check uses those answers to find what blocks an apply.
 */
#include "ui/panes/core/annotations/SubRecordRules.h"

#include "model/overlays/AnnotationQueries.h"
#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

namespace subrecordrules {

namespace {

using namespace annotationids;

// The remainder keeps the shift below the width of the word, since shifting a 32-bit value by 32
// or more is undefined. Index 31 gives the top bit.
uint32_t Bit(int index)
{
    return 1u << (index % kMaxMarkedRows);
}

// Marks at and above index move one row up (+1) or down (-1).
uint32_t ShiftMarksFrom(uint32_t marks, int index, int direction)
{
    // Rows from 32 on have no bit of their own, so an edit there moves no marks.
    if (index >= kMaxMarkedRows)
        return marks;
    const uint32_t below = index == 0 ? 0u : marks & ((1u << index) - 1u);
    const uint32_t from = marks & ~below;
    // With marks 1011 in binary and index 1, moving up keeps the lowest bit and shifts 1010 to
    // 10100, giving 10101. Moving down masks with ~below so that a bit leaving index cannot land
    // on the row beneath it.
    return below | (direction > 0 ? from << 1 : from >> 1 & ~below);
}

bool OnlyPlaceholder(const std::vector<wxString>& rows, const wxString& placeholder)
{
    return rows.size() == 1 && rows.front() == placeholder;
}

} // namespace

// A kind other than 0 or 1 starts with neither a row nor an answer. Normalising comes last so that
// it sees the finished record.
AnnotationSubRecord NewSubRecord(int kind, const wxString& firstRow)
{
    AnnotationSubRecord record;
    record.kind = kind;
    record.usesElementOptions = 1;
    if (kind == 0) {
        ThreeStrings row;
        row.first = firstRow;
        row.second.clear();
        record.rows.push_back(row);
    } else if (kind == 1) {
        record.lines.push_back(firstRow);
    }
    NormaliseSubRecord(record);
    return record;
}

AnnotationSubRecord NewSubRecord(int kind)
{
    return NewSubRecord(kind, PlaceholderText(kind));
}

wxString PlaceholderText(int kind)
{
    return LoadResourceString(kind == 0 ? kStrNewRow : kStrNewAnswer);
}

// Marks count when the model's query says so, or when a kind 0 sub-record has the row text flag
// set in options of variant 0.
bool UsesMarks(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    const AnnotationOptions& options = GetEffectiveOptions(subRecord, element);
    return QueryMarks(subRecord, element) || (subRecord.kind == 0 && options.rowTextFlag && options.variant == 0);
}

// A limit below 1 in the options means no limit. That answers 0 without marks, but 32 with them,
// because the mask still bounds the rows: a limit of 50 becomes 32 with marks and stays 50
// without.
int MaxRows(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    const int most = GetMaxRows(GetEffectiveOptions(subRecord, element));
    if (!UsesMarks(subRecord, element))
        return most < 1 ? 0 : most;
    return most < 1 ? kMaxMarkedRows : std::min(most, kMaxMarkedRows);
}

// Each broken rule overwrites the one found before, so the order of the tests is their priority. A
// kind 0 sub-record with neither rows nor text reports the missing text; one with too many rows
// reports that above all else.
std::optional<Violation> Check(const AnnotationSubRecord& subRecord, const AnnotationElement* element,
                               const wxString& placeholder)
{
    std::optional<Violation> found;
    if (subRecord.kind == 0) {
        std::vector<wxString> rows;
        for (const ThreeStrings& row : subRecord.rows)
            rows.push_back(row.first);
        if (UsesMarks(subRecord, element) && subRecord.marks == 0)
            found = Violation{kStrNoMark, 0, true};
        // A single row still holding the placeholder counts as no row at all.
        if (rows.empty() || OnlyPlaceholder(rows, placeholder))
            found = Violation{kStrNoRows, 0, true};
    } else if (subRecord.kind == 1) {
        if (subRecord.lines.empty() || OnlyPlaceholder(subRecord.lines, placeholder))
            found = Violation{kStrNoAnswers, 0, true};
    }
    if (subRecord.Text().empty())
        found = Violation{kStrNoText, 0, false};
    const int most = MaxRows(subRecord, element);
    if (subRecord.kind == 0 && most > 0 && subRecord.rows.size() > static_cast<size_t>(most))
        found = Violation{kStrTooManyRows, most, true};
    return found;
}

bool MarksFromChecks(const std::vector<bool>& checked, bool marksUsed, uint32_t* marks)
{
    *marks = 0;
    for (size_t index = 0; index < checked.size(); ++index) {
        if (checked[index])
            *marks |= Bit(static_cast<int>(index));
    }
    return !marksUsed || *marks != 0;
}

// An index outside the list is pulled to its nearest end. The shift leaves the bit at index clear,
// so the new row starts unmarked.
void InsertRow(AnnotationSubRecord& subRecord, int index)
{
    index = std::clamp(index, 0, static_cast<int>(subRecord.rows.size()));
    ThreeStrings row;
    row.second.clear();
    subRecord.rows.insert(subRecord.rows.begin() + index, row);
    subRecord.marks = ShiftMarksFrom(subRecord.marks, index, +1);
}

bool DeleteRow(AnnotationSubRecord& subRecord, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= subRecord.rows.size())
        return false;
    subRecord.rows.erase(subRecord.rows.begin() + index);
    // The deleted row's own mark is cleared before the rest moves down. With marks 101 and row 1
    // deleted, the mark of row 2 lands on row 1, giving 11.
    if (index < kMaxMarkedRows)
        subRecord.marks = ShiftMarksFrom(subRecord.marks & ~Bit(index), index, -1);
    return true;
}

bool CanMoveRow(int count, int index, int delta)
{
    return index >= 0 && index < count && index + delta >= 0 && index + delta < count;
}

bool IsRowMarked(const AnnotationSubRecord& subRecord, int index)
{
    return index >= 0 && index < kMaxMarkedRows && (subRecord.marks & Bit(index)) != 0;
}

// Swaps two rows rather than shifting those between them, so with a delta beyond one step the rows
// in between stay where they are.
bool MoveRow(AnnotationSubRecord& subRecord, int index, int delta)
{
    if (!CanMoveRow(static_cast<int>(subRecord.rows.size()), index, delta))
        return false;
    const int other = index + delta;
    std::swap(subRecord.rows[static_cast<size_t>(index)], subRecord.rows[static_cast<size_t>(other)]);
    // Both marks are read before either bit is cleared, then written crosswise: marks 01 with row
    // 0 moved by +1 become 10.
    const bool first = IsRowMarked(subRecord, index), second = IsRowMarked(subRecord, other);
    if (index < kMaxMarkedRows && other < kMaxMarkedRows) {
        subRecord.marks &= ~(Bit(index) | Bit(other));
        subRecord.marks |= (first ? Bit(other) : 0u) | (second ? Bit(index) : 0u);
    }
    return true;
}

wxString FlattenText(const wxString& text)
{
    wxString flat = text;
    // Carriage returns go first, so a CR LF pair yields one separator: two lines "a" and "b"
    // become "a / b".
    flat.Replace(wxT("\r"), wxEmptyString);
    flat.Replace(wxT("\n"), wxT(" / "));
    return flat;
}

wxString ShortenText(const wxString& text, size_t maxLength)
{
    static const wxString suffix = wxT("...");
    const wxString flat = FlattenText(text);
    // A text of exactly maxLength is cut as well: with maxLength 10, ten characters become seven
    // plus the suffix. The subtraction below needs maxLength to be at least 3.
    if (flat.length() < maxLength)
        return flat;
    return flat.Left(maxLength - suffix.length()) + suffix;
}

} // namespace subrecordrules
