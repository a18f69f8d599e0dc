// The main window's input-activity analysis: the whole project and the clip at the
// position on command, each new recording on its own when the user asked for that,
// and the question before earlier zoom regions are replaced.
#include <algorithm>
#include <tuple>

#include "app/media/AnalysisPreferences.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/timeline/TimelinePane.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrRemoveRegions = 651;
constexpr int kStrRemoveRegionsStep = 1426;
constexpr int kStrReplaceRegions = 1456;
// How soon a queued analysis that met a reflow in progress tries again.
constexpr int kReflowRetryMs = 50;
constexpr int kModeStopped = 1;

// The preview stops at time with an empty selection there.
void StopSelectionAt(int64_t time)
{
    g_timeSelection.SetMode(kModeStopped);
    g_timeSelection.SetSelection(time, time, 0);
}

std::vector<ZoomKeyframe> RegionItemsOf(TimelineModel& model)
{
    std::vector<ZoomKeyframe> items;
    int count = 0;
    model.GetZoomKeyframeCount(&count);
    for (int index = 0; index < count; ++index) {
        ZoomKeyframe* item = nullptr;
        if (model.GetZoomKeyframeAt(index, &item) == S_OK && item)
            items.push_back(*item);
    }
    return items;
}

bool SameRegionItems(const std::vector<ZoomKeyframe>& a, const std::vector<ZoomKeyframe>& b)
{
    const auto key = [](const ZoomKeyframe& k) {
        return std::tie(k.id, k.ownerItemId, k.start, k.end, k.length, k.left, k.top, k.right, k.bottom, k.flags,
                        k.relativeTime);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const ZoomKeyframe& x, const ZoomKeyframe& y) { return key(x) == key(y); });
}

} // namespace

void MainFrame::PrepareAnalyzer()
{
    m_analyzer.SetModel(GetDocument().GetModel());
    m_analyzer.SetHost(this);
    m_analyzer.SetSettings(AnalysisPreferences::Load(GetProfile()).ForAnalyzer(GetSettings()));
}

void MainFrame::AnalyzeProject()
{
    if (!GetDocument().GetModel())
        return;
    StopSelectionAt(GetPreviewPosition());
    PrepareAnalyzer();
    m_analyzer.AnalyzeAll(true);
    if (GetShownPane() == SwitchablePane::RegionItem)
        GetPaneWindow(SwitchablePane::RegionItem)->Refresh();
}

void MainFrame::AnalyzeClipAtPosition()
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    const int64_t position = GetPreviewPosition();
    const int clip = model->FindItemAtTime(StreamMainVideo, position);
    StopSelectionAt(position);
    PrepareAnalyzer();
    m_analyzer.AnalyzeRange(clip, true);
}

void MainFrame::QueueRecordingForAnalysis(int itemId)
{
    if (!AnalysisPreferences::Load(GetProfile()).AnalysesNewRecordings())
        return;
    m_analysisQueue.Push(itemId);
    CallAfter(&MainFrame::AnalyzeQueuedRecordings);
}

void MainFrame::AnalyzeQueuedRecordings()
{
    TimelineModel* model = GetDocument().GetModel();
    if (!model || !AnalysisPreferences::Load(GetProfile()).AnalysesNewRecordings() || m_analysisQueue.IsEmpty())
        return;
    // A reflow in progress ends on this thread: come back instead of waiting here.
    if (model->IsReflowBusy()) {
        if (!m_analysisRetry.IsRunning())
            m_analysisRetry.StartOnce(kReflowRetryMs);
        return;
    }
    // A run in progress takes the new entries too.
    if (m_analysisRunning)
        return;
    m_analysisRunning = true;
    model->ReflowTimeline();
    model->GetVideoFormat(true);
    PrepareAnalyzer();
    while (const std::optional<int> itemId = m_analysisQueue.TakeFirst()) {
        m_analyzer.AnalyzeRange(*itemId, false);
        GetTimelineDock().Redraw();
        Refresh();
        Update();
    }
    m_analysisRunning = false;
}

void MainFrame::BeginStep(const wxString& name)
{
    if (TimelineModel* model = GetDocument().GetModel())
        m_regionsBeforeStep = RegionItemsOf(*model);
    BeginUndoStep(name);
}

void MainFrame::End()
{
    TimelineModel* model = GetDocument().GetModel();
    if (model && !SameRegionItems(RegionItemsOf(*model), m_regionsBeforeStep))
        EndUndoStep();
    m_regionsBeforeStep.clear();
}

int MainFrame::Begin(int kind)
{
    return ConfirmReplaceAnalysis(kind != 0);
}

bool MainFrame::ConfirmReplaceAnalysis(bool replacing)
{
    TimelineModel* model = GetDocument().GetModel();
    int count = 0;
    if (!model || model->GetZoomKeyframeCount(&count) != S_OK || count == 0)
        return true;
    if (AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton,
                replacing ? kStrReplaceRegions : kStrRemoveRegions) != AnswerYes)
        return false;
    // A replacing analysis has opened its own undo step already, so that one undo
    // brings back the earlier regions in place of the new ones.
    if (!replacing)
        RecordUndoPoint(LoadResourceString(kStrRemoveRegionsStep));
    model->ClearZoomKeyframes();
    g_timeSelection.SetMode(TimeSelectionModel::ModePaused);
    if (wxWindow* regionPane = FindPaneWindow(SwitchablePane::RegionItem))
        regionPane->Refresh();
    return true;
}

void MainFrame::GetFrameRect(ActivityRect* out, const RecordingInfo& recording)
{
    *out = {0, 0, recording.width, recording.height};
}
