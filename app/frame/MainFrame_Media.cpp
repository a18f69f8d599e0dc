// The main window's Project menu, files dropped on the window, the media import into
// the library and the timeline keys that move the preview.
#include <wx/menu.h>

#include "app/frame/MainFrame.h"
#include "app/frame/MainFrameDropTarget.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"

namespace {

constexpr int kStrMediaFilter = 27180;
constexpr int kStrImportTitle = 27181;
// Where the first import starts, inside the user's documents folder.
const wxString kMediaSubFolder = wxT("Framewright");

// One entry of the Project menu: the command's id and the string resource of its text. In a
// separator row textId is not used.
struct CommandRow {
    int command; // 0: separator
    int textId;
};

// The row order is the menu order. A new row also needs its command bound, as
// BindMediaAndNavigationCommands does for these.
const CommandRow kProjectMenu[] = {
    {MainFrame::CmdImportMedia, 27171},
    {0, 0},
    {MainFrame::CmdAnalyzeProject, 27172},
    {MainFrame::CmdAnalyzeClip, 27173},
    {0, 0},
    {MainFrame::CmdToggleTimelineView, 27178},
    {0, 0},
    {MainFrame::CmdUnlinkSecondPair, 27182},
    {MainFrame::CmdDeleteAllMarkers, 27179},
    {0, 0},
    {MainFrame::CmdSavePackage, 27183},
};

} // namespace

void MainFrame::AppendProjectMenuItems(wxMenu& menu)
{
    for (const CommandRow& row : kProjectMenu) {
        if (row.command == 0)
            menu.AppendSeparator();
        else
            menu.Append(row.command, LoadResourceString(row.textId));
    }
}

void MainFrame::BindMediaAndNavigationCommands()
{
    // The action is copied into the handler, so it outlives this function. The handler does not
    // skip the event, which ends its processing there.
    const auto bind = [this](int command, auto action) {
        Bind(wxEVT_MENU, [action](wxCommandEvent&) { action(); }, command);
    };
    bind(CmdImportMedia, [this] { OnImportMedia(LoadResourceString(kStrMediaFilter)); });
    bind(CmdAnalyzeProject, [this] { AnalyzeProject(); });
    bind(CmdAnalyzeClip, [this] { AnalyzeClipAtPosition(); });
    bind(CmdToggleTimelineView, [this] { ToggleTimelineView(); });
    bind(CmdDeleteAllMarkers, [this] { DeleteAllMarkers(); });
    bind(CmdUnlinkSecondPair, [this] { ApplySecondBulkEdit(); });
    bind(CmdSavePackage, [this] { SaveProjectPackage(); });
    // The timeline's Home, End and Alt+arrow keys move the preview as its buttons do.
    for (const unsigned command : {PreviewCanvasTransport::kGoToStart, PreviewCanvasTransport::kGoToEnd,
                                   PreviewCanvasTransport::kStepBack, PreviewCanvasTransport::kStepForward})
        bind(static_cast<int>(command),
             [this, command] { GetPreviewCanvasWindow().Transport().NavigateCommand(command, true, false); });

    // Bound on the timer itself and not on the window, so events of other timers don't start the
    // queued analysis.
    m_analysisRetry.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AnalyzeQueuedRecordings(); });
    // The window takes ownership of the drop target and deletes it, so it must not be deleted
    // elsewhere.
    SetDropTarget(new MainFrameDropTarget(*this));
}

bool MainFrame::OnFilesDropped(const std::vector<wxString>& paths)
{
    DroppedFiles drop = SortDroppedFiles(paths);
    // False tells the caller that nothing in the drop was usable. True means only that the drop
    // was accepted, as the import is still to come.
    if (drop.IsEmpty())
        return false;
    // Handled after the drop has ended, so the desktop does not wait for the import.
    if (m_drops.Push(std::move(drop)))
        CallAfter(&MainFrame::HandleDrops);
    return true;
}

// Works through the queue until it is empty, so drops that were added without a call of their own
// are handled in the same run.
void MainFrame::HandleDrops()
{
    while (const auto drop = m_drops.TakeNext()) {
        // A file to open takes precedence: if the drop also carries media, these are not imported.
        if (drop->fileToOpen)
            RequestOpenFile({*drop->fileToOpen});
        else
            ImportMedia(drop->media);
        // Called once for each drop taken, and only after its file or media has been dealt with.
        m_drops.Finish();
    }
}

void MainFrame::AddHandedMedia(const wxString& path)
{
    ImportMedia({path});
}

// Counts the entries the library hands back from AddFiles, not the paths passed in. Without a
// project nothing is added and the count is 0.
int MainFrame::ImportMedia(const std::vector<wxString>& paths)
{
    if (!GetDocument().GetModel())
        return 0;
    return static_cast<int>(GetLibrary().AddFiles(paths).size());
}

bool MainFrame::OnImportMedia(const wxString& filter)
{
    if (!GetDocument().GetModel())
        return false;
    // A reference into the settings, so the assignment further down changes the stored folder
    // directly.
    wxString& lastFolder = GetSettings().general.lastAddFolder;
    FileChoice choice;
    choice.title = LoadResourceString(kStrImportTitle);
    choice.filter = filter;
    // The remembered folder is used as it stands. While it is empty, the choice starts in the
    // user's documents folder with kMediaSubFolder appended.
    choice.folder = lastFolder.empty() ? WithTrailingSeparator(GetUserDocumentsFolder()) + kMediaSubFolder : lastFolder;
    const std::vector<wxString> chosen = GetUserPrompt().ChooseFiles(choice);
    if (!chosen.empty()) {
        wxString folder;
        // Only the folder of the first chosen file is wanted, so no name is asked for. It is
        // remembered before the import and does not depend on how many files the library accepts.
        SplitFolderAndName(chosen.front(), &folder, nullptr);
        lastFolder = folder;
        ImportMedia(chosen);
    }
    // True also after a cancelled choice; false is kept for a window without a project.
    return true;
}
