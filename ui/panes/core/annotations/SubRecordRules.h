#pragma once
// The rules of an annotation sub-record as its editor panes apply them: the
// defaults of a new one, what blocks applying it, and how its rows and their check
// marks move together. Window-free, so that every rule is tested without a display.
#include <optional>
#include <vector>

#include "model/overlays/AnnotationElement.h"

namespace subrecordrules {

// Marks are one bit per row in a 32-bit word: while a sub-record uses marks it may
// hold no more rows than this, or row 33 would share row 1's mark.
constexpr int kMaxMarkedRows = 32;

// A new sub-record of kind with its defaults; firstRow is the text of the one row
// (kind 0) or answer (kind 1) it starts with.
AnnotationSubRecord NewSubRecord(int kind, const wxString& firstRow);
// The same with the placeholder text of the kind's fresh row or answer.
AnnotationSubRecord NewSubRecord(int kind);
// The placeholder text of a fresh row (kind 0) or answer (kind 1).
wxString PlaceholderText(int kind);

// Whether the sub-record's rows carry check marks.
bool UsesMarks(const AnnotationSubRecord& subRecord, const AnnotationElement* element);
// The most rows the sub-record may hold (0: no limit of its options), marks included.
int MaxRows(const AnnotationSubRecord& subRecord, const AnnotationElement* element);

struct Violation {
    int stringId;   // the message, formatted with argument when that is not 0
    int argument = 0;
    bool onRows;    // the row list gets the focus, else the text
};
// The last rule the sub-record breaks (as its editor reads it back), none when it
// may be applied. placeholder is the text of an untouched fresh row or answer.
std::optional<Violation> Check(const AnnotationSubRecord& subRecord, const AnnotationElement* element,
                               const wxString& placeholder);

// The mark mask of checked rows; false when marks are in use and none is checked.
bool MarksFromChecks(const std::vector<bool>& checked, bool marksUsed, uint32_t* marks);

// Row edits of a kind-0 sub-record that keep each mark with its row.
void InsertRow(AnnotationSubRecord& subRecord, int index);
bool DeleteRow(AnnotationSubRecord& subRecord, int index);
bool CanMoveRow(int count, int index, int delta);
bool MoveRow(AnnotationSubRecord& subRecord, int index, int delta);
bool IsRowMarked(const AnnotationSubRecord& subRecord, int index);

// A sub-record's text on one line; ShortenText cuts it to maxLength with a suffix.
wxString FlattenText(const wxString& text);
wxString ShortenText(const wxString& text, size_t maxLength);

} // namespace subrecordrules
