#pragma once
// Decides where the viewer's attention is over one recording range and turns it into
// region keyframes: rectangles of the output's aspect, at least the output size, each
// with a start time. A pair of adjacent windows slides through each capture segment;
// a keyframe is cut where the second window's activity wins over the first.
#include "analysis/ActivityEvent.h"
#include "analysis/ActivityWeights.h"
#include "analysis/AnalysisSettings.h"
#include "analysis/RegionSet.h"

#include <vector>

class RegionKeyframeDeriver {
public:
    // A window A that has grown past this long ends in a keyframe.
    static constexpr int64_t LongestHold = 30 * AnalysisUnitsPerSecond;

    // frame bounds every keyframe and is the whole-frame view.
    RegionKeyframeDeriver(const std::vector<ActivityEvent>& events, RegionSet& regions,
                          const AnalysisSettings& settings, const ActivityRect& frame, int recordingWidth,
                          int recordingHeight, const ActivityConstants& constants);

    // The merged keyframes of the range, first keyframe included.
    std::vector<RegionKeyframe> Derive(const std::vector<CaptureSegment>& segments, int64_t rangeEnd);
    // The keyframes as the windows cut them, before neighbours are merged.
    std::vector<RegionKeyframe> CutKeyframes(const std::vector<CaptureSegment>& segments, int64_t rangeEnd);

private:
    enum Mode { Settle = 0, Search = 1, Hold = 2 };
    struct Size {
        int width;
        int height;
    };

    bool ChooseWindowRect(const CaptureSegment& segment);
    void UpdateRegionSet(int64_t start, int64_t end);
    void PickBestRect(int64_t start, int64_t end, bool secondWindow);
    double ScoreOfA() const;
    bool SecondWindowWins();
    bool FirstWindowHolds() const;
    void SettleMode();
    bool AdvanceCut(const CaptureSegment& segment);
    bool BelongsToFirstWindow(double factor, int event) const;
    void CommitKeyframe();
    // Moves the cut back to a click of the coming view that starts shortly before it.
    void PullCutToClick(double factor);
    ActivityRect FitRectToAspect() const;
    ActivityRect GrowTowardChanges(ActivityPoint centre, const ActivityRect& core, int gx, int gy) const;
    ActivityRect FitMergedRect(const ActivityRect& r) const;
    void MergeKeyframes();
    // The output size, or with it kept off, enlarged at the output aspect to cover r.
    Size TargetSize(const ActivityRect& r) const;
    ActivityRect OutputSizeAround(ActivityPoint centre) const;
    ActivityRect ClampToFrame(ActivityRect r) const;
    double HoldWeight(int64_t start, int64_t end) const;
    int64_t EventEnd(int event) const { return ActivityEventEnd(m_events[event], m_constants.kinds); }

    const std::vector<ActivityEvent>& m_events;
    RegionSet& m_regions;
    const AnalysisSettings& m_settings;
    ActivityRect m_frame;
    int m_recordingWidth;
    int m_recordingHeight;
    ActivityConstants m_constants;

    int64_t m_windowLength = 0;
    int64_t m_cursor = 0;
    int64_t m_cut = 0;
    int64_t m_windowEnd = 0;
    int64_t m_lastStart = 0;
    int64_t m_switchTime = 0;
    int m_firstLive = 0;
    int m_lastLive = -1;
    int m_firstAfterCut = -1;
    Mode m_mode = Search;
    ActivityRect m_bestA = NoRect;
    ActivityRect m_bestB = NoRect;
    double m_insideA = 0.0, m_outsideA = 0.0, m_insideB = 0.0, m_outsideB = 0.0, m_insideAInB = 0.0;
    double m_thresholdA = 0.0, m_thresholdB = 0.0;
    ActivityPoint m_centreA{-1, -1};
    std::vector<RegionKeyframe> m_keyframes;
};
