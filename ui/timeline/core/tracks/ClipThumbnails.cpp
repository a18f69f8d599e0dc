/*
 * Decides which frames a clip still has to ask for and matches delivered pictures to clips.
 * Planning starts from the clip's first frame and the marks inside its range, then goes through
 * the pictures the clip holds: each one that meets a wanted mark uses that mark up, and the marks
 * left over become requests. Positions are compared in whole milliseconds, since that is the
 * precision in which pictures are requested.
 */
#include "ui/timeline/core/tracks/ClipThumbnails.h"

#include "model/items/ItemFlags.h"
#include "model/items/ItemSegment.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"

#include <algorithm>

namespace clip_thumbnails {

namespace {

int32_t ToMs(int64_t time)
{
    return static_cast<int32_t>(time / UnitsPerMillisecond);
}

} // namespace

wxString MediaPath(const ItemElement& element)
{
    wxString path;
    element.GetItemHandle().GetTitle(&path);
    return path;
}

int64_t MediaStart(const ItemElement& element)
{
    const ItemHandle& handle = element.GetItemHandle();
    TimelineItem* item = nullptr;
    constexpr int kSourceAsIs = ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording;
    if (handle.GetModel() == nullptr || !handle.GetModel()->FindItem(handle.GetId(), &item) ||
        item->HasFlag(kSourceAsIs))
        return element.GetSourceStart();
    // Cuts before the in-point hide media the clip does not show either.
    int64_t start = item->mediaIn;
    // With an in-point at 10 s and cuts at 2 to 4 s and 12 to 13 s, only the first cut counts and
    // the start becomes 12 s.
    for (const auto& segment : item->segments) {
        if (segment->type == SegmentCut && segment->end <= item->mediaIn)
            start += segment->Length();
    }
    return start == -1 ? element.GetSourceStart() : start;
}

std::vector<int32_t> PlanRequests(ThumbnailClipElement& clip)
{
    std::vector<int32_t> requests{ToMs(MediaStart(clip))};
    const ItemHandle& item = clip.GetItemHandle();
    const int64_t sourceStart = clip.GetSourceStart();
    std::vector<int64_t> wanted;
    if (const TimelineModel* model = item.GetModel()) {
        for (const TimelineModel::MarkPosition& mark : model->GetMarkPositions()) {
            // The range is half open, so a mark at the clip's end is not its own; a mark on the
            // source start is left out because the first frame already covers it.
            if (mark.timelineTime >= clip.GetStart() && mark.timelineTime < clip.GetEnd() &&
                mark.sourcePosition != sourceStart)
                wanted.push_back(mark.sourcePosition);
        }
    }
    clip.RetainThumbnails([&](ThumbnailClipElement::ThumbnailRecord& record) {
        if (record.timelineTime == sourceStart)
            return true;
        // The clip may have moved since the picture came, so its timeline time is worked out again
        // from its item time.
        record.timelineTime = item.ItemTimeToTimeline(record.itemTime, item.GetId());
        const auto covered = std::find_if(wanted.begin(), wanted.end(),
                                          [&](int64_t time) { return ToMs(time) == ToMs(record.itemTime); });
        if (covered == wanted.end())
            return false;
        // A mark is used up by the first picture that meets it, so a second picture of the same
        // millisecond is dropped unless another mark wants it.
        wanted.erase(covered);
        return true;
    });
    for (const int64_t time : wanted)
        requests.push_back(ToMs(time));
    return requests;
}

bool TakesPicture(const TrackElement& element, const wxString& path, int reference, int32_t positionMs)
{
    if (!element.ElementIsKindOf(TypeIdThumbnailClip))
        return false;
    const auto& clip = static_cast<const ItemElement&>(element);
    if (MediaPath(clip) != path)
        return false;
    if (element.ElementIsKindOf(TypeIdTransition))
        return true;
    return clip.GetItemHandle().GetReference() == reference || ToMs(clip.GetSourceStart()) == positionMs;
}

} // namespace clip_thumbnails
