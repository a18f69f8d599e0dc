#pragma once
// The narrow strip between the time column and the caption text with one marker per
// segment. Dragging a marker (all but the first) moves the boundary between two
// segments to another line between their neighbours; a click or double click selects
// the segment. While timing is paused the last marker is a green arrow that cannot be
// hit.
#include <wx/window.h>

class CaptionMarkerListener;
class CaptionSegmentSource;

class CaptionMarkerStrip : public wxWindow {
public:
    CaptionMarkerStrip(wxWindow* parent, const CaptionSegmentSource& source, CaptionMarkerListener& listener);

    // The marker under the client point, or -1.
    int MarkerAt(const wxPoint& point) const;
    wxRect MarkerRect(int segment) const;
    int GetHoverSegment() const { return m_hoverSegment; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void EndDrag();
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void SetHover(int segment);

    const CaptionSegmentSource& m_source;
    CaptionMarkerListener& m_listener;
    int m_dragSegment = -1;
    int m_hoverSegment = -1;
};
