// The storyboard's edits of the project: clips added, moved and deleted, transitions
// laid, replaced and deleted, sound added at a clip's time. Each runs as one undo step
// of the owner, kept only when the model changed; the strip's cells follow the model,
// and pictures are asked of the workers for the cells that need them.
#include <algorithm>

#include <wx/utils.h>

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/timeline/TrackHandle.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/thumbnails/MediaInfoWorker.h"
#include "playback/thumbnails/ThumbnailWorker.h"
#include "platform/files/UserFolders.h"
#include "playback/view/FrameImage.h"
#include "ui/panes/ClipStripOwner.h"
#include "ui/panes/ClipStripView.h"
#include "ui/timeline/WxThumbnailPicture.h"

namespace {

// A still picture's length without an owner to ask.
constexpr int64_t kDefaultStillLength = 5 * UnitsPerSecond;
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

// An unknown type name gives an empty path. RequestGapPicture takes that as nothing to ask for, so
// such a cell keeps only its frame.
wxString ClipStripView::TransitionPicturePath(const wxString& typeName)
{
    const int index = FindTransitionType(typeName);
    return index < 0 ? wxString() : GetShippedDataFolder() + wxString::FromUTF8(TransitionTypeTable[index].imageFile);
}

// Runs an edit of the model as one undo step. The edit answers whether it changed anything, and
// that answer both closes the step and goes back to the caller. Without a model the edit is not
// run and no step is begun. Without an owner the edit still runs, but outside any undo step. An
// edit must return normally, since nothing else here closes the step.
bool ClipStripView::RunStep(const wxString& label, const std::function<bool()>& edit)
{
    if (!m_model.GetModel())
        return false;
    if (m_owner)
        m_owner->BeginUndoStep(label);
    const bool changed = edit();
    if (m_owner)
        m_owner->EndUndoStep(changed);
    return changed;
}

// The edits call this before their lambda returns, so that whatever it changes in the model falls
// inside the same undo step.
void ClipStripView::Reflow()
{
    m_model.Reflow({.queueUpdate = false});
}

// ----- Records and pictures -----

void ClipStripView::InsertClipRecord(int index, const wxString& path, int32_t timeMs, const wxString& title)
{
    index = std::clamp(index, 0, GetClipCount());
    StripItemRecord record{path, title.empty() ? path.AfterLast('/') : title, timeMs, nullptr};
    // Clips and gaps are parallel lists: gap i is the junction between clip i and clip i + 1. A
    // new clip therefore brings an empty gap with it. The gap list can be shorter than the clip
    // list, so its insert position is limited separately; with two gaps, a clip put at 3 adds its
    // gap at 2.
    m_items.insert(m_items.begin() + index, std::move(record));
    m_gaps.insert(m_gaps.begin() + std::min<int>(index, static_cast<int>(m_gaps.size())), std::nullopt);
}

// Takes the clip out of the strip's own lists and leaves the model alone. AddFileAt uses it to
// undo a record the model refused, and DeleteClip after the model has dropped the clip.
bool ClipStripView::RemoveClipRecord(int index)
{
    if (index < 0 || index >= GetClipCount())
        return false;
    m_items.erase(m_items.begin() + index);
    if (index < static_cast<int>(m_gaps.size()))
        m_gaps.erase(m_gaps.begin() + index);
    // The selection moves only if it now lies past the end: with four clips left, a selected index
    // of 4 becomes 3. An empty strip gets 0.
    if (m_selection.kind == StripCell::Clip && m_selection.index >= GetClipCount())
        m_selection.index = std::max(0, GetClipCount() - 1);
    Refresh(false);
    return true;
}

void ClipStripView::RequestThumbnail(StripItemRecord& record)
{
    if (record.image || record.requested)
        return;
    // Marked before asking, because painting calls this again for each visible clip and would
    // otherwise queue the same picture on each repaint.
    record.requested = true;
    m_thumbnailWorker->Request(record.path, record.timeMs, 0, 0, kWhite);
}

void ClipStripView::RequestGapPicture(const StripGapRecord& record)
{
    if (!record.label.empty())
        m_transitionImageWorker->Enqueue(record.label, 0, -1, 0, kWhite);
}

// Takes a finished clip picture from the worker. The strip may have changed since the request, so
// the result is matched by path and time instead of by index; if the clip has gone, nothing
// matches and the picture is dropped.
void ClipStripView::OnThumbnail(std::unique_ptr<MediaInfoRequest> result)
{
    if (!result->bitmap)
        return;
    std::shared_ptr<const WxThumbnailPicture> picture;
    for (int index = 0; index < GetClipCount(); ++index) {
        StripItemRecord& item = m_items[static_cast<size_t>(index)];
        // The time is part of the match: two clips of one file may show different frames.
        if (item.image || item.timeMs != result->timeMs || item.path != result->path)
            continue;
        // Converted at the first match and then shared, so several cells showing the same frame
        // hold one picture.
        if (!picture)
            picture = std::make_shared<WxThumbnailPicture>(ImageOfFrame(*result->bitmap));
        item.image = picture;
        RefreshCell({index, StripCell::Clip});
    }
}

// Works as OnThumbnail does, but matches on the picture file's path, which a gap record keeps in
// its label. One answer fills each waiting cell of that transition type.
void ClipStripView::OnGapPicture(std::unique_ptr<MediaInfoRequest> result)
{
    if (!result->bitmap)
        return;
    std::shared_ptr<const WxThumbnailPicture> picture;
    for (int index = 0; index < static_cast<int>(m_gaps.size()); ++index) {
        std::optional<StripGapRecord>& gap = m_gaps[static_cast<size_t>(index)];
        if (!gap || gap->image || gap->label != result->path)
            continue;
        if (!picture)
            picture = std::make_shared<WxThumbnailPicture>(ImageOfFrame(*result->bitmap));
        gap->image = picture;
        RefreshCell({index, StripCell::Transition});
    }
}

// ----- Clips -----

void ClipStripView::AddFiles(const std::vector<wxString>& paths)
{
    // Taken before anything is added. It becomes the index of the first clip that succeeds, even
    // if earlier files in the list are refused.
    const int first = GetClipCount();
    const wxString label = paths.size() == 1
                               ? FormatResourceString(dockids::kStrAddFileUndo, paths.front().AfterLast('/'))
                               : LoadResourceString(dockids::kStrAddMediaUndo);
    const bool added = RunStep(label, [&] {
        bool any = false;
        // The call stands left of the || so that it runs for each path. The other way round, the
        // first success would skip the remaining files.
        for (const wxString& path : paths)
            any = AddFileAt(GetClipCount(), path) || any;
        if (any)
            Reflow();
        return any;
    });
    if (!added)
        return;
    SetSelection({first, StripCell::Clip});
    if (m_owner)
        m_owner->OnStripChanged();
}

// Puts the record into the strip first and the file into the model second, removing the record if
// the model refuses. It neither opens an undo step nor reflows; AddFiles and DropMedia do both
// around it.
bool ClipStripView::AddFileAt(int index, const wxString& path)
{
    index = std::clamp(index, 0, GetClipCount());
    InsertClipRecord(index, path, 0, wxString());
    if (!AddClipToModel(path, index, GetMediaFileKind(path))) {
        RemoveClipRecord(index);
        return false;
    }
    // The model names the clip as the timeline does.
    wxString name;
    m_model.GetModel()->GetItemName(&name, ClipIdAt(index));
    if (!name.empty())
        m_items[static_cast<size_t>(index)].label = name;
    UpdateScrollSizes();
    return true;
}

// Inserts by kind of file. Pictures have no length of their own, so the owner supplies one, with a
// separate value for registered pictures; without an owner it is five seconds. Video goes in as
// media with its own length. Other kinds, sound among them, are refused.
bool ClipStripView::AddClipToModel(const wxString& path, int index, MediaKind kind)
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return false;
    const TrackHandle mainVideo(model, StreamMainVideo);
    if (kind == MediaKind::RegisteredPicture || kind == MediaKind::StillPicture) {
        int64_t length = kDefaultStillLength;
        std::vector<int> streams;
        if (m_owner) {
            length = kind == MediaKind::RegisteredPicture ? m_owner->GetCataloguedClipLength()
                                                           : m_owner->GetPictureClipLength();
            streams = m_owner->CollectEnabledStreams();
        }
        return mainVideo.InsertItemAtIndex(nullptr, path, index, length, 1, &streams, 0) != 0;
    }
    if (kind == MediaKind::Video)
        return mainVideo.InsertMediaAtIndex(nullptr, path, index, model->IsStream1Linked() ? 1 : 0, 0) != 0;
    return false;
}

// Gives the start of the clip at index in milliseconds, or the end of the last clip when index is
// past it. With clips at 0-4 s and 4-9 s, index 1 gives 4000; index 2 reads clip 1 and gives its
// end, 9000. An empty track gives 0.
int64_t ClipStripView::GetTimeAtIndex(int index) const
{
    const TimelineModel* model = m_model.GetModel();
    const int count = model ? model->GetItemCount(StreamMainVideo) : 0;
    if (count == 0)
        return 0;
    int64_t start = 0, end = 0;
    model->GetNthItemTimes(StreamMainVideo, std::min(index, count - 1), &start, &end);
    return (index >= count ? end : start) / UnitsPerMillisecond;
}

bool ClipStripView::AddAudioAt(int index, const wxString& path)
{
    const TrackHandle audio(m_model.GetModel(), StreamAudio);
    // The time comes back in milliseconds and the track wants model units, so it is scaled up
    // again; any fraction of a millisecond was lost in the division.
    return audio.AddMedia(nullptr, path, GetTimeAtIndex(index) * UnitsPerMillisecond, 0, 0) != 0;
}

bool ClipStripView::DeleteSelection()
{
    const int index = m_selection.index;
    if (index < 0 || index >= GetClipCount())
        return false;
    if (m_selection.kind == StripCell::Transition)
        return DeleteGapTransition(index);
    // m_deleting is set for the whole of DeleteClip, so a second delete arriving meanwhile, for
    // example through an owner callback, is refused.
    if (m_selection.kind != StripCell::Clip || m_deleting || !m_model.GetModel() || !m_model.IsEditable())
        return false;
    return DeleteClip(index);
}

bool ClipStripView::DeleteClip(int index)
{
    wxBusyCursor wait;
    m_deleting = true;
    const bool deleted = RunStep(LoadResourceString(dockids::kStrDeleteClipUndo), [&] {
        const int id = ClipIdAt(index);
        const std::vector<int> streams = m_owner ? m_owner->CollectEnabledStreams() : std::vector<int>();
        if (id < 0)
            return false;
        // The result cannot show success, so the step counts as changed once a valid id was found.
        m_model.RemoveItemWithTransitions(id, 0, &streams, 1); // answers 0 either way
        Reflow();
        return true;
    });
    if (deleted) {
        // The transitions on both sides went with the clip.
        if (index > 0 && index - 1 < static_cast<int>(m_gaps.size()))
            m_gaps[static_cast<size_t>(index) - 1].reset();
        // The gap before the clip was emptied above and the one after it is erased here. Deleting
        // clip 2 of four clears gap 1 and erases gap 2, leaving an empty junction between the old
        // clips 1 and 3.
        RemoveClipRecord(index);
        if (m_owner)
            m_owner->OnClipDeleted(index);
        SetSelection({std::max(0, std::min(index, GetClipCount() - 1)), StripCell::Clip});
        UpdateScrollSizes();
    }
    m_deleting = false;
    Refresh(false);
    return deleted;
}

// Here to is a position between clips, counted before the clip is lifted out. Both from and from +
// 1 therefore mean its present place, and neither opens an undo step.
bool ClipStripView::MoveClip(int from, int to)
{
    if (from == to || from + 1 == to)
        return false; // the clip would stay where it is
    wxBusyCursor wait;
    const bool moved = RunStep(LoadResourceString(dockids::kStrMoveClipUndo),
                               [&] { return m_model.MoveClipToIndex(from, to); });
    if (!moved)
        return false;
    // The strip is read again from the model, which moved the transitions too.
    const int selected = to > from ? to - 1 : to;
    // When a clip moves right, taking it out shifts the target down by one: clip 1 moved to 4 ends
    // at index 3. The reload comes before the selection, which refers to the new order. The owner
    // is still given the original from and to.
    LoadFromModel(m_model.GetModel());
    SetSelection({selected, StripCell::Clip});
    if (m_owner)
        m_owner->OnClipMoved(from, to);
    return true;
}

// ----- Transitions -----

bool ClipStripView::SetGapTransition(int gapIndex, const wxString& typeName)
{
    const bool laid = RunStep(LoadResourceString(dockids::kStrApplyTransitionUndo),
                              [&] { return ApplyGapTransition(gapIndex, typeName); });
    if (!laid)
        return false;
    SetSelection({gapIndex, StripCell::Transition});
    SetDropMarker({});
    SetFocus();
    if (m_owner) {
        m_owner->OnTransitionApplied(typeName);
        m_owner->OnStripChanged();
    }
    return true;
}

// The model hangs a transition on the clip after the junction, so gap 0 belongs to clip 1. There
// is no junction after the last clip, and ClipIdAt then gives a negative id. The length comes from
// the owner, so without one nothing is laid.
bool ClipStripView::ApplyGapTransition(int gapIndex, const wxString& typeName)
{
    const int type = FindTransitionType(typeName);
    const int clip = ClipIdAt(gapIndex + 1);
    if (type < 0 || clip < 0 || gapIndex < 0 || !m_owner)
        return false;
    // The model replaces a transition already there.
    const std::vector<int> streams = m_owner->CollectEnabledStreams();
    if (Failed(TrackHandle(m_model.GetModel(), StreamMainVideo)
                   .EditRange(nullptr, clip, type, m_owner->GetTransitionLength(), &streams, 0)))
        return false;
    Reflow();
    // The gap list may not reach this junction yet, so it grows with empty entries up to it.
    if (gapIndex >= static_cast<int>(m_gaps.size()))
        m_gaps.resize(static_cast<size_t>(gapIndex) + 1);
    m_gaps[static_cast<size_t>(gapIndex)] = StripGapRecord{typeName, TransitionPicturePath(typeName), nullptr};
    RequestGapPicture(*m_gaps[static_cast<size_t>(gapIndex)]);
    Refresh(false);
    return true;
}

bool ClipStripView::DeleteGapTransition(int gapIndex)
{
    const bool deleted = RunStep(LoadResourceString(dockids::kStrDeleteTransitionUndo), [&] {
        const int id = TransitionIdAt(gapIndex);
        const std::vector<int> streams = m_owner ? m_owner->CollectEnabledStreams() : std::vector<int>();
        if (id < 0 || !m_model.DeleteItem(id, &streams))
            return false;
        Reflow();
        return true;
    });
    if (!deleted)
        return false;
    // The entry is emptied, not erased: both clips stay, so the junction between them stays too,
    // and erasing it would shift the later transitions by one.
    m_gaps[static_cast<size_t>(gapIndex)].reset();
    const int slots = static_cast<int>(m_gaps.size());
    SetSelection({std::max(0, std::min(gapIndex, slots - 1)), StripCell::Transition});
    if (m_owner)
        m_owner->OnStripChanged();
    Refresh(false);
    return true;
}
