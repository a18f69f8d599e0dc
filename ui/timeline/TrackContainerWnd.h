#pragma once
// The scrolling window that stacks track rows, gives them one shared time scale,
// shares its height among them, keeps the horizontal range at the latest content
// end and scrolls its rows with the time scale. It is also the rows' default
// TrackListener. Rows are children of its viewport (GetTrackParent) and belong to
// it from insertion to removal.
#include "ui/timeline/TimelineHostListener.h"
#include "ui/timeline/core/layout/ScrollMath.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackListener.h"

#include <vector>

#include <wx/scrolbar.h>
#include <wx/window.h>

class TrackWnd;

class TrackContainerWnd : public wxWindow, public TrackListener {
public:
    enum Style : int {
        StyleBorder = 1,        // a one-pixel border around the container
        StyleFollowContent = 2, // the horizontal range follows the content end
    };

    TrackContainerWnd(wxWindow* parent, int styleFlags = StyleFollowContent);
    ~TrackContainerWnd() override;

    wxWindow* GetTrackParent() const { return m_viewport; }
    TimeScale& GetTimeScale() { return m_timeScale; }
    void SetHost(TimelineHostListener* host) { m_host = host; }
    TimelineHostListener* GetHost() const { return m_host; }
    // A strip of this width at the left edge is left to the owner (the track headers):
    // the rows and both bars stand to its right.
    void SetLeftInset(int pixels);
    int GetLeftInset() const { return m_leftInset; }

    // ----- Rows -----
    bool AppendChild(TrackWnd* track, int gap);
    // False when the row is already a child; an index outside the list throws.
    virtual bool InsertChildAt(int index, TrackWnd* track, int gap);
    virtual bool InsertChildAfter(TrackWnd* after, TrackWnd* track, int gap);
    // Removes and destroys the row; false when it is not a child.
    bool RemoveChild(TrackWnd* track);
    void CollectChildren(std::vector<TrackWnd*>* tracks) const;
    bool HasSelection() const;
    void SetAllChildrenActive(bool active);
    void ScrollChildIntoView(TrackWnd* track, bool exclusive);
    void RefreshChildren();
    void InvalidateChildren();
    void ClearOtherSelections(TrackWnd* track);
    void DeselectOthers(TrackWnd* track);

    // ----- Zoom -----
    void ZoomIn();
    void ZoomOut();
    void StepZoom();
    void ResetZoom();
    void ZoomToRange(int64_t start, int64_t end);
    void SetVisibleSpan(int64_t span);
    virtual bool CanZoomIn() const { return m_timeScale.CanZoomIn(); }
    virtual bool CanZoomOut() const { return m_timeScale.CanZoomOut(); }
    virtual int QueryZoomState() const { return m_timeScale.QueryZoomState(); }
    int64_t GetScale() const { return m_timeScale.GetUnitsPerPixel(); }
    void InvalidateAll();

    // ----- Scrolling -----
    wxPoint GetScrollPosition() const;
    void SetScrollPosition(int x, int y);
    virtual void SetScrollPos(int orientation, int position);
    void SetScrollSizes(int contentWidth, int contentHeight);
    void UpdateScrollRange();
    bool IsHorizontalBarShown() const { return IsBarShown(m_horizontalBar); }
    bool IsVerticalBarShown() const { return IsBarShown(m_verticalBar); }
    // Null until the content first needs a bar: most timelines never scroll.
    wxScrollBar* GetHorizontalBar() const { return m_horizontalBar; }
    virtual void RecalcLayout();

    // ----- TrackListener defaults -----
    void OnContentEndChanged(TrackPaneBase* track, int64_t end) override;
    void OnSelectionChanged(TrackPaneBase* track, TrackElement* element) override;
    void OnAutoScrollRight() override;
    void OnAutoScrollLeft() override;

protected:
    // The user moved the horizontal bar (not the program).
    virtual void OnHorizontalBarMoved() {}

private:
    struct ChildRecord {
        TrackWnd* window;
        int gap;
        int baseHeight; // height at insertion: floor and weight of the layout
        int height;     // height the last layout gave it
    };

    static bool IsBarShown(const wxScrollBar* bar) { return bar != nullptr && bar->IsShown(); }
    // Makes both bars, hidden, the first time either is needed.
    void MakeBars();
    int IndexOfChild(const TrackWnd* track) const;
    void LayoutHeights();
    void PositionChildren();
    // Places the viewport and the shown bars in the client area.
    void PlaceBars();
    void ScrollBy(int orientation, ScrollCode code, int trackPosition);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);

    std::vector<ChildRecord> m_children;
    TimeScale m_timeScale;
    int m_styleFlags;
    int m_leftInset = 0;
    TimelineHostListener* m_host = nullptr;
    wxWindow* m_viewport;
    wxScrollBar* m_horizontalBar = nullptr;
    wxScrollBar* m_verticalBar = nullptr;
};
