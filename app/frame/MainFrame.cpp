/*
 * Builds the main window in stages, switches its panes and closes it. The constructor puts up the
 * menu titles, the toolbar and the command handlers, then activates the library pane; menu items
 * and docked pieces may be built later. ActivatePane sets up the pieces that exist, and
 * ConnectDockedPiece brings a later one up to date with the shown pane. Closing first ends
 * recordings, then asks about unsaved changes, and only after that takes things down.
 */
#include "app/frame/MainFrame.h"

#include <wx/menu.h>
#include <wx/timer.h>

#include "app/companions/CompanionPrograms.h"
#include "app/commands/EditDialogs.h"
#include "app/frame/MenuAboutToShow.h"
#include "app/frame/PaneTimelineSetup.h"
#include "app/commands/OverlayEdits.h"
#include "app/commands/RecordEdits.h"
#include "app/commands/StripEdits.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/panes/items/RegionItemPane.h"
#include "app/startup/WelcomeDialog.h"
#include "resources/AskUser.h"
#include "ui/panes/recording/RecordPane.h"
#include "ui/panes/recording/VideoRecordPane.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/annotations/SubRecordEditorPane.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "app/commands/TimelineEdits.h"
#include "app/commands/UndoableEdit.h"
#include "app/media/MediaFolderWatch.h"
#include "app/media/WatchedFolder.h"
#include "production/history/ProductionHistory.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/companions/ProgramLauncher.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrExit = 27042;
// The menus' titles.
constexpr int kStrFileMenu = 27040;
constexpr int kStrEditMenu = 27605;
constexpr int kStrViewMenu = 27041;
constexpr int kStrOptionsMenu = 27761;
constexpr int kStrProjectMenu = 27170;
constexpr int kStrProduceMenu = 27043;

// One line of a menu. Command 0 makes a separator, and the other fields are then not read.
struct MenuRow {
    int command;
    int textId;
    bool check = false;
};

// The View menu: the switchable panes, then the docked bars the user shows or hides.
const MenuRow kViewMenu[] = {
    {MainFrame::CmdLibrary, 27020},        {MainFrame::CmdRecordPane, 27023},
    {MainFrame::CmdAudioRecordPane, 27025}, {MainFrame::CmdItemParams, 27033},
    {MainFrame::CmdItemList, 27026},       {MainFrame::CmdAnnotationPane, 27022},
    {MainFrame::CmdTaskPanel, 27028},      {MainFrame::CmdTransitionGallery, 27021},
    {MainFrame::CmdOverlayEditor, 27024},  {MainFrame::CmdCaptions, 27032},
    {MainFrame::CmdRegionItem, 27031},     {0, 0},
    {MainFrame::CmdShowPreview, 104, true}, {MainFrame::CmdShowTimeline, 107, true},
};

} // namespace

MainFrame::MainFrame(ProfileStore& profile, AutoSaveTimer::Clock clock) : MainFrameBase(profile, std::move(clock))
{
    GetDocument().SetSettingsHost(this);
    GetLibrary().SetHost(this);
    // The helper gets the model through a function, so it is not tied to the model that exists at
    // this moment.
    m_objectPlacement = std::make_unique<OverlayPlacementHelper>([this] { return GetDocument().GetModel(); }, *this);
    BuildMenuBar();
    BuildToolbar();
    CreateStatusBar(1);
    BindPanesToDocument();
    StartMediaFolderWatch();
    ActivatePane(SwitchablePane::ClipBin, !m_linksHidden);
    UseInactivityTimers(nullptr);
    g_timeSelection.AddListener(this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    // The event comes for any pane the dock manager closes, so the links bar is picked out by
    // name; Skip lets other handlers see the event too.
    GetDockManager().Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
        if (event.GetPane()->name == kLinksBar)
            OnLinksClosed();
        event.Skip();
    });
}

// ActivatePane passes over pieces that are not built yet, so whatever it sets on the timeline or
// the canvas must be applied here as well.
void MainFrame::ConnectDockedPiece(DockedPiece piece)
{
    // The pane shown before the piece came is set up on it as on the others.
    if (piece == DockedPiece::TimelineDock) {
        GetTimelineDockPane().SetListener(this);
        SetUpTimelineForPane(GetShownPane());
    } else if (piece == DockedPiece::PreviewCanvas) {
        SetUpCanvasForPane(GetShownPane());
    } else if (piece == DockedPiece::CommandLinks) {
        BindCommandLinks();
    }
}

void MainFrame::ConnectSwitchablePane(SwitchablePane pane)
{
    MainFrameBase::ConnectSwitchablePane(pane);
    if (pane == SwitchablePane::TransitionGallery)
        GetTransitionGallery().SetListener(this);
    else if (pane == SwitchablePane::TaskPanelA)
        GetAnnotationList().SetListener(this);
    else if (pane == SwitchablePane::OverlayEditor)
        GetOverlayEditor().SetHost(this);
    else if (pane == SwitchablePane::ItemList)
        GetItemList().SetHost(this);
    else if (pane == SwitchablePane::ObjectProperties)
        GetObjectProperties().SetHost(this);
    else if (pane == SwitchablePane::RegionItem)
        GetRegionItemPane().SetHost(this);
    else if (pane == SwitchablePane::Annotation)
        GetAnnotationPane().SetHost(this);
    // Task panels B, C and D are matched through the kind table: for TaskPanelC, the turn with
    // kind 1 sets the host.
    for (int kind = 0; kind < 3; ++kind) {
        if (pane == kSubRecordEditorPanes[kind])
            GetSubRecordEditor(kind).SetHost(this);
    }
}

MainFrame::~MainFrame()
{
    // Pairs with AddListener in the constructor; without it the global selection would go on
    // calling a destroyed window.
    g_timeSelection.RemoveListener(this);
}

void MainFrame::BuildMenuBar()
{
    // The titles show from the start; the items come when first needed.
    auto* bar = new wxMenuBar;
    // Pointers to the members let the loop fill m_menus while it appends the menus in this order.
    const std::pair<wxMenu**, int> menus[] = {
        {&m_menus.file, kStrFileMenu},       {&m_menus.edit, kStrEditMenu},       {&m_menus.view, kStrViewMenu},
        {&m_menus.options, kStrOptionsMenu}, {&m_menus.project, kStrProjectMenu}, {&m_menus.produce, kStrProduceMenu},
    };
    for (const auto& [menu, titleId] : menus) {
        *menu = new wxMenu;
        // From here on the bar owns the menu, and m_menus holds plain pointers that must not be
        // deleted.
        bar->Append(*menu, LoadResourceString(titleId));
        // A menu opened before its items came in is sized with them.
        CallWhenMenuIsAboutToShow(**menu, [this] { EnsureDockedPiece(DockedPiece::MenuItems); });
    }
    SetMenuBar(bar);

    // Handlers are bound now although the items come later, so a command sent before the menus are
    // filled still finds its handler.
    BindProjectCommands();
    BindEditCommands();
    BindMediaAndNavigationCommands();
    BindTimelineKeys();
    BindPlaceCommands();
    BindProduceCommands();
    BindSetupWizardCommand();
    BindHintCommands();
    BindRecordingFilesCommand();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    // Bound as an id range: a pane command with an id outside CmdLibrary to CmdShowTimeline would
    // reach neither handler.
    Bind(wxEVT_MENU, &MainFrame::OnPaneCommand, this, CmdLibrary, CmdShowTimeline);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdatePaneCommand, this, CmdLibrary, CmdShowTimeline);
    BindWelcomeActions();
}

void MainFrame::BuildMenuItems()
{
    // Each call appends to the menus, so a second run would double the items.
    AppendProjectItems(*m_menus.file);
    m_menus.file->Append(wxID_EXIT, LoadResourceString(kStrExit));
    for (const MenuRow& row : kViewMenu) {
        if (row.command == 0)
            m_menus.view->AppendSeparator();
        else if (row.check)
            m_menus.view->AppendCheckItem(row.command, LoadResourceString(row.textId));
        else
            m_menus.view->Append(row.command, LoadResourceString(row.textId));
    }
    // Runs after the loop above, so what it adds to the View menu lands below the docked bars.
    AppendEditItems(*m_menus.edit, *m_menus.view);
    AppendSettingsItems(*m_menus.options);
    AppendHintItems(*m_menus.options);
    AppendProjectMenuItems(*m_menus.project);
    AppendProduceItems(*m_menus.produce);
    AppendSetupWizardItem(*m_menus.produce);
}

void MainFrame::BindWelcomeActions()
{
    // The start screen's four actions, in the order of its tiles.
    const std::function<void()> actions[] = {
        [this] { NewProject(false); },
        [this] { OnFileOpen(); },
        [this] { RecordScreen(); },
        [this] { ProcessCommand(CmdImportMedia); },
    };
    // Actions and tile commands are paired by index, so lists of different length must not
    // compile.
    static_assert(std::size(actions) == WelcomeDialog::kActionCommands.size());
    // Each handler keeps its own copy of the action, since the array is gone once this method
    // returns.
    for (size_t index = 0; index < std::size(actions); ++index)
        Bind(
            wxEVT_MENU, [action = actions[index]](wxCommandEvent&) { action(); },
            WelcomeDialog::kActionCommands[index]);
}

void MainFrame::RecordScreen()
{
    // The video recording pane captures the screen among its devices.
    OnAudioRecordPane();
}

PaneTimelineSetup MainFrame::SetupForPane(SwitchablePane pane) const
{
    const TimelineModel* model = GetDocument().GetModel();
    // Without an open project, stream 7 counts as not linked.
    return TimelineSetupForPane(pane, model && model->IsStream7Linked());
}

void MainFrame::SetUpTimelineForPane(SwitchablePane pane)
{
    TimelinePane& timeline = GetTimelineDock();
    const PaneTimelineSetup setup = SetupForPane(pane);
    // Unchanged leaves the tracks as they are. Otherwise all of them take one state first and the
    // listed ones are then switched on, so after a clearing with tracks 1 and 2 listed, just those
    // two are active.
    if (setup.tracks != PaneTimelineSetup::Tracks::Unchanged) {
        timeline.SetAllTracksActive(setup.tracks == PaneTimelineSetup::Tracks::AllActive);
        for (const int track : setup.activeTracks)
            timeline.SetTrackActive(track, true);
    }
    if (setup.toolMode)
        timeline.SetToolMode(*setup.toolMode);
    timeline.MarkTracksChanged();
}

void MainFrame::SetUpCanvasForPane(SwitchablePane pane)
{
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    // This only lifts the locks; for a pane whose setup does not release the canvas, they stay as
    // they were.
    if (SetupForPane(pane).releaseCanvas) {
        canvas.LockCommands(false);
        canvas.SetNavigationBlocked(false);
    }
    canvas.SetLibraryShown(pane == SwitchablePane::ClipBin);
}

SwitchablePane MainFrame::ActivatePane(SwitchablePane pane, bool showLinks)
{
    // Docked pieces still to come are set up for the pane when they are built.
    if (IsDockedPieceBuilt(DockedPiece::TimelineDock))
        SetUpTimelineForPane(pane);
    if (IsDockedPieceBuilt(DockedPiece::PreviewCanvas))
        SetUpCanvasForPane(pane);

    // Read before SetShownPane replaces it, so that the caller can learn which pane to go back to.
    const SwitchablePane previous = GetShownPane();
    for (const SwitchablePaneRow& row : SwitchablePaneRows()) {
        // A pane with no window yet has nothing to hide. GetPaneWindow below is used without such
        // a check, so it must give a window.
        if (wxWindow* window = FindPaneWindow(row.pane))
            window->Hide();
    }
    wxWindow* shown = GetPaneWindow(pane);
    // LayOutShownPane takes no pane argument, so the new pane is recorded before it runs.
    SetShownPane(pane);
    shown->Show();
    LayOutShownPane();
    shown->Refresh();
    // Focus comes after Show, because a hidden window cannot take it.
    shown->SetFocus();
    ShowBar(kLinksBar, showLinks);
    // Refreshes the command states now, child windows included, instead of waiting for the next
    // idle time.
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return previous;
}

bool MainFrame::ConfirmDiscardOrSave()
{
    // Yes and No both let the close go on; only Cancel holds it.
    return AskSaveChanges() != AnswerCancel;
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    // A second close that arrives while a recording is being stopped or the save question is up
    // ends here.
    if (m_closing)
        return;
    m_closing = true;
    // A running recording ends and goes into the project before the project is saved.
    if (FindPaneWindow(SwitchablePane::Record))
        GetRecordPane().StopFromHost();
    // The pane called AudioRecord is the one that holds the video recording window. It is touched
    // only if it was ever made.
    if (FindPaneWindow(SwitchablePane::AudioRecord))
        GetVideoRecordPane().StopFromHost();
    // A close that cannot be vetoed goes ahead without the question, even with unsaved changes.
    if (event.CanVeto() && IsProjectModified() && !ConfirmDiscardOrSave()) {
        // Cleared so that the next close is handled again; recordings ended above stay ended.
        m_closing = false;
        event.Veto();
        return;
    }
    // From here on the close is not taken back.
    StopAutoSave();
    // The hints go before the hint window, so that no idle timeout can open a new balloon after it
    // is destroyed.
    m_idleHints.reset();
    // A hint still showing points at a pane that goes with the window.
    DestroyHintWindow();
    // The preview stops before the model releases the media it may be playing.
    GetPreviewCanvas().Stop();
    if (TimelineModel* model = GetDocument().GetModel())
        model->ReleaseAllMedia(false);
    // The count is kept in a global while the program runs, so it must be copied into the settings
    // before they are written.
    GetSettings().general.paneHintCount = g_idleHintCount;
    GetSettings().SaveAllToProfile();
    SaveWindowPlacement();
    // Destroy puts off the deletion of a top-level window until pending events are handled, so
    // this handler can still return; m_closing stays true meanwhile.
    Destroy();
}
