/*
 * Passes slides to the sequence editor and decides what clicks and menu requests on the main video
 * report. Clips and empty space answer both alike; transitions answer only the menu.
 */
#include "ui/timeline/MainVideoTrackWnd.h"

namespace {

constexpr int kMainVideoHeight = 40;

} // namespace

MainVideoTrackWnd::MainVideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                     const wxString& caption, const WorkerFactory& makeThumbnailWorker)
    : VideoTrackWnd(parent, listener, timeScale, caption, kMainVideoHeight, makeThumbnailWorker)
{
}

void MainVideoTrackWnd::SlideElement(TrackElement* element, int64_t time, int64_t pointerTime)
{
    m_editor.SlideElement(element, time, true, pointerTime);
}

std::optional<ClipTrackWnd::Report> MainVideoTrackWnd::ClipReport(const TrackElement* hit) const
{
    if (hit == nullptr)
        return Report{};
    if (m_editor.IsClip(*hit))
        return Report{hit->GetItemId(), 0};
    return std::nullopt;
}

std::optional<ClipTrackWnd::Report> MainVideoTrackWnd::MenuReport(const TrackElement* hit) const
{
    // Tested before ClipReport, which knows only clips and empty space; the extra 1 tells a
    // transition's item from a clip's 0.
    if (hit != nullptr && hit->ElementIsKindOf(TypeIdTransition))
        return Report{hit->GetItemId(), 1};
    return ClipReport(hit);
}
