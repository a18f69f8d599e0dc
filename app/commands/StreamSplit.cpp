/*
 * Lists the ids before splitting and finds each item afresh, so the walk does not depend on a
 * stream that splits change.
 */
#include "app/commands/StreamSplit.h"

#include <vector>

#include "model/timeline/TimelineModel.h"

void SplitStreamAt(TimelineModel& model, int stream, int64_t time)
{
    std::vector<int> ids;
    model.ListItemIdsOfStream(stream, &ids);
    for (int id : ids) {
        TimelineItem* item = nullptr;
        if (model.FindItem(id, &item) && item->start < time && time < item->end)
            model.SplitItem(nullptr, id, time);
    }
}
