// The main window's usage hints: which idle hint the window calls for now, and the
// Options menu's command that lets every hint show again.
#include <wx/menu.h>

#include "app/frame/FrameIdleHints.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/TimelineHints.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/panels/PaneFormView.h"
#include "ui/toolkit/panels/PanelElement.h"

namespace {

constexpr int kStrHintsAgainMenu = 713605;
constexpr int kStrHintsAgain = 1468;
constexpr int kHintsAgainMs = 500;

wxPoint MiddleOf(const wxRect& rect)
{
    return rect.GetPosition() + rect.GetSize() / 2;
}

} // namespace

void MainFrame::UseInactivityTimers(InactivityTimerManager* timers)
{
    m_idleHints.reset();
    m_idleHints = std::make_unique<FrameIdleHints>(
        *this, GetSettings().general, [this] { return ChooseIdleHint(); },
        [this] { GetSettings().SaveAllToProfile(); }, timers);
}

std::optional<FrameIdleHints::Choice> MainFrame::ChooseIdleHint()
{
    // Only over the media library at rest, with hints on, and until the user has
    // found the time ruler.
    if (GetShownPane() != SwitchablePane::ClipBin || !GetSettings().general.showHints || !g_showTimelineHints ||
        !AreFirstScreenPiecesBuilt() || !IsShownOnScreen())
        return std::nullopt;
    if (GetPreviewCanvasWindow().Transport().GetMode() != PreviewCanvasTransport::ModeEmpty) {
        const TimeRulerWnd& ruler = GetTimelineDock().GetRuler();
        return FrameIdleHints::Choice{FrameIdleHints::MoveOnRuler, MiddleOf(ruler.GetScreenRect())};
    }
    // Nothing to preview yet: an empty media library asks for media, a filled one for
    // a file on the timeline.
    if (GetDocument().GetFileList().empty()) {
        const PanelElement* import = GetCommandLinks().FindLink(dockids::LinkImportMedia);
        const wxRect links = import ? import->GetScreenRect() : GetCommandLinks().GetScreenRect();
        return FrameIdleHints::Choice{FrameIdleHints::BringMediaIn, MiddleOf(links)};
    }
    if (!GetDocument().GetModel())
        return std::nullopt;
    return FrameIdleHints::Choice{FrameIdleHints::PlaceLibraryFile, GetLibrary().GetFirstItemAnchor().GetPosition()};
}

void MainFrame::AppendHintItems(wxMenu& options)
{
    options.AppendSeparator();
    options.Append(CmdResetHints, LoadResourceString(kStrHintsAgainMenu));
}

void MainFrame::BindHintCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnResetHints(); }, CmdResetHints);
}

void MainFrame::OnResetHints()
{
    GeneralSettings& general = GetSettings().general;
    for (int* count : {&general.libraryHintCount, &general.firstFileHintCount, &general.timelineHintCount,
                       &general.paneHintCount, &general.longCaptionHintCount, &general.pasteHintCount,
                       &general.regionHintCount})
        *count = 0;
    g_idleHintCount = 0;
    if (m_idleHints)
        m_idleHints->Reset();
    GetSettings().SaveAllToProfile();
    // A short word over the middle of the window's title.
    HintWindow& hint = GetHintWindow();
    const wxRect frame = GetScreenRect();
    hint.SetOffset(0, 0);
    hint.SetPosition(frame.x + frame.width / 2, frame.y + (frame.height - GetClientSize().y) / 4);
    hint.Show(this, kStrHintsAgain, kHintsAgainMs);
}
