#pragma once
// The program-wide UI font: 8.5 point, its face chosen by a string of the table, so a
// translation can name the face that has its script.
#include <wx/font.h>

// Builds the font; called once at start-up.
void CreateUiFont();
// The font; before CreateUiFont, the system's GUI font.
const wxFont& GetUiFont();
// The face for choice, the text of the face string: the system's own face for the
// marker text (compared without regard to case), the plain sans-serif face otherwise.
wxString UiFontFace(const wxString& choice);
