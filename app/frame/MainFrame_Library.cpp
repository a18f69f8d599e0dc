// The main window's side of the media library: the project's media list follows the
// library, library files go onto the timeline, and the library's menu.
#include <algorithm>
#include <unordered_set>

#include <wx/hashmap.h>
#include <wx/menu.h>

#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/media/MediaLibraryImport.h"
#include "model/TimeSelectionModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/view/PreviewCanvas.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/panes/TimelineDockPane.h"

namespace {

constexpr int kStrSaveCaptureFiles = 1987;

} // namespace

// Brings the project's list in line with the library, removals first. With A, B, C in the project
// and B, C, D in the library, A is erased, B and C keep their order, and D is handed over as new.
void MainFrame::OnLibraryChanged()
{
    const std::vector<wxString> listed = GetLibrary().GetList().GetPathsAsAdded();
    // Paths are compared by their exact text, so two spellings that differ only in case count as
    // different files.
    const std::unordered_set<wxString, wxStringHash, wxStringEqual> inLibrary(listed.begin(), listed.end());
    ProjectDocument& document = GetDocument();
    // Files taken out leave the project's media list; new files join it at its end.
    std::vector<wxString> kept = document.GetFileList();
    const size_t before = kept.size();
    std::erase_if(kept, [&](const wxString& path) { return !inLibrary.count(path); });
    // Only erasing has touched the list so far, so an equal size means nothing was removed. The
    // document is then neither rewritten nor marked as modified here.
    if (kept.size() != before) {
        document.SetFileList(kept);
        document.SetModified(true);
    }
    const std::unordered_set<wxString, wxStringHash, wxStringEqual> inProject(kept.begin(), kept.end());
    std::vector<wxString> added;
    for (const wxString& path : listed)
        if (!inProject.count(path))
            added.push_back(path);
    AddFilesToLibrary(document, added);
    RefreshTitle();
}

void MainFrame::OnLibraryFileOpened(const wxString& path)
{
    // The opened file replaces the whole library selection, because AddSelectedLibraryFiles works
    // from that selection and takes no path.
    SetLibrarySelection({path});
    AddSelectedLibraryFiles();
}

void MainFrame::AddSelectedLibraryFiles()
{
    if (!GetDocument().GetModel() || m_librarySelection.empty())
        return;
    // The returned time becomes both the empty selection and the preview's position, so the two
    // agree after the files are added.
    const int64_t point = GetTimelineDockPane().AddFiles(m_librarySelection);
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    // The canvas may still be showing a single library file from PreviewSelectedLibraryFile. The
    // project preview comes back before the seek, so that the seek applies to the project.
    canvas.ShowProjectPreview(true);
    g_timeSelection.SetSelection(point, point, 0);
    canvas.SeekTo(point);
    OnTimelineChanged();
}

void MainFrame::PreviewSelectedLibraryFile()
{
    if (m_librarySelection.empty())
        return;
    const wxString& path = m_librarySelection.front();
    PreviewCanvasTransport& transport = GetPreviewCanvasWindow().Transport();
    // Playback starts only if the file could be opened. Of several selected files just the first
    // is previewed.
    if (transport.OpenMediaFile(path, GetFileNameOfPath(path)))
        transport.Play(false, false);
}

std::vector<wxString> MainFrame::GetUsedMediaPaths()
{
    std::vector<wxString> used;
    // One path is added for each timeline item, so a file used by three items appears three times.
    // Without a project the list is empty.
    if (const TimelineModel* model = GetDocument().GetModel())
        for (const auto& [id, item] : model->GetItemMap())
            used.push_back(item->path);
    return used;
}

void MainFrame::ShowLibraryMenu(const std::vector<wxString>& selected, wxPoint screenPoint)
{
    wxMenu menu;
    if (!selected.empty()) {
        menu.Append(CmdAddToTimeline, LoadResourceString(paneids::kStrAddToTimeline));
        menu.Append(CmdPreviewLibraryFile, LoadResourceString(paneids::kStrPreviewFile));
        // Stays in the menu but greyed out when the first selected file has no region item;
        // OnRegionItemFromLibrary looks at the same file.
        menu.Append(CmdRegionItemFromLibrary, LoadResourceString(paneids::kStrRecordingRegionItem))
            ->Enable(RegionItemOfRecording(selected.front()) >= 0);
        // One convertible file among the selected is enough for the command to appear.
        if (std::any_of(selected.begin(), selected.end(), [](const wxString& path) { return IsConvertibleFile(path); }))
            menu.Append(CmdSaveRecordingFiles, LoadResourceString(kStrSaveCaptureFiles));
        menu.AppendSeparator();
        // The place commands and their texts must be numbered without gaps and in the same order,
        // since the text is found by the offset: the command one above CmdPlaceOnMainVideo uses
        // kStrPlaceOnMainVideo + 1. They are enabled for exactly one file.
        for (int command = CmdPlaceOnMainVideo; command <= CmdPlaceOnSecondAudio; ++command)
            menu.Append(command, LoadResourceString(paneids::kStrPlaceOnMainVideo + command - CmdPlaceOnMainVideo))
                ->Enable(selected.size() == 1);
        menu.AppendSeparator();
        menu.Append(paneids::CmdRemoveSelected, LoadResourceString(paneids::kStrRemoveFromLibrary));
        menu.AppendSeparator();
    } else {
        menu.Append(CmdImportMedia, GetCommandText(CmdImportMedia, false, true, false));
        menu.AppendSeparator();
    }
    GetLibrary().AppendCommands(menu);
    // The popup takes a position relative to this window, hence the conversion. It returns the
    // chosen id and sends no menu event, so the event is built by hand below; closing the menu
    // without a choice gives wxID_NONE.
    const int chosen = GetPopupMenuSelectionFromUser(menu, ScreenToClient(screenPoint));
    if (chosen == wxID_NONE)
        return;
    // The library's own commands go to it; the frame's are run here.
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(this);
    // The id alone decides who gets the command. A library command numbered outside this range
    // would go to the frame, and a frame command inside it to the library.
    if (chosen >= paneids::CmdShowIcons && chosen <= paneids::CmdSecondVideoHere)
        GetLibrary().GetEventHandler()->ProcessEvent(command);
    else
        ProcessWindowEvent(command);
}
