// What the main window's bars hold: the menu bar's items, the toolbar's buttons, the
// media library's list and the contents of the docking bars (the timeline, the preview canvas, the command
// links and the floating preview pane). The bars themselves, with the menus' titles,
// are laid out with the frame; what they hold is built in the idle turns after the
// first paint, one piece a turn, or the first time something asks for it. The menus'
// items, which the first screen does not show, wait for that first time.
#include <algorithm>

#include <wx/aui/auibar.h>

#include "app/companions/CompanionPrograms.h"
#include "app/frame/BarHost.h"
#include "app/frame/MainFrameBase.h"
#include "app/frame/MenuShortcuts.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/frame/PreviewPaneBinding.h"
#include "ui/panes/ClipBinPane.h"
#include "platform/files/PathHelpers.h"
#include "playback/view/FullScreenPopup.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/toolkit/panels/VisibleScrollbars.h"

bool MainFrameBase::IsDockedPieceBuilt(DockedPiece piece) const
{
    switch (piece) {
    case DockedPiece::MenuItems: return m_menuItemsBuilt;
    case DockedPiece::ToolbarTools: return m_toolbarToolsBuilt;
    case DockedPiece::LibraryList: return m_library->IsListBuilt();
    case DockedPiece::TimelineDock: return m_dock != nullptr;
    case DockedPiece::PreviewCanvas: return m_canvasWindow != nullptr;
    case DockedPiece::CommandLinks: return m_links != nullptr;
    case DockedPiece::PreviewPane: return m_previewPane != nullptr;
    }
    return false;
}

bool MainFrameBase::AreFirstScreenPiecesBuilt() const
{
    return std::ranges::all_of(kFirstScreenPieces, [this](DockedPiece piece) { return IsDockedPieceBuilt(piece); });
}

void MainFrameBase::EnsureDockedPiece(DockedPiece piece) const
{
    // The canvas follows the timeline's selection, so the timeline comes first; hooking
    // the timeline up may itself ask for the canvas, which is then in already.
    if (piece == DockedPiece::PreviewCanvas)
        EnsureDockedPiece(DockedPiece::TimelineDock);
    if (!IsDockedPieceBuilt(piece)) {
        auto* self = const_cast<MainFrameBase*>(this);
        const DockManager::PaintDeferral deferral(self->m_dockManager);
        self->BuildDockedPiece(piece);
    }
}

void MainFrameBase::BuildDockedPiece(DockedPiece piece)
{
    switch (piece) {
    case DockedPiece::MenuItems:
        BuildMenuItems();
        m_menuItemsBuilt = true;
        // The items show the shortcuts at once, which then leave the window's own
        // table. The toolkit answers keys through the items only after its next idle
        // turn: until then the table keeps them, so that the key whose press brought
        // the items in, or one right after it, still finds its command.
        if (m_acceleratorsBuilt) {
            MenuShortcuts::ShowInMenus(*GetMenuBar(), m_hotkeys);
            m_acceleratorsForMenus.Call([this] { RebuildAccelerators(); });
        }
        return;
    case DockedPiece::ToolbarTools:
        BuildToolbarTools();
        m_toolbarToolsBuilt = true;
        // The bar keeps its height; its width follows its buttons.
        m_dockManager.GetPane(m_toolbar).BestSize(m_toolbar->GetSize());
        m_dockManager.Update();
        return;
    case DockedPiece::LibraryList:
        m_library->GetList();
        KeepScrollbarsInSight(*m_library);
        return;
    case DockedPiece::TimelineDock:
        m_dock = NewTimelineDockPane(m_dockHost);
        m_dockHost->Hold(m_dock);
        m_dock->SetDocument(&m_document);
        break;
    case DockedPiece::PreviewCanvas:
        m_canvasWindow = new PreviewCanvas(m_canvasHost);
        m_canvas = std::make_unique<PreviewCanvasBinding>(
            *m_canvasWindow, m_settings, m_dockManager, kPreviewBar,
            [this](const std::vector<wxString>& paths) { return OpenFirstDroppedFile(paths); });
        m_canvas->SetModeListener([this](bool projectShown) {
            if (m_paneBinding)
                m_paneBinding->OnPreviewModeChanged(projectShown);
        });
        m_canvasHost->Hold(m_canvasWindow);
        m_canvasWindow->RestoreLayout(m_previewLayout.canvas, m_canvas->MaxBarWidth());
        // The popup, a window of its own, is made on the first full screen.
        m_canvasWindow->SetFullScreenPopupSource([this] { return &GetFullScreenPopup(); });
        // Set up for the shown pane before it takes the project, which it then shows.
        ConnectDockedPiece(piece);
        m_canvas->SetProject(&m_document);
        ConnectSecondVideoWhenReady();
        return;
    case DockedPiece::CommandLinks:
        m_links = new CommandLinksPane(m_linksHost,
                                       CompanionPrograms(m_profile, GetInstalledProgramFolder()).IsCompanionAvailable());
        m_links->LoadGroupStates(m_profile, kLinksSection);
        m_linksHost->Hold(m_links);
        break;
    case DockedPiece::PreviewPane:
        // Its floating bar, a window of its own, comes the first time it shows.
        m_previewPane = new PreviewPane(this, m_dockManager, kPreviewPaneBar);
        m_paneBinding = std::make_unique<PreviewPaneBinding>(*this, *m_previewPane, m_previewLayout);
        m_previewPane->InitialUpdate();
        break;
    }
    ConnectDockedPiece(piece);
}

TimelineDockPane* MainFrameBase::NewTimelineDockPane(wxWindow* parent) const
{
    return new TimelineDockPane(parent);
}

bool MainFrameBase::BuildWaitingPiece()
{
    for (const DockedPiece piece : kFirstScreenPieces) {
        if (!IsDockedPieceBuilt(piece)) {
            EnsureDockedPiece(piece);
            return true;
        }
    }
    if (!m_links->AreLinksBuilt()) {
        m_links->BuildLinks();
        return true;
    }
    return false;
}

void MainFrameBase::BuildPieceInIdleTurn(wxIdleEvent& event)
{
    // One piece a turn, so that input is answered between them; the window holds its
    // paints meanwhile and paints once when the last is in, not after each piece (each
    // moves the bars and the toolbar, which would repaint them whole every turn).
    if (!m_piecesHeldBack && !AreFirstScreenPiecesBuilt()) {
        Freeze();
        m_piecesHeldBack = true;
    }
    if (BuildWaitingPiece()) {
        event.RequestMore();
    } else if (m_piecesHeldBack) {
        m_piecesHeldBack = false;
        Thaw();
    }
}

void MainFrameBase::ConnectSecondVideoWhenReady()
{
    // The canvas shows the second video on its surface, which is chosen at once: the
    // preview pane comes with the canvas when it is not in yet.
    if (m_canvasWindow)
        SelectVideoSurface(m_previewLayout.secondVideoInLibrary != 0);
}

TimelineDockPane& MainFrameBase::GetTimelineDockPane() const
{
    EnsureDockedPiece(DockedPiece::TimelineDock);
    return *m_dock;
}

TimelinePane& MainFrameBase::GetTimelineDock() const
{
    return GetTimelineDockPane().GetTimelinePane();
}

PreviewCanvas& MainFrameBase::GetPreviewCanvasWindow() const
{
    EnsureDockedPiece(DockedPiece::PreviewCanvas);
    return *m_canvasWindow;
}

PreviewCanvasBinding& MainFrameBase::GetPreviewCanvas() const
{
    EnsureDockedPiece(DockedPiece::PreviewCanvas);
    return *m_canvas;
}

FullScreenPopup& MainFrameBase::GetFullScreenPopup() const
{
    EnsureDockedPiece(DockedPiece::PreviewCanvas);
    if (!m_fullScreenPopup) {
        auto* self = const_cast<MainFrameBase*>(this);
        self->m_fullScreenPopup = new FullScreenPopup(self);
        m_fullScreenPopup->SetCanvas(m_canvasWindow);
    }
    return *m_fullScreenPopup;
}

CommandLinksPane& MainFrameBase::GetCommandLinks() const
{
    EnsureDockedPiece(DockedPiece::CommandLinks);
    return *m_links;
}

PreviewPane& MainFrameBase::GetPreviewPane() const
{
    EnsureDockedPiece(DockedPiece::PreviewPane);
    return *m_previewPane;
}
