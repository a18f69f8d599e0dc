#pragma once
// The height of one caption line: the line height of the caption font at its size, as
// text is laid out for a frame of the given width; and the width of a text on one line. Measured with pango on an image
// surface, so it needs no display and runs on any thread.
#include <wx/string.h>

class CaptionLineMeasure {
public:
    // 0 when the font cannot be laid out or the size is not positive.
    static int LineHeight(const wxString& fontName, int pointSize, int frameWidth);
    static int TextWidth(const wxString& fontName, int pointSize, const wxString& text);
};
