/*
 * Keeps marker and item elements on the shared time scale and gathers the times that editing can
 * snap to. RefreshSnapLists rebuilds those lists from the model, the strip's own elements and,
 * when there is one, the listener. Double clicks and context menus are turned into a mark id and
 * passed to the event sink, while the outcome of a drag goes to the listener. Media level messages
 * either repaint their span at once or widen one pending range, which a single queued
 * FlushMarkRange call takes and clears.
 */
#include "ui/timeline/TimelineStripWnd.h"

#include "model/timeline/ModelHandle.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/elements/EntryElements.h"
#include "ui/timeline/core/headers/StripHeaderPanel.h"
#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>

namespace {

// Captions of the rows under the ruler.
constexpr TrackColour kCaptionColour = 0xDCDCDC;

} // namespace

TimelineStripWnd::TimelineStripWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                   const wxString& caption, TimelineModel* model)
    : TrackWnd(parent, listener, timeScale, kHeight), m_model(model), m_snapLists(timeScale)
{
    SetCaption(caption);
    TrackPalette palette = GetTrackPalette();
    palette.text = kCaptionColour;
    SetTrackPalette(palette);
    // The column is a child of parent, not of the strip, so destroying the strip does not take it
    // along; the destructor has to do that.
    m_headerColumn = new TrackHeaderWnd(parent, std::make_unique<StripHeaderPanel>(this), true);
    m_headerColumn->SetSize(TrackHeaderPanel::kWidth, kHeight);
    RefreshElementColours();
}

TimelineStripWnd::~TimelineStripWnd()
{
    // The shared parent may have destroyed the column first. The weak reference is then null,
    // which prevents a second Destroy.
    if (m_headerColumn)
        m_headerColumn->Destroy();
}

void TimelineStripWnd::SetModel(TimelineModel* model)
{
    // The order matters: the collectors read m_model, and elements still present would put their
    // old times into the rebuilt lists. No marker elements are made here for the new model's
    // marks.
    m_model = model;
    DeleteAllElements();
    RefreshSnapLists();
}

bool TimelineStripWnd::AddElementForMark(int markId)
{
    const TimelineMarker* mark = ModelHandle(m_model).FindMark(markId);
    if (mark == nullptr)
        return false;
    // A mark stores its time on its clip; the element shows it on the timeline.
    AddElement(std::make_unique<MarkerElement>(this, GetTimeScale(), m_model, markId), mark->GetTime(), mark->GetTime());
    InvalidateAll();
    return true;
}

TrackElement* TimelineStripWnd::AddElementForItem(const ItemHandle& item)
{
    return AddElementAtItemTimes(std::make_unique<PlainItemElement>(this, GetTimeScale(), item, TypeIdPlainItemB),
                                 item);
}

// ----- Snap lists -----

int64_t TimelineStripWnd::GetTimelineEnd() const
{
    return GetTimeScale()->GetEndTime();
}

void TimelineStripWnd::CollectMarkTimes(std::vector<int64_t>* times) const
{
    const ModelHandle model(m_model);
    for (int i = 0; i < model.GetMarkCount(); ++i) {
        // An index without a mark is skipped, so fewer times than GetMarkCount may be added. Times
        // are appended; the caller clears the vector.
        if (const TimelineMarker* mark = model.GetMarkAt(i))
            times->push_back(mark->GetTime());
    }
}

void TimelineStripWnd::CollectCaptionTimes(std::vector<int64_t>* times) const
{
    const ModelHandle model(m_model);
    for (int i = 0; i < model.GetCaptionCount(); ++i)
        times->push_back(model.GetCaptionTime(i));
}

void TimelineStripWnd::RefreshSnapLists()
{
    // The mark and caption collectors only append, so without this a second refresh would list
    // their times twice.
    m_snapLists.Clear();
    CollectMarkTimes(&m_snapLists.markTimes);
    CollectElementTimes(&m_snapLists.elementTimes);
    if (GetListener() != nullptr) {
        GetListener()->CollectSnapTimes(&m_snapLists.ownerTimes);
        GetListener()->CollectSecondSnapTimes(&m_snapLists.secondOwnerTimes);
    }
    CollectCaptionTimes(&m_snapLists.captionTimes);
}

// ----- Pointer -----

int TimelineStripWnd::MarkerIdAt(TrackPoint point) const
{
    int index = -1;
    const TrackElement* element = HitTestElement(point, &index, false);
    // The strip can also hold item elements from AddElementForItem, so the kind must be checked
    // before the cast. Empty space and other kinds both give -1.
    if (element == nullptr || !element->ElementIsKindOf(TypeIdMarker))
        return -1;
    return static_cast<const MarkerElement*>(element)->GetEntryId();
}

bool TimelineStripWnd::OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown)
{
    TrackEventSink* sink = GetEventSink();
    if (sink == nullptr || !isLeft || !isDoubleClick)
        return true;
    return sink->OnTrackMouseButton(kTrackKind, -1, MarkerIdAt(point), isLeft, isDoubleClick, isDown);
}

void TimelineStripWnd::RequestContextMenu(TrackPoint screenPoint)
{
    TrackEventSink* sink = GetEventSink();
    if (sink == nullptr)
        return;
    // Hit testing needs client coordinates, but the sink receives the original screen position.
    const wxPoint client = ScreenToClient(wxPoint(screenPoint.x, screenPoint.y));
    sink->OnTrackContextMenu(kTrackKind, -1, MarkerIdAt({client.x, client.y}), screenPoint.x, screenPoint.y);
}

void TimelineStripWnd::EndDrag()
{
    TrackElement* marker = GetDraggedElement();
    if (marker == nullptr) {
        TrackWnd::EndDrag();
        return;
    }
    // Both values are read before the base class ends the drag, so the decision below does not
    // depend on what that call leaves in the element.
    const int64_t savedStart = marker->GetSavedStart();
    const bool moved = marker->GetStart() != savedStart;
    if (GetListener() != nullptr) {
        // Where the marker stood when the drag began, in screen coordinates.
        const TrackRect rect = marker->GetRect();
        // The marker is centred on its time: with a saved x of 200 and a width of 9 the left edge
        // is 200 - 4 = 196 and the right one 205.
        const int x = GetTimeScale()->TimeToX(savedStart) - rect.Width() / 2;
        const wxPoint corner = wxWindow::ClientToScreen(wxPoint(x, rect.top));
        const TrackRect saved{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
        GetListener()->OnStripRangeEdited(saved, saved);
    }
    TrackWnd::EndDrag();
    // A drag that ends where it began counts as a selection and commits nothing. Otherwise the
    // listener ends the edit first and then hears of the commit.
    if (!moved) {
        SelectElement(marker, true);
    } else if (GetListener() != nullptr) {
        GetListener()->EndEdit();
        GetListener()->OnEditCommitted();
    }
}

// ----- Media levels -----

void TimelineStripWnd::OnMarkRangeChanged(uint32_t aMilliseconds, int32_t bMilliseconds)
{
    // Widening before the multiplication avoids 32-bit overflow, and it makes the comparison
    // signed, so a negative b stays below a.
    const int64_t a = static_cast<int64_t>(aMilliseconds) * UnitsPerMillisecond;
    const int64_t b = static_cast<int64_t>(bMilliseconds) * UnitsPerMillisecond;
    if (a <= b) {
        RepaintSpan(a, b);
        return;
    }
    // Later messages of a burst widen the span the queued refresh will handle.
    if (m_pendingRange) {
        // The union also covers any gap: 200 to 500 ms followed by 400 to 900 ms leaves 200 to 900
        // ms. No second call is queued, as the first has yet to run.
        m_pendingRange->first = std::min(m_pendingRange->first, b);
        m_pendingRange->second = std::max(m_pendingRange->second, a);
        return;
    }
    m_pendingRange = std::make_pair(b, a);
    CallAfter(&TimelineStripWnd::FlushMarkRange);
}

void TimelineStripWnd::FlushMarkRange()
{
    if (!m_pendingRange)
        return;
    const auto [low, high] = *m_pendingRange;
    // Cleared before the refresh, so that a message arriving during it starts a new range and
    // queues its own call.
    m_pendingRange.reset();
    GetTrack().RefreshMediaInRange(low, high);
    RepaintSpan(low, high);
}

void TimelineStripWnd::RepaintSpan(int64_t low, int64_t high)
{
    // Equal ends stand for the whole strip, not for an empty span.
    if (low == high) {
        Refresh();
        return;
    }
    const int left = GetTimeScale()->TimeToX(std::min(low, high));
    const int right = GetTimeScale()->TimeToX(std::max(low, high));
    // The extra pixel includes the right column, so a span whose ends fall on the same x still
    // repaints one column.
    RefreshRect(wxRect(left, 0, right - left + 1, wxWindow::GetClientSize().y), true);
}
