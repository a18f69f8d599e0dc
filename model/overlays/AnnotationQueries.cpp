/*
 * Settles first which options apply to a sub-record, then reads its marks, row limit and default
 * row texts from them. NormaliseSubRecord alone changes the sub-record it is given.
 */
#include "model/overlays/AnnotationQueries.h"

const wxChar* const kDefaultRowMarker = wxT("Text");

// The result refers into the element or the sub-record, so it must not outlive them.
const AnnotationOptions& GetEffectiveOptions(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    return subRecord.usesElementOptions && element ? element->options : subRecord.options;
}

bool IsSubRecordKindAvailable(int kind)
{
    return kind >= 0 && kind <= 2;
}

bool QueryMarks(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    return subRecord.kind == 0 && GetEffectiveOptions(subRecord, element).sourceFlag != 0;
}

bool QueryOptionFlag(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    return GetEffectiveOptions(subRecord, element).variant == 0;
}

int GetMaxRows(const AnnotationOptions& options)
{
    return options.lastValue;
}

bool CheckRowCount(const AnnotationSubRecord& subRecord, const AnnotationElement* element)
{
    const int most = GetMaxRows(GetEffectiveOptions(subRecord, element));
    // The limit is inclusive: with 4, four rows pass and five fail.
    return most < 1 || subRecord.rows.size() <= static_cast<size_t>(most);
}

wxString GetRowText(const AnnotationSubRecord& subRecord, int row, const AnnotationElement* element)
{
    if (row < 0 || static_cast<size_t>(row) >= subRecord.rows.size())
        return wxString();
    const ThreeStrings& texts = subRecord.rows[static_cast<size_t>(row)];
    // A new row starts with the marker text, so an untouched row takes a default just as an empty
    // one does.
    if (!texts.second.empty() && texts.second != kDefaultRowMarker)
        return texts.second;
    const AnnotationOptions& options = GetEffectiveOptions(subRecord, element);
    if (options.variant != 0)
        return options.variantRowText;
    // Shifting a 32-bit value by 32 or more is undefined, so the row is tested first; rows from 32
    // on read as unmarked.
    const bool marked = row < 32 && (subRecord.marks >> row & 1u) != 0;
    return marked ? options.markedRowText : options.unmarkedRowText;
}

void NormaliseSubRecord(AnnotationSubRecord& subRecord)
{
    subRecord.TypeName() = SubRecordTypeName(subRecord.kind);
    // Three rows give the mask 7, which clears bits 3 and up. From 32 rows on every bit belongs to
    // a row, and the shift would be undefined.
    if (subRecord.kind != 0)
        subRecord.marks = 0;
    else if (subRecord.rows.size() < 32)
        subRecord.marks &= (1u << subRecord.rows.size()) - 1;
}

wxString SubRecordTypeName(int kind)
{
    switch (kind) {
    case 0: return wxT("choice");
    case 1: return wxT("answer");
    default: return wxT("text");
    }
}
