#pragma once
// What is fixed per output type on the settings side: the file extension and the
// file-dialog filter of each type, and the allowed frame-rate choices.
#include <cstdint>

#include <wx/string.h>

// The file-dialog filter of type (a string-table text) and its two extension forms.
// Any output may be null.
void GetOutputFileFilter(uint32_t type, wxString* filter, wxString* dottedExtension, wxString* plainExtension);
// The plain (without dot) or dotted extension of type.
wxString OutputExtension(uint32_t type);
wxString OutputDottedExtension(uint32_t type);
// With replace, the extension of path becomes the type's; without it the dotted
// extension is appended unless path already ends with it (letter case ignored).
void SetOutputExtension(wxString& path, uint32_t type, bool replace);
