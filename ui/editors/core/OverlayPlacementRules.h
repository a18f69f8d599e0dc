#pragma once
// Where an overlay object may stand on the timeline: every object belongs to one clip
// of the main video (its owner) and keeps its start and end relative to that clip; it
// may reach before its start by its fade-in and after its end by its fade-out (its
// outer span), and it must not overlap another listed object of its lane. These rules
// place new objects, check and compute moves to other clips, and keep the fades inside
// the clip and clear of the neighbours. All times are 100-ns units.
#include <cstdint>
#include <optional>
#include <vector>

class OverlayObject;
class TimelineModel;

// Where an object goes on a clip: its times relative to the clip's start and fades.
struct ObjectPlacement {
    int clipId = -1;
    int64_t start = 0, end = 0;
    int64_t fadeIn = 0, fadeOut = 0;
    bool operator==(const ObjectPlacement&) const = default;
};

// The clip an object goes on, in timeline times.
struct ClipSpan {
    int id = -1;
    int64_t start = 0, end = 0;
    int64_t Length() const { return end - start; }
};

class OverlayPlacementRules {
public:
    explicit OverlayPlacementRules(TimelineModel& model) : m_model(model) {}

    // No object may be added or placed at time: past the last clip of the main video.
    bool RefusesTimeA(int64_t time) const;
    // A time outside the project.
    bool RefusesTimeB(int64_t time) const;
    // The clip of the main video at time (or ending at it); none past the clips.
    std::optional<ClipSpan> ClipAt(int64_t time) const;
    std::optional<ClipSpan> ClipOfId(int id) const;
    // Every object, and the listed ones (type bit 0), in the model's order.
    std::vector<OverlayObject*> AllObjects() const;
    std::vector<OverlayObject*> ListedObjects() const;

    // Where a new object of length, fadeIn and fadeOut goes when added at time on clip:
    // no later than 100 ms before the clip's end, the fade-out within the clip, the
    // fade-in within the clip's start, both fades in whole 100 ms.
    static ObjectPlacement PlaceNew(int64_t time, const ClipSpan& clip, int64_t length, int64_t fadeIn,
                                    int64_t fadeOut);
    // Where object goes when dropped at time: on the clip there, as long as it is,
    // inside the clip with its fades (shortened to fit, in whole fade steps).
    std::optional<ObjectPlacement> ComputePlacement(int64_t time, const OverlayObject& object) const;
    // Whether object id fits on the clip at dropTime, starting at time, without its
    // span overlapping another listed object of its lane.
    bool CanPlace(int id, int64_t time, int64_t dropTime) const;
    // Whether clone (a copy of object id) placed at time would overlap, by outer spans,
    // another listed object of lane; true when it cannot be placed at all.
    bool IsPlacementBlocked(const OverlayObject& clone, int id, int64_t time, int lane) const;
    // Places object at time (after the refusal tests, telling the user): owner, times
    // and fades from ComputePlacement; when its new outer span overlaps another
    // object of its lane, its lane becomes -1. laneReset (when given) tells that.
    bool PlaceObject(OverlayObject& object, int64_t time, bool* laneReset = nullptr) const;

    // The fade clamps on one object: fades stay within its clip and end where a
    // neighbour's outer span begins or ends.
    void ClampFadeInToClip(OverlayObject& object) const;
    void ClampFadeOutToClip(OverlayObject& object) const;
    void ClampFadeInToNeighbours(OverlayObject& object) const;
    void ClampFadeOutToNeighbours(OverlayObject& object) const;
    // Every object's fades snapped down to whole fade steps.
    void SnapAllFades() const;

private:
    TimelineModel& m_model;
};

// Whether [aStart, aEnd) and [bStart, bEnd) overlap: each ends after the other starts.
inline bool SpansOverlap(int64_t aStart, int64_t aEnd, int64_t bStart, int64_t bEnd)
{
    return aEnd > bStart && bEnd > aStart;
}
