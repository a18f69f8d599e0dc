// The timeline handed out as lists: the main video's clips at their output times, the
// second video's records brought up to date, and the clip-to-clip transitions.
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/renderer/ClipListTarget.h"
#include "playback/renderer/TimelineRenderer.h"

// Changes both times in place. The model's own mapping is used only when FixTimesToFrames reports
// that it did not settle them.
void TimelineRenderer::FixListTimes(int64_t* start, int64_t* end)
{
    if (!FixTimesToFrames(start, end) && m_model)
        m_model->MapRange(start, end);
}

void TimelineRenderer::ListMainClip(ClipListTarget& list, const TimelineItem& item)
{
    // A clip's times on the timeline already are those at which it plays at its speed.
    int64_t start = item.start, end = item.end;
    int64_t offset = 0;
    for (const TransitionRecord& transition : transitions) {
        // A non-zero fallbackEnd takes the place of the end when looking for the clip that a
        // transition leads into.
        const int64_t anchor = transition.fallbackEnd != 0 ? transition.fallbackEnd : transition.end;
        if (anchor == item.start) {
            // The clip begins earlier by the length of its transition: one from 8 s to 10 s before
            // a clip starting at 10 s lists the clip from 8 s. The first matching transition
            // decides.
            offset = transition.end - transition.start;
            break;
        }
    }
    // Shifted before the times are fixed, so that the listed start is the one that gets fixed. The
    // item itself keeps its times.
    start -= offset;
    FixListTimes(&start, &end);
    list.AddClip(item.width, item.height, start, end, item.path);
}

HResult TimelineRenderer::FillClipList(ClipListTarget* list)
{
    if (!list)
        return S_OK;
    if (!m_model) {
        // Without a main composition the list is left as it was, not cleared.
        const EditComposition* clips = MainComposition(kMainClipComposition);
        if (!clips)
            return S_OK;
        list->ClearClips();
        for (int i = 0; i < clips->LayerCount(); ++i) {
            int width = 0, height = 0;
            int64_t start = 0, end = 0;
            wxString path;
            // A layer that yields no item is passed over, and the rest are still listed.
            if (Succeeded(GetMainVideoItem(i, &width, &height, &start, &end, &path)))
                list->AddClip(width, height, start, end, path);
        }
        return S_OK;
    }
    list->ClearClips();
    if (!videoRolesSwapped) {
        std::vector<int> ids;
        m_model->ListItemIdsOfStream(StreamMainVideo, &ids);
        if (ids.empty()) {
            int width = 0, height = 0, bits = 0;
            double rate = 0.0;
            GetVideoSize(&width, &height, &rate, &bits);
            // A timeline without main clips is listed as a single entry with no path, as long as
            // the whole timeline.
            list->AddClip(width, height, 0, GetDuration(), wxString());
        } else {
            if (productionMode) {
                const double rate = GetFrameRate();
                if (rate > 0.0 && MainVideoGroup())
                    MainVideoGroup()->SetOutputFrameRate(rate);
            }
            for (const int id : ids) {
                TimelineItem* item = nullptr;
                if (m_model->FindItem(id, &item) && item)
                    ListMainClip(*list, *item);
            }
        }
    }
    // Has to come before SetClipRecords below, which hands out the records whose times and sizes
    // are refreshed here.
    if (secondVideoTrackIndex != -1)
        UpdateSecondVideoRecords(*list);
    return list->SetClipRecords(mediaRecords);
}

// Needs a model; FillClipList calls it only after checking for one. With the video roles swapped,
// the records belong to items of the main stream.
void TimelineRenderer::UpdateSecondVideoRecords(ClipListTarget& list)
{
    const int64_t mainEnd = m_model->GetStreamEnd(StreamMainVideo);
    const int stream = videoRolesSwapped ? StreamMainVideo : StreamSecondVideo;
    for (const auto& [id, item] : m_model->GetItemMap()) {
        if (item->stream != stream)
            continue;
        MediaParamsRecord* record = FindMediaParams(id);
        if (!record)
            continue;
        int64_t start = item->start, end = item->end;
        // Compared in the timeline's own times, before MapRange changes the copies. With the main
        // video ending at 60 s, an item from 50 s to 75 s adds an entry from 60 s to 75 s.
        if (end > mainEnd) // the part that plays after the main video ends
            list.AddClip(0, 0, mainEnd, end, item->path);
        m_model->MapRange(&start, &end);
        record->firstTime = start;
        record->secondTime = end;
        record->sourceWidth = item->width;
        record->sourceHeight = item->height;
    }
}

void TimelineRenderer::ListTransitions(TransitionListTarget* list)
{
    if (!list || !m_model)
        return;
    list->ClearTransitions();
    const int count = m_model->GetItemCount(StreamTransition);
    // Records are matched to the model's transitions by index, so the loop stops at the shorter of
    // the two.
    for (int i = 0; i < count && static_cast<size_t>(i) < transitions.size(); ++i) {
        const TransitionRecord& record = transitions[static_cast<size_t>(i)];
        const int type = FindTransitionType(record.typeName);
        // A type name missing from the table has no name to hand out, so its transition is left
        // out of the list.
        if (type < 0)
            continue;
        int64_t start = record.start, end = record.end;
        // Works on copies, so the stored record keeps its times. Unlike FixListTimes, there is no
        // fallback to the model's mapping.
        FixTimesToFrames(&start, &end);
        list->AddTransition(start, end, wxString::FromUTF8(TransitionTypeTable[type].name));
    }
}
