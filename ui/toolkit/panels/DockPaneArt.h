#pragma once
// How the dock manager draws its bars' captions: as the toolkit's default dock art
// does, at less cost on every render of the window. The caption's text is measured
// once per font instead of on every render, and its shaded background is one fill of
// a one-pixel column of its shades instead of a line per pixel row. Inside the
// caption the pixels are the same; the toolkit's lines also spill their round ends
// into the pixel just before and just after each row, which lie under the bars'
// borders in a window. Borders, sashes and buttons are the toolkit's.
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/brush.h>

#include "ui/toolkit/drawing/TextExtentCache.h"

class DockPaneArt : public wxAuiDefaultDockArt {
public:
    wxAuiDockArt* Clone() override;
    void SetFont(int id, const wxFont& font) override;
    void SetColour(int id, const wxColour& colour) override;
    void SetMetric(int id, int value) override;
    void UpdateColoursFromSystem() override;

    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;

private:
    // A shaded caption's background: a brush of the shade of each pixel row (or
    // column, when shaded across) from the window's edge to the caption's far edge,
    // the ones before the caption unused, repeated along the caption.
    struct Shades {
        wxBrush brush;
        wxRect rect;
        int gradient = 0;
    };

    void FillBackground(wxDC& dc, const wxRect& rect, bool active);
    wxBrush ShadesBrush(const wxRect& rect, const wxColour& from, const wxColour& to) const;
    // text, shortened with an ellipsis to fit width.
    wxString FittedText(wxDC& dc, const wxString& text, int width);
    void Forget();

    TextExtentCache m_extents;
    Shades m_shades[2];
};
