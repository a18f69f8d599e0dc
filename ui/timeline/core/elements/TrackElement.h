#pragma once
// The base of everything drawn in a track pane: clips, transitions, markers, the
// selection band and the position lines. An element is not a window: it holds a
// time range, maps it to pixels through the pane's time scale, answers what the
// pane's hit testing and dragging ask, keeps its selection, hover and drag state and
// draws itself on an ElementPainter. Kinds that show a model object write accepted
// changes back themselves; the base only keeps times.
#include "ui/timeline/core/elements/ElementPainter.h"
#include "ui/timeline/core/elements/ElementTypes.h"
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <cstdint>

#include <wx/string.h>

class TimeScale;
class TrackPaneBase;

enum class DragEdge : int { Left = 0, Right = 1, None = 2 };

class TrackElement {
public:
    TrackElement(TrackPaneBase* owner, TimeScale* timeScale, int flags);
    virtual ~TrackElement() = default;
    TrackElement(const TrackElement&) = delete;
    TrackElement& operator=(const TrackElement&) = delete;

    virtual ElementTypeId GetTypeId() const { return TypeIdTrackElement; }
    // True for the kind's own id and, for a chained kind, what its base answers.
    virtual bool ElementIsKindOf(ElementTypeId id) const { return id == TypeIdTrackElement; }

    // ----- Times -----
    // Moves the element, keeping its duration.
    virtual bool SetStart(int64_t start);
    virtual int64_t GetStart() const { return m_start; }
    virtual void GetRange(int64_t* start, int64_t* end) const;
    // Changes the duration only, never below 0.
    virtual bool SetEnd(int64_t end);
    virtual int64_t GetEnd() const { return GetStart() + m_duration; }
    int64_t GetDuration() const;
    // The range at BeginDrag: the lower limit of a trimmed end and the upper limit of
    // a trimmed start.
    int64_t GetSavedStart() const { return m_savedStart; }
    int64_t GetSavedEnd() const { return m_savedEnd; }
    virtual void SetSourceStart(int64_t) {}
    virtual void SetSourceEnd(int64_t) {}
    virtual int64_t GetSourceStart() const { return 0; }
    virtual int64_t GetSourceEnd() const { return 0; }

    // ----- Dragging -----
    virtual void BeginDrag();
    // Without keep, the range at BeginDrag comes back.
    virtual void EndDrag(bool keep);
    bool IsInDrag() const { return m_inDrag; }
    DragEdge GetDragEdge() const { return m_dragEdge; }
    void SetDragEdge(DragEdge edge) { m_dragEdge = edge; }
    virtual bool IsUpdateSuspended() const { return false; }
    virtual void SuspendUpdates(bool) {}

    // ----- Geometry -----
    int GetLeftX() const;
    int GetWidthPixels() const;
    // The pane's client height between the x of start and of end.
    virtual TrackRect GetRect() const;
    virtual TrackRect GetHitRect() const { return GetRect(); }
    virtual TrackRect GetPaintRect() const { return GetHitRect(); }
    virtual TrackRect GetBodyRect() const { return GetRect(); }
    // The first and last 3 pixels; empty for an element narrower than its minimum width.
    virtual TrackRect GetLeftEdgeRect() const;
    virtual TrackRect GetRightEdgeRect() const;
    virtual int GetMinEdgeWidth() const { return 10; }
    virtual bool HitTest(TrackPoint point) const { return GetHitRect().Contains(point); }
    virtual void Invalidate();

    // ----- State -----
    // False when the element cannot be selected.
    virtual bool SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    virtual void SetHover(bool hover);
    bool IsHover() const { return m_hover; }
    void SetActive(bool active) { m_active = active; }
    // Highlights one edge (Left or Right) or none, invalidating what changes.
    void SetHighlightEdge(DragEdge edge);
    DragEdge GetHighlightEdge() const { return m_highlightEdge; }
    void SetTitleStrip(bool show);
    bool IsTitleStripShown() const { return m_showTitleStrip; }
    void SetBackgroundColour(TrackColour colour) { m_backgroundColour = colour; }
    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    TrackPaneBase* GetOwner() const { return m_owner; }
    virtual void SetOwner(TrackPaneBase* owner) { m_owner = owner; }

    // ----- Capabilities -----
    bool CanDelete() const { return (m_flags & ElementDeletable) != 0; }
    bool IsFixed() const { return (m_flags & ElementFixed) != 0; }
    bool HasTrimEdges() const { return (m_flags & ElementTrimEdges) != 0; }
    bool IsOnTimeline() const { return (m_flags & ElementOnTimeline) != 0; }
    bool IsSelectable() const { return (m_flags & ElementSelectable) != 0; }
    bool IsMovable() const { return (m_flags & ElementMovable) != 0; }
    void ClearFlags(int flags) { m_flags &= ~flags; }
    int GetFlags() const { return m_flags; }
    virtual bool IsSortable() const { return false; }
    bool TakesInsertOrder() const { return IsOnTimeline() || IsSortable(); }
    // 1000 or 2000 for the clips whose moves the owner can lock.
    virtual int GetCategory() const { return 0; }
    // Whether the model object the element shows still exists.
    virtual bool IsValid() const { return true; }
    // Whether the pane must be laid out again once this element is removed.
    virtual bool NeedsRelayout() const { return false; }
    // The pass (0 or 1) in which a track row draws the element.
    virtual int GetDrawLayer() const { return 0; }
    // Asked before the Delete key removes the element: kinds that own a model entry
    // take it out (after asking the user where they must); false keeps the element.
    virtual bool DeleteFromModel() { return true; }
    // The model item the element shows, and the item it is linked with; -1 for none.
    virtual int GetItemId() const { return -1; }
    virtual int GetLinkedItemId() const { return -1; }

    // ----- Pointer -----
    virtual void OnLButtonDown(TrackPoint) {}
    virtual void OnLButtonUp(TrackPoint) {}
    virtual void OnMouseLeave() {}
    virtual void OnHoverChanged() {}
    virtual wxString GetTooltipText() const { return {}; }

    // ----- Drawing -----
    virtual void Draw(ElementPainter& painter);
    // Draws the frame and answers the rectangle inside it.
    virtual TrackRect DrawFrame(ElementPainter& painter, const TrackRect& rect);
    // The caption.
    virtual void DrawContent(ElementPainter& painter, const TrackRect& rect);
    // The two selection marks.
    virtual void DrawSelection(ElementPainter& painter, const TrackRect& rect);
    // Draws the title strip and answers the rectangle below it.
    TrackRect DrawTitleStrip(ElementPainter& painter, const TrackRect& rect);
    // Draws the dotted keyboard-focus frame along rect, keeps it and answers it.
    virtual TrackRect DrawFocusFrame(ElementPainter& painter, const TrackRect& rect);
    // The focus frame last drawn (empty before the first).
    const TrackRect& GetFocusFrameRect() const { return m_frameRect; }
    // Repaints the 2-pixel strips along the inside of the element where its focus
    // frame lies, without erasing the rest.
    void InvalidateFocusFrame();
    // The frame, then the focus frame inside it.
    void DrawFramed(ElementPainter& painter, const TrackRect& rect);

protected:
    TimeScale* GetTimeScale() const { return m_timeScale; }

    int64_t m_start = 0;
    int64_t m_duration = 0;
    int64_t m_savedStart = 0;
    int64_t m_savedEnd = 0;

private:
    int m_flags;
    TrackPaneBase* m_owner;
    TimeScale* m_timeScale;
    wxString m_text;
    TrackColour m_backgroundColour = 0xFFFFFF;
    bool m_selected = false;
    bool m_hover = false;
    bool m_active = true;
    DragEdge m_dragEdge = DragEdge::None;
    DragEdge m_highlightEdge = DragEdge::None;
    bool m_inDrag = false;
    bool m_showTitleStrip = false;
    TrackRect m_frameRect;
};
