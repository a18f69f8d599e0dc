// The steps of a project load that act on the open project once it was swapped in:
// media that changed since the save, the owner's notice for older files, frame sizes.
#include "document/sections/ChangedMediaSection.h"
#include "document/DocumentIds.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectDocumentListener.h"
#include "document/project/ProjectFormat.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

namespace {

// A file that cannot be opened counts as not a still picture, so PutMediaBack then treats it as
// video.
bool IsStillPicture(const wxString& path)
{
    MediaProbe probe;
    return Succeeded(probe.Open(path)) && probe.Facts().kind == MediaKind::StillPicture;
}

// Inserts the file of one record at its old start, after RefreshChangedMedia has removed the item
// that used it. Main video and audio are handled; a record of another stream puts nothing back.
void PutMediaBack(TimelineModel& model, std::vector<ChangedMediaRecord>& records, size_t index)
{
    const ChangedMediaRecord& record = records[index];
    int id = -1;
    if (record.stream == StreamMainVideo) {
        // A still picture has no length of its own, so the old one, end minus start, is handed
        // over. A video gets just its start.
        if (IsStillPicture(record.path))
            model.InsertMediaAtTime(&id, StreamMainVideo, record.path, record.start, record.end - record.start, 0,
                                    nullptr);
        else
            model.AddVideoItem(&id, StreamMainVideo, record.path, record.start, 0, -1, -1, -1, 0);
        return;
    }
    if (record.stream != StreamAudio || !model.AddMediaItem(&id, StreamAudio, record.path, record.start, 0, 0))
        return;
    // How much longer the changed file is than the old item. An item from 100 to 140 whose file
    // now gives 55 has a growth of 15; a shorter or equal one leaves the rest of the stream where
    // it is.
    const int64_t growth = model.GetItemLength(id) - (record.end - record.start);
    if (growth <= 0)
        return;
    // Starts one past the new item's own start, so that the shift is for what follows it.
    model.ShiftStream(StreamAudio, record.start + 1, growth, 1);
    for (size_t later = index + 1; later < records.size(); ++later) {
        ChangedMediaRecord& next = records[later];
        if (next.stream == StreamAudio && next.itemNumber < model.GetItemCount(StreamAudio))
            model.GetNthItemTimes(StreamAudio, next.itemNumber, &next.start, &next.end);
    }
}

} // namespace

// Works on the model that LoadWith has already swapped in, and asks the user, so it must be called
// without m_lock held. The records are a local list, which PutMediaBack may change as it goes.
bool ProjectDocument::RefreshChangedMedia(float version, int queueReflow, const MarkupDocument* element)
{
    if (!m_model || !element)
        return true;
    std::vector<ChangedMediaRecord> records = ChangedMediaSection::Read(*element);
    UserPrompt& prompt = GetUserPrompt();
    for (size_t index = 0; index < records.size(); ++index) {
        const ChangedMediaRecord& record = records[index];
        prompt.Ask(FormatResourceString(IDS_CHANGED_MEDIA_REINSERTED, record.path), PromptOk | PromptIconInformation);
        if (version < ProjectFormat::ItemListFormatVersion)
            continue; // files of earlier versions only name them
        // The position comes from the file: an item outside the stream is left alone.
        if (record.itemNumber >= m_model->GetItemCount(record.stream))
            continue;
        // The old item goes before its file is put in again, so that its place on the stream is
        // free.
        m_model->RemoveItemWithTransitions(m_model->GetNthItemIdOfStream(record.stream, record.itemNumber), 1,
                                           nullptr, 0);
        for (size_t later = index + 1; later < records.size(); ++later) {
            if (records[later].stream == record.stream)
                --records[later].itemNumber;
        }
        PutMediaBack(*m_model, records, index);
    }
    // One reflow serves all the records. For files of earlier versions nothing was moved, so none
    // is needed.
    if (!records.empty() && version >= ProjectFormat::ItemListFormatVersion)
        m_model->ReflowTimeline({.queueUpdate = queueReflow != 0, .refreshFormat = true});
    return true;
}

// Needs a model, a linked stream 1 and a listener; without one of them nobody is told.
void ProjectDocument::NotifySegmentType4(TimelineModel* model)
{
    if (!model || !model->IsStream1Linked() || !m_ownerListener)
        return;
    for (const auto& [id, item] : model->GetItemMap()) {
        if (item->stream != StreamMainVideo)
            continue;
        for (const auto& segment : item->segments) {
            if (segment->type == SegmentMedia) {
                m_ownerListener->OnMediaSegmentItem(0);
                // One notice per item: an item with three media segments is reported once.
                break;
            }
        }
    }
}

// ReadTree makes the same model call while loading; this one serves the project that is already
// open.
void ProjectDocument::RefreshItemFrameSizes()
{
    if (m_model)
        m_model->RefreshAsIsItemFrameSizes();
}
