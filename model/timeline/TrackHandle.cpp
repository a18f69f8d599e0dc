/*
 * Gives callers one stream of a model to work on: the calls go on to the model, mostly with the
 * stored stream number, and no timeline data is kept here. The model pointer is tested before use,
 * so a handle without a model gives a neutral answer. Calls that place media return the model's
 * own result, and those with a reflow argument run it only after the insert, so that the new item
 * is already part of the layout.
 */
#include "model/timeline/TrackHandle.h"

#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"

#include <stdexcept>

// Answers the stream's end; GetLength asks for the stream's length, which the model answers
// separately.
int64_t TrackHandle::GetDuration() const
{
    return m_model ? m_model->GetStreamEnd(m_stream) : 0;
}

int64_t TrackHandle::GetLength() const
{
    return m_model ? m_model->GetStreamLength(m_stream) : 0;
}

int TrackHandle::GetItemCount() const
{
    return m_model ? m_model->GetItemCount(m_stream) : 0;
}

void TrackHandle::GetItemIds(std::vector<int>* ids) const
{
    // Without a model the caller's list stays as it was; it is not emptied.
    if (m_model)
        m_model->ListItemIdsOfStream(m_stream, ids);
}

ItemHandle TrackHandle::NthItem(int index) const
{
    if (!m_model)
        return {};
    // Views ask from event handlers: an index outside the stream answers a cleared handle.
    try {
        // With the item's lane, as the handle of an item just placed: a loaded project's
        // sounds know their clips as the sounds placed by hand do.
        const int id = m_model->GetNthItemIdOfStream(m_stream, index);
        return ItemHandle(m_model, id, -1).FromItemId(id);
    } catch (const std::out_of_range&) {
        return {};
    }
}

bool TrackHandle::Reflow(const ReflowOptions& options) const
{
    if (!m_model)
        return false;
    m_model->ReflowTimeline(options);
    return true;
}

int TrackHandle::RemoveItem(int id, const std::vector<int>* streams) const
{
    if (!m_model)
        return 0;
    // Overlay objects have a removal path of their own, which takes no stream list; its bool
    // becomes 1 or 0 to match the other branch.
    if (m_stream == StreamOverlayObject)
        return m_model->RemoveOverlayObjectItem(id) ? 1 : 0;
    return m_model->RemoveItemWithTransitions(id, 0, streams, 0);
}

// The id alone picks the item; the handle's stream plays no part. The first part keeps id, outId
// receives the second part's id, and an unknown id gives 0.
int TrackHandle::SplitItem(int* outId, int id, int64_t time) const
{
    return m_model ? m_model->SplitItem(outId, id, time) : 0;
}

// Lays a transition of the given type in front of item id, replacing one already there. With the
// item at 1000 and a length of 200 the transition takes 1000 to 1200 and the item moves to 1200. A
// null streams lets all the shiftable streams move along.
HResult TrackHandle::EditRange(int* outId, int id, int type, int64_t length, const std::vector<int>* streams,
                               int reflow) const
{
    return m_model ? m_model->InsertTransitionAt(outId, id, type, length, streams, reflow) : E_FAIL;
}

int TrackHandle::AddMedia(int* outId, const wxString& path, int64_t start, int reflow, int probeOption) const
{
    return m_model ? m_model->AddMediaItem(outId, m_stream, path, start, reflow, probeOption) : 0;
}

int TrackHandle::AddVideoAndReflow(int* outId, const wxString& path, int64_t start, int reflow) const
{
    return AddVideoAndReflow(outId, path, start, 0, VideoClipRange{}, reflow);
}

int TrackHandle::AddVideoAndReflow(int* outId, const wxString& path, int64_t start, int probeOption,
                                   const VideoClipRange& range, int reflow) const
{
    if (!m_model)
        return 0;
    const int result = m_model->AddVideoItem(outId, m_stream, path, start, probeOption, range.end, range.mediaIn,
                                             range.mediaOut, range.asIs);
    if (reflow)
        m_model->ReflowTimeline({.refreshFormat = true});
    return result;
}

int TrackHandle::InsertMediaAtIndex(int* outId, const wxString& path, int index, int withAudio, int reflow) const
{
    if (!m_model)
        return 0;
    const int result = m_model->InsertMediaAtIndex(outId, m_stream, path, index, withAudio);
    if (reflow)
        Reflow({.refreshFormat = true});
    return result;
}

// Callers must have checked m_model, as it is used here without a test. A path without a number or
// without a record comes back unchanged.
wxString TrackHandle::RenumberRecordingPath(const wxString& path) const
{
    const int number = ParseRecordingNumber(path);
    RecordingRecord* record = nullptr;
    if (number == -1 || !m_model->FindRecordingRecord(number, &record) || !record)
        return path;
    RecordingRecord copy = *record;
    int fresh = number + 1;
    // Counts up to the first number without a record: for recording 4 with 5 also taken, the copy
    // gets 6.
    for (RecordingRecord* taken = nullptr; m_model->FindRecordingRecord(fresh, &taken); ++fresh)
        taken = nullptr;
    copy.number = fresh;
    m_model->UpdateRecordingRecord(copy);
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    // Only the folder survives from the old path; the file name is built anew from the number.
    return folder + wxString::Format(wxT("%d."), fresh) + RecordingExtension;
}

int TrackHandle::InsertMedia(int* outId, const wxString& path, int64_t time, int64_t length, int firstRate,
                             const std::vector<int>* streams, int reflow) const
{
    if (!m_model)
        return 0;
    const int result =
        m_model->InsertMediaAtTime(outId, m_stream, RenumberRecordingPath(path), time, length, firstRate, streams);
    if (reflow)
        m_model->ReflowTimeline({.refreshFormat = true});
    return result;
}

int TrackHandle::InsertItemAtIndex(int* outId, const wxString& path, int index, int64_t length, int firstRate,
                                   const std::vector<int>* streams, int reflow) const
{
    if (!m_model)
        return 0;
    const int result =
        m_model->InsertItemAtIndex(outId, m_stream, RenumberRecordingPath(path), index, length, firstRate, streams);
    if (reflow)
        m_model->ReflowTimeline({.refreshFormat = true});
    return result;
}

void TrackHandle::RefreshMediaInRange(int64_t start, int64_t end) const
{
    if (!m_model)
        return;
    // The range and the item times below go through the same mapping, so that they compare on one
    // scale.
    m_model->MapRange(&start, &end);
    std::vector<int> ids;
    for (const auto& [id, item] : m_model->GetItemMap()) {
        if (item->stream != m_stream || !item->HasMediaSegmentOrAudio())
            continue;
        int64_t itemStart = item->start, itemEnd = item->end;
        m_model->MapRange(&itemStart, &itemEnd);
        // Ends are exclusive: an item from 100 to 200 is hit by 150 to 300, 50 to 200 and 50 to
        // 300, but not by 200 to 300.
        const bool overlaps = (itemStart <= start && start < itemEnd) || (itemStart < end && end <= itemEnd) ||
                              (start < itemStart && itemEnd < end);
        if (overlaps)
            ids.push_back(id);
    }
    // Runs after the search, so that the item map is not being walked while the model works on the
    // items.
    for (const int id : ids)
        m_model->ApplySegmentsToMedia(id);
}
