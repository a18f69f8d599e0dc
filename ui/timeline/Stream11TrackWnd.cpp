/*
 * Adapts the shared row behaviour of TrackWnd to a row of captions: removal goes to m_captions
 * instead of the base row, a drag step that moves a caption repaints the whole row, and clicks and
 * menu requests both come down to a caption number or -1.
 */
#include "ui/timeline/Stream11TrackWnd.h"

#include "ui/timeline/core/elements/EntryElements.h"

#include <wx/utils.h>

namespace {

constexpr int kCaptionRowHeight = 15;

} // namespace

Stream11TrackWnd::Stream11TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                 const wxString& caption)
    : TrackWnd(parent, listener, timeScale, kCaptionRowHeight)
{
    SetCaption(caption);
}

bool Stream11TrackWnd::RemoveElement(TrackElement* element)
{
    wxBusyCursor busy;
    return m_captions.RemoveElement(element);
}

TrackPaneBase* Stream11TrackWnd::DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown)
{
    // The start is noted before the base step, because afterwards the old value is gone and a step
    // that moved nothing could not be told from one that did.
    const TrackElement* dragged = GetDraggedElement();
    const int64_t before = dragged != nullptr ? dragged->GetStart() : 0;
    TrackPaneBase* owner = TrackWnd::DragStep(point, kind, grabOffset, shiftDown);
    if (dragged != nullptr && dragged->ElementIsKindOf(TypeIdCaption) && GetDraggedElement() == dragged &&
        dragged->GetStart() != before)
        InvalidateAll();
    return owner;
}

int Stream11TrackWnd::CaptionNumber(const TrackElement* hit)
{
    return hit != nullptr && hit->ElementIsKindOf(TypeIdCaption) ? static_cast<const CaptionElement*>(hit)->GetEntryId()
                                                                  : -1;
}

std::optional<TrackWnd::Report> Stream11TrackWnd::ClickReport(const TrackElement* hit, bool isLeft,
                                                             bool isDoubleClick, bool isDown) const
{
    // A plain left press is held back, so a single click gives its one report on the release.
    if (!isLeft || (isDown && !isDoubleClick))
        return std::nullopt;
    return Report{-1, CaptionNumber(hit)};
}

std::optional<TrackWnd::Report> Stream11TrackWnd::MenuReport(const TrackElement* hit) const
{
    return Report{-1, CaptionNumber(hit)};
}
