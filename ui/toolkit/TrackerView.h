#pragma once
// A scrollable view with a patterned background and a rectangle the user sizes with
// eight handles outside its edges; each handle shows its own sizing cursor. The
// parent hears EVT_TRACKER_RECT_CHANGED after every drag step.
#include <wx/scrolwin.h>

#include "platform/base/PixelRect.h"
#include "ui/toolkit/core/TrackerGeometry.h"

wxDECLARE_EVENT(EVT_TRACKER_RECT_CHANGED, wxCommandEvent);

class TrackerView : public wxScrolledWindow {
public:
    static constexpr int MinimumSide = 8;

    TrackerView(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);

    // The rectangle in content coordinates.
    void SetTrackedRect(const PixelRect& rect);
    const PixelRect& TrackedRect() const { return m_rect; }
    // The content area the scroll bars cover.
    void SetContentSize(const wxSize& size);
    // The preset the view shows; -1 for none.
    int SelectedPreset() const { return m_selectedPreset; }
    void SetSelectedPreset(int preset) { m_selectedPreset = preset; }

private:
    wxPoint ToContent(const wxPoint& client) const;
    void ScrollBy(int orientation, TrackerGeometry::ScrollCode code, int trackPosition);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    PixelRect m_rect{20, 20, 160, 90};
    int m_dragHandle = -1;
    int m_selectedPreset = -1;
};
