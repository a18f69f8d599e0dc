#pragma once
// A one-second clip of the main video, one after another on the timeline, that uses
// the media file at path; for tests of what happens to a project's media.
#include <memory>

#include "document/ProjectDocument.h"
#include "model/TimelineModel.h"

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
