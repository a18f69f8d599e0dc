// The main window's placements of a library file on the timeline, and the option that
// lets the timeline tell when only a video's sound was placed.
#include <utility>

#include "app/frame/MainFrame.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeSelectionModel.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/editing/MediaDropRules.h"

namespace {

// Each placement command and the track it places on.
constexpr std::pair<int, int> kPlaceCommands[] = {
    {MainFrame::CmdPlaceOnMainVideo, MediaDrop::kMainVideo},   {MainFrame::CmdPlaceOnMainAudio, MediaDrop::kMainAudio},
    {MainFrame::CmdPlaceOnAudio, MediaDrop::kAudio},           {MainFrame::CmdPlaceOnExtraAudio, MediaDrop::kExtraAudio},
    {MainFrame::CmdPlaceOnSecondVideo, MediaDrop::kSecondVideo}, {MainFrame::CmdPlaceOnSecondAudio, MediaDrop::kSecondAudio},
};

} // namespace

void MainFrame::BindPlaceCommands()
{
    // The init-capture gives each handler its own copy of the track, so the handlers do not depend
    // on the loop's variables after the loop has ended.
    for (const auto& [command, mode] : kPlaceCommands)
        Bind(wxEVT_MENU, [this, mode = mode](wxCommandEvent&) { PlaceSelectedFile(mode); }, command);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { AddSelectedLibraryFiles(); }, CmdAddToTimeline);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PreviewSelectedLibraryFile(); }, CmdPreviewLibraryFile);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnRegionItemFromLibrary(); }, CmdRegionItemFromLibrary);
}

// Works on exactly one selected file; none or several do nothing. The file goes to the start of
// the time selection, and the selection's end is not used.
void MainFrame::PlaceSelectedFile(int mode)
{
    if (!GetDocument().GetModel() || m_librarySelection.size() != 1)
        return;
    // Noted before the placement, since only the change from no main video to some tells a first
    // video. A file placed on the second video track alone does not count.
    const bool hadVideo = GetDocument().GetModel()->GetItemCount(StreamMainVideo) > 0;
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    // A refused placement ends here, so no change is announced for a timeline that stayed as it
    // was.
    if (!GetTimelineDock().PlaceFile(m_librarySelection.front(), start, mode))
        return;
    OnTimelineChanged();
    // Comes after OnTimelineChanged and asks the model again, because a successful placement may
    // have gone to an audio track only.
    if (!hadVideo && GetDocument().GetModel()->GetItemCount(StreamMainVideo) > 0)
        OnFirstVideo();
}

bool MainFrame::IsMediaNoticeOn()
{
    return GetWindowSettings().IsOptionSet(MainWindowSettings::kOptionMediaNotice);
}

void MainFrame::SetMediaNoticeOn(bool on)
{
    GetWindowSettings().SetOptionFlag(MainWindowSettings::kOptionMediaNotice, on);
}
