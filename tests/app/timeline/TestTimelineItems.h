#pragma once
// Items placed straight into a model for the editing tests: plain items of a stream,
// 64 x 48 pictures, audio on the audio streams.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/project/ProjectDocument.h"
#include "document/project/UndoSnapshot.h"
#include "document/settings/ProductionSettings.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"

inline int AddTestItem(TimelineModel& model, int stream, int64_t start, int64_t end, int flags = 0)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->start = start;
    item->end = end;
    item->flags = flags;
    item->width = 64;
    item->height = 48;
    item->hasAudio = IsAudioStream(stream) ? 1 : 0;
    item->reference = model.GetItemCount(stream);
    return model.InsertItem(std::move(item));
}

// Three main clips of 10 s each; their ids.
inline std::vector<int> AddTestMainClips(TimelineModel& model)
{
    std::vector<int> ids;
    for (int64_t start = 0; start < 30 * UnitsPerSecond; start += 10 * UnitsPerSecond)
        ids.push_back(AddTestItem(model, StreamMainVideo, start, start + 10 * UnitsPerSecond));
    return ids;
}

inline TimelineItem& FindTestItem(const TimelineModel& model, int id)
{
    TimelineItem* item = nullptr;
    EXPECT_TRUE(model.FindItem(id, &item));
    return *item;
}

// Goes back one step of the project's history, as the main window's undo does. The
// restored model's renderer keeps pointing into settings.
inline void UndoOneStep(ProjectDocument& document, ProductionSettings& settings)
{
    MarkupDocument layout;
    UndoSnapshot current;
    int64_t start = 0, end = 0, span = 0, scroll = 0;
    document.RestoreSnapshot(document.GetHistoryPosition() - 1, &settings, &layout, &current, &start, &end, &span,
                             &scroll);
}
