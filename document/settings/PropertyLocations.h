#pragma once
// Reading and writing the production information texts of an output group by the
// name of their property.
#include <wx/string.h>

class OutputFormatRecord;

// The text of the first entry whose property is called name (letter case ignored);
// empty when there is none or record is null.
wxString GetFolderLocation(const wxString& name, const OutputFormatRecord* record);
// Sets the text of the entry called name, or appends one when the property table
// knows the name; any other name changes nothing.
void SetFolderLocation(const wxString& text, const wxString& name, OutputFormatRecord* record);
