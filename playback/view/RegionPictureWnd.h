#pragma once
// A small window that shows a still picture scaled to its client area with a region
// tracker over it: the user drags and sizes the region with the mouse and moves it
// with the arrow keys (a click takes the focus), and the window's callback hears
// every committed change. Without a picture the region is empty.
//
// Threads: UI thread.
#include <functional>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include "playback/preview/RegionTracker.h"

class RegionPictureWnd : public wxWindow {
public:
    explicit RegionPictureWnd(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize);

    // Shows image stretched over the client area; an invalid image clears the picture
    // and empties the region.
    void SetPicture(const wxImage& image);
    bool HasPicture() const { return m_picture.IsOk(); }
    RegionTracker& Tracker() { return m_tracker; }
    // Told the committed region after the user moved or sized it.
    void SetCallback(std::function<void(const FrameRegion&)> callback) { m_callback = std::move(callback); }

private:
    void ScalePicture();
    void Changed();
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    RegionTracker m_tracker;
    wxImage m_picture;
    wxBitmap m_scaled; // the picture at the client size
    std::function<void(const FrameRegion&)> m_callback;
};
