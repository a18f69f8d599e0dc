#pragma once
// Sizes of texts a row has drawn, in the font it drew them in. A row paints the same
// captions and ruler labels on every paint, and asking the toolkit lays each text out
// afresh each time.
#include "ui/timeline/core/elements/ElementPainter.h"

#include <unordered_map>

#include <wx/dc.h>
#include <wx/font.h>

class TextExtentCache {
public:
    // The size of text in dc's font, measured on dc the first time.
    TrackPoint Extent(wxDC& dc, const wxString& text);

private:
    // A ruler scrolled far along meets new labels all the time: past this many the
    // sizes start again.
    static constexpr size_t kMostTexts = 256;

    wxFont m_font;
    std::unordered_map<wxString, TrackPoint> m_extents;
};
