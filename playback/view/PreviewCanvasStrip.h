#pragma once
// A strip of the preview canvas that holds some of its buttons: one window drawing them
// as windowless buttons on the strip's colour, with whatever else the canvas paints on
// the strip under them (the caption). The buttons send their commands to the canvas.
#include <functional>

#include <wx/colour.h>

#include "ui/toolkit/panels/PanelContainer.h"

class PreviewCanvasStrip : public PanelContainer {
public:
    using Painter = std::function<void(wxDC& dc)>;

    // paintUnder: drawn after the colour, before the buttons (empty: nothing).
    PreviewCanvasStrip(wxWindow* parent, const wxColour& colour, Painter paintUnder = {});

protected:
    void PaintBackground(wxDC& dc) override;

private:
    wxColour m_colour;
    Painter m_paintUnder;
};
