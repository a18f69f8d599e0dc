/*
 * Specialises the video track with a fixed height, a slide that drops the element at the requested
 * time, and reports limited to what the editor counts as a clip.
 */
#include "ui/timeline/SecondVideoTrackWnd.h"

namespace {

constexpr int kSecondVideoHeight = 30;

} // namespace

SecondVideoTrackWnd::SecondVideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                         const wxString& caption, const WorkerFactory& makeThumbnailWorker)
    : VideoTrackWnd(parent, listener, timeScale, caption, kSecondVideoHeight, makeThumbnailWorker)
{
}

void SecondVideoTrackWnd::SlideElement(TrackElement* element, int64_t time, int64_t pointerTime)
{
    DropElementAt(element, time, true, pointerTime);
}

std::optional<ClipTrackWnd::Report> SecondVideoTrackWnd::ClipReport(const TrackElement* hit) const
{
    if (hit != nullptr && m_editor.IsClip(*hit))
        return Report{hit->GetItemId(), 0};
    return std::nullopt;
}

std::optional<ClipTrackWnd::Report> SecondVideoTrackWnd::MenuReport(const TrackElement* hit) const
{
    // Empty track gives a default Report rather than nullopt, so the request still goes out; an
    // element that is no clip gives nothing.
    return hit == nullptr ? Report{} : ClipReport(hit);
}
