#pragma once
// Main-video clips for tests: a one-second clip, one after another on the timeline,
// that uses the media file at path (for tests of what happens to a project's media),
// and the media files of the main clips in timeline order.
#include <memory>
#include <vector>

#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

inline TimelineItem* AddTestClip(ProjectDocument& document, const wxString& path)
{
    auto item = std::make_unique<TimelineItem>();
    const int reference = static_cast<int>(document.GetModel()->GetItemMap().size());
    item->reference = reference;
    item->start = reference * 10'000'000LL;
    item->end = item->start + 10'000'000LL;
    item->path = path;
    item->segments.push_back(std::make_unique<CutSegment>(0, 1000, 0));
    TimelineItem* added = item.get();
    document.GetModel()->InsertItem(std::move(item));
    return added;
}

inline std::vector<wxString> MainClipFiles(TimelineModel& model)
{
    std::vector<int> ids;
    model.ListItemIdsOfStream(StreamMainVideo, &ids);
    std::vector<wxString> paths;
    for (const int id : ids) {
        wxString path;
        model.GetItemTitle(&path, id);
        paths.push_back(path);
    }
    return paths;
}
