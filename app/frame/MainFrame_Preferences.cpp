// The project's frame size chosen by the user or taken from its first video, the
// preferences sheet and its edited settings taken into the frame's, and the stored task template that the task panels
// reach through their hosts.
#include <wx/menu.h>
#include <wx/stdpaths.h>

#include "app/companions/CompanionLink.h"
#include "app/companions/CompanionPrograms.h"
#include "app/frame/MenuShortcuts.h"
#include "app/frame/MainFrame.h"
#include "document/assets/PresetList.h"
#include "document/preferences/StoredTaskTemplate.h"
#include "document/project/WorkingCopies.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "playback/view/PreviewCanvas.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "ui/dialogs/FolderOptionsSheet.h"
#include "ui/dialogs/PreferencesSheet.h"
#include "ui/dialogs/ProjectDimensionsDialog.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/ProjectSourceFacts.h"
#include "ui/toolkit/panels/PaneFormView.h"
#include "ui/toolkit/dialogs/SortedListDialog.h"

namespace {

// Option bit: the notice about too large dimensions is shown while it is set, and the answer to
// that notice sets or clears it.
constexpr uint32_t kOptionOversizeNotice = 0x80000;
constexpr int kStrOversizeNotice = 1516;
constexpr int kStrDimensionsStep = 27277;
constexpr int kStrPreferencesCommand = 711901;
constexpr int kStrDimensionsCommand = 711902;
constexpr int kStrMissingPreset = 1149;
constexpr int kStrFolderOptionsCommand = 713601;
constexpr int kStrNotesCommand = 713602;
constexpr int kStrNotesTitle = 713603;
constexpr int kStrSizeOfFirstVideo = 27057;

} // namespace

const wxString MainFrame::kPreferencesSection = wxT("Preferences");

void MainFrame::AppendPreferencesItems(wxMenu& options)
{
    options.AppendSeparator();
    options.Append(CmdProjectDimensions, LoadResourceString(kStrDimensionsCommand));
    options.Append(CmdFolderOptions, LoadResourceString(kStrFolderOptionsCommand));
    options.Append(CmdSortedList, LoadResourceString(kStrNotesCommand));
    options.Append(CmdPreferences, LoadResourceString(kStrPreferencesCommand));
}

// Each id here matches an item added by AppendPreferencesItems; the notes dialog is the one behind
// CmdSortedList.
void MainFrame::BindPreferencesCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProjectDimensions(); }, CmdProjectDimensions);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFolderOptions(); }, CmdFolderOptions);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnProjectNotes(); }, CmdSortedList);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPreferences(PreferencesSheet::General); }, CmdPreferences);
}

// The sheet edits a copy, so cancelling drops the edits with the copy and only OK hands them to
// ApplyPreferences. The context holds pointers to locals such as the companion link, which stay
// valid because ShowModal returns only when the sheet is closed.
void MainFrame::OnPreferences(int startPage)
{
    ProductionSettings copy = ProductionSettings::CopyConstruct(&GetSettings());
    const CompanionPrograms programs(GetProfile(), GetInstalledProgramFolder());
    CompanionLink link(GetProfile(), programs, wxStandardPaths::Get().GetExecutablePath());
    PreferencesContext context;
    context.profile = &GetProfile();
    context.profileSection = kPreferencesSection;
    context.hotkeys = &GetHotkeys();
    context.accelerators = MenuShortcuts::UsualAccelerators();
    context.commandText = [this](int command) { return GetCommandText(command, true, true, true); };
    context.companion = &link;
    context.programDataFolder = GetDataFolder();
    PreferencesSheet sheet(this, &copy, std::move(context), startPage);
    if (sheet.ShowModal() == wxID_OK)
        ApplyPreferences(copy);
}

// Gives the frame its interactive way of choosing dimensions; where no chooser is set,
// OnProjectDimensions returns at once and OnFirstVideo takes the video's size without asking.
// Presets and model are fetched inside the callback, so each opening sees the current ones.
// Without a model the dialog gets an empty size.
void MainFrame::UseProjectDialogs()
{
    m_askOnOpen = true;
    SetDimensionsChooser([this](ProjectDimensions& dimensions) {
        PresetList presets;
        presets.LoadAll(0, false);
        const TimelineModel* model = GetDocument().GetModel();
        ProjectDimensionsDialog dialog(this, dimensions, presets, model ? LargestClipSize(*model) : FrameSize{},
                                       model && HoldsSpecialRecordings(*model));
        return dialog.ShowModal() == wxID_OK;
    });
}

// Either video stream counts here, whereas PlaceSelectedFile watches the main one only.
bool MainFrame::HasVideo() const
{
    const TimelineModel* model = GetDocument().GetModel();
    return model && (model->GetItemCount(StreamMainVideo) > 0 || model->GetItemCount(StreamSecondVideo) > 0);
}

// Runs its work once: m_hadVideo blocks further calls until AfterProjectOpened sets it anew for
// the next project.
void MainFrame::OnFirstVideo()
{
    if (m_hadVideo)
        return;
    m_hadVideo = true;
    ProductionSettings& settings = GetSettings();
    TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    // The project counts in frames of its first video, whatever its size.
    g_currentFrameRate = model->FollowFirstVideoRate();
    // The reflow follows the change of frame rate, so the timeline is laid out with the new rate.
    // This happens even when the dimensions are confirmed.
    model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    // Confirmed dimensions are kept: the first video then changes the frame rate but not the size.
    if (settings.dimensions.confirmed)
        return;
    const FrameSize video = LargestClipSize(*model);
    // The size must reach settings, model and preview alike. A first video of 1280 by 720 gives
    // all three that size, with a second reflow for the new frame; a width or height of zero
    // leaves the old size in place.
    if (video.width > 0 && video.height > 0) {
        settings.SetOutputSize(static_cast<uint32_t>(video.width), static_cast<uint32_t>(video.height));
        model->SetFrameSize(video.width, video.height);
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        GetPreviewCanvasWindow().SetProjectSize(video.width, video.height);
    }
    if (GetDocument().HasContent())
        settings.dimensions.mode = 2;
    if (m_chooseDimensions) {
        // Deferred until the current event has been handled, so the modal dialog does not open in
        // the middle of the placement that led here.
        CallAfter([this] { OnProjectDimensions(); });
    } else if (video.width > 0 && video.height > 0) {
        // Without the dimensions dialog the size is taken without asking; the status bar says which.
        SetStatusText(FormatResourceString(kStrSizeOfFirstVideo, video.width, video.height));
    }
}

// Asks for the dimensions and carries them to settings, model and preview. The undo step opened at
// the start must be closed on each way out: kept with EndUndoStep or dropped with
// DiscardPendingSnapshot.
void MainFrame::OnProjectDimensions()
{
    if (!m_chooseDimensions)
        return;
    BeginUndoStep(LoadResourceString(kStrDimensionsStep));
    ProductionSettings& settings = GetSettings();
    // A copy, not a reference: the settings are overwritten below, and the old size is still
    // needed to decide on the analysis and the undo step.
    const ProjectDimensions old = settings.dimensions;
    ProjectDimensions chosen = old;
    // The chooser works on its own copy, so after a cancel the settings need no restoring and only
    // the snapshot is dropped.
    if (!m_chooseDimensions(chosen)) {
        GetDocument().DiscardPendingSnapshot();
        return;
    }
    settings.dimensions = chosen;
    settings.SetOutputSize(chosen.width, chosen.height);
    // Compares size only. Going from another mode to mode 1 at the same size still analyzes, while
    // confirming mode 1 again with an unchanged size does not.
    const bool sameSize = chosen.width == old.width && chosen.height == old.height;
    // Following the recorded activity needs the analysis of the whole project, once per size.
    if (chosen.mode == 1 && !(old.mode == 1 && sameSize))
        AnalyzeProject();
    const int width = static_cast<int>(chosen.width), height = static_cast<int>(chosen.height);
    GetPreviewCanvasWindow().SetProjectSize(width, height);
    if (TimelineModel* model = GetDocument().GetModel()) {
        model->SetFrameSize(width, height);
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    }
    // Giving a project its first size is no step to go back to.
    if (!sameSize && (old.width != 0 || old.height != 0))
        EndUndoStep();
    else
        GetDocument().DiscardPendingSnapshot();
    // Set even when no undo step was kept, since the mode or other dimension fields may have
    // changed at the same size. From 0 by 0 to 1280 by 720 gives no step, from there to 1920 by
    // 1080 gives one, and both mark the project modified.
    GetDocument().SetModified(true);
    // One side beyond its maximum is enough, and a size equal to the maximum is not oversize: with
    // a maximum width of 1920, 1920 passes and 1921 does not. The notice only informs; the chosen
    // size is already in use.
    const bool oversize = static_cast<int64_t>(chosen.width) > chosen.maximumWidth ||
                          static_cast<int64_t>(chosen.height) > chosen.maximumHeight;
    if (oversize && (static_cast<uint32_t>(settings.general.optionWord) & kOptionOversizeNotice)) {
        const wxString text = FormatResourceString(kStrOversizeNotice, chosen.maximumWidth, chosen.maximumHeight);
        const bool again = GetUserPrompt().Ask(text, PromptYesNo | PromptIconInformation) == AnswerYes;
        // The question's answer is stored as the option: Yes keeps the notice for next time, any
        // other answer turns it off.
        settings.SetOptionFlag(kOptionOversizeNotice, again);
    }
    RefreshTitle();
}

void MainFrame::AfterProjectOpened()
{
    // Set from the loaded content, so that adding a clip to a project that already has video does
    // not count as its first video in OnFirstVideo.
    m_hadVideo = HasVideo();
    if (m_askOnOpen && !GetDocument().IsSingleMedia())
        GetTimelineDock().ChooseSecondVideoLayout();
    const ProjectDimensions& dimensions = GetSettings().dimensions;
    // Loading gives every project a size; dimensions the user never chose are unset.
    const bool unset = dimensions.confirmed == 0 && dimensions.confirmedBefore == 0;
    // Loaded only when a preset name has to be looked up; unset or custom dimensions name none to
    // check.
    PresetList presets;
    if (!unset && dimensions.isCustom == 0)
        presets.LoadAll(0, false);
    // Two cases lead on to the dimensions dialog: a chosen preset that no longer exists, after a
    // warning, and unset dimensions in a project with video. An unset project without video
    // returns and is asked when its first video arrives.
    if (!unset && dimensions.isCustom == 0 && !presets.FindByName(dimensions.name))
        GetUserPrompt().Ask(FormatResourceString(kStrMissingPreset, dimensions.name), PromptOk | PromptIconWarning);
    else if (!(unset && m_hadVideo))
        return;
    CallAfter([this] { OnProjectDimensions(); });
}

// The sheet works directly on the frame's settings. Only a confirmed sheet goes on to mark the
// project modified and write the profile.
void MainFrame::OnFolderOptions()
{
    if (!RunFolderOptionsSheet(this, &GetSettings()))
        return;
    // The texts that stay with the project are saved with it.
    GetDocument().SetModified(true);
    RefreshTitle();
    GetSettings().SaveAllToProfile();
}

void MainFrame::OnProjectNotes()
{
    // The dialog gets the document's own notes, not a copy, so nothing is copied back afterwards;
    // its modified state alone decides whether the project counts as changed.
    SortedListDialog dialog(this, LoadResourceString(kStrNotesTitle), &GetDocument().Notes());
    dialog.ShowModal();
    if (!dialog.IsModified())
        return;
    GetDocument().SetModified(true);
    RefreshTitle();
}

void MainFrame::ApplyPreferences(const ProductionSettings& edited)
{
    // Both auto-save values must be read before the assignment below replaces them, as they are
    // compared with the new ones further down.
    const bool autoSaveWasOn = GetSettings().general.autoSaveEnabled != 0;
    const int minutesBefore = GetSettings().general.autoSaveMinutes;
    // A copy takes the recent lists' entries but not the length their menus gave them.
    const int recentProjectsLength = GetSettings().general.recentProjects.Maximum();
    const int recentMediaLength = GetSettings().general.paths43.Maximum();
    // Panes, the renderer and the hosts' callers keep pointers to the frame's
    // settings, so the edited copy is assigned into that one object.
    GetSettings() = edited;
    GeneralSettings& general = GetSettings().general;
    general.recentProjects.SetMaximum(recentProjectsLength);
    general.paths43.SetMaximum(recentMediaLength);
    // The hint switch also lives in a global, which the assignment of the settings does not reach.
    g_hintsEnabled = general.showHints;
    RebuildAccelerators();
    if (!general.autoSaveEnabled) {
        // Auto-save turned off: its working copy goes now that the change is confirmed.
        GetAutoSave().Stop();
        DiscardWorkingCopy(GetProjectPath());
    } else if (!GetAutoSave().IsArmed() || !autoSaveWasOn || minutesBefore != general.autoSaveMinutes) {
        // Applied again only when needed: auto-save not armed, just turned on, or a new interval.
        // Changing 5 minutes to 10 gets here, while leaving 5 at 5 with auto-save armed lets the
        // running one continue undisturbed.
        ApplyAutoSaveSetting();
    }
    // The assignment may have replaced the recent lists, so both menus are built again, after the
    // lengths were restored above.
    UpdateRecentMenuA();
    UpdateRecentMenuB();
    // Kept at once, as the Options menu keeps its switches.
    GetSettings().SaveAllToProfile();
}

// A StoredTaskTemplate is made over the frame's general settings for each call and keeps nothing
// between calls. The entry is changed in those settings; the profile is not written here.
bool MainFrame::SetTemplateEntry(int index, const AnnotationSubRecord& record)
{
    return StoredTaskTemplate(GetSettings().general).SetEntry(index, record);
}

bool MainFrame::GetTemplateEntry(int index, AnnotationSubRecord* out)
{
    return StoredTaskTemplate(GetSettings().general).GetEntry(index, out);
}
