/*
 * Turns main-video clips into activity records by reading the recording behind each clip and
 * placing it on the timeline. Both public entries go through one loader whose cache, keyed by
 * path, lasts as long as the object, so asking again about a clip does not reopen its file.
 * Records share the cached content instead of copying it.
 */
#include "analysis/RecordingActivitySource.h"

#include "document/media/RecordingFileReader.h"
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

#include <wx/filename.h>

std::shared_ptr<const RecordingContent> RecordingActivitySource::Load(const wxString& path)
{
    if (!IsRecordingFilePath(path))
        return nullptr;
    const auto cached = m_cache.find(path);
    if (cached != m_cache.end())
        return cached->second;
    std::shared_ptr<const RecordingContent> content;
    RecordingFileReader reader;
    if (reader.Open(path) == S_OK)
        content = std::make_shared<RecordingContent>(reader.Content());
    // A failed read is cached as null too, so an unreadable recording is tried only once.
    m_cache.emplace(path, content);
    return content;
}

bool RecordingActivitySource::HasActivityData(const wxString& path)
{
    const auto content = Load(path);
    return content && !content->activity.flags.empty();
}

int RecordingActivitySource::GetActivityRecords(const TimelineModel& model, std::vector<RecordingActivity>* out)
{
    out->clear();
    std::vector<int> clips;
    model.ListItemIdsOfStream(StreamMainVideo, &clips);
    for (int id : clips) {
        TimelineItem* item = nullptr;
        if (!model.FindItem(id, &item))
            continue;
        const wxString path = TimelineModel::MediaPathOf(*item);
        const auto content = Load(path);
        if (!content)
            continue;
        RecordingActivity record;
        // Points at the activity but shares ownership of the whole content, so a record stays
        // valid after the cache is gone.
        record.activity = std::shared_ptr<const RecordedActivity>(content, &content->activity);
        record.start = item->start;
        record.end = item->end;
        // Where the recording's time zero falls on the timeline.
        record.timeOffset = item->start - item->mediaIn;
        record.info = {wxFileName(path).GetName(), content->width, content->height, id};
        out->push_back(std::move(record));
    }
    return static_cast<int>(out->size());
}
