/*
 * Runs the analysis for one clip or the whole timeline and adds the resulting views to the model
 * as region items. AnalyzeRange and AnalyzeAll open a step, fetch the recordings' activity and
 * match clips to the recordings that cover them; TakeRecording compares the capture with the
 * output size, Run turns events into keyframes and EmitKeyframes stores them. The entry points
 * reset m_lowestDeferred and the needed size, which ReportStatus and TakeRecording then lower
 * until the summary reads them. After BeginStep, each return path calls EndStep.
 */
#include "analysis/InputActivityAnalyzer.h"

#include "analysis/ActivityEventBuilder.h"
#include "analysis/AnalysisHost.h"
#include "analysis/AnalysisTimelineView.h"
#include "analysis/RegionKeyframeDeriver.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "resources/AskUser.h"

#include <algorithm>

namespace {

// The first recorded capture rectangle decides and later ones are ignored; without any, the
// recording's size at the origin serves.
ActivityRect CaptureOf(const RecordingActivity& record)
{
    if (record.activity && !record.activity->captureChanges.empty()) {
        const RectangleEntry& first = record.activity->captureChanges.front();
        return {first.left, first.top, first.right, first.bottom};
    }
    return {0, 0, record.info.width, record.info.height};
}

// The ends may coincide, but a clip that reaches beyond the recording's span is not served by it.
bool Contains(const RecordingActivity& record, int64_t start, int64_t end)
{
    return record.start <= start && end <= record.end;
}

// The summary's message for the lowest deferred status (none: nothing found).
int SummaryString(int lowestDeferred)
{
    switch (lowestDeferred) {
    case StatusNoActivityEvent:
        return StringNoActivityEvent;
    case StatusNeverWholeArea:
        return StringNeverWholeArea;
    case StatusRecordingWithoutData:
        return StringNoRecordingHasData;
    default:
        return StringNothingFound;
    }
}

} // namespace

int InputActivityAnalyzer::RegionItemCount() const
{
    int count = 0;
    m_model->GetZoomKeyframeCount(&count);
    return count;
}

int InputActivityAnalyzer::NextRegionItemId() const
{
    // One above the highest id in use, 1 for an empty model: ids 2 and 7 give 8, so gaps are not
    // filled.
    int next = 1, count = RegionItemCount();
    for (int i = 0; i < count; ++i) {
        ZoomKeyframe* keyframe = nullptr;
        if (m_model->GetZoomKeyframeAt(i, &keyframe) == S_OK && keyframe)
            next = std::max(next, keyframe->id + 1);
    }
    return next;
}

bool InputActivityAnalyzer::OutputIsLargeEnough(bool acceptSmallest) const
{
    const int smallest = std::min(m_settings.outputWidth, m_settings.outputHeight);
    // The shorter side decides. AnalyzeRange accepts a side of exactly SmallestOutput, AnalyzeAll
    // needs more.
    return acceptSmallest ? smallest >= SmallestOutput : smallest > SmallestOutput;
}

// Without a host (the analysis run on its own) there is no undo step around it.
void InputActivityAnalyzer::BeginStep(int stringId)
{
    if (m_host)
        m_host->BeginStep(LoadResourceString(stringId));
}

void InputActivityAnalyzer::EndStep()
{
    if (m_host)
        m_host->End();
}

// A declined deletion clears interactive, which silences the messages but does not stop the
// analysis. The result is the net growth of the model's item count, never below 0: five items
// deleted and three added give 0.
int InputActivityAnalyzer::AnalyzeRange(int clipId, bool interactive)
{
    BeginStep(StringAnalyzeRangeStep);
    m_lowestDeferred = INT_MAX;
    const int before = RegionItemCount();
    // The undo step stays open until the analysis has added its items, so that one
    // undo takes back the deletion and the new items together.
    if (interactive && m_model->CountZoomKeyframesOfItem(clipId) > 0)
        interactive = DeleteExistingItems(clipId);
    if (!OutputIsLargeEnough(true)) {
        if (interactive)
            ReportStatus(StatusOutputTooSmall);
        EndStep();
        return 0;
    }
    // An id that is no main-video clip is not found: nothing is analysed.
    TimelineItem* clip = nullptr;
    const bool found = m_model->FindItem(clipId, &clip) && clip->stream == StreamMainVideo;
    if (found) {
        const int64_t start = clip->start, end = clip->end;
        m_neededWidth = m_neededHeight = INT_MAX;
        std::vector<RecordingActivity> records;
        m_source.GetActivityRecords(*m_model, &records);
        // The first recording that covers the whole clip is used; with none, no item is added.
        const auto serving = std::find_if(records.begin(), records.end(),
                                          [&](const RecordingActivity& r) { return Contains(r, start, end); });
        if (serving != records.end()) {
            if (!serving->HasActivityData()) {
                if (interactive)
                    ReportStatus(StatusNoActivityData);
                EndStep();
                return 0;
            }
            // False means the size question was already put, so the summary below must not follow
            // it.
            if (!TakeRecording(*serving, start, end, true, interactive)) {
                EndStep();
                return 0;
            }
        }
    }
    if (m_model->CountZoomKeyframesOfItem(clipId) > 0) {
        if (interactive && m_view)
            m_view->ShowRegionTrack();
    } else if (interactive) {
        ReportStatus(StatusSummary);
    }
    EndStep();
    return std::max(0, RegionItemCount() - before);
}

int InputActivityAnalyzer::AnalyzeAll(bool proceed)
{
    BeginStep(StringAnalyzeAllStep);
    m_lowestDeferred = INT_MAX;
    if (RegionItemCount() > 0 && m_host) {
        // The host is asked even when proceed is false; its answer can only withdraw consent, not
        // give it.
        const int answer = m_host->Begin(1);
        if (proceed)
            proceed = answer != 0;
    }
    if (!proceed) {
        EndStep();
        return 0;
    }
    const int before = RegionItemCount();
    if (!OutputIsLargeEnough(false)) {
        ReportStatus(StatusOutputTooSmall);
        EndStep();
        return 0;
    }
    m_neededWidth = m_neededHeight = INT_MAX;
    std::vector<RecordingActivity> records;
    m_source.GetActivityRecords(*m_model, &records);
    std::vector<int> clips;
    m_model->ListItemIdsOfStream(StreamMainVideo, &clips);
    for (const RecordingActivity& record : records) {
        if (!record.HasActivityData()) {
            ReportStatus(StatusRecordingWithoutData);
            continue;
        }
        for (int id : clips) {
            int64_t start = 0, end = 0;
            m_model->GetItemTimes(id, &start, &end);
            if (Contains(record, start, end))
                TakeRecording(record, start, end, false, false);
        }
    }
    // Items from before this call count too, so the summary appears only when the model holds none
    // at all.
    if (RegionItemCount() > 0) {
        if (m_view)
            m_view->ShowRegionTrack();
    } else {
        ReportStatus(StatusSummary);
    }
    EndStep();
    return std::max(0, RegionItemCount() - before);
}

// Analyses only when the capture exceeds the output in width or height, since otherwise it fits
// whole. An output of 1280 x 720 leads to Run for a 1920 x 1080 capture, one of 1920 x 1080 does
// not. False comes back only for an interactive range analysis whose capture fits.
bool InputActivityAnalyzer::TakeRecording(const RecordingActivity& record, int64_t start, int64_t end,
                                          bool rangeEntry, bool interactive)
{
    SetRecordingInfo(record.info);
    const ActivityRect capture = CaptureOf(record);
    if (m_settings.outputWidth < capture.Width() || m_settings.outputHeight < capture.Height()) {
        Run(record, start, end);
        return true;
    }
    // Width and height shrink separately: captures of 1600 x 900 and 1280 x 1024 leave 1280 x 900.
    m_neededWidth = std::min(m_neededWidth, capture.Width());
    m_neededHeight = std::min(m_neededHeight, capture.Height());
    if (!rangeEntry) {
        ReportStatus(StatusCapturesFitOutput);
        return true;
    }
    if (!interactive)
        return true;
    ReportStatus(StatusCaptureFitsOutput);
    return false;
}

void InputActivityAnalyzer::Run(const RecordingActivity& record, int64_t start, int64_t end)
{
    // Cleared before the early returns, so that no keyframes of the previous clip remain.
    m_keyframes.clear();
    m_regions.Clear();
    ActivityEventBuilder builder(record, start, end, m_settings.minimumKeyframeDuration, m_constants);
    const std::vector<CaptureSegment> segments = builder.BuildCaptureSegments();
    if (segments.empty()) {
        ReportStatus(StatusNeverWholeArea);
        return;
    }
    builder.CollectSources(segments);
    const std::vector<ActivityEvent> events = builder.BuildEventList();
    if (events.empty()) {
        ReportStatus(StatusNoActivityEvent);
        return;
    }
    ActivityRect frame{0, 0, m_recording.width, m_recording.height};
    if (m_host)
        m_host->GetFrameRect(&frame, m_recording);
    RegionKeyframeDeriver deriver(events, m_regions, m_settings, frame, m_recording.width, m_recording.height,
                                  m_constants);
    m_keyframes = deriver.Derive(segments, end);
    EmitKeyframes();
}

int InputActivityAnalyzer::EmitKeyframes()
{
    int added = 0;
    // With keepOutputSize off, the first keyframe is derived but not stored, so a lone keyframe
    // adds no item.
    const size_t first = m_settings.keepOutputSize ? 0 : 1;
    for (size_t i = first; i < m_keyframes.size(); ++i) {
        const RegionKeyframe& keyframe = m_keyframes[i];
        const int owner = m_model->FindItemAtTime(StreamMainVideo, keyframe.start);
        // A time without a main-video clip ends the loop; items already added stay.
        if (owner < 0)
            break;
        int64_t ownerStart = 0, ownerEnd = 0;
        m_model->GetItemTimes(owner, &ownerStart, &ownerEnd);
        ZoomKeyframe item;
        item.ownerItemId = owner;
        item.relativeTime = 1;
        // Stored relative to the owning clip, with the minimum duration as length instead of the
        // keyframe's own span. A keyframe at 12 s in a clip that starts at 10 s, with a minimum of
        // 2 s, runs from 2 to 4 s.
        item.start = keyframe.start - ownerStart;
        item.length = m_settings.minimumKeyframeDuration;
        item.end = item.start + item.length;
        item.durationSeconds = static_cast<float>(static_cast<double>(item.length) / AnalysisUnitsPerSecond);
        item.left = keyframe.rect.left;
        item.top = keyframe.rect.top;
        item.right = keyframe.rect.right;
        item.bottom = keyframe.rect.bottom;
        item.flags = 1;
        // Must be asked after the previous item was added, or two items would get the same id.
        item.id = NextRegionItemId();
        if (m_model->AddZoomKeyframe(item) != S_OK)
            break;
        ++added;
        if (m_view) {
            m_view->AddRegionItem(item.id);
            m_view->RedrawTimeline();
        }
    }
    return added;
}

bool InputActivityAnalyzer::ClipHasActivityData(int clipId)
{
    TimelineItem* clip = nullptr;
    if (!m_model || m_model->IsReflowBusy() || !m_model->FindItem(clipId, &clip))
        return false;
    return m_source.HasActivityData(TimelineModel::MediaPathOf(*clip));
}

// Returns false only when the user does not answer yes; having nothing to delete counts as
// success.
bool InputActivityAnalyzer::DeleteExistingItems(int clipId)
{
    const int count = m_model->CountZoomKeyframesOfItem(clipId);
    if (count > 0 && AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, StringDeleteRegionItems) != AnswerYes)
        return false;
    // From the last index down, so a removal does not shift the items still to be visited.
    for (int n = count - 1; n >= 0; --n) {
        const ZoomKeyframe* keyframe = m_model->FindZoomKeyframeOfItem(clipId, n);
        if (!keyframe)
            continue;
        m_model->RemoveZoomKeyframeById(keyframe->id);
        if (m_view)
            m_view->RedrawTimeline();
    }
    return true;
}

// TakeRecording lowers the needed size before it reports either status that leads here, so the
// text gets real numbers and not INT_MAX.
void InputActivityAnalyzer::AskNeededSize(int stringId)
{
    // Only a host can take the size on; without one the question is not asked.
    if (m_host && AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, stringId, m_neededWidth, m_neededHeight) == AnswerYes)
        m_host->AcceptNeededSize();
}

void InputActivityAnalyzer::ReportStatus(int code)
{
    const auto tell = [](int stringId) { AskUser(PromptOk | PromptIconInformation, stringId); };
    switch (code) {
    case StatusNoActivityData:
        tell(StringNoActivityData);
        break;
    case StatusOutputTooSmall:
        tell(StringOutputTooSmall);
        break;
    case StatusCaptureFitsOutput:
        AskNeededSize(StringCaptureFitsOutput);
        break;
    case StatusSummary:
        // The lowest status wins: after 6 and 5 the size question is put, but a 3 or 4 among them
        // brings its own message instead.
        if (m_lowestDeferred == StatusCapturesFitOutput)
            AskNeededSize(StringCapturesFitOutput);
        else
            tell(SummaryString(m_lowestDeferred));
        break;
    default:
        if (code > StatusCaptureFitsOutput && code < StatusSummary)
            m_lowestDeferred = std::min(m_lowestDeferred, code);
        break;
    }
}
