/*
 * Answers two questions about a project's clips by walking the model's item map: the largest
 * picture size, and whether a main-video clip stands for part of a recording.
 */
#include "ui/dialogs/core/ProjectSourceFacts.h"

#include <algorithm>
#include <cstdlib>

#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaFileKind.h"

namespace {

FrameSize LargestOfStream(const TimelineModel& model, int stream)
{
    FrameSize largest;
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream != stream)
            continue;
        // Width and height are maximised separately: clips of 1920 x 1080 and 1080 x 1920 give
        // 1920 x 1920, a size neither has. Heights count by magnitude, since an item may carry a
        // negative one.
        largest.width = std::max(largest.width, item->width);
        largest.height = std::max(largest.height, std::abs(item->height));
    }
    return largest;
}

} // namespace

FrameSize LargestClipSize(const TimelineModel& model)
{
    const FrameSize main = LargestOfStream(model, StreamMainVideo);
    return main.width > 0 && main.height > 0 ? main : LargestOfStream(model, StreamSecondVideo);
}

bool HoldsSpecialRecordings(const TimelineModel& model)
{
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream != StreamMainVideo || !item->HasFlag(ItemFlagMarkedPath))
            continue;
        wxString media;
        if (GetMediaSourcePath(item->path, &media, nullptr) == 0 && GetMediaFileKind(media) == MediaKind::Recording)
            return true;
    }
    return false;
}
