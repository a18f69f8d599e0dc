// The timeline's arrow keys and Shift with Home and End (Home, End and Alt with the
// arrows are the preview's own steps): Left and Right move the play position a frame
// back or on, Shift with them a second, Shift+Home and Shift+End select from where
// the selection began to the start or the end of the project, and Shift+Alt with
// the arrows go to the previous or next junction of the clips (the Edit menu's
// junction commands).
#include <algorithm>

#include "app/frame/MainFrame.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/preview/PreviewCanvasTransport.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/timeline/core/TimelineKeyCommands.h"

namespace {

// While a recording or the gallery holds the preview, the keys leave the position alone.
bool IsNavigationHeld(const PreviewCanvasTransport& transport)
{
    return transport.AreCommandsLocked() || transport.IsNavigationBlocked();
}

} // namespace

void MainFrame::BindTimelineKeys()
{
    using namespace TimelineKeyCommandId;
    const auto bind = [this](int command, auto action) {
        Bind(wxEVT_MENU, [action](wxCommandEvent&) { action(); }, command);
    };
    bind(kLeft, [this] { StepPlayPosition(PreviewCanvasTransport::kStepBack); });
    bind(kRight, [this] { StepPlayPosition(PreviewCanvasTransport::kStepForward); });
    bind(kShiftLeft, [this] { MovePlayPositionBy(-UnitsPerSecond); });
    bind(kShiftRight, [this] { MovePlayPositionBy(UnitsPerSecond); });
    bind(kShiftHome, [this] { ExtendSelectionToProjectEdge(false); });
    bind(kShiftEnd, [this] { ExtendSelectionToProjectEdge(true); });
}

void MainFrame::StepPlayPosition(unsigned stepCommand)
{
    GetPreviewCanvasWindow().Transport().NavigateCommand(stepCommand, true, false);
}

void MainFrame::MovePlayPositionBy(int64_t offset)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model || IsNavigationHeld(GetPreviewCanvasWindow().Transport()))
        return;
    const int64_t target = std::clamp<int64_t>(GetPreviewPosition() + offset, 0, model->GetDuration());
    g_timeSelection.SetSelection(target, target, 0);
}

void MainFrame::ExtendSelectionToProjectEdge(bool toEnd)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model || IsNavigationHeld(GetPreviewCanvasWindow().Transport()))
        return;
    // The selection keeps the end it began at: its stored start.
    int64_t anchor = 0, end = 0;
    g_timeSelection.GetSelection(&anchor, &end);
    g_timeSelection.SetSelection(anchor, toEnd ? model->GetDuration() : 0, 0);
}
