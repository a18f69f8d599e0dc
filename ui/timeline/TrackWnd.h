#pragma once
// The window of one timeline row: it paints its TrackRow through a back buffer and
// forwards pointer and key input to it, with the timers that keep a drag going past
// the row's edges. Row kinds derive from it and fill the row with elements.
#include "ui/timeline/core/tracks/TrackRow.h"
#include "ui/timeline/TrackEventSink.h"

#include <functional>
#include <optional>

#include <wx/timer.h>
#include <wx/window.h>

class TrackWnd : public wxWindow, public TrackRow, private PaneWindow {
public:
    TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, int height);
    ~TrackWnd() override;

    using wxWindow::ClientToScreen;
    using wxWindow::ScreenToClient;

    void SetEventSink(TrackEventSink* sink) { m_sink = sink; }
    TrackEventSink* GetEventSink() const { return m_sink; }
    // What the owner draws over every paint of the row, last (a hint across its rows).
    using OwnerOverlay = std::function<void(wxDC& dc, const TrackWnd& row)>;
    void SetOwnerOverlay(OwnerOverlay overlay) { m_ownerOverlay = std::move(overlay); }
    // The code the row reports its clicks with.
    virtual int GetTrackKind() const { return 0; }
    // The client rectangle of an element, for tests and tool tips.
    wxRect GetElementRect(const TrackElement& element) const;
    // Paints the row into dc as a paint of the whole client area would.
    void PaintRow(wxDC& dc, const wxRect& updateBox);
    // Removes element inside an edit named description, unless a removal is already
    // under way in this row or the element may not be deleted; whether it was removed.
    bool RemoveElementInEdit(TrackElement* element, const wxString& description);

protected:
    // What a click or a context-menu request reports to the owner: the item of the
    // element concerned (or -1) and a kind-specific extra value.
    struct Report {
        int itemId = -1;
        int extra = 0;
    };
    // A click offered to the owner first; false ends the row's own handling.
    virtual bool OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown);
    virtual void RequestContextMenu(TrackPoint screenPoint);
    // Drawn over the row at the end of each paint.
    virtual void PaintOverlay(wxDC&) {}
    // What a click on hit (null: on no element) reports; nothing when it is not reported.
    // By default every click reports the element's item.
    virtual std::optional<Report> ClickReport(const TrackElement* hit, bool isLeft, bool isDoubleClick,
                                              bool isDown) const;
    // What a context-menu request on hit reports; by default the selected element's item.
    virtual std::optional<Report> MenuReport(const TrackElement* hit) const;
    // The track kind a report names.
    virtual int ReportKind(const TrackElement*) const { return GetTrackKind(); }
    // Whether a click may hit the element being dragged.
    virtual bool ReportsDraggedElement() const { return false; }
    // Whether the pointer over element shows the hand of the row's own entries.
    virtual bool IsEntryElement(const TrackElement&) const { return false; }
    // Draws what a kind shows over its row (after the elements, before the focus frame).
    virtual void DrawOverRow(ElementPainter&) {}

private:
    // PaneWindow
    void InvalidatePaneRect(const TrackRect& rect, bool erase) override;
    void TakeFocus() override;
    void SetPointerCapture(bool capture) override;
    void Beep() override;
    void StartTrimTimer() override;
    TrackPoint ClientToScreen(TrackPoint point) const override;
    TrackPoint ScreenToClient(TrackPoint point) const override;
    bool IsPaneVisible() const override;

    void ApplyThemeColours();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnTrimTimer(wxTimerEvent& event);
    void OnEdgeTimer(wxTimerEvent& event);
    void UpdateCursor(TrackPoint point);
    // Shows the hovered element's text in the shared tool tip, following the pointer.
    void UpdateTooltip(TrackPoint point);

    TrackEventSink* m_sink = nullptr;
    OwnerOverlay m_ownerOverlay;
    wxTimer m_trimTimer; // both timers handle their own events
    wxTimer m_edgeTimer;
    TrackPoint m_lastPoint;
    bool m_dragStarted = false;
    bool m_edgeScroll = false;
    bool m_edgeScrollStopped = false;
    bool m_busy = false;
    const TrackElement* m_tipElement = nullptr; // the element the tool tip was shown for
};
