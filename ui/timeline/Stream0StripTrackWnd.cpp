/*
 * Shows two sorts of element on one thin strip: items over their own times, and list entries at a
 * single point in time. Entries are known by an id in the track's model, and only they are named
 * in the click and menu reports, whose item is always -1. A drag that moved an element ends with
 * EndEdit on the listener.
 */
#include "ui/timeline/Stream0StripTrackWnd.h"

#include "model/timeline/ModelHandle.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/elements/EntryElements.h"

namespace {

constexpr int kStripHeight = 15;

const ListEntryElement* EntryOf(const TrackElement* hit)
{
    return hit != nullptr && hit->ElementIsKindOf(TypeIdListEntry) ? static_cast<const ListEntryElement*>(hit)
                                                                   : nullptr;
}

} // namespace

Stream0StripTrackWnd::Stream0StripTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                     const wxString& caption)
    : TrackWnd(parent, listener, timeScale, kStripHeight)
{
    SetCaption(caption);
}

TrackElement* Stream0StripTrackWnd::AddElementForItem(const ItemHandle& item)
{
    return AddElementAtItemTimes(std::make_unique<PlainItemElement>(this, GetTimeScale(), item, TypeIdPlainItemC),
                                 item);
}

TrackElement* Stream0StripTrackWnd::AddElementForListEntry(int entryId)
{
    // An id the model does not know adds nothing and returns null.
    if (ModelHandle(GetTrack().GetModel()).FindAnnotationElement(entryId) == nullptr)
        return nullptr;
    auto entry = std::make_unique<ListEntryElement>(this, GetTimeScale(), GetTrack().GetModel(), entryId);
    // Read before the move: within the call, the order in which the arguments are evaluated is not
    // fixed, and entry may already be empty.
    const int64_t time = entry->GetStart();
    return AddPointElement(std::move(entry), time);
}

void Stream0StripTrackWnd::EndDrag()
{
    const TrackElement* element = GetDraggedElement();
    // Compared before the base class ends the drag. The start alone decides here, unlike in an
    // object lane, where the end counts too.
    const bool moved = element != nullptr && element->GetStart() != element->GetSavedStart();
    TrackWnd::EndDrag();
    if (moved && GetListener() != nullptr)
        GetListener()->EndEdit();
}

std::optional<TrackWnd::Report> Stream0StripTrackWnd::ClickReport(const TrackElement* hit, bool isLeft, bool,
                                                               bool) const
{
    const ListEntryElement* entry = EntryOf(hit);
    if (!isLeft || entry == nullptr)
        return std::nullopt;
    // A click passes on the entry's index in the model, looked up at that moment, while MenuReport
    // passes on its id; a receiver must not mix the two.
    return Report{-1, ModelHandle(GetTrack().GetModel()).FindAnnotationElementIndex(entry->GetEntryId())};
}

std::optional<TrackWnd::Report> Stream0StripTrackWnd::MenuReport(const TrackElement* hit) const
{
    const ListEntryElement* entry = EntryOf(hit);
    // Reported even when no entry is hit, with -1 in place of the id.
    return Report{-1, entry != nullptr ? entry->GetEntryId() : -1};
}
