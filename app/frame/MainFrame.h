#pragma once
// The editor's one main window: the switchable panes below the menu (the media
// library at rest, one other pane at a time while it works on the timeline), the
// docked timeline, preview canvas and command links, the menu bar and status bar,
// and the host interfaces through which the panes reach the window. Construction,
// the pane switch and closing are here; the pane-opening commands in
// MainFrame_PaneCommands.cpp, the host operations in MainFrame_Hosts.cpp.
#include <functional>
#include <optional>
#include <vector>

#include <wx/timer.h>

#include "analysis/AnalysisHost.h"
#include "analysis/InputActivityAnalyzer.h"
#include "app/companions/CompanionLauncher.h"
#include "app/media/AnalysisQueue.h"
#include "app/media/DroppedFiles.h"
#include "app/frame/FrameIdleHints.h"
#include "app/frame/MainFrameBase.h"
#include "app/frame/MainFrameCommandIds.h"
#include "app/startup/SerialQueue.h"
#include "app/frame/RecentFilesMenu.h"
#include "production/session/ModelProduction.h"
#include "document/project/ProjectSettingsHost.h"
#include "model/overlays/ZoomKeyframe.h"
#include "model/TimeSelectionListener.h"
#include "platform/prompt/UserPrompt.h"
#include "ui/hosts/AnnotationPaneHost.h"
#include "ui/hosts/AudioRecordHost.h"
#include "ui/hosts/CaptionPaneHost.h"
#include "ui/hosts/ClipBinHost.h"
#include "ui/hosts/CommandLinksHost.h"
#include "ui/hosts/ItemListHost.h"
#include "ui/hosts/ItemParamsHost.h"
#include "ui/hosts/ObjectPropertiesHost.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/hosts/RecordPaneHost.h"
#include "ui/hosts/RegionItemHost.h"
#include "ui/hosts/TaskEditorHost.h"
#include "ui/hosts/TaskPanelAHost.h"
#include "ui/hosts/TimelineHost.h"
#include "ui/hosts/TimelineDockPaneListener.h"
#include "ui/hosts/TransitionGalleryHost.h"
#include "ui/hosts/TransitionPaneListener.h"
#include "ui/editors/core/OverlayPlacementHelper.h"
#include "ui/panes/annotations/AnnotationPaneListener.h"
#include "ui/panes/annotations/SubRecordEditorHost.h"

struct PaneTimelineSetup;
class wxMenu;
class wxAuiToolBarEvent;
class wxMenuBar;
class CompanionPrograms;
class MediaFolderWatch;
class ProgramLauncher;
class ProductionHistory;
class QuestionPreviewWindow;
class TimelineModel;
class WatchedFolder;
class wxTimer;
class wxUpdateUIEvent;
class TimelineEdits;
class RecordEdits;
class OverlayEdits;
class StripEdits;
class UndoableEdit;
class EditDialogs;
struct EditState;
struct LinkInputs;
struct ToggleInputs;
struct HeaderState;

class MainFrame : public MainFrameBase,
                  public MainFrameCommandIds,
                  public ClipBinHost,
                  public TransitionGalleryHost,
                  public TransitionPaneListener,
                  public TimelineHost,
                  public TimelineDockPaneListener,
                  public CommandLinksHost,
                  public AnnotationPaneHost,
                  public OverlayEditorHost,
                  public RecordPaneHost,
                  public ItemParamsHost,
                  public AudioRecordHost,
                  public RegionItemHost,
                  public TaskPanelAHost,
                  public TaskEditorHost,
                  public ItemListHost,
                  public ObjectPropertiesHost,
                  public CaptionPaneHost,
                  public ProjectSettingsHost,
                  public TimeSelectionListener,
                  public AnalysisHost,
                  public CompanionHost,
                  public AnnotationPaneListener,
                  public SubRecordEditorHost,
                  public PlacementListener {
public:
    explicit MainFrame(ProfileStore& profile, AutoSaveTimer::Clock clock = std::chrono::steady_clock::now);
    ~MainFrame() override;

    // Shows pane alone among the switchable panes, sets the timeline up for it and
    // shows or hides the command-links bar; the pane shown before.
    SwitchablePane ActivatePane(SwitchablePane pane, bool showLinks);

    // ----- Pane-opening commands -----
    void OnRecordPane();
    // Offers each recording that a killed run of the editor left: placed where it began
    // (repaired into a whole file), removed, or kept for the next start.
    void OfferCutOffRecordings();
    void OnAudioRecordPane();
    void OnItemParams();
    void OnItemList();
    // The item list's host is this frame, and its rows are the model's.
    void PrepareItemList();
    void OnAnnotationPane();
    void OnTaskPanelA();
    void OnTransitionGallery();
    void OnOverlayEditor();
    void OnCaptions();
    void OnRegionItem();
    void BackToLibrary();
    // Whether the pane-opening command id may run now.
    bool IsPaneCommandEnabled(int id) const;

    // ----- Drops and media import (MainFrame_Media.cpp), input-activity analysis
    // (MainFrame_Analysis.cpp), whole-project navigation (MainFrame_Navigation.cpp) -----
    // Lets the user pick media files (filter: a file-dialog filter text) and imports
    // them; false without a project.
    bool OnImportMedia(const wxString& filter);
    // Media taken into the project: listed in the media library and, while the library
    // is not shown in the window, placed on the timeline after the last clip as one
    // undo step. A file that is no medium the editor reads is named and left out. The
    // number of items the timeline took.
    int ImportMedia(const std::vector<wxString>& paths);
    void AnalyzeProject();
    void AnalyzeClipAtPosition();
    // The timeline reports a new recording; it is analysed soon when the user asked
    // for that (on the window's thread; the queue itself takes entries from any thread).
    void QueueRecordingForAnalysis(int itemId) override;
    // Before earlier zoom regions are replaced (replacing) or removed: asks, then
    // removes them; false when they stay.
    bool ConfirmReplaceAnalysis(bool replacing);
    // The id of the clip the user means: the one selected on the timeline, or in the
    // clip strip the main-video clip under the preview position; -1 when none.
    int GetClipAtPosition() const;
    void StepToJunction(bool forward, bool extend);
    void ToggleTimelineView();
    void DeleteAllMarkers();
    // Unlinks the second video from its audio on the timeline, after a question.
    void ApplySecondBulkEdit();
    // Saves the project with its media as one package file.
    void SaveProjectPackage();
    int Begin(int kind) override;
    void GetFrameRect(ActivityRect* out, const RecordingInfo& recording) override;
    // The analysis's undo step; one that changed nothing is not kept.
    void BeginStep(const wxString& name) override;
    void End() override;
    void AcceptNeededSize() override {}
    // ----- Placing a library file on the timeline (MainFrame_Placement.cpp) -----
    // The files selected in the media library, as its pane reports them.
    void SetLibrarySelection(std::vector<wxString> paths) { m_librarySelection = std::move(paths); }
    // Places the one selected library file at the selection start on the track mode
    // names (a track id); nothing unless exactly one file is selected.
    void PlaceSelectedFile(int mode);
    // ----- The media library (MainFrame_Library.cpp) -----
    // Puts the selected library files on the timeline at the selection, each by its
    // kind, and moves the preview to the point after them.
    void AddSelectedLibraryFiles();
    // Plays the first selected library file in the preview.
    void PreviewSelectedLibraryFile();
    // Saves the selected capture bundles of the library into a folder the user
    // confirms, each as a file every player plays (MainFrame_RecordingFiles.cpp).
    void SaveRecordingFilesToFolder();
    // The library's menu: for a selection, adding and placing it and taking it out,
    // then the library's own view and order commands.
    void ShowLibraryMenu(const std::vector<wxString>& selected, wxPoint screenPoint);
    void OnLibraryChanged() override;
    void OnLibrarySelectionChanged(const std::vector<wxString>& paths) override { SetLibrarySelection(paths); }
    void OnLibraryFileOpened(const wxString& path) override;
    void OnLibraryContextMenu(const std::vector<wxString>& selected, wxPoint screenPoint) override
    {
        ShowLibraryMenu(selected, screenPoint);
    }
    std::vector<wxString> GetUsedMediaPaths() override;
    PreviewLayout* GetPreviewState() override { return &GetPreviewLayout(); }
    bool IsSecondVideoInLibrary() const override { return GetPreviewLayout().secondVideoInLibrary != 0; }
    void UseLibrarySurface(bool inLibrary) override { SelectVideoSurface(inLibrary); }
    // ----- Project commands (MainFrame_Project.cpp) -----
    // False when the user kept the open project (or no new one may start now).
    bool NewProject(bool force);
    void OnFileOpen();
    // Opens the project file at path; false when it stays closed (the project open
    // before then stays).
    bool LoadProject(const wxString& path);
    // Saves to the project path, asking for one when there is none; true when saved.
    bool SaveProject();
    // Saves under a name the user chooses: AnswerOk once saved, else AnswerCancel.
    PromptAnswer SaveProjectAs();
    // Offers to save unsaved changes: AnswerYes once saved, AnswerNo to discard them,
    // AnswerCancel to keep the project open (also when the save failed).
    PromptAnswer AskSaveChanges();
    void OnRecentProject(int index);
    // Unpacks a project package (chosen by the user when path is empty) into a folder
    // the user chooses and opens its project there.
    void OpenPackage(const wxString& path);
    // Takes recent media file index into the media list again, or drops it from the
    // list when it is gone.
    void OnRecentMedia(int index);
    void UpdateRecentMenuA();
    void UpdateRecentMenuB();
    // Returns the project to step index of its history; false when refused.
    bool RestoreHistoryState(int index);
    void OnUndo();
    void OnRedo();
    // Whether undo and redo may run now.
    bool CanUndo() const;
    bool CanRedo() const;

    // ----- Project dimensions, preferences and the task template (MainFrame_Preferences.cpp) -----
    // The profile section of the preferences kept outside the settings.
    static const wxString kPreferencesSection;
    // Opens the preferences sheet at a page over a copy of the settings; on OK the copy
    // becomes the settings and takes effect.
    void OnPreferences(int startPage);
    // Edits the production information (titles, folders, details) of the settings.
    void OnFolderOptions();
    // Lists the project's notes to add, edit and remove; a change marks the project.
    void OnProjectNotes();
    // Lets the user change the project's dimensions (in place); false on Cancel.
    using DimensionsChooser = std::function<bool(ProjectDimensions& dimensions)>;
    void SetDimensionsChooser(DimensionsChooser chooser) { m_chooseDimensions = std::move(chooser); }
    // The program asks the user in dialogs: the project dimensions (without a chooser
    // the command does nothing) and, when a project opens, how its second video is
    // combined with the main one.
    void UseProjectDialogs();
    // The project got its first video (once): unless the user confirmed the dimensions,
    // the project takes the video's size and the dimensions command follows (without a
    // dimensions chooser, the status bar names the size taken).
    void OnFirstVideo();
    // Whether the project holds video (on either video track).
    bool HasVideo() const;
    // Changes the project's frame size as the user chooses: one undo step unless the
    // project had no size yet, and a notice when the size goes past the reference.
    void OnProjectDimensions();
    // Takes the edited settings into the settings every pane holds, and applies them.
    void ApplyPreferences(const ProductionSettings& edited);
    bool SetTemplateEntry(int index, const AnnotationSubRecord& record) override;
    bool GetTemplateEntry(int index, AnnotationSubRecord* out) override;
    // The settings whose project dimensions go into the project file and its steps.
    ProductionSettings* GetProjectSettings() override { return &GetSettings(); }
    bool SavePaneLayout(MarkupDocument* out) override;
    void RestorePaneLayout(const MarkupDocument& layout) override;
    // ----- Produce commands, frame image and quick export (MainFrame_Produce.cpp,
    // MainFrame_Export.cpp); opening media from outside (MainFrame_OpenMedia.cpp) -----
    void OnProduce();
    // The preset manager over the user's presets.
    void OnPresetManager();
    // Produce a List of Files: the file-list wizard over the presets, whose Finish
    // runs the batch.
    void RunFileListWizard();
    // Produces the selected range; without one it says that a range is needed.
    void ProduceSelection();
    static bool HasRangeSelection();
    // Produces the production model (or the project) with the chosen preset into a
    // file the user names (outputName proposed) and shows it; false when nothing was
    // produced.
    bool ProduceProject(const wxString& outputName, bool hasContent, const std::vector<wxString>& mediaFiles);
    // Lets the user choose a produced file and hands it to the add-in of kind
    // (AddInFileKind): the finishing add-in or the wizard add-in (MainFrame_AddIns.cpp).
    void OnProduceWithAddInFile(int kind);
    // Hands the file at path to the installed add-in of kind; true when it ran.
    bool ProduceWithAddIn(const wxString& path, int kind);
    void OnSaveFrameImage();
    void OnQuickExport();
    // Runs the set-up wizard over a copy of the settings, again after each Finish for
    // which the user asked that; a finished run's copy becomes the settings.
    void RunSetupWizard();

    // ----- Usage hints (MainFrame_Hints.cpp) -----
    // The idle hint the window calls for now: none unless the media library is shown
    // and hints are on.
    std::optional<FrameIdleHints::Choice> ChooseIdleHint();
    // Every usage hint, the panes' and editors' too, may show three times again.
    void OnResetHints();
    // Idle periods are told by timers (the process's service when null).
    void UseInactivityTimers(InactivityTimerManager* timers);
    bool QuickExportTo(const wxString& path);
    // Produces model with settings into path under the progress dialog (title and
    // status by string id); a failure is told to the user.
    ModelProductionResult ProduceToFile(TimelineModel* model, ProductionSettings& settings, const wxString& path,
                                        int titleId, int statusId);
    void OpenMediaAsProject(const wxString& path, const wxString& secondFile, const wxString& mode,
                            const wxString& modeArgument);
    void OnHandOffText(const wxString& text) override;
    // Runs the helper program on the project's first clip (nothing without one).
    void LaunchHelperOnMedia();
    // What starts the outside programs (the process launcher unless replaced).
    void SetProgramLauncher(std::unique_ptr<ProgramLauncher> launcher);
    void MinimizeFrame() override;
    void ShowWaitCursor(bool wait) override;
    // Watches folder for new recordings and produces each with the preset argument names.
    bool SetWatchFolder(const wxString& folder, const wxString& argument);
    bool IsProducing() const { return m_producing; }
    // Carries media files moved, renamed or deleted outside the editor into the project.
    void OnMediaFolderChanges();

    // ----- Host operations (frame side) -----
    using MainFrameBase::GetSettings;
    ProductionSettings* GetSettings(ProductionSettings** out) override;
    bool OnFilesDropped(const std::vector<wxString>& paths) override;
    ProjectDocument* TouchDocument() override;
    void OnGalleryClosed() override;
    // The transition gallery: the selection becomes the transition the junction menus
    // offer; activating applies it at the current point; Ctrl+Enter closes the gallery.
    void OnTransitionSelected(const wxString& name) override;
    void OnTransitionActivated(const wxString& name) override;
    void OnCtrlEnterCommand() override { OnGalleryClosed(); }
    void OnTransitionContextMenu(int screenX, int screenY, const wxString& name) override;
    void RecordUndoPoint(const wxString& name) override;
    void BeginUndoStep(const wxString& name) override;
    void EndUndoStep() override;
    bool CanStartEdit(int kind, int flag, const wxRect& rect) override;
    void OnTimelineChanged() override;
    // The timeline pane: its edits are undo steps of the frame.
    // While an import holds its own step, the timeline's steps go into it.
    void TakeDescribedUndoSnapshot(const wxString& description) override
    {
        if (!m_holdingUndoStep)
            BeginUndoStep(description);
    }
    void OnEditFinished() override
    {
        if (!m_holdingUndoStep)
            EndUndoStep();
    }
    void OnModelChanged() override { OnTimelineChanged(); }
    void OnTimelineFocused() override {}
    void OnTimelineFocusLost() override {}
    void OnSelectionPointChosen(int64_t) override {}
    void OnMediaDropped(bool mainVideoFilled) override
    {
        OnTimelineChanged();
        if (mainVideoFilled)
            OnFirstVideo();
    }
    // The storyboard: an edit that changed nothing leaves no undo step.
    void DiscardUndoStep() override;
    void OnTransitionApplied(const wxString& typeName) override { OnTransitionTypeChosen(typeName); }
    void OnClipContextMenu(int itemId, const wxPoint& screenPoint) override;
    std::optional<double> AskTransitionSeconds(double seconds) override;
    int64_t GetDefaultTransitionLength() override;
    int64_t GetPictureLength(bool registered) override;
    int64_t GetDefaultObjectLength() override;
    void OnTrackContextMenu(int kind, int itemId, int extra, int screenX, int screenY) override
    {
        ShowItemContextMenu(kind, itemId, extra, wxPoint(screenX, screenY));
    }
    // A click on a timeline item (MainFrame_ItemActions.cpp): the item becomes the
    // current one and its kind acts: a double click on a clip moves the play position
    // there (a numbered recording opens its region item), on a zoom region, an object,
    // a marker, a task entry or a caption opens what edits it. True.
    bool OnItemAction(int kind, int item, int extra, bool pressed, bool doubleClick, bool context) override;
    bool IsMediaNoticeOn() override;
    void SetMediaNoticeOn(bool on) override;
    MainWindowSettings* GetMainWindowSettings() override { return &GetWindowSettings(); }
    void SetSecondVideoFlag(bool inside) override;
    void SetSecondVideoChoice(int choice) override;
    std::optional<int> GetSecondVideoChoice() override { return GetDocument().GetSecondVideoChoice(); }
    bool AddPictureObject(const wxString& path, int64_t time) override;
    void SetMainPairLinked(bool linked) override;
    void SetSecondPairLinked(bool linked) override;
    void OnLinksClosed() override;
    int64_t GetPreviewPosition() override;
    // The annotation pane's host (MainFrame_AnnotationPane.cpp).
    void AddAtPosition() override;
    int SelectItem(int id) override;
    void OnAnnotationPaneClosed() override;
    // The zoom region whose time is time, -1 when none.
    int ZoomRegionAt(int64_t time) const;
    void OnOverlayEditorClosed(bool commit) override;
    void Seek(int64_t time) override;
    int64_t GetCurrentTime() override { return GetPreviewPosition(); }
    void RefreshPreview() override;
    void EndObjectEditing() override;
    void OnObjectAdded(int id) override;
    // An object dragged on its lane onto another clip moves there when it fits.
    void OnObjectGrabbed(int objectId) override;
    bool MoveObjectToClipAt(int objectId, int64_t time, int64_t pointerTime) override;
    void OnObjectPlaced(OverlayObject& object, bool laneReset) override;
    void SetTrackToolMode(bool on) override;
    void OnRecordPaneClosed() override;
    void OnRecordingStarted() override;
    void OnRecordingEnded() override;
    void OnItemParamsClosed(bool keep) override;
    void PlayPreviewSelection() override;
    void StopPreview() override;
    void OnAudioRecordClosed() override;
    // The two recording panes (MainFrame_Recording.cpp).
    void PlayPreviewFrom(int64_t time) override;
    void TogglePreviewPlayback() override;
    int64_t GetMinimumSelection() override;
    void ApplyPauseEdit(int64_t start, int64_t length, int stream, bool refresh) override;
    bool InsertRecordedFile(const wxString& path, int stream, int64_t start, int64_t length) override;
    bool InsertRecordedMedia(const wxString& path, int64_t start) override;
    bool ConfirmRecordRange(int64_t start, int64_t end, int stream) override;
    void SetStream1Coupled(bool coupled) override;
    // Puts a finished recording into the library and on the track of stream (1, 2, 12
    // or 7 for sound, 6 for video) at start; endStep ends the undo step the recording
    // opened with the placement inside it.
    bool PlaceRecordedClip(const wxString& path, int stream, int64_t start, bool endStep);
    // Opens the undo step that a recording's placement goes into.
    void BeginRecordingUndoStep();
    // Shows or hides the second video's surface (reflowObjects: the timeline is
    // reflowed first); whether it ended in the wanted state. The window counts as
    // closing meanwhile, and afterwards as closing exactly when it was before.
    bool SetSecondVideoShown(bool on, bool reflowObjects);
    // The window is on its way out (its close has begun and was not vetoed yet).
    bool IsClosing() const { return m_closing; }
    void OnRegionItemClosed() override;
    void OnRegionEditFinished(const wxString& text, bool announced) override;
    void OnNewRegionItemCancelled() override;
    void OnRegionItemChanged(int id) override;
    RegionItemDefaults* GetRegionDefaults() override { return &m_regionDefaults; }
    // Opens the region item pane on item id, or on a new item for -1; false when the
    // project has no item id.
    bool OpenRegionItem(int id);
    // Opens the region item pane on the region item of the first selected library file,
    // a numbered recording; nothing when it names none.
    void OnRegionItemFromLibrary();
    // The id of the region item that the recording at path names (its number), or -1
    // when path is no recording or the project holds no region item of that number.
    int RegionItemOfRecording(const wxString& path) const;
    void OnTaskPanelClosed() override;
    void OnEditorClosed(int entry) override;
    void OnItemListClosed() override;
    void OnObjectPropertiesClosed(bool commit) override;
    void OnObjectPropertiesChanged() override;
    // The preview takes the overlay objects and region items again, as they are now.
    void ShowEditedOverlays();
    void OnListedItemSelected(int id) override;
    void OpenListedItem(int id) override;
    void DeleteListedItem(int id, bool refresh) override;
    void BeginDeleteAll() override;
    void EndDeleteAll() override;
    void OnCaptionPaneClosed() override;
    void StopPlayback() override;
    void PausePlayback() override;
    void PlayFrom(int64_t time) override;
    void OnCaptionsChanged() override;
    bool IsCaptionPreviewOn() const override { return GetWindowSettings().captionPreview; }
    void SetCaptionPreviewOn(bool on) override;
    // The preview follows the time selection (clamped to the project).
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

    // ----- Editing commands and item menus (MainFrame_Editing.cpp) -----
    // The questions of the editing commands (the frame's dialogs unless replaced).
    void SetEditDialogs(std::unique_ptr<EditDialogs> dialogs);
    // A right click on a timeline item: shows its menu at the screen point and runs
    // the chosen command on it.
    void ShowItemContextMenu(int kind, int item, int extra, const wxPoint& screenPoint);
    // The menu menuId with the commands of disabledIds grey; the caller owns it.
    static wxMenu* BuildContextMenu(int menuId, const std::vector<int>& disabledIds);
    // The command chosen from menuId at the screen point, 0 for none.
    int ShowContextMenu(int menuId, const wxPoint& screenPoint, const std::vector<int>& disabledIds);
    int GetLastContextMenu() const { return m_lastContextMenu; }
    // The gallery's apply: lays transition into the junction the user picks from a
    // menu of the junctions, or into all of them.
    void ShowJunctionMenu(const wxString& transition);
    // The caption pane's menu for caption index (onItem) or for empty space.
    void ShowCaptionMenu(int captionIndex, const wxPoint& screenPoint, bool onItem) override;
    // Lays the transition type the user applied last at the play position
    // (MainFrame_TransitionAtPosition.cpp).
    void OnApplyTransitionAtPosition();
    // The transition type the user applied last.
    void OnTransitionTypeChosen(const wxString& name) { m_lastTransition = name; }
    const wxString& GetLastTransition() const { return m_lastTransition; }
    // The menu bar's text of command, trimmed as TrimCommandText does.
    wxString GetCommandText(int command, bool dropAmpersand, bool dropShortcut, bool dropTail) const;
    void SetCurrentItem(int id) { m_currentItem = id; }
    int GetCurrentItem() const { return m_currentItem; }
    // Whether an item menu is up (the timeline holds its own menus back meanwhile).
    bool IsItemMenuOpen() const { return m_menuOpen; }
    EditState GetEditState() const;
    LinkInputs GetLinkInputs() const;

    // ----- Item operations (MainFrame_ItemOperations.cpp) -----
    // Runs an item operation's command on subject (item id or marker index); false
    // for a command that is not one.
    bool RunItemOperation(int command, int subject);
    // A marker at the play position, named by the user.
    void AddMarkerAtPosition();
    bool RenameMarkerAt(int index);
    // With act and confirmed: renames the marker (rename) or selects its time.
    void OpenMarker(int index, bool act, bool rename, bool confirmed);
    void InsertTimeAtPosition();
    void CloseStripGaps();
    // Duplicates the selected range on the selected tracks and selects the copy.
    void DuplicateSelectedRange();
    // Opens empty time over the selection on the selected tracks.
    void InsertSpaceOverSelection();
    void DeleteAnnotationAfterAsking(int id);
    void SelectAnnotationItem(int id);
    // Appends a recording at the end of the main clips; the time it went to, or -1.
    int64_t AppendRecordingToProject(const wxString& path, bool hasSecond);

    // ----- The annotation list and the sub-record editors (MainFrame_Annotations.cpp) -----
    void OnAnnotationListDone() override { OnTaskPanelClosed(); }
    int64_t GetAnnotationTime() override { return GetPreviewPosition(); }
    int64_t GetAnnotationTimeBound() override;
    wxString GetAnnotationPreviewFolder() override;
    bool RunAnnotationEdit(int nameId, const std::function<bool(TimelineModel&)>& edit) override;
    // Shows the editor pane of record's kind on a copy of it.
    void EditSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record) override;
    void OnAnnotationSelected(int) override {}
    int& LastSubRecordKind() override { return m_lastSubRecordKind; }
    const AnnotationElement* FindElement(int elementId) override;
    bool CommitSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record) override;
    bool EditNextSubRecord(const EditorSelection& selection) override;
    void ReturnAfterApply(const EditorSelection& selection) override;
    void ReturnAfterCancel(const EditorSelection& selection) override;
    void PreviewQuestion(const AnnotationElement& element, const AnnotationSubRecord* question) override;
    // The window of the last question preview; null before the first.
    QuestionPreviewWindow* GetQuestionPreview() const { return m_questionPreview; }

    // ----- Settings toggles (MainFrame_Settings.cpp) -----
    ToggleInputs GetToggleInputs();
    // Runs a toggle of the Options menu (when enabled) and saves the settings.
    void RunSettingsToggle(int command);

private:
    // The menu bar with its menus' titles, and the menu commands' handlers.
    void BuildMenuBar();
    // The menus' items, once the window has painted (see EnsureDockedPiece).
    void BuildMenuItems() override;
    // The start screen's actions: a new project, opening one, recording the screen and
    // importing media.
    void BindWelcomeActions();
    void RecordScreen();
    // The toolbar, held at its height; its buttons come with BuildToolbarTools.
    void BuildToolbar();
    void BuildToolbarTools() override;
    // The docked timeline pane, the window's own buttons on its toolbar from the start.
    TimelineDockPane* NewTimelineDockPane(wxWindow* parent) const override;
    // The command links run the window's commands and follow its state
    // (MainFrame_Links.cpp).
    void BindCommandLinks();
    void UpdateCommandLinks();
    // The arrow of undo, redo or open: a menu of the steps or recent projects it reaches.
    void OnToolbarDropDown(wxAuiToolBarEvent& event);
    // The Project menu's items.
    void AppendProjectMenuItems(wxMenu& menu);
    // Binds the Project menu's commands, the drop target and the analysis queue's handler.
    void BindMediaAndNavigationCommands();
    void BindPlaceCommands();
    // The timeline's arrow keys and Shift with Home and End (MainFrame_TimelineKeys.cpp).
    void BindTimelineKeys();
    // One frame back or on (a preview step command), or offset away from the play position.
    void StepPlayPosition(unsigned stepCommand);
    void MovePlayPositionBy(int64_t offset);
    // The selection from where it began to the start or the end of the project.
    void ExtendSelectionToProjectEdge(bool toEnd);
    void HandleDrops();
    void AnalyzeQueuedRecordings();
    void PrepareAnalyzer();
    SerialQueue<DroppedFiles> m_drops;
    AnalysisQueue m_analysisQueue;
    InputActivityAnalyzer m_analyzer;
    wxTimer m_analysisRetry;
    bool m_analysisRunning = false;
    std::vector<ZoomKeyframe> m_regionsBeforeStep;
    std::vector<wxString> m_librarySelection;

    // The File menu's project commands and recent files.
    void AppendProjectItems(wxMenu& file);
    void BindProjectCommands();
    // After a project opened: its second-video choice, and the dimensions command when
    // its dimensions are unset or name a preset that is gone.
    void AfterProjectOpened();
    // The Options menu's preferences, dimensions and production information commands.
    void AppendPreferencesItems(wxMenu& options);
    void BindPreferencesCommands();
    bool OpenHandedProject(const wxString& path) override;
    void OpenHandedPackage(const wxString& path) override;
    void RunOpenFollowUp(bool produce, bool helper) override;
    // Where the project file dialogs start: the folder of the project opened last,
    // else that of the newest recent project, else the documents folder.
    wxString ProjectDialogFolder();
    void AddHandedMedia(const wxString& path) override;
    // Copies or moves the media into the folder of projectPath when the project
    // gathers its media.
    void GatherMedia(const wxString& projectPath);
    // Saves an older project as a converted copy; the copy's path, or empty.
    wxString ConvertOlderProject(const wxString& path);
    // With auto-save on, offers the opened project's newer working copy and makes the
    // project's working copy current; true when the file now holds the recovered copy.
    bool RecoverWorkingCopy(const wxString& path);
    void AddRecentProject(const wxString& path);
    void BindHistoryCommands();
    bool IsHistoryCommandAllowed() const;
    void OnClose(wxCloseEvent& event);
    void ConnectSwitchablePane(SwitchablePane pane) override;
    void ConnectDockedPiece(DockedPiece piece) override;
    // What showing pane sets on the timeline and on the preview canvas.
    PaneTimelineSetup SetupForPane(SwitchablePane pane) const;
    void SetUpTimelineForPane(SwitchablePane pane);
    void SetUpCanvasForPane(SwitchablePane pane);
    // Asks whether to save unsaved changes: false when the close must not go on.
    bool ConfirmDiscardOrSave();
    void OnPaneCommand(wxCommandEvent& event);
    void OnUpdatePaneCommand(wxUpdateUIEvent& event);
    // Switches the timeline to its track view and keeps it from edits while a pane
    // works on it; ReleaseTimeline gives it back.
    void HoldTimeline();
    void ReleaseTimeline();
    void ReturnToLibrary();
    // Shows the project in the preview (stopping it first with stopPreview), shows
    // the tracks, holds the timeline, pauses and shows pane.
    void OpenPlayingPane(SwitchablePane pane, bool stopPreview, const std::vector<int>& shownTracks);
    void OpenCaptions();
    // Opens the overlay editor on object id (-1: the editor as it is); nothing when it
    // is shown on that object already.
    void OpenOverlayEditor(int objectId = -1);
    // The item actions of the kinds (the flags as OnItemAction takes them).
    void OnVideoItemAction(int item, bool pressed, bool doubleClick);
    void OnZoomRegionAction(int item, bool pressed, bool doubleClick, bool context);
    void OnOverlayItemAction(int item, bool pressed, bool doubleClick, bool context);
    void OnListItemAction(int item, bool doubleClick, bool context);
    void OnKind9ItemAction(int entryIndex, bool pressed, bool doubleClick, bool context);
    void OnCaptionLaneAction(int index, bool pressed, bool doubleClick, bool context);
    // Opens the region item of the numbered recording that clip item shows.
    void OpenRecordingRegion(int item);
    // The index of the marker with id markerId, -1 when there is none.
    int MarkerIndexOfId(int markerId) const;
    bool HasItems(int stream) const;
    // Makes the editing machinery and binds the Edit menu's commands; the items go
    // into the Edit menu and, for the command links bar, the View menu.
    void BindEditCommands();
    void AppendEditItems(wxMenu& edit, wxMenu& view);
    void CreateItemOperations();
    void BindSettingsCommands();
    void AppendSettingsItems(wxMenu& options);
    void OnSettingsToggle(wxCommandEvent& event);
    void OnUpdateSettingsToggle(wxUpdateUIEvent& event);
    void OnEditCommand(wxCommandEvent& event);
    void OnUpdateEditCommand(wxUpdateUIEvent& event);
    void RunItemCommand(int kind, int command, int subject);
    void ChangeItemLength(int id);
    void ApplyLevelPreset(int command);
    void ToggleCommandLinks();
    void SetClipSpeed(int id);
    HeaderState GetHeaderState() const;
    std::vector<int> SelectedStreams() const;
    int ClipAtPosition() const;
    void BindProduceCommands();
    void AppendProduceItems(wxMenu& menu);
    void BindSetupWizardCommand();
    void AppendSetupWizardItem(wxMenu& produce);
    void BindHintCommands();
    void AppendHintItems(wxMenu& options);
    void BindRecordingFilesCommand();
    std::unique_ptr<FrameIdleHints> m_idleHints;
    // The production history, read when first needed.
    ProductionHistory& History();
    // Lists the recorded productions; settings taken over become the project's.
    void ShowProductionHistory();
    // The settings of the preset last chosen (the frame's own when it names none).
    ProductionSettings ChosenPresetSettings();
    // Runs the production wizard over the project's settings with job (its renderer
    // set); true when the wizard produced.
    bool RunProductionWizard(const wxString& outputName, TimelineModel* model, class ProductionExportJob& job,
                             const std::vector<wxString>& mediaFiles);
    void StartMediaFolderWatch();
    bool ProduceUnattended(TimelineModel* model, const wxString& path, const wxString& secondFile,
                           const wxString& modeArgument);
    // Appends a file opened from outside after the project's main clips and moves the
    // position there; false when it was not placed.
    bool AppendOpenedMedia(const wxString& path);

    // The menu bar's menus, there from the start; their items come later.
    struct MenuBarMenus {
        wxMenu* file = nullptr;
        wxMenu* edit = nullptr;
        wxMenu* view = nullptr;
        wxMenu* options = nullptr;
        wxMenu* project = nullptr;
        wxMenu* produce = nullptr;
    };
    MenuBarMenus m_menus;
    RecentFilesMenu m_recentProjectsMenu{CmdRecentProjects, CmdRecentProjectFirst};
    RecentFilesMenu m_recentMediaMenu{CmdRecentMedia, CmdRecentMediaFirst};
    DimensionsChooser m_chooseDimensions;
    bool m_hadVideo = false; // the project held video when the timeline last changed
    bool m_askOnOpen = false; // ask for the second video's layout when a project opens
    bool m_closing = false;
    RegionItemDefaults m_regionDefaults; // the colours of the next new region item
    bool m_recording = false;
    bool m_timelineWasVisible = true;
    std::unique_ptr<UndoableEdit> m_undoableEdit;
    std::unique_ptr<TimelineEdits> m_edits;
    std::unique_ptr<RecordEdits> m_recordEdits;
    std::unique_ptr<OverlayEdits> m_overlayEdits;
    std::unique_ptr<StripEdits> m_stripEdits;
    std::unique_ptr<EditDialogs> m_editDialogs;
    int m_currentItem = -1;
    // The items a delete-all of the item list names, gathered until it ends.
    std::optional<std::vector<int>> m_listedDeletes;
    bool m_menuOpen = false;
    int m_lastContextMenu = 0;
    bool m_junctionMenuOpen = false;
    wxString m_lastTransition;
    bool m_applyingTransitionAtPosition = false;
    bool m_producing = false;
    bool m_holdingUndoStep = false;
    TimelineModel* m_productionModel = nullptr; // set during one OpenMediaAsProject
    std::unique_ptr<ProductionHistory> m_history;
    std::unique_ptr<WatchedFolder> m_watchedFolder;
    std::unique_ptr<MediaFolderWatch> m_mediaWatch;
    std::unique_ptr<CompanionPrograms> m_companionPrograms;
    std::unique_ptr<ProgramLauncher> m_programLauncher;
    std::unique_ptr<CompanionLauncher> m_companion; // uses the two above
    std::unique_ptr<wxTimer> m_mediaWatchTimer;
    bool m_applyingMediaChanges = false;
    int m_lastSubRecordKind = 0;
    QuestionPreviewWindow* m_questionPreview = nullptr; // a child: hidden when closed, reused
    std::unique_ptr<OverlayPlacementHelper> m_objectPlacement;
};
