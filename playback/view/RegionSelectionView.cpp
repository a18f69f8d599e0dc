/*
 * Lets a host window's mouse, key and timer events drive the region tracker this class inherits.
 * While active, a press the tracker accepts starts a captured drag, with a timer repainting the
 * host. Release, lost capture and deactivation all go through FinishDrag, which stops the timer,
 * frees the mouse and announces an edit if EndDrag reports one. While inactive, a press looks up
 * an overlay object instead. Listeners are held weakly and get queued events, so they react after
 * the current handler has returned.
 */
#include "playback/view/RegionSelectionView.h"
#include "playback/view/RegionTrackerDrawing.h"

#include "model/timeline/TimelineModel.h"

#include <algorithm>

#include <wx/dc.h>

wxDEFINE_EVENT(EVT_REGION_VIEW, wxCommandEvent);

// The host owns the timer's events, so they arrive there and are told apart by the timer's id.
RegionSelectionView::RegionSelectionView(wxWindow* host) : m_host(host), m_repaintTimer(host)
{
    host->Bind(wxEVT_LEFT_DOWN, &RegionSelectionView::OnLeftDown, this);
    host->Bind(wxEVT_MOTION, &RegionSelectionView::OnMotion, this);
    host->Bind(wxEVT_LEFT_UP, &RegionSelectionView::OnLeftUp, this);
    host->Bind(wxEVT_SET_CURSOR, &RegionSelectionView::OnSetCursor, this);
    host->Bind(wxEVT_MOUSE_CAPTURE_LOST, &RegionSelectionView::OnCaptureLost, this);
    host->Bind(wxEVT_KEY_DOWN, &RegionSelectionView::OnKeyDown, this);
    host->Bind(wxEVT_TIMER, &RegionSelectionView::OnRepaintTimer, this, m_repaintTimer.GetId());
}

RegionSelectionView::~RegionSelectionView()
{
    // The host outlives this view by its own destruction: nothing may reach it then.
    m_repaintTimer.Stop();
    if (m_host->HasCapture())
        m_host->ReleaseMouse();
    // Every Bind of the constructor needs its match here; a handler left bound would be called on
    // a destroyed view.
    m_host->Unbind(wxEVT_LEFT_DOWN, &RegionSelectionView::OnLeftDown, this);
    m_host->Unbind(wxEVT_MOTION, &RegionSelectionView::OnMotion, this);
    m_host->Unbind(wxEVT_LEFT_UP, &RegionSelectionView::OnLeftUp, this);
    m_host->Unbind(wxEVT_SET_CURSOR, &RegionSelectionView::OnSetCursor, this);
    m_host->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &RegionSelectionView::OnCaptureLost, this);
    m_host->Unbind(wxEVT_KEY_DOWN, &RegionSelectionView::OnKeyDown, this);
    m_host->Unbind(wxEVT_TIMER, &RegionSelectionView::OnRepaintTimer, this, m_repaintTimer.GetId());
}

void RegionSelectionView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    FinishDrag();
}

void RegionSelectionView::OnKeyDown(wxKeyEvent& event)
{
    if (!HandleKey(event.GetKeyCode()))
        event.Skip();
}

void RegionSelectionView::OnRepaintTimer(wxTimerEvent&)
{
    // Update paints at once instead of waiting for a paint event to be dispatched.
    m_host->Refresh(true);
    m_host->Update();
}

void RegionSelectionView::AddListener(wxWindow* window)
{
    if (!window)
        return;
    // A window listed twice would get each message twice. Entries of destroyed windows read as
    // null and never match.
    if (std::none_of(m_listeners.begin(), m_listeners.end(), [&](const auto& listed) { return listed.get() == window; }))
        m_listeners.emplace_back(window);
}

size_t RegionSelectionView::ListenerCount() const
{
    // Destroyed listeners keep their entry in the list, so its size may exceed this count.
    return static_cast<size_t>(
        std::count_if(m_listeners.begin(), m_listeners.end(), [](const auto& listed) { return listed.get() != nullptr; }));
}

void RegionSelectionView::NotifyListeners(int message, int wParam, long lParam)
{
    for (const auto& listener : m_listeners) {
        if (!listener)
            continue;
        // wxQueueEvent takes ownership, so each listener needs an event of its own.
        auto* event = new wxCommandEvent(EVT_REGION_VIEW, message);
        event->SetInt(wParam);
        event->SetExtraLong(lParam);
        wxQueueEvent(listener.get(), event);
    }
}

void RegionSelectionView::SetActive(bool active)
{
    // A drag still running is ended first, so the capture and the timer do not outlast the active
    // state; its change is still announced.
    if (!active)
        FinishDrag();
    m_active = active;
    m_host->Refresh(false);
}

void RegionSelectionView::SetPictureBounds(const VideoRect& bounds)
{
    // An unchanged rectangle returns early, so repeated layouts do not disturb the listeners.
    const VideoRect& old = Bounds();
    if (old.left == bounds.left && old.top == bounds.top && old.right == bounds.right && old.bottom == bounds.bottom)
        return;
    SetBounds(bounds);
    NotifyListeners(kRegionShownAgain);
}

bool RegionSelectionView::HandleKey(int keyCode)
{
    if (!m_active)
        return false;
    const std::optional<Arrow> arrow = RegionArrowOfKey(keyCode);
    if (!arrow)
        return false;
    // An arrow key counts as handled even when the region did not change.
    if (HandleArrow(*arrow))
        Edited();
    return true;
}

void RegionSelectionView::Edited()
{
    NotifyListeners(kRegionEdited, kEditedByUser);
    m_host->Refresh(false);
}

void RegionSelectionView::OnLeftDown(wxMouseEvent& event)
{
    // An inactive click is reported and then still skipped, so the host's other handlers see it
    // too.
    if (!m_active)
        ReportClickedObject(event.GetPosition());
    if (!m_active || !BeginDrag(event.GetX(), event.GetY())) {
        event.Skip();
        return;
    }
    m_host->CaptureMouse();
    // OnMotion does not repaint; during a drag this timer does, at most about 50 times a second.
    if (!m_repaintTimer.IsRunning())
        m_repaintTimer.Start(kRepaintIntervalMs);
    m_host->SetFocus();
}

void RegionSelectionView::ReportClickedObject(const wxPoint& point)
{
    const VideoRect& bounds = Bounds();
    TimelineModel* model = m_objectModel ? m_objectModel() : nullptr;
    // The right and bottom edges are outside: with left 10 and right 110, x = 10 hits and x = 110
    // does not.
    if (!model || !(point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top &&
                            point.y < bounds.bottom))
        return;
    // The hit test works in frame coordinates, so the host point is converted first.
    const PointF inFrame{static_cast<float>(ToFrameX(point.x)), static_cast<float>(ToFrameY(point.y))};
    if (const OverlayObject* object = model->HitTestOverlayObjects(&inFrame, kObjectReach))
        NotifyListeners(kRegionEdited, kObjectClicked, object->id);
}

void RegionSelectionView::OnMotion(wxMouseEvent& event)
{
    if (!IsDragging()) {
        event.Skip();
        return;
    }
    DragTo(event.GetX(), event.GetY());
}

void RegionSelectionView::OnLeftUp(wxMouseEvent& event)
{
    if (!IsDragging()) {
        event.Skip();
        return;
    }
    DragTo(event.GetX(), event.GetY());
    FinishDrag();
}

void RegionSelectionView::FinishDrag()
{
    m_repaintTimer.Stop();
    // After a lost capture there is nothing to release, hence the check.
    if (m_host->HasCapture())
        m_host->ReleaseMouse();
    if (EndDrag())
        Edited();
    else
        m_host->Refresh(false);
}

void RegionSelectionView::OnSetCursor(wxSetCursorEvent& event)
{
    // While inactive the hit is kNothing wherever the pointer is.
    const int hit = m_active ? HitTest(event.GetX(), event.GetY()) : kNothing;
    if (!AllowsHit(hit)) {
        event.Skip();
        return;
    }
    event.SetCursor(wxCursor(CursorForRegionHit(hit)));
}

void RegionSelectionView::Draw(wxDC& dc) const
{
    if (m_active)
        DrawRegionTracker(dc, *this);
}
