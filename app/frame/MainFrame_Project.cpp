// The main window's commands on the project as a whole: a new project, opening from
// the file dialog, the recent list or a hand-off, saving and Save As with the media
// gathered into the project's folder, the question before unsaved changes are
// dropped, and the recent-files menus.
#include <algorithm>
#include <optional>

#include <wx/menu.h>
#include <wx/utils.h>

#include "app/AppStringIds.h"
#include "app/commands/ConvertedProjectCopy.h"
#include "app/frame/MainFrame.h"
#include "app/commands/CommandText.h"

#include <optional>
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"
#include "app/frame/ProjectTitle.h"
#include "document/package/MediaCopy.h"
#include "document/project/ProjectFormat.h"
#include "document/project/WorkingCopies.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "ui/editors/core/OverlayPlacementRules.h"
#include "ui/panes/ClipBinPane.h"

namespace {

// Replaces the open project and writes projects to disk. The commands that would drop a project
// ask AskSaveChanges first and go on unless it returns AnswerCancel; LoadProject itself does not
// ask. Loading reads into the document, converts an older file, then sets the path, rebinds the
// panes and preview, and settles the modified flag last. Saving gathers media, writes the file,
// and clears the modified flag only after the write has succeeded. The document, the frame's
// settings and the project path are the state these steps share, and an empty path stands for a
// project not saved yet.
constexpr int kStrOpenFilter = 299;
constexpr int kStrSaveFilter = 439;
constexpr int kStrSaveNewProject = 440;
constexpr int kStrSaveProject = 441;
constexpr int kStrConvertOlderProject = 552;
constexpr int kStrChooseConvertedName = 553;
constexpr int kStrConvertedCopyFailed = 554;
constexpr int kStrConvertedProjectSaved = 32998;
constexpr int kStrNewProject = 27271;
constexpr int kStrOpenProject = 27272;
constexpr int kStrSaveProjectCommand = 27273;
constexpr int kStrSaveProjectAsCommand = 27274;
constexpr int kStrRecentProjects = 27275;
constexpr int kStrRecentMedia = 27276;
constexpr int kStrOpenPackage = 27278;

void Tell(const wxString& text, unsigned icon)
{
    GetUserPrompt().Ask(text, PromptOk | icon);
}

} // namespace

void MainFrame::AppendProjectItems(wxMenu& file)
{
    file.Append(CmdNewProject, LoadResourceString(kStrNewProject));
    file.Append(CmdOpenProject, LoadResourceString(kStrOpenProject));
    file.Append(CmdOpenPackage, LoadResourceString(kStrOpenPackage));
    file.Append(CmdRecentProjects, LoadResourceString(kStrRecentProjects));
    file.Append(CmdRecentMedia, LoadResourceString(kStrRecentMedia));
    file.AppendSeparator();
    file.Append(CmdSaveProject, LoadResourceString(kStrSaveProjectCommand));
    file.Append(CmdSaveProjectAs, LoadResourceString(kStrSaveProjectAsCommand));
    file.AppendSeparator();
    const GeneralSettings& general = GetSettings().general;
    // Both recent lists are built into this same menu. The update methods below find it again as
    // the menu bar's first menu.
    m_recentProjectsMenu.Build(file, general.recentProjects);
    m_recentMediaMenu.Build(file, general.paths43);
}

void MainFrame::BindProjectCommands()
{
    // The lists keep as many paths as their menus show, whenever the menus come.
    GeneralSettings& general = GetSettings().general;
    RecentFilesMenu::Limit(general.recentProjects);
    RecentFilesMenu::Limit(general.paths43);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { NewProject(false); }, CmdNewProject);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpen(); }, CmdOpenProject);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenPackage(wxString()); }, CmdOpenPackage);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveProject(); }, CmdSaveProject);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveProjectAs(); }, CmdSaveProjectAs);
    // One handler serves the whole block of ids; IndexOfCommand turns the id into a list position,
    // which OnRecentProject checks against the list's size.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) { OnRecentProject(m_recentProjectsMenu.IndexOfCommand(event.GetId())); },
        m_recentProjectsMenu.FirstCommandId(), m_recentProjectsMenu.LastCommandId());
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnRecentMedia(m_recentMediaMenu.IndexOfCommand(event.GetId())); },
        m_recentMediaMenu.FirstCommandId(), m_recentMediaMenu.LastCommandId());
    BindHistoryCommands();
}

void MainFrame::UpdateRecentMenuA()
{
    // Menu 0 must remain the one AppendProjectItems filled. Another menu placed before it would
    // receive the recent entries instead.
    m_recentProjectsMenu.Update(*GetMenuBar()->GetMenu(0), GetSettings().general.recentProjects);
}

void MainFrame::UpdateRecentMenuB()
{
    m_recentMediaMenu.Update(*GetMenuBar()->GetMenu(0), GetSettings().general.paths43);
}

void MainFrame::AddRecentProject(const wxString& path)
{
    GetSettings().general.recentProjects.Add(path);
    UpdateRecentMenuA();
}

// Callers need to test only for AnswerCancel. No is passed through and lets them drop the changes,
// and Yes comes back only after a successful save. For a project without a path the save runs
// through Save As, so closing that file dialog also gives AnswerCancel.
PromptAnswer MainFrame::AskSaveChanges()
{
    const wxString& path = GetProjectPath();
    const wxString question = path.empty() ? LoadResourceString(kStrSaveNewProject)
                                           : FormatResourceString(kStrSaveProject, path);
    const PromptAnswer answer = GetUserPrompt().Ask(question, PromptYesNoCancel | PromptIconQuestion);
    if (answer != AnswerYes)
        return answer;
    // A project that could not be saved stays open, so nothing is lost.
    return SaveProject() ? AnswerYes : AnswerCancel;
}

bool MainFrame::NewProject(bool force)
{
    // force skips this check alone. A modified project is still asked about below, which is why
    // LoadProject clears the modified flag before it calls NewProject(true).
    if (!force && GetDocument().GetModel() && GetDocument().GetModel()->IsReflowBusy())
        return false;
    if (IsProjectModified() && AskSaveChanges() == AnswerCancel)
        return false;
    // Auto-save and the working copy are dropped after the question, so a cancelled command leaves
    // both as they were.
    GetAutoSave().Stop();
    DiscardWorkingCopy(wxString());
    GetSettings().dimensions = ProjectDimensions();
    m_linksHidden = false;
    ActivatePane(SwitchablePane::ClipBin, true);
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.Stop();
    canvas.SeekTo(0);
    {
        // Holds preview updates while the model is swapped and the panes are bound to the new one.
        // The block ends the hold before the canvas is reset.
        const PreviewUpdateHold hold(canvas);
        // Shift held: the media library keeps its files for the new project.
        const std::vector<wxString> keptFiles =
            wxGetKeyState(WXK_SHIFT) ? GetDocument().GetFileList() : std::vector<wxString>();
        // The kept files were copied out beforehand, and the list is set again afterwards, empty
        // unless Shift was down. The key is read at this point, after any question about saving,
        // and not when the command was chosen.
        GetDocument().StartNew();
        GetDocument().SetFileList(keptFiles);
        BindPanesToDocument();
    }
    canvas.Reset();
    // The empty path makes the next Save go through Save As.
    SetProjectPath(wxString());
    RefreshTitle();
    TimelinePane& timeline = GetTimelineDock();
    timeline.SetToolMode(true);
    canvas.LockCommands(false);
    GetTimelineDockPane().SwitchView(true);
    // A new project starts with both track pairs linked, in the header as in the model.
    timeline.ApplyBulkEdit(0, 1);
    timeline.ApplyBulkEdit(1, 1);
    timeline.Redraw();
    g_timeSelection.SetSelection(0, 0, 0);
    m_hadVideo = false;
    return true;
}

void MainFrame::OnFileOpen()
{
    // A running reflow still works on the open model, so the project is not replaced under it.
    // With no model there is nothing to wait for.
    if (GetDocument().GetModel() && GetDocument().GetModel()->IsReflowBusy())
        return;
    if (IsProjectModified() && AskSaveChanges() == AnswerCancel)
        return;
    FileChoice choice;
    // The menu command's text doubles as the dialog's title once TrimCommandText has dealt with
    // it.
    choice.title = TrimCommandText(LoadResourceString(kStrOpenProject), true, true, true);
    choice.filter = LoadResourceString(kStrOpenFilter);
    choice.folder = ProjectDialogFolder();
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    wxBusyCursor busy;
    // Done before the load, so the folder is remembered even when the file turns out to be
    // unreadable.
    RememberProjectFolder(*chosen);
    LoadProject(*chosen);
}

wxString MainFrame::ProjectDialogFolder()
{
    const GeneralSettings& general = GetSettings().general;
    // The folder used last wins if it still exists, then the folder of the latest recent project,
    // then the user's documents.
    if (!general.lastProjectFolder.empty() && FolderExists(general.lastProjectFolder))
        return general.lastProjectFolder;
    wxString latest;
    return general.recentProjects.GetLatest(latest) ? GetFolderOfPath(latest) : GetUserDocumentsFolder();
}

bool MainFrame::OpenHandedProject(const wxString& path)
{
    const TimelineModel* model = GetDocument().GetModel();
    // While a reflow runs the user is not asked anything. False can mean refused, cancelled or
    // failed to load; the caller cannot tell which.
    if ((model && model->IsReflowBusy()) || (IsProjectModified() && AskSaveChanges() == AnswerCancel))
        return false;
    RememberProjectFolder(path);
    return LoadProject(path);
}

void MainFrame::OnRecentProject(int index)
{
    const std::vector<wxString>& entries = GetSettings().general.recentProjects.Entries();
    // The index comes from a menu id and may not match an entry, so values outside the list are
    // ignored.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    if (IsProjectModified() && AskSaveChanges() == AnswerCancel)
        return;
    // Passed as a copy because entries refers to the live list, and a successful load adds to that
    // list.
    LoadProject(wxString(entries[static_cast<size_t>(index)]));
}

void MainFrame::OnRecentMedia(int index)
{
    PathList& list = GetSettings().general.paths43;
    if (index < 0 || index >= static_cast<int>(list.Entries().size()))
        return;
    // A copy, since Add and Remove change the list while the path is still in use.
    const wxString path = list.Entries()[static_cast<size_t>(index)];
    if (FileExists(path)) {
        ImportMedia({path});
        list.Add(path);
    } else {
        Tell(FormatResourceString(kStringFileNotThere, path), PromptIconWarning);
        // An entry whose file is gone is dropped after the user has been told, so it is not
        // offered again.
        list.Remove(path);
    }
    UpdateRecentMenuB();
}

// Callers must have settled unsaved changes already. False has two meanings for the state left
// behind: when the file cannot be read the open project stays, but when an older project is not
// converted the document has already been replaced and an empty new project takes its place.
bool MainFrame::LoadProject(const wxString& requested)
{
    wxString path = EnsureProjectExtension(requested);
    // Stopped for the duration of the load. The branch for an unreadable file and the successful
    // end both apply the auto-save setting again.
    GetAutoSave().Stop();
    DiscardWorkingCopy(wxString());
    ActivatePane(SwitchablePane::ClipBin, !m_linksHidden);
    GetPreviewCanvas().Stop();
    ProjectDocument& document = GetDocument();
    // Opening replaces the model: the preview lets go of its renderer meanwhile.
    std::optional<PreviewUpdateHold> hold(std::in_place, GetPreviewCanvas());
    // Called once or twice. If the first read fails, the load fails without a recovery offer. If
    // it succeeds and no working copy is taken, that read stands. If one is taken, the file has
    // changed on disk, and the second read decides.
    const auto open = [&] {
        return document.OpenFile(path, &GetSettings(),
                                 {.fullLoad = true,
                                  .queueReflow = false,
                                  .refreshChangedMedia = true,
                                  .offerConvertedCopy = false});
    };
    // A working copy left newer than the file by a run that ended unsaved is offered
    // back; taken, it has replaced the file, which is read again.
    if (!open() || (RecoverWorkingCopy(path) && !open())) {
        // The document keeps the open project until a new one has been read whole:
        // it stays, shown as before.
        hold.reset();
        BindPanesToDocument();
        GetPreviewCanvas().ShowProjectPreview(false);
        ApplyAutoSaveSetting();
        return false;
    }
    // Fades of older objects take whole steps of the fade controls.
    if (document.GetFileVersion() < ProjectFormat::FadeStepVersion)
        OverlayPlacementRules(*document.GetModel()).SnapAllFades();
    // This holds for older files only. One of a newer version is opened without conversion, but is
    // marked as modified further down because the versions differ.
    if (ProjectFormat::CurrentProjectVersion > document.GetFileVersion()) {
        path = ConvertOlderProject(path);
        if (path.empty()) {
            // The document already holds the older project here. Clearing the flag keeps
            // NewProject from asking to save it, and true gets past its reflow check.
            document.SetModified(false);
            NewProject(true);
            return false;
        }
    }
    // After a conversion path names the new copy, so the next save and the recent list refer to
    // that and not to the older file.
    SetProjectPath(path);
    AddRecentProject(path);
    BindPanesToDocument();
    // The panes are bound to the new model first, then given their stored state, and only then is
    // the preview released from its hold.
    document.RestorePaneState();
    hold.reset();
    // Cleared after the fades have been adjusted, so undo starts from the project as loaded.
    document.ClearHistory();
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.ShowProjectPreview(false);
    canvas.SeekTo(0);
    canvas.Pause();
    canvas.LockCommands(false);
    GetTimelineDockPane().SwitchView(true);
    TimelinePane& timeline = GetTimelineDock();
    timeline.SetToolMode(true);
    // The new model keeps no pair links of its own: it takes the header's.
    timeline.ApplyBulkEdit(0, timeline.IsMainPairLinked());
    timeline.ApplyBulkEdit(1, timeline.IsSecondPairLinked());
    // The timeline work is finished before the modified flag is set just below, so the flag
    // reflects the version and the relinked media and not these edits.
    timeline.Redraw();
    // A project of another version, or whose media were looked for and found
    // elsewhere, is written anew at the next save.
    document.SetModified(ProjectFormat::CurrentProjectVersion != document.GetFileVersion() ||
                         document.GetModel()->WasMediaRelinked());
    g_timeSelection.SetSelection(0, 0, 0);
    RefreshTitle();
    ApplyAutoSaveSetting();
    AfterProjectOpened();
    return true;
}

bool MainFrame::SavePaneLayout(MarkupDocument* out)
{
    GetTimelineDock().SaveLayout(out);
    return true;
}

void MainFrame::RestorePaneLayout(const MarkupDocument& layout)
{
    GetTimelineDock().LoadLayout(layout);
}

bool MainFrame::RecoverWorkingCopy(const wxString& path)
{
    // With auto-save turned off no working copy is offered, and the project stays as first read.
    if (!GetSettings().general.autoSaveEnabled)
        return false;
    // The path comes from the loaded document, so the file must have been read once before this is
    // called.
    wxString workingCopy = GetDocument().GetStoredWorkingCopyPath();
    return RecoverOrCreateWorkingCopy(workingCopy, path);
}

// Returns the path of the converted project. An empty result covers a declined question, a closed
// file dialog and a failed save alike, and LoadProject treats them the same way. The older file is
// copied first, and the loaded document is then saved over that copy, so the conversion is not
// written to the original path.
wxString MainFrame::ConvertOlderProject(const wxString& path)
{
    if (GetUserPrompt().Ask(FormatResourceString(kStrConvertOlderProject, path), PromptYesNo | PromptIconQuestion) !=
        AnswerYes)
        return wxString();
    wxString converted = ConvertedProjectCopy::MakeBeside(path);
    if (converted.empty()) {
        Tell(FormatResourceString(kStrChooseConvertedName, ConvertedProjectCopy::NameFor(path)), PromptIconWarning);
        FileChoice choice;
        choice.save = true;
        choice.filter = LoadResourceString(kStrSaveFilter);
        choice.folder = GetFolderOfPath(path);
        choice.fileName = GetFileNameOfPath(ConvertedProjectCopy::NameFor(path));
        // Asks again after each copy that fails, with the same suggested folder and name, until
        // one succeeds or the dialog is closed.
        while (converted.empty()) {
            const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
            if (!chosen)
                return wxString();
            const wxString target = EnsureProjectExtension(*chosen);
            if (ConvertedProjectCopy::CopyTo(path, target))
                converted = target;
            else
                Tell(FormatResourceString(kStrConvertedCopyFailed, target), PromptIconError);
        }
    }
    // The document tells the user itself when the save fails.
    if (!GetDocument().SaveToFile(converted, true, nullptr, true, false))
        return wxString();
    Tell(FormatResourceString(kStrConvertedProjectSaved, converted), PromptIconInformation);
    return converted;
}

void MainFrame::GatherMedia(const wxString& projectPath)
{
    ProductionSettings& settings = GetSettings();
    // Both save commands call this before SaveToFile, so that whatever gathering changes in the
    // document is part of the written file. A mode of 0 or less leaves the media where they are.
    if (settings.dimensions.gatherMode <= 0)
        return;
    // Into the folder the project is being saved to, which Save As has just changed.
    settings.dimensions.projectFolder = GetFolderOfPath(projectPath);
    MediaCopy::CopyMediaIntoProjectFolder(GetDocument(), projectPath, &settings);
}

bool MainFrame::SaveProject()
{
    const wxString path = GetProjectPath();
    // A project without a path needs a name first. Any answer from Save As other than AnswerOk
    // counts as not saved.
    if (path.empty())
        return SaveProjectAs() == AnswerOk;
    GatherMedia(path);
    // A failed write has told the user already and left the old file in place.
    if (!GetDocument().SaveToFile(path, true, nullptr, true, false))
        return false;
    // Reached only after a successful write; a failed one leaves the project marked as modified,
    // so it is asked about again.
    GetDocument().SetModified(false);
    RefreshTitle();
    return true;
}

// AnswerCancel stands for a closed dialog as well as a failed write. In both cases the project
// path, the modified flag and the recent list stay unchanged.
PromptAnswer MainFrame::SaveProjectAs()
{
    FileChoice choice;
    choice.save = true;
    choice.title = TrimCommandText(LoadResourceString(kStrSaveProjectAsCommand), true, true, true);
    choice.filter = LoadResourceString(kStrSaveFilter);
    choice.folder = ProjectDialogFolder();
    if (!GetProjectPath().empty())
        choice.fileName = GetFileNameOfPath(GetProjectPath());
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return AnswerCancel;
    const wxString path = EnsureProjectExtension(*chosen);
    ProjectDimensions& dimensions = GetSettings().dimensions;
    // A preset's name stays: it is how the project finds its preset again.
    if (dimensions.isCustom != 0)
        SplitFileTitle(path, &dimensions.name, nullptr);
    // Must come before GatherMedia, which gathers for any mode above 0. A stray 3 would count as
    // on there, whereas here 3 and -1 both become 0, and 1 and 2 are kept.
    if (dimensions.gatherMode < 0 || dimensions.gatherMode > 2)
        dimensions.gatherMode = 0;
    GatherMedia(path);
    if (!GetDocument().SaveToFile(path, true, nullptr, true, false))
        return AnswerCancel;
    // The project takes its new path only now that the file exists, and the working copy is
    // refreshed after that.
    SetProjectPath(path);
    GetDocument().SetModified(false);
    RefreshWorkingCopyAfterSaveAs();
    AddRecentProject(path);
    RefreshTitle();
    return AnswerOk;
}
