#pragma once
// The region tracker over a preview window's picture: while active, the user drags and
// sizes the region with the mouse (the window repaints every 20 ms while the mouse
// holds it) and moves it with the arrow keys; the region is drawn over the picture.
// Windows that edit the region (the object and region panes) listen for
// EVT_REGION_VIEW events: kRegionShownAgain when the picture moved or changed size,
// kRegionEdited (wParam kEditedByUser) after the user changed the region. While the
// region is not being edited, a click on the picture names the overlay object under
// it (kRegionEdited, wParam kObjectClicked, the object's id).
//
// Threads: UI thread.
#include <functional>
#include <vector>

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "playback/preview/RegionTracker.h"
#include "playback/view/RegionTrackerDrawing.h"

class TimelineModel;

// The event's id is the message, its int the wParam and its extra long the lParam.
wxDECLARE_EVENT(EVT_REGION_VIEW, wxCommandEvent);

class RegionSelectionView : public RegionTracker {
public:
    static constexpr int kRegionShownAgain = 9597;
    static constexpr int kRegionEdited = 9598;
    static constexpr int kEditedByUser = 6;
    static constexpr int kObjectClicked = 4;
    // How far outside an object's rectangle a click still hits it, in frame pixels.
    static constexpr uint32_t kObjectReach = 20;
    static constexpr int kRepaintIntervalMs = 20;
    static constexpr uint32_t kFrameColour = kRegionFrameColour;

    // Takes the host's mouse, cursor and repaint timer events while active; lives as
    // long as the host.
    explicit RegionSelectionView(wxWindow* host);
    ~RegionSelectionView();
    RegionSelectionView(const RegionSelectionView&) = delete;
    RegionSelectionView& operator=(const RegionSelectionView&) = delete;

    // Adds a window unless it is listed; a destroyed listener is passed over.
    void AddListener(wxWindow* window);
    size_t ListenerCount() const;
    // Posts the message to every listener that still exists.
    void NotifyListeners(int message, int wParam = 0, long lParam = 0);
    void SetActive(bool active);
    // The timeline whose objects a click finds, asked at each click (null: nothing).
    void SetObjectModel(std::function<TimelineModel*()> model) { m_objectModel = std::move(model); }
    bool IsActive() const { return m_active; }
    // The picture moved within the host: the region follows and the listeners hear it.
    void SetPictureBounds(const VideoRect& bounds);
    // The arrow keys while active (pressed over the host, or passed on by the preview
    // canvas); true when the key was one of them.
    bool HandleKey(int keyCode);
    // Draws the region and its handles over what the host painted.
    void Draw(wxDC& dc) const;
    bool IsRepainting() const { return m_repaintTimer.IsRunning(); }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnRepaintTimer(wxTimerEvent& event);
    void FinishDrag();
    // Tells the listeners what lies under a click on the picture, if anything.
    void ReportClickedObject(const wxPoint& point);
    void Edited();

    wxWindow* m_host;
    std::function<TimelineModel*()> m_objectModel;
    bool m_active = false;
    std::vector<wxWeakRef<wxWindow>> m_listeners;
    wxTimer m_repaintTimer;
};
