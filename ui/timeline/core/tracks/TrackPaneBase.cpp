/*
 * Keeps a track's elements in start order and works out from it which one is selected, which lies
 * under a point, where the content ends and what to repaint. Insertion, hit testing and painting
 * search that order by bisection, so code that changes start times must restore it with
 * SortElementsByStart. An element being dragged is held in m_draggedElement outside the list,
 * which is why selection, colours, drawing and syncing look at it separately. RecordPaintedRanges
 * stores the times last painted, and InvalidateMovedElements compares them with the present ones
 * to erase old places.
 */
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include "resources/StringTable.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>
#include <stdexcept>

// Both pointers are borrowed. The methods here check the listener for null before calling it, but
// hit testing and painting use the time scale unchecked, so it has to be valid whenever they run.
TrackPaneBase::TrackPaneBase(TrackListener* listener, TimeScale* timeScale, int style)
    : m_listener(listener), m_style(style), m_timeScale(timeScale)
{
}

TrackPaneBase::~TrackPaneBase() = default;

// The size starts at 0 by 0; until it is set the pane rectangle is empty, so InvalidateAll
// requests nothing and SelectElementAtPoint finds nothing.
void TrackPaneBase::SetPaneSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

void TrackPaneBase::SetTrackPalette(const TrackPalette& palette)
{
    m_palette = palette;
    RefreshElementColours();
}

void TrackPaneBase::InvalidateRect(const TrackRect& rect, bool erase)
{
    if (m_window != nullptr && !rect.IsEmpty())
        m_window->InvalidatePaneRect(rect, erase);
}

// ----- Elements -----

TrackElement* TrackPaneBase::GetElementAt(int index) const
{
    // Checked while the index is still signed, since the cast below would turn a negative one into
    // a huge position.
    if (index < 0 || index >= GetElementCount())
        throw std::out_of_range("track element index");
    return m_elements[static_cast<size_t>(index)].get();
}

int TrackPaneBase::IndexOf(const TrackElement* element) const
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].get() == element)
            return static_cast<int>(i);
    }
    return -1;
}

bool TrackPaneBase::AddElement(std::unique_ptr<TrackElement> element, int64_t start, int64_t end)
{
    if (element == nullptr || IndexOf(element.get()) >= 0)
        return false;
    // Read before the insertion so that ReportContentEndChange can tell whether the new element
    // extended the row.
    const int64_t savedEnd = GetContentEnd();
    element->SetOwner(this);
    element->SetStart(start);
    element->SetEnd(end);
    element->SetBackgroundColour(GetBackgroundColour());
    // Before the first ordered element that does not start earlier (a binary search
    // over the start-ordered elements).
    const auto before = std::partition_point(m_elements.begin(), m_elements.end(), [&](const auto& other) {
        return !other->TakesInsertOrder() || other->GetStart() < start;
    });
    // Among starts 0, 100 and 200, a new element at 100 goes to index 1, ahead of the one already
    // at 100.
    m_elements.insert(before, std::move(element));
    ReportContentEndChange(savedEnd);
    return true;
}

std::unique_ptr<TrackElement> TrackPaneBase::RemoveElementAt(int index)
{
    // Called for its range check alone: a bad index throws before anything has been moved out.
    GetElementAt(index);
    std::unique_ptr<TrackElement> element = std::move(m_elements[static_cast<size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    // The hover pointer owns nothing and would dangle once the caller destroys the element.
    if (m_hoverElement == element.get())
        m_hoverElement = nullptr;
    InvalidateRect(element->GetRect(), false);
    return element;
}

std::unique_ptr<TrackElement> TrackPaneBase::DetachElement(TrackElement* element)
{
    const int index = IndexOf(element);
    if (index >= 0)
        return RemoveElementAt(index);
    if (m_hoverElement == element)
        m_hoverElement = nullptr;
    if (m_draggedElement.get() == element)
        CancelDrag();
    return nullptr;
}

bool TrackPaneBase::RemoveElement(TrackElement* element)
{
    const int64_t savedEnd = GetContentEnd();
    // A dragged element is outside m_elements, where DetachElement looks first, so its drag is
    // ended before the lookup.
    if (m_draggedElement.get() == element)
        CancelDrag();
    std::unique_ptr<TrackElement> removed = DetachElement(element);
    if (removed == nullptr)
        return false;
    // The map is keyed by address, so the entry must go before another element can be allocated at
    // the same place.
    m_paintedRanges.erase(element);
    // The listener gets a live pointer because removed still owns the element, although the list
    // no longer contains it.
    if (m_listener != nullptr)
        m_listener->OnElementRemoved(this, element);
    // Asked while the element exists; the layout callback itself comes after its destruction.
    const bool relayout = removed->NeedsRelayout();
    removed.reset();
    if (relayout && m_listener != nullptr)
        m_listener->OnLayoutChanged();
    ReportContentEndChange(savedEnd);
    return true;
}

// Makes no OnElementRemoved calls of its own. The hover pointer and the painted ranges refer to
// elements by address, so they are cleared together with the list.
void TrackPaneBase::DeleteAllElements()
{
    CancelDrag();
    m_hoverElement = nullptr;
    m_elements.clear();
    m_paintedRanges.clear();
}

bool TrackPaneBase::PurgeStaleElements()
{
    bool purged = false;
    // Runs from the end so that an erased slot shifts only elements already checked. The element
    // RemoveElementAt returns is destroyed at once, so its painted range is erased beforehand.
    for (int i = GetElementCount() - 1; i >= 0; --i) {
        if (!m_elements[static_cast<size_t>(i)]->IsValid()) {
            m_paintedRanges.erase(m_elements[static_cast<size_t>(i)].get());
            RemoveElementAt(i);
            purged = true;
        }
    }
    return purged;
}

// Elements that do not take insert order keep their slots and the others are sorted into the
// remaining ones: A at 300, an unordered F, B at 100 becomes B, F, A. Equal starts keep their
// relative order.
void TrackPaneBase::SortElementsByStart()
{
    std::vector<size_t> slots;
    std::vector<std::unique_ptr<TrackElement>> ordered;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i]->TakesInsertOrder()) {
            slots.push_back(i);
            ordered.push_back(std::move(m_elements[i]));
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->GetStart() < b->GetStart(); });
    for (size_t i = 0; i < slots.size(); ++i)
        m_elements[slots[i]] = std::move(ordered[i]);
}

// During a drag the saved end is returned, so the dragged element's absence from the list does not
// shorten the row. Otherwise it is the largest element end, or 0 for an empty pane.
int64_t TrackPaneBase::GetContentEnd() const
{
    if (IsDragging())
        return m_savedContentEnd;
    int64_t end = 0;
    for (const auto& element : m_elements)
        end = std::max(end, element->GetEnd());
    return end;
}

void TrackPaneBase::ReportContentEndChange(int64_t savedEnd)
{
    const int64_t end = GetContentEnd();
    if (end != savedEnd && m_listener != nullptr)
        m_listener->OnContentEndChanged(this, end);
}

// ----- Selection -----

bool TrackPaneBase::SelectElement(TrackElement* element, bool takeFocus)
{
    // An element that is already selected skips this block but still takes focus and is reported
    // to the listener again.
    if (!element->IsSelected()) {
        for (const auto& other : m_elements) {
            if (other.get() != element)
                other->SetSelected(false);
        }
        // The other elements have been told to deselect by now, and a refusal here does not bring
        // their selection back.
        if (!element->SetSelected(true))
            return false;
    }
    if (takeFocus && m_window != nullptr)
        m_window->TakeFocus();
    if (m_listener != nullptr)
        m_listener->OnSelectionChanged(this, element);
    return true;
}

// A dragged element counts as the selection whatever its own flag says, since the list searched
// below does not contain it.
TrackElement* TrackPaneBase::GetSelectedElement() const
{
    if (m_draggedElement != nullptr)
        return m_draggedElement.get();
    for (const auto& element : m_elements) {
        if (element->IsSelected())
            return element.get();
    }
    return nullptr;
}

void TrackPaneBase::DeselectAll()
{
    for (const auto& element : m_elements)
        element->SetSelected(false);
}

TrackElement* TrackPaneBase::SelectFirstElement()
{
    for (const auto& element : m_elements) {
        if (SelectElement(element.get(), false))
            return element.get();
    }
    return nullptr;
}

TrackElement* TrackPaneBase::SelectNextElement()
{
    if (m_window != nullptr && !m_window->IsPaneVisible())
        return nullptr;
    // With nothing selected IndexOf gives -1 and the search starts at index 0. Elements that
    // refuse selection are passed over.
    const int selected = IndexOf(GetSelectedElement());
    for (int i = selected + 1; i < GetElementCount(); ++i) {
        if (SelectElement(GetElementAt(i), false))
            return GetElementAt(i);
    }
    return nullptr;
}

TrackElement* TrackPaneBase::SelectPreviousElement()
{
    if (m_window != nullptr && !m_window->IsPaneVisible())
        return nullptr;
    const int selected = IndexOf(GetSelectedElement());
    // With nothing selected the search starts at the last element, index 2 of three; with index 0
    // selected the loop does not run and the result is null.
    for (int i = (selected < 0 ? GetElementCount() : selected) - 1; i >= 0; --i) {
        if (SelectElement(GetElementAt(i), false))
            return GetElementAt(i);
    }
    return nullptr;
}

bool TrackPaneBase::SelectElementAtPoint(TrackPoint point)
{
    if (!GetPaneRect().Contains(point))
        return false;
    int index = -1;
    TrackElement* element = HitTestElement(point, &index, false);
    return element != nullptr && SelectElement(element, false);
}

bool TrackPaneBase::CanDeleteSelection() const
{
    const TrackElement* selected = GetSelectedElement();
    return selected != nullptr && selected->CanDelete();
}

// Takes the element out of the pane without calling DeleteFromModel or opening an edit, unlike
// DeleteSelectedByKey.
bool TrackPaneBase::DeleteSelectedElement()
{
    if (!CanDeleteSelection()) {
        if (m_window != nullptr)
            m_window->Beep();
        return false;
    }
    return RemoveElement(GetSelectedElement());
}

bool TrackPaneBase::DeleteSelectedByKey()
{
    TrackElement* selected = GetSelectedElement();
    if (selected == nullptr)
        return false;
    if (!selected->CanDelete() || !m_active) {
        if (m_window != nullptr)
            m_window->Beep();
        return false;
    }
    if (m_listener != nullptr)
        m_listener->BeginEdit(LoadResourceString(kStringDeleteElement));
    // The model comes first because RemoveElement destroys selected; if the model deletion fails,
    // the element stays in the pane.
    const bool removed = selected->DeleteFromModel() && RemoveElement(selected);
    if (removed && m_listener != nullptr)
        m_listener->EndEdit();
    return removed;
}

void TrackPaneBase::SetActive(bool active)
{
    m_active = active;
    for (const auto& element : m_elements)
        element->SetActive(active);
}

// Clears the selection when the pane is enabled as well as when it is disabled.
void TrackPaneBase::SetPaneEnabled(bool enabled)
{
    m_enabled = enabled;
    if (TrackElement* selected = GetSelectedElement())
        selected->SetSelected(false);
}

void TrackPaneBase::SetFocused(bool focused)
{
    if (focused) {
        if (m_window != nullptr)
            m_window->TakeFocus();
    } else if (TrackElement* selected = GetSelectedElement()) {
        selected->SetSelected(false);
        selected->Invalidate();
    }
    RefreshElementColours();
}

void TrackPaneBase::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    RefreshElementColours();
    InvalidateAll();
}

TrackColour TrackPaneBase::GetBackgroundColour() const
{
    return m_highlighted ? m_palette.highlightBackground : m_palette.background;
}

// The background colour is pushed to the elements, so a change of palette or highlight has to be
// followed by this call.
void TrackPaneBase::RefreshElementColours()
{
    for (const auto& element : m_elements)
        element->SetBackgroundColour(GetBackgroundColour());
    if (m_draggedElement != nullptr)
        m_draggedElement->SetBackgroundColour(GetBackgroundColour());
}

// ----- Hit testing -----

TrackElement* TrackPaneBase::HitTestElement(TrackPoint point, int* index, bool includeDragged) const
{
    // Only the elements around the point's time can contain it; test those topmost first.
    const int64_t time = m_timeScale->XToTime(point.x, PixelRounding::Down);
    // Sixteen pixels' worth of time on either side, so that an element whose hit rectangle reaches
    // past its time range is still tried.
    const int64_t slack = m_timeScale->GetUnitsPerPixel() * 16;
    const auto [first, last] = VisibleElementRange(time - slack, time + slack);
    // DrawElements paints in ascending order, so counting down meets the topmost element first.
    for (int i = last - 1; i >= first; --i) {
        TrackElement* element = m_elements[static_cast<size_t>(i)].get();
        if (element->IsSelectable() && element->HitTest(point)) {
            *index = i;
            return element;
        }
    }
    *index = -1;
    // The dragged element has no position in the list, so it is returned with the index left at
    // -1.
    if (includeDragged && m_draggedElement != nullptr && m_draggedElement->IsSelectable() &&
        m_draggedElement->HitTest(point))
        return m_draggedElement.get();
    return nullptr;
}

// For ten elements of length 100 laid end to end from 0, the range 250 to 350 finds first at index
// 2 and last at index 4; the margin of two on both sides widens this to {0, 6}. Callers must
// therefore still test each element themselves.
std::pair<int, int> TrackPaneBase::VisibleElementRange(int64_t startTime, int64_t endTime) const
{
    // Elements of a row do not overlap, so ends rise with starts; the first element
    // that reaches startTime is found by its end, the last by its start. A few
    // elements before the first are taken too, for hit rectangles wider than the range.
    constexpr int kLookBack = 2;
    const auto first = std::partition_point(m_elements.begin(), m_elements.end(),
                                            [&](const auto& element) { return element->GetEnd() < startTime; });
    const auto last = std::partition_point(first, m_elements.end(),
                                           [&](const auto& element) { return element->GetStart() <= endTime; });
    const int firstIndex = std::max(0, static_cast<int>(first - m_elements.begin()) - kLookBack);
    const int lastIndex = std::min(GetElementCount(), static_cast<int>(last - m_elements.begin()) + kLookBack);
    return {firstIndex, lastIndex};
}

// Later tests override earlier ones: an edge wins over the body, and the right edge over the left
// where the two overlap. With Shift held the edges are ignored, so a point on one can still count
// as the body. A locked element gives None before any rectangle is tested.
HitKind TrackPaneBase::GetHitKind(const TrackElement* element, TrackPoint point, bool shiftDown) const
{
    if (m_listener != nullptr) {
        if ((element->GetCategory() == 1000 && m_listener->IsFirstClipCategoryLocked(*element)) ||
            (element->GetCategory() == 2000 && m_listener->IsSecondClipCategoryLocked(*element)))
            return HitKind::None;
    }
    HitKind kind = HitKind::None;
    if (element->GetBodyRect().Contains(point))
        kind = HitKind::Body;
    if (element->HasTrimEdges() && !shiftDown) {
        if (element->GetLeftEdgeRect().Contains(point))
            kind = HitKind::LeftEdge;
        if (element->GetRightEdgeRect().Contains(point))
            kind = HitKind::RightEdge;
    }
    // Only a body hit is dropped for an element that is immovable or off the timeline; its trim
    // edges still answer.
    if (kind == HitKind::Body && !(element->IsOnTimeline() && element->IsMovable()))
        kind = HitKind::None;
    return kind;
}

// Takes the nearer edge of the first on-timeline element that contains the time. For an element
// from 100 to 200, time 160 gives 200, while the midpoint 150 gives 100 because a tie goes to the
// start. In a gap the time comes back unchanged.
int64_t TrackPaneBase::SnapTimeToElementEdge(int x) const
{
    const int64_t time = m_timeScale->XToTime(x);
    for (const auto& element : m_elements) {
        if (!element->IsOnTimeline())
            continue;
        const int64_t start = element->GetStart();
        const int64_t end = element->GetEnd();
        if (start <= time && time <= end)
            return end - time < time - start ? end : start;
    }
    return time;
}

// Relies on start order: each earlier element overwrites limit, which ends up as the end of the
// last one before element. If that end is 400, an x at time 350 gives 400 and one at 450 gives
// 450. Without a predecessor the floor is 0.
int64_t TrackPaneBase::LimitStartToPrecedingEnd(const TrackElement* element, int x) const
{
    int64_t limit = 0;
    for (const auto& other : m_elements) {
        if (other.get() == element || other->IsFixed() || !other->IsOnTimeline())
            continue;
        if (other->GetStart() > element->GetStart())
            break;
        limit = other->GetEnd();
    }
    return std::max(m_timeScale->XToTime(x), limit);
}

// Returns the first match in list order. The end is compared inclusively and the start
// exclusively: an element from 100 to 200 matches a query at 200 of length 50, but not one at 50
// of length 50.
int TrackPaneBase::FindElementOverlapping(int64_t time, int64_t length) const
{
    for (int i = 0; i < GetElementCount(); ++i) {
        const TrackElement* element = m_elements[static_cast<size_t>(i)].get();
        if (element->IsOnTimeline() && element->GetStart() < time + length && element->GetEnd() >= time)
            return i;
    }
    return -1;
}

// ----- Painting -----

void TrackPaneBase::FillElementArea(ElementPainter& painter, const TrackRect& rect, bool useBackground,
                                    TrackColour colour)
{
    painter.FillRect(rect, useBackground ? GetBackgroundColour() : colour);
    // The hatch phase follows the scroll offset: an offset of 13 gives 8 - 5 = 3, and 16 gives 8.
    if (!m_enabled) {
        // The hatch moves with the timeline rather than with the window.
        painter.HatchRect(rect, m_palette.light, 8 - m_timeScale->GetScrollOffset() % 8);
    }
}

// The repeat bit is tested first, then centred, then right; with none set the text starts 6 pixels
// past time zero. In a rectangle from 0 to 200, a caption 60 wide starts at 70 when centred and at
// 138 when right aligned.
void TrackPaneBase::DrawCaptionText(ElementPainter& painter, const TrackRect& rect, const TrackRect& clip)
{
    if (m_caption.empty())
        return;
    constexpr int kEdge = 2;
    const TrackPoint extent = painter.TextExtent(m_caption);
    const int y = (rect.top + rect.bottom - extent.y) / 2;
    if ((m_style & ElementCaptionRepeat) != 0) {
        // An empty lane names itself once, where the timeline starts; next to clips
        // the name would only get in their way.
        if (GetElementCount() == 0 && clip.left < rect.right)
            painter.Text({m_timeScale->TimeToX(0) + rect.left + 3 * kEdge, y}, m_caption, m_palette.text);
        return;
    }
    int x = m_timeScale->TimeToX(0) + rect.left + 3 * kEdge;
    if ((m_style & ElementCaptionCentred) != 0)
        x = rect.left + (rect.right - extent.x - rect.left) / 2;
    else if ((m_style & ElementCaptionRight) != 0)
        x = rect.right - extent.x - kEdge;
    painter.Text({x, y}, m_caption, m_palette.text);
}

void TrackPaneBase::DrawElements(ElementPainter& painter, const TrackRect& updateBox)
{
    const auto [first, last] = VisibleElementRange(m_timeScale->XToTime(updateBox.left, PixelRounding::Down),
                                                   m_timeScale->XToTime(updateBox.right, PixelRounding::Down));
    for (int i = first; i < last; ++i) {
        TrackElement* element = m_elements[static_cast<size_t>(i)].get();
        // The index range carries a margin, so each element is still checked against the box
        // before it is drawn.
        if (element->GetPaintRect().Intersects(updateBox))
            element->Draw(painter);
    }
    if (m_draggedElement != nullptr)
        m_draggedElement->Draw(painter);
}

// Records an element only when its whole visible width lies in the update box; a partly repainted
// one keeps its older entry, so its old place can still be erased. In a pane 800 wide, an element
// from 700 to 950 is clamped to 700 to 800: a box from 600 to 800 records it, one from 750 to 800
// does not.
void TrackPaneBase::RecordPaintedRanges(const TrackRect& updateBox)
{
    auto record = [&](TrackElement* element) {
        TrackRect rect = element->GetRect();
        rect.left = std::clamp(rect.left, 0, m_clientWidth);
        rect.right = std::clamp(rect.right, 0, m_clientWidth);
        if (rect.left >= updateBox.left && rect.right <= updateBox.right)
            m_paintedRanges[element] = {element->GetStart(), element->GetEnd()};
    };
    const auto [first, last] = VisibleElementRange(m_timeScale->XToTime(updateBox.left, PixelRounding::Down),
                                                   m_timeScale->XToTime(updateBox.right, PixelRounding::Down));
    for (int i = first; i < last; ++i)
        record(m_elements[static_cast<size_t>(i)].get());
    if (m_draggedElement != nullptr)
        record(m_draggedElement.get());
}

// If the times differ from those last painted, the old span is invalidated over the full pane
// height and at least one pixel wide, so that even an element of no length is erased. The
// element's present place is invalidated in either case.
void TrackPaneBase::InvalidateMoved(TrackElement* element)
{
    const auto painted = m_paintedRanges.find(element);
    if (painted != m_paintedRanges.end() &&
        (painted->second.start != element->GetStart() || painted->second.end != element->GetEnd())) {
        const int left = m_timeScale->TimeToX(painted->second.start);
        const int right = std::max(left + 1, m_timeScale->TimeToX(painted->second.end));
        InvalidateRect({left, 0, right, m_clientHeight}, true);
    }
    element->Invalidate();
}

void TrackPaneBase::InvalidateMovedElements()
{
    if (m_window == nullptr || !m_window->IsPaneVisible())
        return;
    for (const auto& element : m_elements)
        InvalidateMoved(element.get());
    if (m_draggedElement != nullptr)
        InvalidateMoved(m_draggedElement.get());
}

// ----- Linked panes -----

void TrackPaneBase::SyncElementsFrom(const TrackPaneBase& other)
{
    // A hidden pane skips the copy altogether, so its elements keep their old times until a sync
    // finds it visible.
    if (m_window != nullptr && !m_window->IsPaneVisible())
        return;
    for (const auto& element : m_elements) {
        const TrackElement* linked = nullptr;
        const int linkedId = element->GetLinkedItemId();
        if (linkedId < 0)
            continue;
        // The scan does not stop at a match: of several candidates for one item the last wins, and
        // a dragged one wins over those in the list.
        for (const auto& candidate : other.m_elements) {
            if (candidate->GetItemId() == linkedId)
                linked = candidate.get();
        }
        // A clip being dragged is out of the list; its sound follows it while it moves.
        if (other.m_draggedElement != nullptr && other.m_draggedElement->GetItemId() == linkedId)
            linked = other.m_draggedElement.get();
        if (linked == nullptr)
            continue;
        if (element->GetStart() != linked->GetStart() || element->GetEnd() != linked->GetEnd() ||
            element->GetSourceStart() != linked->GetSourceStart() ||
            element->GetSourceEnd() != linked->GetSourceEnd()) {
            // Between the four setters the element holds a mixture of old and new times, so
            // updates are suspended until all are in place. The earlier state is then restored
            // rather than simply switched on, which keeps a suspension made by a caller.
            const bool suspended = element->IsUpdateSuspended();
            element->SuspendUpdates(true);
            element->SetStart(linked->GetStart());
            element->SetEnd(linked->GetEnd());
            element->SetSourceStart(linked->GetSourceStart());
            element->SetSourceEnd(linked->GetSourceEnd());
            element->SuspendUpdates(suspended);
        }
    }
    // Copied starts may have broken the order the binary searches depend on, so it is restored
    // before repainting is requested.
    SortElementsByStart();
    InvalidateMovedElements();
}

void TrackPaneBase::RequestReSync(int value)
{
    if (m_listener == nullptr)
        return;
    m_listener->ReSync(value);
    m_listener->OnContentEndChanged(this, 0);
}

void TrackPaneBase::RequestViewRefresh()
{
    if (m_listener != nullptr)
        m_listener->OnViewChanged();
}
