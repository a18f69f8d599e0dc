// Clip speeds. A clip plays its media at its speed, so its length on the timeline is
// the media it plays divided by the speed. A new speed gives the clip, and the sound
// that goes with it, the length that plays the same media; what follows the clip
// moves with its end.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The media an item plays: its media range less its cuts when that is what its
// length plays at its speed (so that speeds changed back and forth come back to the
// same length), else its length at its speed.
int64_t MediaPlayedBy(const TimelineItem& item)
{
    const int64_t played = MediaLengthAtSpeed(item.end - item.start, item.speed);
    const int64_t ranged = item.mediaOut - item.mediaIn - item.CutLength();
    const bool rangePlays = item.mediaOut > item.mediaIn && std::llabs(played - ranged) <= UnitsPerMillisecond;
    return rangePlays ? ranged : played;
}

bool EdgesMatch(int64_t a, int64_t b)
{
    return a - b <= UnitsPerMillisecond && b - a <= UnitsPerMillisecond;
}

} // namespace

TimelineItem* TimelineModel::FindClipSound(int clipId) const
{
    const TimelineItem* clip = Find(clipId);
    if (!clip || clip->stream != StreamMainVideo)
        return nullptr;
    TimelineItem* lying = nullptr;
    for (const auto& [id, item] : m_items) {
        if (item->stream != StreamMainAudio)
            continue;
        if (item->lane == clipId)
            return item;
        // Without a link, the sound of the same file lying exactly under the clip.
        if (!lying && item->path == clip->path && EdgesMatch(item->start, clip->start) &&
            EdgesMatch(item->end, clip->end))
            lying = item;
    }
    return lying;
}

HResult TimelineModel::ChangeClipSpeed(int id, double speed, const std::vector<int>* streams)
{
    TimelineItem* clip = Find(id);
    if (!clip || clip->stream != StreamMainVideo || !IsUsableSpeed(speed) || !IsUsableSpeed(clip->speed))
        return E_FAIL;
    const int64_t length = TimelineLengthAtSpeed(MediaPlayedBy(*clip), speed);
    // A clip shorter than a frame would be dropped by the next reflow, and one that
    // pushes the timeline past what a project holds cannot be placed.
    int64_t latestEnd = 0;
    for (const auto& [otherId, item] : m_items)
        latestEnd = std::max(latestEnd, item->end);
    const int64_t growth = length - (clip->end - clip->start);
    if (length < std::max<int64_t>(1, FrameLengthUnits(GetFrameRate())) || length >= MaxProjectTime ||
        clip->start > MaxProjectTime - length || (growth > 0 && latestEnd > MaxProjectTime - growth))
        return E_INVALIDARG;

    if (TimelineItem* sound = FindClipSound(id); sound && IsUsableSpeed(sound->speed)) {
        // Shortened first, so that the sounds after it, pulled back, stop at its new end.
        sound->end = sound->start + TimelineLengthAtSpeed(MediaPlayedBy(*sound), speed);
        sound->speed = speed;
    }
    clip->speed = speed;
    return SetItemLength(id, length, streams);
}

void TimelineModel::FitLengthsToSpeeds()
{
    std::vector<int> clips;
    ListItemIdsOfStream(StreamMainVideo, &clips);
    const std::vector<int> follow{StreamMainAudio};
    for (const int id : clips) {
        TimelineItem* clip = Find(id);
        const double speed = clip->speed;
        const int64_t ranged = clip->mediaOut - clip->mediaIn - clip->CutLength();
        if (speed == 1.0 || !IsUsableSpeed(speed) || clip->mediaOut <= clip->mediaIn ||
            std::llabs(clip->end - clip->start - ranged) > UnitsPerMillisecond)
            continue;
        // Played at the normal speed so far: the speed is applied as a change from it.
        TimelineItem* sound = FindClipSound(id);
        const double soundSpeed = sound ? sound->speed : 1.0;
        clip->speed = 1.0;
        if (sound)
            sound->speed = 1.0;
        if (Failed(ChangeClipSpeed(id, speed, &follow))) {
            clip->speed = speed;
            if (sound)
                sound->speed = soundSpeed;
        }
    }
}
