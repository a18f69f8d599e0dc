/*
 * Sets up and tears down the model, keeps the stream locks, and looks items up by id. Both lock
 * calls go through StreamLockSlot, which maps a stream to its slot, and FindItem goes through
 * Find. ResolveTransitionTypes copies types from the renderer's transition list into the items, so
 * it does nothing until a renderer is attached. CollectMediaPaths reads the item map alone.
 */
#include "model/timeline/TimelineModel.h"

#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/items/TransitionTypeTable.h"

#include <algorithm>

TimelineModel::TimelineModel(bool createRenderer)
{
    if (createRenderer)
        SetRenderer(CreateRenderer(*this));
}

TimelineModel::~TimelineModel()
{
    // Items first (each letting go of its media object), then the snapshots; the
    // base releases the renderer last.
    ItemMap items = std::move(m_items);
    for (const auto& [id, item] : items)
        item->media.reset();
    items.Clear();
    m_workingSnapshot.reset();
}

void TimelineModel::SetListeners(TimelineModelListener* primary, TimelineModelListener* secondary)
{
    m_primaryListener = primary;
    m_secondaryListener = secondary;
}

int* TimelineModel::StreamLockSlot(int stream)
{
    // Casting const away is sound because this overload runs on a non-const model; one switch then
    // serves both.
    return const_cast<int*>(static_cast<const TimelineModel*>(this)->StreamLockSlot(stream));
}

const int* TimelineModel::StreamLockSlot(int stream) const
{
    switch (stream) {
    case StreamMainVideo: return &m_streamLocks[0];
    case StreamMainAudio: return &m_streamLocks[1];
    case StreamSecondVideo: return &m_streamLocks[2];
    case StreamSecondAudio: return &m_streamLocks[3];
    case StreamAudio: return &m_streamLocks[4];
    case StreamExtraAudio: return &m_streamLocks[5];
    default: return nullptr;
    }
}

void TimelineModel::SetStreamLocked(int stream, int locked)
{
    if (int* slot = StreamLockSlot(stream))
        *slot = locked;
}

bool TimelineModel::IsStreamLocked(int stream) const
{
    // Any non-zero value counts as locked; a stream without a slot reads as unlocked.
    const int* slot = StreamLockSlot(stream);
    return slot && *slot != 0;
}

void TimelineModel::ResolveTransitionTypes()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    for (size_t index = 0; index < renderer->transitions.size(); ++index) {
        const int type = std::max(0, FindTransitionType(renderer->transitions[index].typeName));
        // An item's reference is an index into the renderer's list: reference 2 takes the type of
        // transitions[2], but keeps its old type if the list has two entries.
        for (const auto& [id, item] : m_items)
            if (item->stream == StreamTransition && item->reference == static_cast<int>(index))
                item->transitionType = type;
    }
}

TimelineItem* TimelineModel::Find(int id) const
{
    return m_items.Find(id);
}

bool TimelineModel::FindItem(int id, TimelineItem** out) const
{
    TimelineItem* item = Find(id);
    // A miss writes null to out; callers that only test for existence may pass null.
    if (out)
        *out = item;
    return item != nullptr;
}

void TimelineModel::CollectMediaPaths(std::vector<wxString>* paths) const
{
    for (const auto& [id, item] : m_items) {
        if (!IsMediaStream(item->stream) || item->HasFlag(ItemFlagRecording))
            continue;
        // A marked path names its media file inside; the library needs the file.
        wxString path = item->path;
        GetMediaSourcePath(item->path, &path, nullptr);
        // The list is not cleared first, so paths the caller already had in it are not added
        // again.
        if (!path.empty() && std::find(paths->begin(), paths->end(), path) == paths->end())
            paths->push_back(path);
    }
}

void TimelineModel::DeleteItemCopies(ItemMap&& copies)
{
    // The local map takes the copies over, so they end with this call.
    ItemMap doomed = std::move(copies);
    for (const auto& [id, item] : doomed)
        item->media.reset();
}
