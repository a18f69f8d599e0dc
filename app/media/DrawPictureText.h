#pragma once
// One line of text on a picture (the stop-at-entries picture names its entries so):
// italic, opaque black, of size points, centred on x with its top at y.
#include <wx/string.h>

class wxGraphicsContext;

void DrawPictureText(wxGraphicsContext& graphics, const wxString& text, double sizePoints, double x, double y);
