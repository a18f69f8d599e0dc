#pragma once
// A toolbar button's picture from the icon theme by its name (or its outline form);
// without the icon the button keeps its place (a clear picture of the size) and
// shows its text.
#include <wx/bitmap.h>
#include <wx/string.h>

wxBitmap ToolbarIcon(const wxString& art, wxSize size);
// The outline form first, drawn in strong strokes like text: for buttons whose full
// colour picture in common themes is pale enough to look greyed out.
wxBitmap OutlineToolbarIcon(const wxString& art, wxSize size);

// A clear picture of the size: a bitmap left unfilled spoils the drawing of the bar.
wxBitmap ClearToolbarIcon(wxSize size);
