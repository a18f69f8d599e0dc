#pragma once
// Derives region keyframes from the input activity of screen recordings, for one clip
// or for every clip of the main video: finds the recording that covers the clip,
// checks that its captured area is larger than the output, runs the analysis and
// adds the keyframes as region items of the clip. Outcomes are reported through one
// status mechanism that defers the lesser findings to a summary at the end.
// User-interface thread only; the analysis runs inside the command that starts it.
#include "analysis/ActivityEvent.h"
#include "analysis/ActivityWeights.h"
#include "analysis/AnalysisIds.h"
#include "analysis/AnalysisSettings.h"
#include "analysis/RecordingActivitySource.h"
#include "analysis/RegionSet.h"

#include <climits>
#include <vector>

class AnalysisHost;
class AnalysisTimelineView;
class TimelineModel;

class InputActivityAnalyzer {
public:
    // Outputs smaller than this (in either dimension) are not analysed.
    static constexpr int SmallestOutput = 64;

    void SetModel(TimelineModel* model) { m_model = model; }
    void SetTimelineView(AnalysisTimelineView* view) { m_view = view; }
    void SetSettings(const AnalysisSettings& settings) { m_settings = settings; }
    // Without a host the entries analyse without an undo step and without the host's
    // questions.
    void SetHost(AnalysisHost* host) { m_host = host; }
    void SetConstants(const ActivityConstants& constants) { m_constants = constants; }

    // Analyses the range of one main-video clip; the number of region items added.
    int AnalyzeRange(int clipId, bool interactive);
    // Analyses every main-video clip; the number of region items added.
    int AnalyzeAll(bool proceed);
    bool ClipHasActivityData(int clipId);
    // Asks, then removes the clip's region items; false when the user said no.
    bool DeleteExistingItems(int clipId);
    void ReportStatus(int code);
    void SetRecordingInfo(const RecordingInfo& info) { m_recording = info; }

    // The keyframes of the last run, before emitting (the first one included).
    const std::vector<RegionKeyframe>& LastKeyframes() const { return m_keyframes; }
    const RegionSet& Regions() const { return m_regions; }

private:
    // Analyses [start, end] with record, or reports that its capture fits the output
    // (status 2 from the range entry, 5 from the whole-timeline entry); false when
    // the range entry reported status 2.
    bool TakeRecording(const RecordingActivity& record, int64_t start, int64_t end, bool rangeEntry,
                       bool interactive);
    void Run(const RecordingActivity& record, int64_t start, int64_t end);
    int EmitKeyframes();
    bool OutputIsLargeEnough(bool acceptSmallest) const;
    int RegionItemCount() const;
    int NextRegionItemId() const;
    void AskNeededSize(int stringId);
    void BeginStep(int stringId);
    void EndStep();

    TimelineModel* m_model = nullptr;
    AnalysisTimelineView* m_view = nullptr;
    AnalysisHost* m_host = nullptr;
    AnalysisSettings m_settings;
    ActivityConstants m_constants;
    RecordingActivitySource m_source;
    RecordingInfo m_recording;
    RegionSet m_regions;
    std::vector<RegionKeyframe> m_keyframes;
    int m_lowestDeferred = INT_MAX;
    int m_neededWidth = INT_MAX;
    int m_neededHeight = INT_MAX;
};
