#pragma once
// The editor's one main window: the switchable panes below the menu (the media
// library at rest, one other pane at a time while it works on the timeline), the
// docked timeline, preview canvas and command links, the menu bar and status bar,
// and the host interfaces through which the panes reach the window. Construction,
// the pane switch and closing are here; the pane-opening commands in
// MainFrame_PaneCommands.cpp, the host operations in MainFrame_Hosts.cpp.
#include "app/MainFrameBase.h"
#include "model/TimeSelectionListener.h"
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
#include "ui/hosts/TransitionGalleryHost.h"

class MediaFolderWatch;
class ProductionHistory;
class TimelineModel;
class WatchedFolder;
class wxMenuBar;
class wxTimer;
class wxUpdateUIEvent;

class MainFrame : public MainFrameBase,
                  public ClipBinHost,
                  public TransitionGalleryHost,
                  public TimelineHost,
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
                  public TimeSelectionListener {
public:
    // Commands of the pane-opening menu (wx keeps menu ids below 0x7FFF).
    enum Command : int {
        CmdLibrary = 20100,
        CmdRecordPane,
        CmdAudioRecordPane,
        CmdItemList,
        CmdAnnotationPane,
        CmdTaskPanel,
        CmdTransitionGallery,
        CmdOverlayEditor,
        CmdCaptions,
        CmdRegionItem,
        CmdItemParams,
        CmdShowPreview,
        CmdShowTimeline,
    };

    explicit MainFrame(ProfileStore& profile, AutoSaveTimer::Clock clock = std::chrono::steady_clock::now);
    ~MainFrame() override;

    // Shows pane alone among the switchable panes, sets the timeline up for it and
    // shows or hides the command-links bar; the pane shown before.
    SwitchablePane ActivatePane(SwitchablePane pane, bool showLinks);

    // ----- Pane-opening commands -----
    void OnRecordPane();
    void OnAudioRecordPane();
    void OnItemParams();
    void OnItemList();
    void OnAnnotationPane();
    void OnTaskPanelA();
    void OnTransitionGallery();
    void OnOverlayEditor();
    void OnCaptions();
    void OnRegionItem();
    void BackToLibrary();
    // Whether the pane-opening command id may run now.
    bool IsPaneCommandEnabled(int id) const;

    // ----- Produce commands, frame image and quick export (MainFrame_Produce.cpp,
    // MainFrame_Export.cpp); opening media from outside (MainFrame_OpenMedia.cpp) -----
    enum ProduceCommand : int { CmdProduce = 20200, CmdProduceSelection, CmdQuickExport, CmdSaveFrameImage };
    void OnProduce();
    void ProduceSelection();
    // Produces the production model (or the project) with the chosen preset into a new
    // folder of the production history; false when nothing was produced.
    bool ProduceProject(const wxString& outputName, bool hasContent, const std::vector<wxString>& mediaFiles);
    void OnSaveFrameImage();
    void OnQuickExport();
    bool QuickExportTo(const wxString& path);
    void OpenMediaAsProject(const wxString& path, const wxString& secondFile, const wxString& mode,
                            const wxString& modeArgument);
    void OnHandOffText(const wxString& text) override;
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
    void RecordUndoPoint(const wxString& name) override;
    void BeginUndoStep(const wxString& name) override;
    void EndUndoStep() override;
    bool CanStartEdit(int kind, int flag, const wxRect& rect) override;
    void OnTimelineChanged() override;
    void SetMainPairLinked(bool linked) override;
    void SetSecondPairLinked(bool linked) override;
    void OnLinksClosed() override;
    int64_t GetPreviewPosition() override;
    void OnAnnotationPaneClosed() override;
    void OnOverlayEditorClosed(bool commit) override;
    void SetTrackToolMode(bool on) override;
    void OnRecordPaneClosed() override;
    void OnRecordingStarted() override;
    void OnRecordingEnded() override;
    void OnItemParamsClosed(bool keep) override;
    void OnAudioRecordClosed() override;
    void OnRegionItemClosed() override;
    void OnTaskPanelClosed() override;
    void OnEditorClosed(int entry) override;
    void OnItemListClosed() override;
    void OnObjectPropertiesClosed(bool commit) override;
    void OnCaptionPaneClosed() override;
    // The preview follows the time selection (clamped to the project).
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

private:
    void BuildMenuBar();
    void OnClose(wxCloseEvent& event);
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
    void OpenOverlayEditor();
    bool HasItems(int stream) const;
    void AppendProduceMenu(wxMenuBar* bar);
    // The settings of the preset last chosen (the frame's own when it names none).
    ProductionSettings ChosenPresetSettings();
    void StartMediaFolderWatch();
    bool ProduceUnattended(TimelineModel* model, const wxString& path, const wxString& secondFile,
                           const wxString& modeArgument);

    bool m_closing = false;
    bool m_recording = false;
    bool m_timelineWasVisible = true;
    bool m_producing = false;
    TimelineModel* m_productionModel = nullptr; // set during one OpenMediaAsProject
    std::unique_ptr<ProductionHistory> m_history;
    std::unique_ptr<WatchedFolder> m_watchedFolder;
    std::unique_ptr<MediaFolderWatch> m_mediaWatch;
    std::unique_ptr<wxTimer> m_mediaWatchTimer;
    bool m_applyingMediaChanges = false;
};
