// Edit > Apply the last transition at the position: the transition type the user
// applied last (the cross-fade before any) goes where the play position stands. At a
// junction of two clips it goes in at once; inside a clip, after a question the user
// may turn off, the clip is split there first; at the start or the end of the project
// there is nothing to pass between, and the user is told so. In the clip strip it
// goes to the junction of the selected cell. One undo step.
#include <wx/scopeguard.h>

#include "app/commands/EditDialogs.h"
#include "app/frame/MainFrame.h"
#include "document/settings/ProductionSettings.h"
#include "model/TimeSelectionModel.h"
#include "model/items/StreamType.h"
#include "model/items/TransitionTypeTable.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "ui/panes/TimelineDockPane.h"

namespace {

constexpr int kStrAskSplitCaption = 27745;
constexpr int kStrAskSplit = 1577;
constexpr int kStrNothingBefore = 1578;
constexpr int kStrNothingAfter = 1579;
// The option bit that keeps the question before a clip is split for the transition.
constexpr uint32_t kOptionAskSplitForTransition = 0x100000;

// Whether a clip of the main video starts or ends at time.
bool IsJunction(const TimelineModel& model, int64_t time)
{
    for (int index = 0; index < model.GetItemCount(StreamMainVideo); ++index) {
        int64_t start = 0, end = 0;
        model.GetNthItemTimes(StreamMainVideo, index, &start, &end);
        if (time == start || time == end)
            return true;
    }
    return false;
}

} // namespace

void MainFrame::OnApplyTransitionAtPosition()
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model || m_applyingTransitionAtPosition || !GetHeaderState().IsOpen(0) || !HasItems(StreamMainVideo))
        return;
    // The command does not run again from within itself (a question's own loop).
    m_applyingTransitionAtPosition = true;
    wxON_BLOCK_EXIT_SET(m_applyingTransitionAtPosition, false);
    if (m_lastTransition.empty())
        GetTransitionTypeName(&m_lastTransition, 0);
    const int64_t end = model->GetStreamLength(StreamMainVideo);
    TimelineDockPane& dock = GetTimelineDockPane();
    if (!dock.IsTimelineViewShown()) {
        // The strip lays it at the junction of its selected cell; a single clip has none.
        if (model->GetItemCount(StreamMainVideo) < 2)
            AskUser(PromptOk | PromptIconInformation, kStrNothingAfter);
        else
            dock.ApplyTransition(m_lastTransition);
        return;
    }
    int64_t point = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&point, &last);
    if (point != last)
        return;
    if (point <= 0) {
        AskUser(PromptOk | PromptIconInformation, kStrNothingBefore);
        return;
    }
    if (point >= end) {
        AskUser(PromptOk | PromptIconInformation, kStrNothingAfter);
        return;
    }
    ProductionSettings& settings = GetSettings();
    if (!IsJunction(*model, point) && (settings.general.optionWord & kOptionAskSplitForTransition)) {
        const EditDialogs::OptionalAnswer answer =
            m_editDialogs->AskOptionalQuestion(kStrAskSplitCaption, kStrAskSplit);
        if (answer.turnOff)
            settings.SetOptionFlag(kOptionAskSplitForTransition, false);
        if (!answer.yes)
            return;
    }
    dock.ApplyTransition(m_lastTransition);
}
