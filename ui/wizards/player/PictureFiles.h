#pragma once
// Picture files of the player's options: choosing one with the file dialog and
// checking one that the user typed.
#include <wx/string.h>

class PathList;
class wxWindow;

// The picture file dialog, opened in initial's folder (the documents folder when that
// no longer exists). A chosen picture joins recent (when given) and is returned; a
// chosen file that is no picture is reported and gives an empty text; Cancel gives
// initial back.
wxString BrowseForImageFile(const wxString& initial, PathList* recent);
// True when text is empty, equals fixedEntry or names a picture that loads; otherwise
// a hint at field names the text (unless a hint is already showing).
bool ValidateImageField(wxWindow* field, const wxString& text, const wxString& fixedEntry = wxString());
