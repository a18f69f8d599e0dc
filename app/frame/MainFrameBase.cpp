#include "app/frame/MainFrameBase.h"

#include <chrono>
#include <utility>

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "app/AppStringIds.h"
#include "app/frame/AcceleratorTableBuilder.h"
#include "app/frame/BarHost.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "app/media/DroppedFiles.h"
#include "app/frame/FrameResize.h"
#include "app/startup/ModalDialogs.h"
#include "app/companions/CompanionPrograms.h"
#include "ui/panes/TimelineDockPane.h"
#include "app/frame/MenuShortcuts.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "model/TimeValues.h"
#include "app/frame/PreviewPaneBinding.h"
#include "app/frame/ProjectTitle.h"
#include "app/media/SupportedMediaFile.h"
#include "app/startup/WelcomeDialog.h"
#include "app/frame/WindowPlacement.h"
#include "document/project/ProjectFormat.h"
#include "document/project/UndoSnapshot.h"
#include "document/project/WorkingCopies.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/RendererBase.h"
#include "playback/view/FullScreenPopup.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/toolkit/panels/DockingBar.h"
#include "ui/toolkit/panels/PaneFormView.h"

namespace {

constexpr int kStrNotOpenable = 1402;
constexpr int kStrPreviewBar = 104;
constexpr int kStrLinksBar = 106;
constexpr int kStrTimelineBar = 107;
constexpr int kStrPreviewPaneBar = 1694;
constexpr int kLinksBarIndex = 0;
constexpr int kPreviewBarIndex = 1;
constexpr int kTimelineBarIndex = 2;
constexpr int kPreviewPaneBarIndex = 3;
// Client heights below this are passing states of the window, not sizes the user chose.
constexpr int kMinTrackedHeight = 50;
// How long after the restored window shows the window manager may still place it.
constexpr std::chrono::milliseconds kPlacementSettling(1500);

// A text hand-off is a mode prefix followed by an absolute path.
wxString PathOfHandOffText(const wxString& text)
{
    const int start = text.Find('/');
    return start == wxNOT_FOUND ? wxString() : text.Mid(start);
}

} // namespace

const wxString MainFrameBase::kLinksBar = "links";
const wxString MainFrameBase::kPreviewBar = "preview";
const wxString MainFrameBase::kTimelineBar = "timeline";
const wxString MainFrameBase::kPreviewPaneBar = "previewPane";
const wxString MainFrameBase::kToolbar = "toolbar";
const wxString MainFrameBase::kBarSection = "MainWindow";
const wxString MainFrameBase::kLibrarySection = "MediaLibrary";
const wxString MainFrameBase::kLinksSection = "CommandLinks";

MainFrameBase::MainFrameBase(ProfileStore& profile, AutoSaveTimer::Clock clock)
    : ThemeAttributes(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1024, 700)), m_profile(profile),
      m_autoSave([this] { AutoSaveNow(); }, std::move(clock))
{
    WatchModalDialogs();
    m_settings.LoadAllFromProfile();
    m_windowSettings.Load(m_profile, kBarSection);
    // The panes' idle hints follow the user's choice of hints.
    g_hintsEnabled = m_settings.general.showHints;
    g_idleHintCount = m_settings.general.paneHintCount;
    m_normalRect = GetRect();
    BuildDockingBars();
    RefreshTitle();
    Bind(wxEVT_SIZE, &MainFrameBase::OnSize, this);
    Bind(wxEVT_MOVE, &MainFrameBase::OnMove, this);
    Bind(wxEVT_ACTIVATE, &MainFrameBase::OnActivate, this);
    Bind(wxEVT_IDLE, &MainFrameBase::OnIdle, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrameBase::OnCharHook, this);
}

MainFrameBase::~MainFrameBase()
{
    if (m_canvasWindow) {
        if (m_fullScreenPopup)
            m_fullScreenPopup->SetCanvas(nullptr);
        m_canvasWindow->SetFullScreenPopupSource(nullptr);
        m_canvasWindow->ProjectPreview().SetSecondVideoTarget(nullptr);
        m_canvas->SetModeListener(nullptr);
    }
    m_paneBinding.reset();
    m_canvas.reset();
    m_handOff.reset();
    m_dockManager.UnInit();
}

HandOffServer::StartResult MainFrameBase::StartHandOff(const wxString& socketPath, wxString* error)
{
    m_handOff = std::make_unique<HandOffReceiver>(*this);
    return m_handOff->Start(socketPath, error);
}

namespace {

constexpr int kTimelineBarId = 3;

struct BarRow {
    const wxString* name;
    int id;
    int titleId;
    int side;     // 0: floating
    bool shown;   // at the first start
    int width = 0; // docked at a side, at the first start; 0: the bars' default
};

const BarRow kBars[] = {
    {&MainFrameBase::kLinksBar, 1, kStrLinksBar, wxAUI_DOCK_LEFT, true},
    // Wide enough for the canvas's controls and readout side by side.
    {&MainFrameBase::kPreviewBar, 2, kStrPreviewBar, wxAUI_DOCK_RIGHT, true, PreviewCanvasBinding::kMinBarWidth},
    {&MainFrameBase::kTimelineBar, kTimelineBarId, kStrTimelineBar, wxAUI_DOCK_BOTTOM, true},
    {&MainFrameBase::kPreviewPaneBar, 4, kStrPreviewPaneBar, 0, false},
};

wxString ShownEntry(const wxString& bar)
{
    return bar + "Shown";
}

} // namespace

void MainFrameBase::BuildDockingBars()
{
    m_dockManager.SetManagedWindow(this);
    BuildSwitchablePanes();
    m_library->LoadSettings(m_profile, kLibrarySection);
    m_previewLayout.Load(m_profile, kBarSection);
    // The bars take their places now; their contents, and the floating preview pane
    // with its bar, come after the first paint.
    AddDockingBar(kLinksBarIndex, m_linksHost = new BarHost(this));
    AddDockingBar(kPreviewBarIndex, m_canvasHost = new BarHost(this));
    AddDockingBar(kTimelineBarIndex, m_dockHost = new BarHost(this));
    m_windowSettings.dockedTimelineHeight = DockBarSizes::StoredHorizontalHeight(m_profile, kBarSection, kTimelineBarId);
    m_linksHidden = m_profile.GetInt(kBarSection, "linksHidden", 0) != 0;
}

void MainFrameBase::AddDockingBar(size_t index, wxWindow* window)
{
    const BarRow& bar = kBars[index];
    DockBarSizes& sizes = m_barSizes[*bar.name];
    if (bar.width > 0)
        sizes.vertical.x = bar.width;
    sizes.LoadState(m_profile, kBarSection, bar.id);
    wxAuiPaneInfo info =
        MakeDockingBarInfo(*bar.name, LoadResourceString(bar.titleId), bar.side ? bar.side : wxAUI_DOCK_RIGHT, sizes);
    if (!bar.side)
        info.Float();
    info.Show(m_profile.GetInt(kBarSection, ShownEntry(*bar.name), bar.shown) != 0);
    m_dockManager.AddPane(window, info);
}

void MainFrameBase::AddPreviewPaneBar()
{
    AddDockingBar(kPreviewPaneBarIndex, m_previewPane);
}

void MainFrameBase::AddToolbar(wxAuiToolBar* bar)
{
    m_toolbar = bar;
    m_dockManager.AddPane(bar, wxAuiPaneInfo()
                                   .Name(kToolbar)
                                   .ToolbarPane()
                                   .Top()
                                   .Show(m_profile.GetInt(kBarSection, ShownEntry(kToolbar), 1) != 0));
    // The bars' first layout waits for the toolbar (the last of them, added by the
    // derived frame at the end of its building): each layout costs time before the
    // window can show.
    m_dockManager.Update();
}

void MainFrameBase::SaveDockingBars()
{
    // A piece never built leaves what the profile holds of it as it was.
    if (m_previewPane)
        m_previewPane->SaveLayout();
    if (m_canvasWindow)
        m_canvasWindow->SaveLayout(m_previewLayout.canvas);
    m_previewLayout.Save(m_profile, kBarSection);
    for (const BarRow& bar : kBars) {
        if (!m_dockManager.GetPane(*bar.name).IsOk())
            continue;
        DockBarSizes& sizes = m_barSizes[*bar.name];
        CaptureDockingBarSize(m_dockManager.GetPane(*bar.name), sizes);
        sizes.SaveState(m_profile, kBarSection, bar.id);
        if (bar.id == kTimelineBarId)
            m_windowSettings.dockedTimelineHeight = sizes.horizontal.y;
        // The links bar comes and goes with the panes; the user's choice is kept apart.
        if (*bar.name != kLinksBar)
            m_profile.WriteInt(kBarSection, ShownEntry(*bar.name), IsBarShown(*bar.name));
    }
    m_profile.WriteInt(kBarSection, "linksHidden", m_linksHidden);
    if (m_links)
        m_links->SaveGroupStates(m_profile, kLinksSection);
    m_library->SaveSettings(m_profile, kLibrarySection);
    if (m_toolbar)
        m_profile.WriteInt(kBarSection, ShownEntry(kToolbar), IsBarShown(kToolbar));
}

void MainFrameBase::ShowBar(const wxString& name, bool shown)
{
    wxAuiPaneInfo& bar = m_dockManager.GetPane(name);
    if (bar.IsOk() && bar.IsShown() != shown) {
        bar.Show(shown);
        m_dockManager.Update();
    }
}

bool MainFrameBase::IsBarShown(const wxString& name) const
{
    const wxAuiPaneInfo& bar = const_cast<DockManager&>(m_dockManager).GetPane(name);
    return bar.IsOk() && bar.IsShown();
}

bool MainFrameBase::IsBarShownDocked(const wxString& name) const
{
    const wxAuiPaneInfo& bar = const_cast<DockManager&>(m_dockManager).GetPane(name);
    return bar.IsOk() && bar.IsShown() && bar.IsDocked();
}

void MainFrameBase::RunBarCommand(const wxString& name)
{
    wxAuiPaneInfo& bar = m_dockManager.GetPane(name);
    if (IsBarShownDocked(name))
        ShowBar(name, false);
    else
        m_dockManager.DockBar(bar);
}

bool MainFrameBase::IsPaneVisible(SwitchablePane pane) const
{
    const wxWindow* window = FindPaneWindow(pane);
    return window && window->IsShown();
}

wxPoint MainFrameBase::GetDefaultFloatPosition() const
{
    const wxRect library = m_library->GetScreenRect();
    return {library.GetRight() - 150, library.GetTop() + 100};
}

void MainFrameBase::InitHotkeys()
{
    m_hotkeys.BuildDefaults(m_settings);
    RebuildAccelerators();
}

void MainFrameBase::RebuildAccelerators()
{
    m_acceleratorsForMenus.Cancel();
    std::vector<AcceleratorEntry> entries;
    for (int index = 0; index < m_hotkeys.GetCount(); ++index)
        entries.push_back({0, 0, m_hotkeys.GetAt(index).GetCommandId()});
    // Hotkeys not valid fall back to their defaults first, so the menus show those.
    m_hotkeys.ApplyToAccelerators(entries);
    // The menus carry the shortcuts they show; the table the hotkeys and the rest (all
    // the usual shortcuts while the menus' items are still to come).
    std::vector<wxAcceleratorEntry> unshown;
    if (wxMenuBar* bar = GetMenuBar())
        unshown = MenuShortcuts::ShowInMenus(*bar, m_hotkeys);
    if (const auto shortcuts = BuildFrameShortcuts(m_hotkeys, entries, unshown)) {
        SetAcceleratorTable(shortcuts->table);
        m_shortcuts = *shortcuts;
    }
    // A bar floating in a window of its own has no menus to carry their shortcuts.
    if (const auto all = BuildFrameShortcuts(m_hotkeys, entries, MenuShortcuts::FreeUsual(m_hotkeys))) {
        m_floatingShortcuts = *all;
        m_dockManager.SetFloatingShortcuts(all->table);
    }
    m_acceleratorsBuilt = true;
}

void MainFrameBase::RestoreWindowPlacement()
{
    // The program's first window is made ready for the screen before the window
    // manager has told the size of its frame, and is laid out once at a stand-in
    // width of a pixel or two when it is shown: the menu bar's titles cannot fit in
    // that. The bar joins the window once it is on screen, before its first paint.
    if (wxMenuBar* bar = GetMenuBar(); bar && !IsShown()) {
        bar->Hide();
        Bind(wxEVT_SHOW, &MainFrameBase::OnFirstShown, this);
    }
    const WindowPlacement placement = WindowPlacement::Load(m_profile);
    m_keptUntil.reset();
    m_keptPosition.reset();
    if (placement.ApplyTo(*this) && placement.showState != WindowPlacement::Maximised)
        m_keptPosition = placement.normalRect.GetPosition();
    m_normalRect = GetRect();
    // The docks were first laid out in the window's stand-in size: at its own size they
    // take the sizes the user left them at.
    m_dockManager.FitDocksToBars();
    // The bars floated at the last run were made before the window showed: they come
    // to the front once it is up.
    CallAfter(&MainFrameBase::RaiseFloatingBars);
}

void MainFrameBase::OnFirstShown(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    Unbind(wxEVT_SHOW, &MainFrameBase::OnFirstShown, this);
    if (wxMenuBar* bar = GetMenuBar())
        bar->Show();
}

void MainFrameBase::RaiseFloatingBars()
{
    wxAuiPaneInfoArray& bars = m_dockManager.GetAllPanes();
    for (size_t index = 0; index < bars.GetCount(); ++index)
        if (bars[index].IsFloating() && bars[index].IsShown() && bars[index].frame)
            bars[index].frame->Raise();
}

void MainFrameBase::SaveWindowPlacement()
{
    WindowPlacement::Of(*this, m_normalRect).Save(m_profile);
    SaveDockingBars();
    m_windowSettings.Save(m_profile, kBarSection);
    m_profile.Flush();
}

bool MainFrameBase::AcceptHandOff(const CopyDataPacket& packet)
{
    // While a modal dialog is open the sender learns that nothing was taken.
    if (IsModalDialogOpen())
        return false;
    OpenRequest request;
    switch (packet.GetKind()) {
    case HandOffKind::Activate:
        break;
    case HandOffKind::TextCommand: {
        const auto text = packet.GetText();
        if (!text || PathOfHandOffText(*text).empty())
            return false;
        CallAfter([this, text = *text] { OnHandOffText(text); });
        break;
    }
    case HandOffKind::OpenFile: {
        const auto record = packet.GetRecord();
        if (!record)
            return false;
        if (record->path.empty())
            return true;
        if (record->switchS)
            GetTimelineDockPane().SwitchView(false);
        // The media library converts these with its own command.
        if (IsConvertibleFile(record->path))
            return true;
        request = {record->path, record->followUpProduce, record->followUpHelper};
        break;
    }
    default:
        return false;
    }
    // The sender cannot raise another program's window; the receiver shows itself.
    Show();
    Iconize(false);
    Raise();
    if (!request.path.empty())
        RequestOpenFile(std::move(request));
    return true;
}

void MainFrameBase::RequestOpenFile(OpenRequest request)
{
    if (m_openRequests.Push(std::move(request)))
        CallAfter(&MainFrameBase::OpenNext);
}

bool MainFrameBase::OpenFirstDroppedFile(const std::vector<wxString>& paths)
{
    if (paths.empty())
        return false;
    RequestOpenFile({paths.front()});
    return true;
}

void MainFrameBase::WhenFilesOpened(std::function<void()> work)
{
    if (m_openRequests.IsIdle())
        CallAfter(std::move(work));
    else
        m_afterOpening.push_back(std::move(work));
}

void MainFrameBase::OpenNext()
{
    while (const auto request = m_openRequests.TakeNext()) {
        if (Open(*request))
            return; // the next request waits for this one's follow-up
        m_openRequests.Finish();
    }
    if (m_openRequests.IsIdle())
        for (std::function<void()>& work : std::exchange(m_afterOpening, {}))
            CallAfter(std::move(work));
}

bool MainFrameBase::Open(const OpenRequest& request)
{
    if (!FileExists(request.path)) {
        GetUserPrompt().Ask(FormatResourceString(kStringFileNotThere, request.path), PromptOk | PromptIconWarning);
        return false;
    }
    wxString name, extension;
    SplitFileTitle(request.path, &name, &extension);
    if (extension.CmpNoCase(PackageExtension) == 0) {
        OpenHandedPackage(request.path);
        return false;
    }
    if (IsSupportedMediaFile(request.path)) {
        AddHandedMedia(request.path);
        return false;
    }
    if (extension.CmpNoCase(ProjectFormat::ProjectExtension) != 0) {
        GetUserPrompt().Ask(FormatResourceString(kStrNotOpenable, request.path), PromptOk | PromptIconWarning);
        return false;
    }
    // The follow-up runs once the opened project has settled, and on that project: the
    // next request is opened after it. A refused open drops it.
    if (!OpenHandedProject(request.path) || !(request.produceAfterOpen || request.helperAfterOpen))
        return false;
    CallAfter([this, produce = request.produceAfterOpen, helper = request.helperAfterOpen] {
        RunOpenFollowUp(produce, helper);
        m_openRequests.Finish();
        OpenNext();
    });
    return true;
}

void MainFrameBase::ApplyAutoSaveSetting()
{
    if (m_settings.general.autoSaveEnabled && !m_projectPath.empty())
        m_autoSave.Start(AutoSaveTimer::IntervalFromMinutes(m_settings.general.autoSaveMinutes));
    else
        m_autoSave.Stop();
}

void MainFrameBase::ArmAutoSaveIfNeeded()
{
    if (!m_autoSave.IsArmed())
        ApplyAutoSaveSetting();
}

void MainFrameBase::PushUndoPoint(const wxString& name, bool withRendererRecords)
{
    if (!m_document.GetModel())
        return;
    UndoSnapshot record;
    FillViewState(&record);
    m_document.PushUndoSnapshot(&record, name, true, withRendererRecords);
    ArmAutoSaveIfNeeded();
}

void MainFrameBase::AutoSaveNow()
{
    if (!m_document.GetModel())
        return;
    const wxString workingCopy = CreateWorkingCopyName(m_projectPath);
    // Written as Save writes the project, full media paths included: a recovered copy
    // takes the project file's place.
    if (!workingCopy.empty())
        m_document.SaveToFile(workingCopy, true, nullptr, true, false);
}

void MainFrameBase::RefreshWorkingCopyAfterSaveAs()
{
    // The working copy of the old name goes.
    DiscardWorkingCopy(m_projectPath);
    if (!m_settings.general.autoSaveEnabled) {
        m_autoSave.Stop();
        return;
    }
    AutoSaveNow();
    ApplyAutoSaveSetting();
    m_document.SaveToFile(m_projectPath, true, nullptr, true, false);
}

bool MainFrameBase::IsProjectModified() const
{
    // The renderer keeps no changes of its own apart from the document's.
    return m_document.GetModel() && m_document.IsModified();
}

void MainFrameBase::RememberProjectFolder(const wxString& path)
{
    const size_t separator = path.find_last_of('/');
    m_settings.general.lastProjectFolder = separator == wxString::npos ? wxString() : path.Left(separator + 1);
}

void MainFrameBase::StopAutoSave()
{
    m_handOff.reset();
    m_autoSave.Stop();
    DiscardWorkingCopy(m_projectPath);
}

void MainFrameBase::BindPanesToDocument()
{
    ApplyCaptionPreview();
    // The renderer's timeline is built from the model's items before anything shows it;
    // times are shown and typed in the project's frames from now on.
    if (TimelineModel* model = m_document.GetModel()) {
        g_currentFrameRate = model->GetFrameRate();
        model->UpdateRendererAndPreview(0);
    }
    // Panes that hold objects of the model before (an overlay editor's object) let go
    // of them before the timeline reloads and moves the time selection, which they
    // follow.
    RebindBuiltPanes();
    // Pieces not built yet take the document when they are.
    if (m_canvas)
        m_canvas->SetProject(&m_document);
    if (m_dock)
        m_dock->SetDocument(&m_document);
    m_library->ShowFiles(m_document.GetFileList());
    ConnectSecondVideoWhenReady();
}

void MainFrameBase::ApplyCaptionPreview()
{
    TimelineModel* model = m_document.GetModel();
    if (auto* renderer = dynamic_cast<RendererBase*>(model ? model->GetRenderer() : nullptr))
        renderer->captionsInPreview = m_windowSettings.captionPreview;
}

MainFrameBase::TimelineView MainFrameBase::SaveTimelineView() const
{
    const TimelinePane& timeline = GetTimelineDock();
    return {timeline.SaveLayout(), timeline.GetControl().GetScale(), timeline.GetControl().GetScrollPosition()};
}

void MainFrameBase::RebindPanesKeepingLayout(const TimelineView& view)
{
    if (!m_document.GetModel())
        return;
    BindPanesToDocument();
    TimelinePane& timeline = GetTimelineDock();
    TimelineControl& control = timeline.GetControl();
    timeline.LoadLayout(view.layout);
    timeline.SetToolMode(true);
    // The zoom itself, whatever width the tracks have now.
    timeline.SetVisibleSpan(view.unitsPerPixel * control.GetTimeScale().GetWidth());
    control.SetScrollPosition(view.scroll.x, view.scroll.y);
}

void MainFrameBase::FillViewState(UndoSnapshot* record) const
{
    // 0 stands for no pane in a restored step, so the pane list counts from 1.
    record->activePane = static_cast<int>(m_shownPane) + 1;
    record->visibleSpan = GetTimelineDock().GetVisibleSpan();
    record->scrollPosition = GetTimelineDock().GetScrollPosition();
    GetTimelineDock().SaveLayout(&record->paneLayout);
    g_timeSelection.GetSelection(&record->selectionStart, &record->selectionEnd);
}

void MainFrameBase::RefreshTitle()
{
    const wxString title = ProjectWindowTitle(m_projectPath, m_document.IsModified());
    if (title != m_shownTitle) {
        m_shownTitle = title;
        SetTitle(title);
    }
}

void MainFrameBase::OnIdle(wxIdleEvent& event)
{
    RefreshTitle();
    if (m_keptPosition && IsShownOnScreen()) {
        const auto now = std::chrono::steady_clock::now();
        if (!m_keptUntil) {
            m_keptUntil = now + kPlacementSettling;
            KeepPlacedPosition();
        } else if (now > *m_keptUntil) {
            m_keptPosition.reset();
        }
    }
    if (m_paintedOnce)
        BuildPieceInIdleTurn(event);
    event.Skip();
}

void MainFrameBase::Update()
{
    if (!m_dockManager.IsPaintDeferred())
        wxFrame::Update();
}

wxStatusBar* MainFrameBase::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new ThemeAttributes<wxStatusBar>(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void MainFrameBase::OnMove(wxMoveEvent& event)
{
    if (m_keptUntil && m_keptPosition)
        CallAfter(&MainFrameBase::KeepPlacedPosition);
    if (!IsMaximized() && !IsIconized())
        m_normalRect = GetRect();
    event.Skip();
}

void MainFrameBase::KeepPlacedPosition()
{
    // Some window managers place a new window by rules of their own, on showing it or a
    // moment later: the window goes back where the user left it, once.
    if (!m_keptPosition || IsMaximized() || GetPosition() == *m_keptPosition)
        return;
    Move(*std::exchange(m_keptPosition, std::nullopt));
}

void MainFrameBase::OnSize(wxSizeEvent& event)
{
    if (!IsMaximized() && !IsIconized())
        m_normalRect = GetRect();
    const wxSize size = GetClientSize();
    // The window system passes the frame through a few sizes of a pixel or two while it
    // builds the window; taken as resizes, they would hand the canvas the whole width
    // when the real size comes back and squeeze the media library out.
    if (size.x < PreviewCanvasBinding::kMinBarWidth || size.y < kMinTrackedHeight) {
        event.Skip();
        return;
    }
    const int dx = size.x - m_previousClientSize.x;
    const int dy = size.y - m_previousClientSize.y;
    // The first size only sets the reference.
    if (size.x && size.y && m_previousClientSize.x && m_previousClientSize.y && m_canvasWindow && m_dock) {
        // Coming back from maximised, the canvas and the library share the width
        // change as they share the width; any other resize goes to the canvas.
        const bool restoring = m_wasMaximised && !IsMaximized();
        const int canvasChange =
            restoring ? CanvasShareOfWidthChange(m_canvasWindow->GetSize().x, m_library->GetSize().x, dx) : dx;
        m_canvas->ApplyBarLimits(canvasChange);
        GetTimelineDock().AdaptBarToHeightChange(dy);
    }
    m_previousClientSize = size;
    m_wasMaximised = IsMaximized();
    event.Skip();
}

void MainFrameBase::OnActivate(wxActivateEvent& event)
{
    if (!event.GetActive())
        m_rememberedFocus = FindFocus();
    else
        CallAfter(&MainFrameBase::FocusShownPaneUnlessFocused);
    event.Skip();
}

void MainFrameBase::FocusShownPaneUnlessFocused()
{
    // With no focused window the window's keys reach nothing (its own shortcuts are
    // answered by the focused window's key handling): so it is after a dialog that
    // came up at the start, before anything in the window had the focus.
    if (IsActive() && !FindFocus())
        GetPaneWindow(m_shownPane)->SetFocus();
}

bool MainFrameBase::ProcessCommand(int command)
{
    EnsureDockedPiece(DockedPiece::MenuItems);
    return wxFrame::ProcessCommand(command);
}

bool MainFrameBase::TryBefore(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Only commands of the frame itself (menus, accelerators, the toolbar, their
    // update handlers): a child's own commands have passed their window already.
    // The object may be a menu: dynamic_cast, since the wx cast macro downcasts first.
    const auto* origin = dynamic_cast<const wxWindow*>(event.GetEventObject());
    if ((type == wxEVT_MENU || type == wxEVT_UPDATE_UI) && (!origin || origin == this || origin == m_toolbar)) {
        // The command states wait for the docked pieces: their idle updates skip the
        // turns until the last piece is in. A command, or a menu opened before then
        // (never before the first paint), has the pieces built at once.
        if (!AreFirstScreenPiecesBuilt()) {
            if (type == wxEVT_UPDATE_UI && (!m_paintedOnce || origin))
                return true;
            for (const DockedPiece piece : kDockedPieces)
                EnsureDockedPiece(piece);
        }
        wxWindow* shown = GetPaneWindow(m_shownPane);
        if (shown->GetEventHandler()->ProcessEventLocally(event))
            return true;
        // A command builds the editor panes that answer it; asking whether it is
        // enabled does not.
        const auto editor = [&](SwitchablePane pane) {
            return type == wxEVT_MENU ? GetPaneWindow(pane) : FindPaneWindow(pane);
        };
        wxWindow* docked[] = {m_dock,
                              &GetTimelineDock(),
                              m_canvasWindow,
                              m_library,
                              editor(SwitchablePane::OverlayEditor),
                              editor(SwitchablePane::RegionItem),
                              m_previewPane};
        for (wxWindow* target : docked) {
            if (target && target != shown && target->GetEventHandler()->ProcessEventLocally(event))
                return true;
        }
    }
    return wxFrame::TryBefore(event);
}
