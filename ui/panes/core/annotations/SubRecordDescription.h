#pragma once
// The description of an annotation that its live preview is drawn from: the element
// with the one sub-record being edited (or none), in the project file's own form. Its
// text tells whether anything the preview shows has changed; written to the preview
// folder, it is what the preview reads back and draws.
#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "model/overlays/AnnotationElement.h"

namespace subrecorddescription {

// The file name of the description in the preview folder.
extern const wxChar* const kFileName;

MarkupDocument Describe(const AnnotationElement& element, const AnnotationSubRecord* subRecord);
// The element (with its sub-record, when one was described) back from a description;
// false when the text is not one.
bool Read(const MarkupDocument& description, AnnotationElement& element);
// Writes the description into folder (made when missing); false with error on failure.
bool WriteToFolder(const MarkupDocument& description, const wxString& folder, wxString* error);
// Reads the description file of folder back; false when there is none to read.
bool ReadFromFolder(const wxString& folder, AnnotationElement& element);

} // namespace subrecorddescription
