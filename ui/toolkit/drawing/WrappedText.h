#pragma once
// Text laid out to a width in a window's font: broken into lines at word ends, and a
// word wider than the width on its own shortened with an ellipsis, so that no line
// runs past the width.
#include <wx/string.h>

class wxWindow;

wxString WrappedText(wxWindow& window, const wxString& text, int width);
