#pragma once
// The sizes of the texts an art draws in its one font, measured the first time each
// is asked for. Measuring a text lays it out anew each time, and bars and captions
// draw the same few texts on every paint. The owner clears it whenever what it
// measures with changes: its font, or the theme (which may change how text renders);
// it forgets the sizes by itself when the desktop's font changes, as the desktop's
// font settings (resolution, hinting) change with it.
#include <map>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/toolkit/drawing/DesktopFontWatch.h"

class wxDC;

class TextExtentCache {
public:
    // The size of text in dc's current font, which must be the owner's font.
    wxSize Extent(wxDC& dc, const wxString& text);
    void Clear() { m_extents.clear(); }

private:
    std::map<wxString, wxSize> m_extents;
    DesktopFontWatch m_desktopFont; // the sizes were measured with its font
};
