#pragma once
// The logic beneath every track of the timeline editor: an ordered list of drawn
// elements on a time scale shared with the other panes, hit testing, moving an
// element, trimming its edges, Shift-drag ripple, handing a drag to another pane,
// keeping elements from overlapping, and knowing what moved since the last paint.
// It knows nothing of the model: elements write their own times back. The window
// that shows a pane forwards pointer input here and implements PaneWindow.
#include "ui/timeline/core/tracks/PaneWindow.h"
#include "ui/timeline/core/elements/TrackElement.h"
#include "ui/timeline/core/tracks/TrackListener.h"
#include "ui/timeline/core/tracks/TrackPalette.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class ItemHandle;
class TimeScale;

enum class HitKind : int { None = 0, Body = 1, LeftEdge = 2, RightEdge = 3 };

class TrackPaneBase {
public:
    TrackPaneBase(TrackListener* listener, TimeScale* timeScale, int style);
    virtual ~TrackPaneBase();
    TrackPaneBase(const TrackPaneBase&) = delete;
    TrackPaneBase& operator=(const TrackPaneBase&) = delete;

    // ----- Surroundings -----
    void SetWindow(PaneWindow* window) { m_window = window; }
    void SetPaneSize(int width, int height);
    TrackRect GetPaneRect() const { return {0, 0, m_clientWidth, m_clientHeight}; }
    TimeScale* GetTimeScale() const { return m_timeScale; }
    TrackListener* GetListener() const { return m_listener; }
    const TrackPalette& GetTrackPalette() const { return m_palette; }
    void SetTrackPalette(const TrackPalette& palette);
    void InvalidateRect(const TrackRect& rect, bool erase);
    void InvalidateAll() { InvalidateRect(GetPaneRect(), false); }
    // Shift as the last pointer event had it (wider hover frame, edges ignored).
    bool IsShiftDown() const { return m_shiftDown; }
    void SetShiftDown(bool down) { m_shiftDown = down; }
    int GetStyle() const { return m_style; }
    // The row's caption, written across the timeline from its origin.
    void SetCaption(const wxString& caption) { m_caption = caption; }
    const wxString& GetCaption() const { return m_caption; }
    int GetPreferredHeight() const { return m_height; }
    void SetPreferredHeight(int height) { m_height = height; }
    // The tallest the container may make the pane.
    virtual int GetMaxRowHeight() const { return m_height; }

    // ----- Elements -----
    // Inserts in start order; false when the element is already in the pane.
    virtual bool AddElement(std::unique_ptr<TrackElement> element, int64_t start, int64_t end);
    // Takes the element out and destroys it, telling the listener.
    virtual bool RemoveElement(TrackElement* element);
    // Takes the element out and hands it back to the caller.
    std::unique_ptr<TrackElement> RemoveElementAt(int index);
    std::unique_ptr<TrackElement> DetachElement(TrackElement* element);
    virtual void DeleteAllElements();
    // Removes the elements whose model object is gone; whether there were any.
    bool PurgeStaleElements();
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    TrackElement* GetElementAt(int index) const;
    int IndexOf(const TrackElement* element) const;
    TrackElement* GetDraggedElement() const { return m_draggedElement.get(); }
    TrackElement* GetHoverElement() const { return m_hoverElement; }
    void SortElementsByStart();
    virtual int64_t GetContentEnd() const;

    // ----- Selection -----
    virtual bool SelectElement(TrackElement* element, bool takeFocus);
    virtual TrackElement* GetSelectedElement() const;
    void DeselectAll();
    TrackElement* SelectFirstElement();
    TrackElement* SelectNextElement();
    TrackElement* SelectPreviousElement();
    bool SelectElementAtPoint(TrackPoint point);
    bool DeleteSelectedElement();
    // The Delete key: the selected element, when it can be deleted on an active pane
    // and agrees, is removed inside an edit named for undo; otherwise a beep. False
    // when nothing was removed.
    bool DeleteSelectedByKey();
    bool CanDeleteSelection() const;
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    void SetPaneEnabled(bool enabled);
    bool IsPaneEnabled() const { return m_enabled; }
    virtual void SetFocused(bool focused);
    void SetHighlighted(bool highlighted);
    TrackColour GetBackgroundColour() const;
    void RefreshElementColours();

    // ----- Hit testing -----
    // From the topmost element down; with includeDragged the dragged one last.
    TrackElement* HitTestElement(TrackPoint point, int* index, bool includeDragged) const;
    HitKind GetHitKind(const TrackElement* element, TrackPoint point, bool shiftDown) const;
    int64_t SnapTimeToElementEdge(int x) const;
    int64_t LimitStartToPrecedingEnd(const TrackElement* element, int x) const;
    int FindElementOverlapping(int64_t time, int64_t length) const;

    // ----- Pointer and dragging -----
    void OnLButtonDown(TrackPoint point, bool shiftDown);
    void OnLButtonUp(TrackPoint point);
    // Hover tracking while no button is down.
    void OnPointerMove(TrackPoint point);
    void OnMouseLeave();
    // One drag step for a pointer at point; returns the pane that owns the drag after it.
    virtual TrackPaneBase* DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown);
    TrackPaneBase* HandOverDrag(TrackPaneBase* target, TrackPoint screenPoint, HitKind kind, int grabOffset,
                                bool shiftDown);
    virtual void EndDrag();
    // Ends a drag without dropping: the element's range at the press comes back.
    virtual void CancelDrag();
    bool IsDragging() const { return m_draggedElement != nullptr; }
    HitKind GetDragKind() const { return m_dragKind; }
    int GetGrabOffset() const { return m_grabOffset; }
    TrackPoint GetPressPoint() const { return m_press; }
    bool IsTrimLagging() const { return m_trimLagging; }
    // The plain body move of one drag step.
    virtual void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime);
    void CancelElementDrags();
    int GetRippleMinX() const;
    void ShiftFollowingElements(const TrackElement* element, int64_t delta);
    void PushOverlappingElements(const TrackElement* element);
    // Drops element at time (before or after an element it lands on); the new content end.
    int64_t DropElementAt(TrackElement* element, int64_t time, bool keep, int64_t pointerTime);
    virtual void SetScrollState(bool) {}
    // A clip of the pane drew its first picture at this size.
    virtual void OnThumbnailMeasured(int, int) {}
    // A clip of the pane could not draw the item's sound: its levels are not decoded
    // yet. A pane that shows sound has them decoded away from the UI thread and
    // repaints the clip when they are there.
    virtual void RequestSoundLevels(const ItemHandle&) {}
    virtual void AfterDragLeft() {}

    // ----- Painting -----
    // Draws the elements that meet the update box, the dragged one last.
    virtual void DrawElements(ElementPainter& painter, const TrackRect& updateBox);
    // Fills an element's area in the pane's manner (elements call it to erase).
    virtual void FillElementArea(ElementPainter& painter, const TrackRect& rect, bool useBackground,
                                 TrackColour colour);
    // Writes the caption in rect as the style's caption bits say (centred, right
    // aligned, or repeated along the timeline at fixed places), within clip.
    void DrawCaptionText(ElementPainter& painter, const TrackRect& rect, const TrackRect& clip);
    // Remembers the range each element was painted at inside the update box.
    void RecordPaintedRanges(const TrackRect& updateBox);
    // Invalidates the old span and the new rectangle of every element that moved.
    void InvalidateMovedElements();

    // ----- Linked panes -----
    void SyncElementsFrom(const TrackPaneBase& other);
    void RequestReSync(int value);
    void RequestViewRefresh();

protected:
    // The element range [first, last) that may meet [startTime, endTime], found by
    // binary search over the start-ordered elements.
    std::pair<int, int> VisibleElementRange(int64_t startTime, int64_t endTime) const;
    void ReportContentEndChange(int64_t savedEnd);
    PaneWindow* GetWindow() const { return m_window; }
    void TakeDraggedElement(std::unique_ptr<TrackElement> element) { m_draggedElement = std::move(element); }
    void TrimStep(TrackElement* element, int x, HitKind kind, int grabOffset);
    void BodyStep(TrackElement* element, int x, int pointerX, int grabOffset, bool shiftDown);

    std::vector<std::unique_ptr<TrackElement>> m_elements;

private:
    struct PaintedRange {
        int64_t start = 0;
        int64_t end = 0;
    };
    void ClearPressState();
    void InvalidateMoved(TrackElement* element);

    std::unordered_map<const TrackElement*, PaintedRange> m_paintedRanges;
    bool m_rippleDone = false;
    bool m_slideDone = false;
    int m_rippleMinX = 0;
    int m_rippleAnchor = -1;
    bool m_highlighted = false;
    HitKind m_dragKind = HitKind::None;
    std::unique_ptr<TrackElement> m_draggedElement;
    bool m_trimLagging = false;
    TrackElement* m_hoverElement = nullptr;
    TrackPoint m_press;
    int m_grabOffset = 0;
    int64_t m_savedContentEnd = 0;
    bool m_capturing = false;
    TrackListener* m_listener;
    bool m_active = true;
    wxString m_caption;
    int m_style;
    TimeScale* m_timeScale;
    int m_height = 1000;
    bool m_enabled = true;
    bool m_shiftDown = false;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    PaneWindow* m_window = nullptr;
    TrackPalette m_palette;
};
