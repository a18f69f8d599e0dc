#pragma once
// Draws elements on a wx device context (the back buffer of a track row, or a
// bitmap in tests and benchmarks).
#include "ui/timeline/core/elements/ElementPainter.h"

#include <vector>

#include <wx/dc.h>
#include <wx/settings.h>

class WxElementPainter : public ElementPainter {
public:
    explicit WxElementPainter(wxDC& dc);

    void FillRect(const TrackRect& rect, TrackColour colour) override;
    void FrameRect(const TrackRect& rect, int width, TrackColour colour) override;
    void Line(TrackPoint from, TrackPoint to, TrackColour colour) override;
    void DottedLine(TrackPoint from, TrackPoint to, TrackColour colour) override;
    void Polygon(const TrackPoint* points, int count, TrackColour fill) override;
    void Ellipse(const TrackRect& rect, TrackColour fill) override;
    void InvertRect(const TrackRect& rect) override;
    void HatchRect(const TrackRect& rect, TrackColour colour, int originX) override;
    void Text(TrackPoint at, const wxString& text, TrackColour colour) override;
    TrackPoint TextExtent(const wxString& text) override;
    void SetTextBold(bool bold) override;
    void DottedRect(const TrackRect& rect) override;
    // Draws pictures made as WxThumbnailPicture; others leave an empty frame.
    void DrawPicture(const ThumbnailPicture& picture, const TrackRect& rect) override;
    void PushClip(const TrackRect& rect) override;
    void PopClip() override;

    static wxColour ToWx(TrackColour colour);
    static TrackColour FromWx(const wxColour& colour);
    // A system colour, taken towardsWhite of the way to white.
    static TrackColour Themed(wxSystemColour index, double towardsWhite = 0.0);

private:
    void ApplyClip();

    wxDC& m_dc;
    bool m_filling = false;      // the transparent pen and the brush of m_fillColour are set
    TrackColour m_fillColour = 0;
    std::vector<TrackRect> m_clips; // each the intersection of those below it
};
