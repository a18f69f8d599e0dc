// The timeline control's operations by stream: inserting media and items and showing
// them as elements, deleting items by id inside an undo step, splitting several
// streams at one time, re-reading a track's times after the model changed, adding
// entry elements, and the open and link state of the header groups.
#include "ui/timeline/TimelineControl.h"

#include <algorithm>

#include "model/items/ItemSegment.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "resources/StringTable.h"
#include "ui/timeline/AudioTrackWnd.h"
#include "ui/timeline/ExtraAudioTrackWnd.h"
#include "ui/timeline/MainAudioTrackWnd.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondAudioTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/Stream11TrackWnd.h"
#include "ui/timeline/Stream3TrackWnd.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/editing/StreamEditRules.h"
#include "ui/timeline/core/editing/TimedEditRules.h"
#include "ui/timeline/core/TimelineStringIds.h"

namespace {

// The main and second audio tracks show only items that carry their sound as a level
// segment, as a project keeps them; a file placed there gets one over its whole length.
void GiveLevelSegment(TimelineItem& item)
{
    // An item that already has a media segment is left as it is, so a second run adds nothing. The
    // new segment is counted from the item's own start: an item from 200 to 500 gets a segment
    // from 0 to 300, with the item's path and source range.
    const bool hasOne = std::any_of(item.segments.begin(), item.segments.end(),
                                    [](const auto& segment) { return segment->type == SegmentMedia; });
    if (!hasOne)
        item.segments.push_back(
            std::make_unique<MediaSegment>(0, item.end - item.start, item.path, item.mediaIn, item.mediaOut));
}

} // namespace

// ----- Inserting -----

bool TimelineControl::InsertMainVideoMedia(const wxString& path, int64_t time, const wxImage* image, int firstRate,
                                           int* newItemId, bool reflow)
{
    int newId = -1;
    // A refused insert returns before an element is made and before newItemId is written, so the
    // caller's variable keeps its old value on failure.
    if (!m_mainVideoTrack->GetTrack().InsertMedia(&newId, path, time, PictureLength(path), firstRate, nullptr, reflow))
        return false;
    ShowNewMainVideoClip(newId, image);
    if (newItemId != nullptr)
        *newItemId = newId;
    return true;
}

// Asks the host for the duration at the moment of insertion, so a changed setting applies to the
// next picture. The path decides only between the registered-picture length and the general one;
// anything that is not a registered picture gets the general length, so a caller that may hold a
// video has to check the kind first, as InsertSecondVideoMedia does.
int64_t TimelineControl::PictureLength(const wxString& path)
{
    if (GetHost() == nullptr)
        return TimelineHostListener::kDefaultPictureDuration;
    return GetMediaFileKind(path) == MediaKind::RegisteredPicture ? GetHost()->GetRegisteredPictureDuration()
                                                                   : GetHost()->GetPictureDuration();
}

// Differs from InsertMainVideoMedia in what sets the clip's extent: the caller's range is handed
// to the track instead of a picture duration. What follows the model change is the same, through
// ShowNewMainVideoClip.
bool TimelineControl::InsertStream0Video(const wxString& path, int64_t time, const wxImage* image, int probeOption,
                                         int* newItemId, const TrackHandle::VideoClipRange& range, bool reflow)
{
    int newId = -1;
    if (!m_mainVideoTrack->GetTrack().AddVideoAndReflow(&newId, path, time, probeOption, range, reflow))
        return false;
    ShowNewMainVideoClip(newId, image);
    if (newItemId != nullptr)
        *newItemId = newId;
    return true;
}

// Common second half of both main-video inserts, run once the item is in the model. The element
// and its mirrored ones are made before the listener hears of the item, because OnItemAdded
// promises that the element exists. The layout comes last so that it covers all of them.
void TimelineControl::ShowNewMainVideoClip(int itemId, const wxImage* image)
{
    const ItemHandle item = ItemHandle(m_model.GetModel(), itemId, -1).FromItemId(itemId);
    TrackElement* clip = m_mainVideoTrack->AddElementForItem(item);
    AddMirroredElements(item);
    if (m_editListener != nullptr)
        m_editListener->OnItemAdded(item);
    // Without an element there is nothing to draw or select, but the item is in the model, so the
    // listener has been told and the layout is still recalculated.
    if (clip != nullptr) {
        ShowClipPicture(*m_mainVideoTrack, *clip, image);
        m_mainVideoTrack->SelectElement(clip, false);
    }
    RecalcLayout();
}

// A usable image from the caller becomes the clip's thumbnail at position 0. A null or invalid
// image makes the track request thumbnails itself, so callers may pass nullptr. The cast is
// unchecked: clip must be a ThumbnailClipElement, as the elements of the two video tracks are
// expected to be.
void TimelineControl::ShowClipPicture(VideoTrackWnd& track, TrackElement& clip, const wxImage* image)
{
    if (image != nullptr && image->IsOk())
        static_cast<ThumbnailClipElement&>(clip).AddThumbnail(std::make_unique<WxThumbnailPicture>(*image), 0);
    else
        track.RequestClipThumbnails(clip);
}

// Chooses the model call by the kind of file: pictures have no length of their own and get one
// from PictureLength, while other known media go in with a default range. In contrast to the main
// video, no mirrored elements are made and OnItemAdded is not sent.
bool TimelineControl::InsertSecondVideoMedia(const wxString& path, int64_t time, const wxImage* image,
                                             int probeOption, int* newItemId, bool reflow)
{
    const TrackHandle& track = m_secondVideoTrack->GetTrack();
    const MediaKind kind = GetMediaFileKind(path);
    int newId = -1;
    // Stays 0 for MediaKind::Other, where neither branch runs, so such a file ends in the same
    // false as an insert the model refused.
    int inserted = 0;
    if (kind == MediaKind::RegisteredPicture || kind == MediaKind::StillPicture) {
        inserted = track.InsertMedia(&newId, path, time, PictureLength(path), probeOption, nullptr, reflow);
    } else if (kind != MediaKind::Other) {
        inserted = track.AddVideoAndReflow(&newId, path, time, probeOption, TrackHandle::VideoClipRange{}, reflow);
    }
    if (!inserted)
        return false;
    const ItemHandle item = ItemHandle(m_model.GetModel(), newId, -1).FromItemId(newId);
    if (TrackElement* clip = m_secondVideoTrack->AddElementForItem(item)) {
        ShowClipPicture(*m_secondVideoTrack, *clip, image);
        m_secondVideoTrack->SelectElement(clip, false);
    }
    RecalcLayout();
    if (newItemId != nullptr)
        *newItemId = newId;
    return true;
}

// The streams are handed to the model edit, which returns a result code and not a bool. Anything
// but S_OK counts as failure here, other success codes included, and then no element is touched.
bool TimelineControl::InsertTransition(int itemId, int type, const std::vector<int>& streams, int64_t length,
                                       bool reflow)
{
    int newId = -1;
    if (m_mainVideoTrack->GetTrack().EditRange(&newId, itemId, type, length, &streams, reflow) != S_OK)
        return false;
    // A transition the new one replaced has left the model.
    m_mainVideoTrack->PurgeStaleElements();
    // The handle is built from the id the model has just given out, so this has to follow
    // EditRange. It also follows the purge, so that old and new transition elements do not stand
    // side by side.
    TrackElement* transition =
        m_mainVideoTrack->GetSequence().AddTransitionElement(ItemHandle(m_model.GetModel(), newId, -1));
    m_mainVideoTrack->SelectElement(transition, false);
    RecalcLayout();
    return true;
}

// On entry time holds the wanted place; after a successful insert it holds the start the item
// really got, which may differ. outEnd is written only when an element was made. Both stay
// untouched when the track id is unknown or the model refuses the file.
bool TimelineControl::InsertItem(const wxString& path, int64_t* time, int probeOption, int64_t* outEnd, int trackId,
                                 int linkedItemId)
{
    AudioTrackWnd* track = nullptr;
    bool select = true;
    switch (trackId) {
    case TrackIdMainAudio:
        track = m_mainAudioTrack;
        // While the pair is linked the new audio element is left unselected; an unlinked audio row
        // selects it like the two free audio tracks do. The second pair follows the same rule
        // below.
        select = !GetHeaderPanel().IsMainPairLinked();
        break;
    case TrackIdAudio:
        track = m_audioTrack;
        break;
    case TrackIdSecondAudio:
        track = m_secondAudioTrack;
        select = !GetHeaderPanel().IsSecondPairLinked();
        break;
    case TrackIdExtraAudio:
        track = m_extraAudioTrack;
        break;
    default:
        // An id that names none of the four audio tracks inserts nothing, but the layout and the
        // tracks are still brought up to date before false is returned.
        RecalcLayout();
        ReSync(1);
        return false;
    }
    int newId = -1;
    if (!track->GetTrack().AddMedia(&newId, path, *time, 1, probeOption))
        return false;
    // The record is completed before the element is built from it. The main and second audio
    // tracks show only items with a level segment, so adding the segment after AddElementForItem
    // would leave the new sound without an element.
    TimelineItem* record = nullptr;
    if (m_model.GetModel()->FindItem(newId, &record)) {
        record->lane = linkedItemId;
        if (track == m_mainAudioTrack || track == m_secondAudioTrack)
            GiveLevelSegment(*record);
    }
    const ItemHandle item = ItemHandle(m_model.GetModel(), newId, -1).FromItemId(newId);
    TrackElement* element = track->AddElementForItem(item);
    if (element != nullptr && select)
        track->SelectElement(element, false);
    int64_t end = 0;
    // Overwrites the caller's time with the item's start. The end read here is not passed on;
    // outEnd takes its value from the element after the layout.
    item.GetTimes(time, &end);
    RecalcLayout();
    if (outEnd != nullptr && element != nullptr)
        *outEnd = element->GetEnd();
    ReSync(1);
    return element != nullptr;
}

// Opens a span of the given length at time on the planned streams and answers true if at least one
// track changed. The plan takes the pair links into account, so the streams edited can differ from
// the streams asked for.
bool TimelineControl::InsertItems(int64_t time, int64_t length, const std::vector<int>& streams, bool reflow)
{
    TrackHeaderPanel& panel = GetHeaderPanel();
    const StreamInsertPlan plan = PlanStreamInsert(streams, panel.IsMainPairLinked(), panel.IsSecondPairLinked());
    bool inserted = false;
    for (const int stream : plan.insertStreams) {
        if (stream == StreamMainVideoAlias) {
            // The call stands to the left of the || on purpose: with inserted first, the streams
            // after the first success would be short-circuited and never get their span.
            inserted = m_stream11Track->GetCaptions().InsertTimeSpan(time, length) || inserted;
            continue;
        }
        // Audio moved with the main video keeps its place under it.
        ClipTrackWnd* track = ClipTrackOfStream(stream);
        // True for the other streams of a combined plan, never for the main video itself, which is
        // the track they keep their place under.
        const bool keepWithVideo = plan.combined && stream != StreamMainVideo;
        inserted = track->InsertTimeSpan(time, length, keepWithVideo) || inserted;
        if (stream == StreamMainVideo)
            OnEditSelectionMoved();
    }
    // Runs even when no track took the span. The tracks are matched with the model first, so the
    // scroll range is computed from current elements, and the commit is announced before the
    // optional reflow.
    ReSync(1);
    UpdateScrollRange();
    ClearMediaInfoCache();
    OnEditCommitted();
    // Times are re-read only if the model reports that the reflow did something. The plan's
    // refresh list is used here, not its insert list.
    if (reflow && !streams.empty() && m_model.Reflow({})) {
        for (const int stream : plan.refreshStreams)
            RefreshStreamTimes(stream);
    }
    return inserted;
}

// ----- Splitting -----

bool TimelineControl::SplitAt(int64_t time, const std::vector<int>& streams, int flags, bool notify)
{
    TimelineModel* model = m_model.GetModel();
    if (model == nullptr)
        return false;
    // Streams without a clip track add no length, so the list can be shorter than streams and its
    // positions do not match.
    std::vector<int64_t> lengths;
    for (const int stream : streams) {
        if (const ClipTrackWnd* track = ClipTrackOfStream(stream))
            lengths.push_back(track->GetTrack().GetLength());
    }
    // The caller's flags are adjusted once, from the frame length and the track lengths, before
    // the first split. Those lengths must be read beforehand because the splits change the tracks.
    flags = SplitFlagsForTime(time, ModelFrameLength(*model), lengths, flags);
    // Every track splits before the model reflows: a reflow in between would bring the
    // linked audio in step with the video's shortened first part before it could split.
    const bool reflow = (flags & ClipTrackEditor::SplitNoReflow) == 0;
    flags |= ClipTrackEditor::SplitNoReflow;

    TrackHeaderPanel& panel = GetHeaderPanel();
    // Ids of the new parts, handed from a video split to the split of its linked audio. This works
    // only if streams lists a video before its audio: with the audio first, the id is still -1 and
    // the audio part follows nothing.
    int mainVideoPart = -1;
    int secondVideoPart = -1;
    bool split = false;
    for (const int stream : streams) {
        ClipTrackWnd* track = ClipTrackOfStream(stream);
        if (track == nullptr)
            continue;
        HResult result = ClipTrackEditor::kNoClipAtTime;
        if (stream == StreamMainVideo || stream == StreamSecondVideo) {
            result = track->SplitAt(time, flags, stream == StreamMainVideo ? &mainVideoPart : &secondVideoPart, stream);
        } else {
            // An audio part follows the new part of its video while the pair is linked.
            int follows = -1;
            if (stream == StreamMainAudio && panel.IsMainPairLinked())
                follows = mainVideoPart;
            else if (stream == StreamSecondAudio && panel.IsSecondPairLinked())
                follows = secondVideoPart;
            result = track->SplitAt(time, flags, nullptr, stream, follows);
        }
        // One success is enough for the whole call to count as a split. E_FAIL does not stop the
        // loop but adds SplitSilent for the streams still to come; any other result leaves the
        // flags alone.
        if (result == S_OK)
            split = true;
        else if (result == E_FAIL)
            flags |= ClipTrackEditor::SplitSilent;
    }
    // The single reflow put off above, done only if the caller allowed it and something was split.
    // Afterwards the listed streams read their new times from the model.
    if (split && reflow && m_model.Reflow({})) {
        for (const int stream : streams)
            RefreshStreamTimes(stream);
    }
    // notify governs only this synchronisation. The cache is emptied and the commit announced in
    // any case, even when no clip lay at the time.
    if (split && notify)
        ReSync(1);
    ClearMediaInfoCache();
    OnEditCommitted();
    return split;
}

// ----- Deleting by item id -----

bool TimelineControl::DeleteMainVideoItem(int itemId)
{
    // The id is turned into the track's element first, since removal works on elements. The
    // resource string describes the undo step.
    return m_mainVideoTrack->RemoveElementInEdit(m_mainVideoTrack->FindClipElement(itemId),
                                                 LoadResourceString(kStringDeleteMainVideoClip));
}

bool TimelineControl::DeleteSecondVideoItem(int itemId)
{
    return m_secondVideoTrack->RemoveElementInEdit(m_secondVideoTrack->FindClipElement(itemId),
                                                   LoadResourceString(kStringDeleteSecondVideoClip));
}

// Reaches only the two free audio tracks; sounds of the main and second pair are deleted through
// DeleteItemOfStream with their own stream.
bool TimelineControl::DeleteAudioItem(int itemId, bool onAudioTrack)
{
    return DeleteItemOfStream(itemId, onAudioTrack ? StreamAudio : StreamExtraAudio);
}

bool TimelineControl::DeleteItemOfStream(int itemId, int stream)
{
    // Video streams are refused because the undo text below speaks of an audio clip; they have
    // their own two methods above.
    if (!IsAudioStream(stream))
        return false;
    ClipTrackWnd* track = ClipTrackOfStream(stream);
    return track->RemoveElementInEdit(track->FindClipElement(itemId), LoadResourceString(kStringDeleteAudioClip));
}

// Works through RemoveElement and carries no undo text, unlike DeleteMainVideoItem. The two free
// audio tracks re-read their times even if the id had no element, so the call also serves to
// refresh them.
void TimelineControl::RemoveMainVideoElement(int itemId)
{
    if (TrackElement* clip = m_mainVideoTrack->FindClipElement(itemId))
        m_mainVideoTrack->RemoveElement(clip);
    m_audioTrack->RefreshTimes();
    m_extraAudioTrack->RefreshTimes();
}

// ----- Element state, snapping and refresh -----

void TimelineControl::SetMainVideoTitleStrip(bool show, int itemId)
{
    if (TrackElement* clip = m_mainVideoTrack->FindClipElement(itemId))
        clip->SetTitleStrip(show);
}

// A stream without a clip track yields 0, which cannot be told from a snap to the start of the
// timeline. Callers have to know that the stream has a track.
int64_t TimelineControl::SnapToStream(int stream, int x) const
{
    const ClipTrackWnd* track = ClipTrackOfStream(stream);
    return track != nullptr ? track->SnapTimeToElementEdge(x) : 0;
}

// Streams without a clip track are passed over, so SplitAt and InsertItems can run whole stream
// lists through here without filtering them.
void TimelineControl::RefreshStreamTimes(int stream)
{
    if (ClipTrackWnd* track = ClipTrackOfStream(stream))
        track->RefreshTimes();
}

void TimelineControl::AddListEntryElement(int entryId)
{
    m_stripTrack->AddElementForListEntry(entryId);
}

void TimelineControl::AddAnnotationElement(int keyframeId)
{
    m_stream3Track->AddElementForAnnotation(keyframeId);
}

void TimelineControl::AddCaptionElement(int index)
{
    m_stream11Track->GetCaptions().AddElementForCaption(index);
}

void TimelineControl::UpdateCaption(int index)
{
    m_stream11Track->GetCaptions().InvalidateCaption(index);
}

// The layout is recalculated after the rebuild, because it has to place the new elements and not
// the ones they replaced.
void TimelineControl::RebuildStream11Elements()
{
    m_stream11Track->GetCaptions().RebuildCaptionElements();
    RecalcLayout();
}

// The one place that ties stream types to clip tracks. The strip, stream 3 and stream 11 tracks
// are not clip tracks and give nullptr, which is why InsertItems handles StreamMainVideoAlias
// before it asks here.
ClipTrackWnd* TimelineControl::ClipTrackOfStream(int stream) const
{
    switch (stream) {
    case StreamMainVideo:
        return m_mainVideoTrack;
    case StreamMainAudio:
        return m_mainAudioTrack;
    case StreamAudio:
        return m_audioTrack;
    case StreamSecondVideo:
        return m_secondVideoTrack;
    case StreamSecondAudio:
        return m_secondAudioTrack;
    case StreamExtraAudio:
        return m_extraAudioTrack;
    default:
        return nullptr;
    }
}

// ----- Header state -----

bool TimelineControl::IsMainPairLinked() const
{
    return GetHeaderPanel().IsMainPairLinked();
}

bool TimelineControl::IsSecondPairLinked() const
{
    return GetHeaderPanel().IsSecondPairLinked();
}

bool TimelineControl::IsGroupOpen(int group) const
{
    return GetHeaderPanel().IsGroupOpen(group);
}

void TimelineControl::OpenAllHeaderGroups()
{
    GetHeaderPanel().OpenAllGroups();
}

// Does nothing while the pair is unlinked, since the audio row then has a place of its own in the
// header.
void TimelineControl::RelinkMainAudioRow()
{
    if (IsMainPairLinked())
        PairRows(HeaderPairRows::Pair::Main).MoveAudioRowLast();
}

// Builds a fresh helper on each call from the current panel and the pair's two tracks, so no row
// state is kept in the control between calls.
HeaderPairRows TimelineControl::PairRows(HeaderPairRows::Pair pair) const
{
    if (pair == HeaderPairRows::Pair::Main)
        return {GetHeaderPanel(), pair, m_mainVideoTrack, m_mainAudioTrack};
    return {GetHeaderPanel(), pair, m_secondVideoTrack, m_secondAudioTrack};
}

// Moves the header rows first and then reports in one of two ways. Without notify the link state
// is written straight to the panel and no listener hears of it. With notify the panel's state is
// not set here, and the listener is told only if the rows really moved, so repeating the current
// state stays silent.
void TimelineControl::SetPairRowsLinked(HeaderPairRows::Pair pair, bool linked, bool notify, bool audioGroupOpen)
{
    HeaderPairRows rows = PairRows(pair);
    const bool moved = linked ? rows.Link() : rows.Unlink(audioGroupOpen);
    const bool second = pair == HeaderPairRows::Pair::Second;
    if (!notify)
        GetHeaderPanel().SetPairLinked(second, linked);
    else if (moved && second && m_editListener != nullptr)
        m_editListener->OnSecondPairLinked(linked);
    else if (moved && m_editListener != nullptr)
        m_editListener->OnMainPairLinked(linked);
}
