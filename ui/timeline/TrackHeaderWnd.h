#pragma once
// The window that shows a track header panel: it paints the panel, hands it the
// pointer, shows its tool tip and tells it where each track's row stands (level with
// the track's window). As the column of the strip it paints the column's gradient
// under the panel.
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <memory>

#include <wx/window.h>

class TrackHeaderWnd : public wxWindow {
public:
    TrackHeaderWnd(wxWindow* parent, std::unique_ptr<TrackHeaderPanel> panel, bool columnBackground);
    ~TrackHeaderWnd() override;

    TrackHeaderPanel& GetPanel() { return *m_panel; }

private:
    bool LocateTrack(const TrackPaneBase* track, TrackRect* rect) const;
    // Where window's top stands in this window's client area.
    int TopOf(const wxWindow& window) const;
    void ApplyThemeColours();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    std::unique_ptr<TrackHeaderPanel> m_panel;
    bool m_columnBackground;
};
