/*
 * Fills the strip with its colour, then runs the optional painter over it, so whatever that draws
 * lies on the colour.
 */
#include "playback/view/PreviewCanvasStrip.h"

#include <utility>

#include <wx/dc.h>

PreviewCanvasStrip::PreviewCanvasStrip(wxWindow* parent, const wxColour& colour, Painter paintUnder)
    : PanelContainer(parent), m_colour(colour), m_paintUnder(std::move(paintUnder))
{
}

void PreviewCanvasStrip::PaintBackground(wxDC& dc)
{
    dc.SetBackground(wxBrush(m_colour));
    dc.Clear();
    if (m_paintUnder)
        m_paintUnder(dc);
}
