/*
 * Reads an element's display text, empty when it has no display record.
 */
#include "model/AnnotationElement.h"

wxString& GetAnnotationText(const AnnotationElement& element, wxString* out)
{
    *out = element.displayRecord ? element.displayRecord->displayText : wxString();
    return *out;
}
