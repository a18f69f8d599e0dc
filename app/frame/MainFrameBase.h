#pragma once
// The main window's frame plumbing: docking bars (wxAUI) for the timeline, the
// preview canvas, the command links and the preview pane around the switchable
// panes; the accelerators of the user's hotkeys; the working-copy auto-save; the
// window placement and bar layout between runs; the receiving end of the hand-off,
// which opens handed files one after another; the project document with its
// binding to the panes, the view state of undo steps and the window title; and the
// routing of commands to the shown pane first.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "app/frame/AcceleratorTableBuilder.h"
#include "app/frame/AfterToolkitIdle.h"
#include "app/frame/AutoSaveTimer.h"
#include "app/frame/FramePanes.h"
#include "app/startup/HandOffReceiver.h"
#include "app/startup/OpenRequestQueue.h"
#include "document/markup/MarkupDocument.h"
#include "document/preferences/HotkeyTable.h"
#include "document/preferences/MainWindowSettings.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "playback/preview/PreviewLayout.h"
#include "ui/toolkit/core/DockBarSizes.h"
#include "ui/toolkit/drawing/ThemeAttributes.h"
#include "ui/toolkit/panels/DockManager.h"

class ClipBinPane;
class CommandLinksPane;
class TimelineDockPane;
class AnnotationListPane;
class BarHost;
class ItemListPane;
class ObjectPropertiesPane;
class RegionItemPane;
class AnnotationPane;
class OverlayEditorDialog;
class SubRecordEditorPane;
class RecordPane;
class VideoRecordPane;
class TimelinePane;
class TransitionGalleryPane;
class wxAuiToolBar;
class wxPanel;
class wxScrolledWindow;
class FullScreenPopup;
class PreviewCanvas;
class PreviewCanvasBinding;
class PreviewPane;
class PreviewPaneBinding;
class VideoDisplaySurface;
class ProfileStore;
struct UndoSnapshot;

class MainFrameBase : public ThemeAttributes<wxFrame>, public HandOffTarget {
public:
    // Names of the docking bars in the layout.
    static const wxString kLinksBar;
    static const wxString kPreviewBar;
    static const wxString kTimelineBar;
    static const wxString kPreviewPaneBar;
    static const wxString kToolbar;
    // The profile section of the bars' sizes and states.
    static const wxString kBarSection;
    // The profile section of the media library's view settings.
    static const wxString kLibrarySection;
    // The profile section of the command links' folded groups.
    static const wxString kLinksSection;
    static constexpr int kPaneCount = 15;

    MainFrameBase(ProfileStore& profile, AutoSaveTimer::Clock clock);
    ~MainFrameBase() override;
    // Paints at once, except while the docking bars are laid out for a new size or a
    // docked piece is being built: those lay the bars out several times in a row, and
    // the next paint shows the last layout.
    void Update() override;
    // The status bar keeps the theme's colours and font as the window does.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

    // Builds the hotkey records from the settings and the accelerator table.
    void InitHotkeys();
    // Rebuilds the accelerator table from the hotkeys; the old table stays when no
    // new one can be made.
    void RebuildAccelerators();
    // Shows the window as it was left, its floating bars over it.
    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void RaiseFloatingBars();

    // Serves the hand-off socket while the frame exists.
    HandOffServer::StartResult StartHandOff(const wxString& socketPath, wxString* error);
    bool AcceptHandOff(const CopyDataPacket& packet) override;
    // Queues an open of request.path; requests are opened one after another.
    void RequestOpenFile(OpenRequest request);
    // Runs work once every file handed to the window so far is open (soon when none is).
    void WhenFilesOpened(std::function<void()> work);
    // A text hand-off: a mode character followed by the path of a media file.
    virtual void OnHandOffText(const wxString&) {}
    // Opens the first of several dropped files; false when there is none.
    bool OpenFirstDroppedFile(const std::vector<wxString>& paths);

    // Starts or stops the auto-save as the settings say (a project with a path only).
    void ApplyAutoSaveSetting();
    // After an edit: starts the auto-save when it should run and does not yet.
    void ArmAutoSaveIfNeeded();
    void AutoSaveNow();
    // After Save As: the working copy is made anew under the new name and the project
    // file names it (with auto-save on).
    void RefreshWorkingCopyAfterSaveAs();
    // Whether closing the project would lose changes.
    bool IsProjectModified() const;
    // Keeps the folder of the project at path for the next file dialog.
    void RememberProjectFolder(const wxString& path);

    // Runs the menu command as its menu item does; the menus' items come first when
    // they are still to come.
    bool ProcessCommand(int command);
    using wxFrame::ProcessCommand;

    // Gives the project document to every pane, the timeline and the canvas.
    void BindPanesToDocument();
    // The timeline's track layout, zoom and scroll.
    struct TimelineView {
        MarkupDocument layout;
        int64_t unitsPerPixel = 0;
        wxPoint scroll;
    };
    TimelineView SaveTimelineView() const;
    // Gives the project document to every pane again, then shows the timeline as view
    // kept it (as it is now when not given). Nothing without a project.
    void RebindPanesKeepingLayout(const TimelineView& view);
    void RebindPanesKeepingLayout() { RebindPanesKeepingLayout(SaveTimelineView()); }
    // Chooses where the second video's own picture shows at the canvas's position: the
    // media library's preview strip (inLibrary) or the floating preview pane. The
    // other surface is hidden and detached; the model, the canvas and the renderer's
    // video window are attached to the chosen one, which is shown again when the user
    // kept the second video shown. The choice is kept with the layout.
    void SelectVideoSurface(bool inLibrary);
    // The surface chosen for the second video, and whether it is shown.
    VideoDisplaySurface& SecondVideoSurface() const;
    bool IsSecondVideoShown() const;
    // Shows the second video's surface when it is hidden, hides it when shown, and
    // keeps the choice with the layout (off when there was nothing to show); false
    // when the surface did not end in the wanted state.
    bool ToggleSecondVideo();
    // Adds the floating preview pane's bar, with its own window, the first time the
    // pane shows.
    void AddPreviewPaneBar();
    // The view part of an undo step: selection, timeline span, scroll and layout,
    // and the shown pane.
    void FillViewState(UndoSnapshot* record) const;
    // The title names the project and marks unsaved changes.
    void RefreshTitle();

    const wxString& GetProjectPath() const { return m_projectPath; }
    ProductionSettings& GetSettings() { return m_settings; }
    // What the timeline reads of the settings, kept with the window's layout.
    MainWindowSettings& GetWindowSettings() { return m_windowSettings; }
    const MainWindowSettings& GetWindowSettings() const { return m_windowSettings; }
    ProfileStore& GetProfile() const { return m_profile; }
    HotkeyTable& GetHotkeys() { return m_hotkeys; }
    AutoSaveTimer& GetAutoSave() { return m_autoSave; }
    DockingBarManager& GetDockManager() { return m_dockManager; }
    ProjectDocument& GetDocument() { return m_document; }
    const ProjectDocument& GetDocument() const { return m_document; }
    // The contents of the docking bars are made in the idle turns after the first
    // paint, one piece a turn, or the first time they are asked for: every getter of a
    // piece builds it, and so do a command and an opened menu. The menus' items wait
    // for that first time (a menu opened, a key, a command). The getters stay const: a
    // piece that comes earlier than it would have changes nothing the frame shows or
    // holds.
    void EnsureDockedPiece(DockedPiece piece) const;
    bool IsDockedPieceBuilt(DockedPiece piece) const;
    bool AreFirstScreenPiecesBuilt() const;
    // The timeline pane of the docked timeline, and the docked pane that switches it
    // with the storyboard.
    TimelinePane& GetTimelineDock() const;
    TimelineDockPane& GetTimelineDockPane() const;
    PreviewCanvasBinding& GetPreviewCanvas() const;
    PreviewCanvas& GetPreviewCanvasWindow() const;
    PreviewPane& GetPreviewPane() const;
    FullScreenPopup& GetFullScreenPopup() const;
    PreviewLayout& GetPreviewLayout() { return m_previewLayout; }
    const PreviewLayout& GetPreviewLayout() const { return m_previewLayout; }
    wxAuiToolBar* GetToolbar() const { return m_toolbar; }
    // A switchable pane's window. Only the resting pane is built with the frame; the
    // others are built the first time they are asked for, or one by one once the frame
    // has painted, so that the window shows before they are made.
    wxWindow* GetPaneWindow(SwitchablePane pane);
    // The pane's window if it has been built, else null.
    wxWindow* FindPaneWindow(SwitchablePane pane) const { return m_panes[static_cast<size_t>(pane)]; }
    TransitionGalleryPane& GetTransitionGallery();
    ClipBinPane& GetLibrary() const { return *m_library; }
    CommandLinksPane& GetCommandLinks() const;
    AnnotationListPane& GetAnnotationList();
    OverlayEditorDialog& GetOverlayEditor();
    ItemListPane& GetItemList();
    ObjectPropertiesPane& GetObjectProperties();
    RegionItemPane& GetRegionItemPane();
    AnnotationPane& GetAnnotationPane();
    // The editor pane of sub-records of kind (0, 1 or 2).
    SubRecordEditorPane& GetSubRecordEditor(int kind);
    RecordPane& GetRecordPane();
    VideoRecordPane& GetVideoRecordPane();
    SwitchablePane GetShownPane() const { return m_shownPane; }
    // Where the preview pane floats when it is first shown: beside the media
    // library's top right (screen coordinates; the frame must be on screen).
    wxPoint GetDefaultFloatPosition() const;
    // The window that had the focus when the frame was last deactivated.
    wxWindow* GetRememberedFocus() const { return m_rememberedFocus; }

protected:
    // The project's renderer draws the captions into the preview as the window's
    // setting says.
    void ApplyCaptionPreview();
    ProfileStore& GetProfileStore() { return m_profile; }
    void SetShownPane(SwitchablePane pane) { m_shownPane = pane; }
    bool IsPaneVisible(SwitchablePane pane) const;
    // Lays the shown pane out in the centre: given at least the room its controls need,
    // it scrolls when the centre is smaller.
    void LayOutShownPane();
    // Shows or hides a docking bar (and lays the frame out again).
    void ShowBar(const wxString& name, bool shown);
    bool IsBarShown(const wxString& name) const;
    // The View menu's command of a bar: a bar shown in its dock is hidden; a hidden or
    // floating one comes back into its dock. Checked while the bar is shown docked.
    void RunBarCommand(const wxString& name);
    bool IsBarShownDocked(const wxString& name) const;
    // Whether the user keeps the command-links bar hidden.
    bool m_linksHidden = false;
    void SetProjectPath(const wxString& path) { m_projectPath = path; }
    // Docks the toolbar above the panes, shown as the user left it.
    void AddToolbar(wxAuiToolBar* bar);
    // Opens a project file handed over (after the user had the chance to save); false
    // when it was not opened.
    virtual bool OpenHandedProject(const wxString& path) = 0;
    // Opens a project package handed over.
    virtual void OpenHandedPackage(const wxString& path) = 0;
    // What the sender asked for after its project opened: produce it, or run the
    // helper program on its media.
    virtual void RunOpenFollowUp(bool produce, bool helper) = 0;
    // Takes a media file handed over into the media library.
    virtual void AddHandedMedia(const wxString& path) = 0;
    void StopAutoSave();
    // Hooks a switchable pane just built to the frame and the project.
    virtual void ConnectSwitchablePane(SwitchablePane pane);
    // Hooks a docked piece just built to the frame.
    virtual void ConnectDockedPiece(DockedPiece) {}
    // The docked timeline pane with the frame's own buttons on its toolbar.
    virtual TimelineDockPane* NewTimelineDockPane(wxWindow* parent) const;
    // Fills the menu bar's menus with their items.
    virtual void BuildMenuItems() {}
    // Puts the toolbar's buttons on it; the menus' items are in.
    virtual void BuildToolbarTools() {}
    // Stores the project as it is now as one undo step; withRendererRecords keeps
    // the renderer's records too, so that going back restores them.
    void PushUndoPoint(const wxString& name, bool withRendererRecords);

private:
    // Shows the menu bar held back until the window first came on screen.
    void OnFirstShown(wxShowEvent& event);
    void BuildDockingBars();
    void BuildSwitchablePanes();
    wxWindow* BuildSwitchablePane(SwitchablePane pane);
    void BuildDockedPiece(DockedPiece piece);
    // Builds the first docked piece not built yet; false when none is left.
    bool BuildWaitingPiece();
    // The idle turns' part in building the waiting pieces.
    void BuildPieceInIdleTurn(wxIdleEvent& event);
    // Gives the shown pane the focus while the active window has no focused window.
    void FocusShownPaneUnlessFocused();
    // Adds the docking bar of the row at index in the bar table with window in it.
    void AddDockingBar(size_t index, wxWindow* window);
    // The second video's surface is chosen once the canvas is in.
    void ConnectSecondVideoWhenReady();
    // The panes built so far let go of the project's old model and take the new one.
    void RebindBuiltPanes();
    void SaveDockingBars();
    void OpenNext();
    // True when the request's follow-up was posted: the queue stays busy until it ran.
    bool Open(const OpenRequest& request);
    // Keeps the rectangle of the normal state, saved while maximised or minimised,
    // and shares width changes between the canvas and the library.
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    // Moves the restored window back to its stored place when it was put elsewhere.
    void KeepPlacedPosition();
    void OnActivate(wxActivateEvent& event);
    // The frame-wide keys (MainFrame_Keys.cpp).
    void OnCharHook(wxKeyEvent& event);
    // Moves the focus from the timeline to the command links (when shown) to the
    // shown pane and back to the timeline; backwards the other way.
    void MoveFocusRound(bool backwards);
    void OnIdle(wxIdleEvent& event);
    // Commands go to the shown pane first, then to the docked windows.
    bool TryBefore(wxEvent& event) override;

    ProfileStore& m_profile;
    DockManager m_dockManager;
    std::map<wxString, DockBarSizes> m_barSizes;
    ProductionSettings m_settings;
    MainWindowSettings m_windowSettings{m_settings};
    HotkeyTable m_hotkeys;
    FrameShortcuts m_shortcuts;
    FrameShortcuts m_floatingShortcuts; // every shortcut, the menus' too: for floating bars
    ProjectDocument m_document;
    wxString m_projectPath;
    OpenRequestQueue m_openRequests;
    std::vector<std::function<void()>> m_afterOpening; // waits for the open queue to empty
    AutoSaveTimer m_autoSave;
    wxRect m_normalRect;
    // Where the restored window goes once on screen, while the window manager may still
    // place it (until m_keptUntil, from its first idle turn on screen).
    std::optional<wxPoint> m_keptPosition;
    std::optional<std::chrono::steady_clock::time_point> m_keptUntil;
    std::unique_ptr<HandOffReceiver> m_handOff;

    wxScrolledWindow* m_paneHolder = nullptr;     // the centre, parent of the panes
    std::array<wxWindow*, kPaneCount> m_panes{}; // null until built
    bool m_paintedOnce = false;                   // the waiting panes are built after it
    bool m_piecesHeldBack = false;                // frozen while the idle turns build pieces
    bool m_menuItemsBuilt = false;
    bool m_toolbarToolsBuilt = false;
    bool m_acceleratorsBuilt = false; // the hotkeys' accelerators, once made
    AfterToolkitIdle m_acceleratorsForMenus; // the table handing the menus their shortcuts
    TransitionGalleryPane* m_gallery = nullptr;   // one of them
    ClipBinPane* m_library = nullptr;             // one of them, the resting one
    AnnotationListPane* m_annotationList = nullptr;              // one of them
    OverlayEditorDialog* m_overlayEditor = nullptr;              // one of them
    ItemListPane* m_itemList = nullptr;                         // one of them
    ObjectPropertiesPane* m_objectProperties = nullptr;         // one of them
    RegionItemPane* m_regionItemPane = nullptr;                 // one of them
    AnnotationPane* m_annotationPane = nullptr;                 // one of them
    std::array<SubRecordEditorPane*, 3> m_subRecordEditors{}; // three of them, by kind
    RecordPane* m_recordPane = nullptr;
    VideoRecordPane* m_videoRecordPane = nullptr;
    SwitchablePane m_shownPane = SwitchablePane::ClipBin;
    BarHost* m_linksHost = nullptr;  // the docking bars' windows, there from the start
    BarHost* m_canvasHost = nullptr;
    BarHost* m_dockHost = nullptr;
    TimelineDockPane* m_dock = nullptr; // the docked pieces, null until built
    PreviewCanvas* m_canvasWindow = nullptr;
    std::unique_ptr<PreviewCanvasBinding> m_canvas; // let go before the windows
    CommandLinksPane* m_links = nullptr;
    wxAuiToolBar* m_toolbar = nullptr;
    PreviewPane* m_previewPane = nullptr;
    FullScreenPopup* m_fullScreenPopup = nullptr; // a top-level child of the frame
    PreviewLayout m_previewLayout;
    std::unique_ptr<PreviewPaneBinding> m_paneBinding; // let go before the windows
    wxWindow* m_rememberedFocus = nullptr; // compared and handed on only
    wxSize m_previousClientSize;
    bool m_wasMaximised = false;
    wxString m_shownTitle;
};
