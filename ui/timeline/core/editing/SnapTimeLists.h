#pragma once
// The times a drag on the timeline snaps to, kept by the timeline strip in five
// lists (marks, the strip's elements, two lists from the owner, captions), and the
// nearest-time and neighbouring-mark queries the timeline pane makes of them.
#include <array>
#include <cstdint>
#include <vector>

class TimeScale;

enum SnapListFlags : int {
    SnapToMarks = 1,
    SnapToElements = 2,
    SnapToOwnerTimes = 4,
    SnapToCaptions = 8,
    // The second owner list (the extra audio track's clips) has a bit of its own, so
    // that no other switch snaps to it while its track is hidden.
    SnapToSecondOwnerTimes = 16,
};

// The user's five snapping switches and the rows they depend on: marks while the
// strip row shows, the strip's elements, the audio track's clips, the extra audio
// track's clips and the captions, each while its track shows.
struct SnapSwitchInputs {
    std::array<bool, 5> switches{};
    bool stripShown = false;
    bool audioTrackShown = false;      // track 2
    bool extraAudioTrackShown = false; // track 9
    bool captionTrackShown = false;    // track 8
};

// The SnapListFlags a ruler drag snaps with.
int SnapFlagsFromSwitches(const SnapSwitchInputs& inputs);

class SnapTimeLists {
public:
    // Snapping reaches this many pixels either way.
    static constexpr int kSnapPixels = 5;
    // A tolerance of this value places no limit.
    static constexpr int kNoLimit = -1;

    explicit SnapTimeLists(const TimeScale* timeScale) : m_timeScale(timeScale) {}

    std::vector<int64_t> markTimes;
    std::vector<int64_t> elementTimes;
    std::vector<int64_t> ownerTimes;
    std::vector<int64_t> secondOwnerTimes;
    std::vector<int64_t> captionTimes;

    void Clear();

    // The index in list of the time nearest t within tolerancePixels (kNoLimit: any
    // distance); direction -1 looks only at times not after t, +1 only after t, 0 at
    // both. At equal distance the earlier entry wins; -1 when none qualifies.
    int FindNearestTime(const std::vector<int64_t>& list, int64_t t, int tolerancePixels, int direction) const;
    // t moved to the nearest time of the lists that flags select, within kSnapPixels;
    // *markIndex gets the mark's index when a mark was the nearest, else -1.
    int64_t SnapTime(int64_t t, int flags, int* markIndex) const;
    int FindNearestMark(int64_t t, int tolerancePixels, int direction) const;
    // The marks on either side of t: 0 and the time scale's end where there is none.
    void GetMarksAround(int64_t t, int64_t* before, int64_t* after) const;
    // The next mark after t, or forward=false the last one before t; with wrap the
    // search goes round once. -1 without a mark.
    int64_t FindNeighbourMark(int64_t t, bool forward, bool wrap) const;

private:
    int64_t EndTime() const;

    const TimeScale* m_timeScale;
};
