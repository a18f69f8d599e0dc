#pragma once
// What the annotation panes ask of an element and its sub-records: which options
// apply, whether rows carry marks, how many rows are allowed and what a row shows.
#include "model/overlays/AnnotationElement.h"

// The sub-record's own options, or its element's when it uses those (or has none).
const AnnotationOptions& GetEffectiveOptions(const AnnotationSubRecord& subRecord, const AnnotationElement* element);
// Whether a kind may be chosen for an element of variant 0 (every kind may).
bool IsSubRecordKindAvailable(int kind);
// Whether a kind-0 sub-record's rows carry check marks.
bool QueryMarks(const AnnotationSubRecord& subRecord, const AnnotationElement* element);
// Whether the options of the sub-record may use the marked-row text (variant 0 only).
bool QueryOptionFlag(const AnnotationSubRecord& subRecord, const AnnotationElement* element);
// The most rows the options allow; below 1 means no limit.
int GetMaxRows(const AnnotationOptions& options);
// False when the sub-record holds more rows than its options allow.
bool CheckRowCount(const AnnotationSubRecord& subRecord, const AnnotationElement* element);
// The second text of row as shown: its own, or the options' default for its mark.
wxString GetRowText(const AnnotationSubRecord& subRecord, int row, const AnnotationElement* element);
// The stored form of a sub-record read from controls: its type name by kind, and no
// marks beyond its rows.
void NormaliseSubRecord(AnnotationSubRecord& subRecord);
// The fixed type name of each kind.
wxString SubRecordTypeName(int kind);
// The text that marks a row's second text as the options' default.
extern const wxChar* const kDefaultRowMarker;
