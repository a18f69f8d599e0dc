// Items and their media: probing a file into an item, the titles items show, and the
// audio media object each item with sound carries, rebuilt from the item's segments.
#include "model/media/AudioMediaObject.h"
#include "model/media/MediaFileInfo.h"
#include "model/media/MediaSourceCache.h"
#include "model/media/MediaSourcePath.h"
#include "model/ModelIds.h"
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/AskUser.h"

#include <algorithm>

namespace {

// Values the media object takes while the renderer's media-parameter option is set.
constexpr int64_t MediaParameterValues[2] = {4'204'676, 11'638'472};
// Title suffixes of items that stand for a part of another file.
const wxString RecordingNameSuffixVideo = wxT(" (video)");
const wxString RecordingNameSuffixAudio = wxT(" (audio)");

// Recording names as titles: underscores and line breaks shown as spaces.
wxString ShownRecordingName(wxString name)
{
    name.Replace(wxT("_"), wxT(" "));
    name.Replace(wxT("\n"), wxT(" "));
    return name;
}

// The mask matches the one in ReconcileItemCuts; the two should change together, or an item would
// be treated as-is in one place and not in the other.
bool IsAsIs(const TimelineItem& item)
{
    return item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording);
}

} // namespace

// Fills the item only after every check has passed, so a failed probe leaves its fields as they
// were. An empty path fails silently, while unusable media and the rejected kinds also prompt the
// user. A file without video passes the first test.
HResult TimelineModel::ProbeItemMedia(const wxString& path, TimelineItem& item, int option)
{
    if (path.empty())
        return E_FAIL;
    MediaFileFacts facts;
    const HResult probed = GetMediaFileInfo(path, &facts, option);
    if (Failed(probed) || (facts.videoPresent && !facts.videoUsable)) {
        AskUser(PromptOk | PromptIconWarning, IDS_MEDIA_NOT_USABLE, path);
        return E_FAIL;
    }
    if (facts.mediaKind == 1 || facts.mediaKind == 4) {
        AskUser(PromptOk | PromptIconWarning, IDS_MEDIA_DEPTH_UNSUPPORTED);
        return E_FAIL;
    }
    item.frameRate = facts.frameRate;
    item.mediaKind = facts.mediaKind;
    item.hasAudio = facts.hasAudio ? 1 : 0;
    item.height = facts.height;
    item.width = facts.width;
    item.mediaDuration = facts.duration;
    item.audioFormat = facts.audioFormat;
    return S_OK;
}

// Tries the cases in a fixed order: transition, overlay object, marked path, recording, then the
// plain file name. An item carrying both flags is therefore titled by its marked path. A failed
// overlay or recording lookup leaves the title empty.
void TimelineModel::GetItemMediaTitle(wxString* out, const TimelineItem& item) const
{
    out->clear();
    if (item.stream == StreamTransition) {
        wxString file;
        // The table's length is known only by its end entry, so it is walked instead of indexed
        // directly. A type outside the table matches nothing and cannot read past the end.
        for (int index = 0; !IsTransitionTableEnd(TransitionTypeTable[index]); ++index)
            if (index == item.transitionType)
                file = wxString::FromUTF8(TransitionTypeTable[index].imageFile);
        *out = GetShippedDataFolder() + file;
        return;
    }
    if (item.stream == StreamOverlayObject) {
        OverlayObject* object = nullptr;
        if (Succeeded(GetOverlayObject(item.reference, &object)))
            *out = object->name;
        return;
    }
    if (item.HasFlag(ItemFlagMarkedPath)) {
        wxString media, title;
        if (GetMediaSourcePath(item.path, &media, nullptr) == 0)
            SplitFileTitle(GetFileNameOfPath(media), &title, nullptr);
        // The suffix follows the stream, not the file: both main streams take the video one. It is
        // added even when the source path cannot be resolved and the title is empty.
        const bool video = item.stream == StreamMainVideo || item.stream == StreamMainAudio;
        *out = title + (video ? RecordingNameSuffixVideo : RecordingNameSuffixAudio);
        return;
    }
    if (item.HasFlag(ItemFlagRecording)) {
        RecordingRecord* record = nullptr;
        if (const_cast<TimelineModel*>(this)->FindRecordingRecord(ParseRecordingNumber(item.path), &record))
            *out = ShownRecordingName(record->name);
        return;
    }
    SplitFolderAndName(item.path, nullptr, out);
}

void TimelineModel::GetItemTitleById(wxString* out, int id) const
{
    out->clear();
    if (const TimelineItem* item = Find(id))
        GetItemMediaTitle(out, *item);
}

HResult TimelineModel::SetItemTitleFromMedia(TimelineItem* item) const
{
    if (!item)
        return E_FAIL;
    // The output is a field of the same item and is cleared before the item is read. This works
    // because GetItemMediaTitle does not use displayName, and it has to stay that way.
    GetItemMediaTitle(&item->displayName, *item);
    return S_OK;
}

// For transitions and overlay objects this equals GetItemMediaTitle; other items show their full
// stored path instead of a shortened name. The result is empty while m_nextItemId is 0 or item
// media is disabled.
void TimelineModel::GetItemTitle(wxString* out, int id) const
{
    out->clear();
    const TimelineItem* item = Find(id);
    if (m_nextItemId == 0 || g_itemMediaDisabled || !item)
        return;
    if (item->stream == StreamTransition || item->stream == StreamOverlayObject)
        GetItemMediaTitle(out, *item);
    else
        *out = item->path;
}

void TimelineModel::GetItemTitleThroughRecords(wxString* out, int id) const
{
    out->clear();
    TimelineItem* item = nullptr;
    // The cast selects the FindItem of TimelineItemRecords, so the lookup goes through that
    // interface and not through Find.
    if (!g_itemMediaDisabled && static_cast<const TimelineItemRecords*>(this)->FindItem(id, &item))
        GetItemMediaTitle(out, *item);
}

// Resolves a marked path to the file behind it and falls back to the stored path if that fails, so
// the caller gets a path in either case.
wxString TimelineModel::MediaPathOf(const TimelineItem& item)
{
    wxString media;
    if (item.HasFlag(ItemFlagMarkedPath) && GetMediaSourcePath(item.path, &media, nullptr) == 0)
        return media;
    return item.path;
}

// Creates the media object once. S_FALSE means nothing was done, either because one is already
// attached or because the item has no media segment or audio; E_FAIL is kept for an unknown id.
HResult TimelineModel::EnsureItemMedia(int id, int options)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    if (item->media || !item->HasMediaSegmentOrAudio())
        return S_FALSE;
    AttachItemMedia(*item, id, std::make_shared<AudioMediaObject>(MediaPathOf(*item), options));
    return S_OK;
}

// Prepares the object completely before it is moved into the item, replacing any earlier one. The
// move comes last because the parameter is empty afterwards.
void TimelineModel::AttachItemMedia(TimelineItem& item, int id, std::shared_ptr<ItemMediaObject> media)
{
    const RendererSurface* renderer = GetRenderer();
    if (renderer && renderer->mediaParameterOption) {
        media->parameterValues[0] = MediaParameterValues[0];
        media->parameterValues[1] = MediaParameterValues[1];
    }
    media->RegisterUnder(id);
    for (const auto& segment : item.segments) {
        if (segment->type != SegmentMedia)
            continue;
        const wxString& path = static_cast<const MediaSegment&>(*segment).path;
        g_mediaSourceCache.Register(path);
        media->extraMediaPaths.push_back(path);
    }
    media->mediaLength = item.mediaDuration;
    item.media = std::move(media);
}

// Replays the item's segments on its media object: sources are registered, the rebuild begins,
// segments are applied in stored order, then the outer parts are cut and the renderer's level and
// mix are set. True also covers the cases with nothing to do; false means there is no media to
// work on or the rebuild could not begin.
bool TimelineModel::ApplySegmentsToMedia(int id)
{
    TimelineItem* item = Find(id);
    if (!item || !item->media || !item->HasMediaSegmentOrAudio())
        return false;
    ItemMediaObject& media = *item->media;
    if (media.IsUpToDate())
        return true;
    if (IsAsIs(*item) && item->segments.empty())
        return true;
    for (const auto& segment : item->segments)
        if (segment->type == SegmentMedia)
            g_mediaSourceCache.Register(static_cast<const MediaSegment&>(*segment).path);
    if (!media.BeginRebuild())
        return false;
    if (m_sourceChangeListener)
        ResetItemMedia(id);

    const auto& segments = item->segments;
    for (size_t index = 0; index < segments.size(); ++index) {
        const ItemSegment& segment = *segments[index];
        // Segment times count from the item's start and are made absolute here, because the
        // ApplyItemMedia functions subtract that start again. For an item at 1000, a segment 200
        // to 300 is passed as 1200 to 1300.
        const int64_t start = item->start + segment.start, end = item->start + segment.end;
        if (segment.type == SegmentCut) {
            ApplyItemMediaCut(id, start, end, 0);
        } else if (segment.type == SegmentLevelRamp) {
            // Flat ramps over the same range that follow multiply into one ramp.
            const auto& first = static_cast<const LevelRampSegment&>(segment);
            double startLevel = first.startLevel, endLevel = first.endLevel;
            while (index + 1 < segments.size() && segments[index + 1]->type == SegmentLevelRamp) {
                const auto& next = static_cast<const LevelRampSegment&>(*segments[index + 1]);
                // The first ramp may slope, but those merged into it must be flat, since the
                // product of two slopes is no straight line. A ramp 0 to 1 followed by a flat 0.5
                // becomes 0 to 0.5.
                if (next.start != first.start || next.end != first.end || next.startLevel != next.endLevel)
                    break;
                startLevel *= next.startLevel;
                endLevel *= next.endLevel;
                // Steps over the merged ramp so that the outer loop does not apply it a second
                // time.
                ++index;
            }
            ApplyItemMediaLevelRamp(id, start, end, startLevel, endLevel);
        } else if (segment.type == SegmentMedia) {
            const auto& piece = static_cast<const MediaSegment&>(segment);
            ApplyItemMediaSegment(id, start, end, piece.mediaIn, piece.mediaOut, piece.path);
        }
    }
    // Passing 0 as the last argument keeps ApplyItemMediaCut from subtracting outerIn from these
    // ranges.
    if (item->stream == StreamMainVideo || item->stream == StreamSecondVideo) {
        if (item->outerIn > 0)
            ApplyItemMediaCut(id, item->start, item->start + item->outerIn, 0);
        if (item->outerOut > 0)
            ApplyItemMediaCut(id, item->end, item->end + item->outerOut, 0);
    }
    const RendererSurface* renderer = GetRenderer();
    if (renderer && renderer->mediaParameterOption)
        ApplyRendererLevelToMedia(id);
    if (renderer && renderer->mixOption)
        ApplyRendererMixToMedia(id);
    return true;
}

// Does nothing for an item without media or while item media is disabled.
void TimelineModel::ReregisterItemMedia(int id)
{
    const TimelineItem* item = Find(id);
    if (item && item->media && !g_itemMediaDisabled)
        item->media->RegisterUnder(id);
}

void TimelineModel::SetItemMediaOwner(int id, void* owner)
{
    const TimelineItem* item = Find(id);
    if (item && item->media)
        item->media->owner = owner;
}

void TimelineModel::ResetItemMedia(int id)
{
    const TimelineItem* item = Find(id);
    if (item && item->media)
        item->media->Reset();
}

void TimelineModel::ApplyRendererLevelToMedia(int id)
{
    const TimelineItem* item = Find(id);
    const RendererSurface* renderer = GetRenderer();
    if (item && item->media && renderer)
        item->media->SetLevel(renderer->mediaLevel);
}

void TimelineModel::ApplyRendererMixToMedia(int id)
{
    const TimelineItem* item = Find(id);
    const RendererSurface* renderer = GetRenderer();
    if (item && item->media && renderer)
        item->media->SetMix(renderer->mixValues[0], renderer->mixValues[1], renderer->mixValues[2]);
}

// Zero is returned for an unknown id and for an item without media, besides whatever Configure
// itself reports.
int TimelineModel::ConfigureItemMedia(int id, const std::array<double, 15>& values)
{
    const TimelineItem* item = Find(id);
    if (!item)
        return 0;
    return item->media ? item->media->Configure(values) : 0;
}

// ----- Range edits of an item's media -----

void TimelineModel::ApplyItemMediaSegment(int id, int64_t from, int64_t to, int64_t mediaIn, int64_t mediaOut,
                                          const wxString& path)
{
    TimelineItem* item = Find(id);
    if (!item || !item->media)
        return;
    from = from - item->start;
    to = to - item->start;
    SnapRangeToFrames(item, &from, &to);
    SnapRangeToFrames(item, &mediaIn, &mediaOut);
    item->media->InsertMediaSegment(from, to, mediaIn, mediaOut, path, m_segmentWord);
}

// Snapping may move the ends of the range; the levels are passed on unchanged and then belong to
// the snapped ends.
void TimelineModel::ApplyItemMediaLevelRamp(int id, int64_t from, int64_t to, double startLevel, double endLevel)
{
    TimelineItem* item = Find(id);
    if (!item || !item->media)
        return;
    from = from - item->start;
    to = to - item->start;
    SnapRangeToFrames(item, &from, &to);
    item->media->LevelRamp(from, to, startLevel, endLevel);
}

// The outerIn argument is a switch, not an amount: nonzero asks for the item's own outerIn to be
// subtracted, which happens only on the two video streams and only if the media does not take
// source times unchanged. With start 1000, item outerIn 50 and range 1200 to 1300, the cut becomes
// 150 to 250.
void TimelineModel::ApplyItemMediaCut(int id, int64_t from, int64_t to, int outerIn)
{
    TimelineItem* item = Find(id);
    if (!item || !item->media)
        return;
    from = from - item->start;
    to = to - item->start;
    if (outerIn && !item->media->TakesSourceTimesUnchanged() &&
        (item->stream == StreamMainVideo || item->stream == StreamSecondVideo)) {
        from = from - item->outerIn;
        to = to - item->outerIn;
    }
    SnapRangeToFrames(item, &from, &to);
    item->media->Cut(from, to);
}

// Cuts a time range out of the media of the audio streams chosen by the mask. A mask of 5 has bits
// 1 and 4 set and selects main and second audio. Items without media are passed over, and the
// result is always 0.
int TimelineModel::ApplyCutToAudioItems(int mask, int64_t from, int64_t to, int flags)
{
    const auto selected = [mask](int stream) {
        return (stream == StreamMainAudio && (mask & 0x1)) || (stream == StreamAudio && (mask & 0x2)) ||
               (stream == StreamSecondAudio && (mask & 0x4)) || (stream == StreamExtraAudio && (mask & 0x8));
    };
    // The ids are collected first, so the calls below do not run while m_items is being iterated.
    std::vector<int> ids;
    for (const auto& [id, item] : m_items)
        if (item->media && selected(item->stream))
            ids.push_back(id);
    for (int id : ids) {
        TimelineItem* item = Find(id);
        int64_t start = 0, end = 0;
        GetItemTimes(id, &start, &end);
        // Ranges that merely touch do not overlap: an item ending exactly at the start of the cut
        // is skipped.
        if (!(from < end && to > start))
            continue;
        // Both ends move by outerIn. With outerIn 20, a cut of 100 to 150 becomes 120 to 170; for
        // an item starting at 40 the temporary segment is 80 to 130, and the end drops by 50.
        const int64_t a = item->outerIn + from, b = item->outerIn + to;
        // The media object is rebuilt once with the cut in place; the item itself
        // ends up as it was.
        item->segments.push_back(std::make_unique<CutSegment>(a - item->start, b - item->start, flags));
        const int64_t removed = b - a;
        item->end = item->end - removed;
        // Must run while the temporary segment and shortened end are in place. No early return may
        // be added before both are undone, or the item would keep them.
        ReregisterItemMedia(id);
        item->end = item->end + removed;
        item->segments.pop_back();
        // Limited to the part that lies inside the item, since the requested range may reach past
        // either end.
        ApplyItemMediaCut(id, std::max(a, item->outerIn + start), std::min(b, item->outerIn + end), 1);
    }
    return 0;
}
