#pragma once
// The time ruler over the timeline's tracks: time labels and ticks, a press that
// sets the selection at the pointer (Shift extends it, a handle drags one end), and
// a readout beside the pointer with the time, or while dragging the range. It shares
// the tracks' time scale; its header column is a window of its own beside it.
#include "ui/timeline/TimeReadout.h"
#include "ui/timeline/TrackWnd.h"

#include <wx/weakref.h>

class TrackHeaderWnd;

class TimeRulerWnd : public TrackWnd {
public:
    static constexpr int kHeight = 25;
    static constexpr int kTrackKind = 13;

    // The header column is made in parent beside the ruler; whoever lays the ruler
    // out places it (GetHeaderColumn) in the 95 pixels left of it.
    TimeRulerWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale);
    ~TimeRulerWnd() override;

    int GetTrackKind() const override { return kTrackKind; }
    TrackHeaderWnd* GetHeaderColumn() const { return m_headerColumn.get(); }

    // Off: the selection collapses to the current time and a drag moves no band.
    void SetRangeSelection(bool on);
    bool IsRangeSelectionOn() const { return m_rangeSelection; }
    void ShowPointerAt(int x);
    void ShowPointerAtCursor();
    void ShowReadoutAtSelection();
    void HidePointerAndReadout();
    // The timeline scrolled horizontally by dx pixels.
    void ScrollBy(int dx);
    // Sets the readout's text for a pointer at x and, with move, places it there.
    void UpdateReadout(int x, bool move);

    bool IsRulerDragging() const { return m_dragging; }
    bool IsReadoutShown() const { return m_readoutShown; }
    const TimeReadout& GetReadout() const { return m_readout; }
    wxRect GetReadoutRect() const { return m_readoutRect; }

protected:
    bool OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown) override;
    void RequestContextMenu(TrackPoint screenPoint) override;
    void DrawRowBackground(ElementPainter& painter, const TrackRect& updateBox) override;
    void PaintOverlay(wxDC& dc) override;
    // The grip the ruler's own drag moves, once the press has placed the band.
    DragEdge GetBandDragEdge() const override;

private:
    class RulerHandlesElement& Band();
    int64_t SnappedTimeAt(int x);
    // The dragged grip goes to time; the grips swap when it passes the fixed end.
    void FollowPointer(int64_t time);
    void EndRulerDrag();
    void ShowReadout(bool shown);
    void OnRulerLeftDown(wxMouseEvent& event);
    void OnRulerLeftUp(wxMouseEvent& event);
    void OnRulerMotion(wxMouseEvent& event);
    void OnRulerLeave(wxMouseEvent& event);
    void OnRulerKillFocus(wxFocusEvent& event);
    void OnRulerCaptureLost(wxMouseCaptureLostEvent& event);
    void OnAutoScrollTimer(wxTimerEvent& event);

    bool m_dragging = false;
    bool m_rangeSelection = true;
    int64_t m_fixedEdge = 0;   // the end of the band that stays while dragging
    bool m_dragsEnd = true;    // the dragged grip is the band's end (else its start)
    wxTimer m_autoScrollTimer; // handles its own events
    TimeReadout m_readout;
    wxRect m_readoutRect;
    bool m_readoutShown = false;
    wxPoint m_lastPoint{-1, -1};
    wxWeakRef<TrackHeaderWnd> m_headerColumn;
};
