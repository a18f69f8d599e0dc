// The model's bridge to its renderer. Every operation checks that a renderer is
// attached and answers harmlessly (E_FAIL, 0, null or nothing) when none is.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

// Forwards model calls to the attached renderer and translates between the model's item ids and
// streams and the renderer's tracks and media records. Stream lookups pass through FindStreamTrack
// and AudioTrackIndexOfStream, which turn a stream constant into a track index. Picture edits find
// their record with GetItemRecord, while cuts, level ramps and media segments first resolve the id
// with Find. The state these methods share lives in the renderer, whose fields are read and
// written directly. UpdateRendererAndPreview updates the renderer first and touches the preview
// only once that has succeeded.
HResult TimelineModel::LoadRendererState(MarkupDocument& element)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->LoadState(element) : E_FAIL;
}

HResult TimelineModel::SaveRendererState(MarkupDocument& element)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->SaveState(element, -1, -1) : E_FAIL;
}

HResult TimelineModel::SaveRendererRecords(MarkupDocument& element, int flag)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->SaveRecords(element, flag) : E_FAIL;
}

HResult TimelineModel::LoadRendererRecords(MarkupDocument& element)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->LoadRecords(element) : E_FAIL;
}

HResult TimelineModel::LoadMediaRecords(MarkupDocument& element)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->LoadMediaRecords(element) : E_FAIL;
}

HResult TimelineModel::SaveMediaRecords(MarkupDocument& element)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->SaveMediaRecords(element) : E_FAIL;
}

HResult TimelineModel::GetVideoFormat(bool force)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->GetCachedVideoFormat(force) : E_FAIL;
}

HResult TimelineModel::ShowVideoWindow()
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->ShowVideoWindow(true) : E_FAIL;
}

HResult TimelineModel::SetVideoOwner(NativeWindowHandle owner)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    // An unavailable renderer is refused only while the second video stream is empty; with items
    // there, the owner is still passed on.
    if (GetStreamEnd(StreamSecondVideo) <= 0 && renderer->unavailable)
        return E_FAIL;
    return renderer->SetVideoWindowOwner(owner);
}

HResult TimelineModel::SetVideoWindowRect(const PixelRect& rect)
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->SetVideoWindowRect(rect) : E_FAIL;
}

void TimelineModel::ScrapRenderGraph()
{
    if (RendererSurface* renderer = GetRenderer())
        renderer->ScrapRenderGraph();
}

int64_t TimelineModel::GetRendererSavedValue() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->firstSavedValue : 0;
}

// Writes secondSavedValue, while GetRendererSavedValue reads firstSavedValue, so a value set here
// does not come back from that getter.
void TimelineModel::SetRendererOption(int64_t value)
{
    if (RendererSurface* renderer = GetRenderer())
        renderer->secondSavedValue = value;
}

// Empties the stored path and both stored values together; ProbeRendererSource reads the path and
// the first value.
void TimelineModel::ClearRendererSource()
{
    if (RendererSurface* renderer = GetRenderer()) {
        renderer->sourcePath.clear();
        renderer->sourceValues[0] = renderer->sourceValues[1] = 0;
    }
}

// The lock belongs to the renderer, so the reference must not be kept beyond the renderer's life.
std::mutex& TimelineModel::GetRendererLock()
{
    // Callers only ask while a renderer is attached.
    return GetRenderer()->captionLock;
}

int TimelineModel::GetOverlaySettingsValue() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->overlaySettingsValue : 0;
}

bool TimelineModel::IsRendererFlagSet() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer && renderer->outputFlags != 0;
}

int TimelineModel::GetRendererStatus() const
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->GetStatus() : 0;
}

// The && binds before the ?:, so a missing renderer and a failed test both give E_FAIL and cannot
// be told apart.
HResult TimelineModel::TestRenderer(int value)
{
    RendererSurface* renderer = GetRenderer();
    return renderer && renderer->Test(value) ? S_OK : E_FAIL;
}

// Returns the result of the renderer's own update; what the preview steps return is dropped, so a
// preview problem does not turn a good update into a failure.
HResult TimelineModel::UpdateRendererAndPreview(int flag)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    const HResult result = renderer->Update(flag);
    if (Failed(result))
        return result;
    if (!renderer->hasPreviewWindow || GetItemCount(StreamSecondVideo) < 1)
        return result;
    // The owner already stored in the renderer is applied again before the window is shown, so the
    // window appears under its owner.
    if (renderer->videoWindowOwner) {
        SetVideoOwner(renderer->videoWindowOwner);
        ShowVideoWindow();
    }
    if (m_previewNotifier) {
        // An unavailable renderer keeps the preview from being shown, but the refresh below still
        // goes out.
        if (!renderer->unavailable)
            m_previewNotifier->Show();
        m_previewNotifier->Refresh();
    }
    return result;
}

HResult TimelineModel::RefreshRendererSources()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    const HResult result = renderer->RefreshSources();
    // The listener is told even when the refresh failed; only the suppression flag or a missing
    // listener keeps it quiet.
    if (!m_sourceChangeSuppressed && m_sourceChangeListener)
        m_sourceChangeListener->OnSourcesChanged();
    return result;
}

double TimelineModel::GetFrameRateOrDefault() const
{
    RendererSurface* renderer = GetRenderer();
    const double rate = renderer ? renderer->GetFrameRate() : 0.0;
    // Zero stands for a missing renderer, and zero or a negative rate falls back to the default,
    // so callers can divide by the result as long as DefaultFrameRate is positive.
    return rate > 0.0 ? rate : DefaultFrameRate;
}

// Reads the renderer without a check, so callers must know that one is attached: FindStreamTrack
// and WriteItemLevelRamp test for it first. A stream not named in the switch, a video stream
// included, gets the main audio track.
int TimelineModel::AudioTrackIndexOfStream(int stream) const
{
    const RendererSurface* renderer = GetRenderer();
    switch (stream) {
    case StreamAudio: return renderer->stream2AudioTrackIndex;
    case StreamSecondAudio: return renderer->stream7AudioTrackIndex;
    case StreamExtraAudio: return renderer->stream12AudioTrackIndex;
    default: return renderer->mainAudioTrackIndex;
    }
}

// Turns a stream into a track kind and index. A locked stream counts as having no track. The index
// is written only on success, while the video flag may already be set when false is returned, so
// read neither after a failure.
bool TimelineModel::FindStreamTrack(int stream, bool* video, int* index) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer || IsStreamLocked(stream))
        return false;
    *video = stream == StreamMainVideo || stream == StreamMainVideoAlias || stream == StreamSecondVideo;
    // The main video stream and its alias share one track; only the second video stream has its
    // own.
    if (*video)
        *index = stream == StreamSecondVideo ? renderer->secondVideoTrackIndex : renderer->mainVideoTrackIndex;
    else if (IsAudioStream(stream))
        *index = AudioTrackIndexOfStream(stream);
    else
        return false;
    return true;
}

// The result is emptied first, so a failed lookup never leaves the caller holding an earlier
// track. The renderer needs no further check because FindStreamTrack succeeds only with one
// attached.
HResult TimelineModel::GetStreamTrack(int stream, std::shared_ptr<RendererTrack>* out) const
{
    out->reset();
    bool video = false;
    int index = 0;
    if (!FindStreamTrack(stream, &video, &index))
        return E_FAIL;
    return video ? GetRenderer()->GetVideoTrack(index, out) : GetRenderer()->GetAudioTrack(index, out);
}

int TimelineModel::GetSecondVideoTrackIndex() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->secondVideoTrackIndex : 0;
}

// The 0 returned without a renderer can also be a real track index, so it does not show whether a
// renderer is attached.
int TimelineModel::GetSecondAudioTrackIndex() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->stream7AudioTrackIndex : 0;
}

// With a main length of 500 and a second video ending at 800, time 500 is already past the main
// video. If the second video ended at 400, the end of the main stream would decide instead.
bool TimelineModel::IsPastMainVideo(int64_t time) const
{
    const int64_t mainLength = GetStreamLength(StreamMainVideo);
    if (GetStreamEnd(StreamSecondVideo) > mainLength)
        return time >= mainLength;
    // Without a second video running past it, past the main video is past the end.
    return time >= GetStreamEnd(StreamMainVideo);
}

// Searches the renderer's media records in order, skipping empty entries, and returns the first
// match. The renderer keeps ownership, so use the pointer at once and do not hold it across
// changes to the record list.
ItemVisualProperties* TimelineModel::GetItemRecord(int id) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return nullptr;
    for (const auto& record : renderer->mediaRecords)
        if (record && record->itemId == id)
            return record.get();
    return nullptr;
}

// Returns -1 when the item has no record. RebuildRendererSources uses the result as a loop bound,
// so -1 simply means no rounds.
int TimelineModel::ApplyToRecordOfObject(int id, int flag)
{
    ItemVisualProperties* record = GetItemRecord(id);
    return record ? record->Apply(flag) : -1;
}

void TimelineModel::GetItemRecordTimes(int id, int index, int64_t* a, int64_t* b, int flag) const
{
    *a = 0;
    *b = 0;
    if (const ItemVisualProperties* record = GetItemRecord(id))
        record->GetTimes(index, a, b, flag);
}

// Moves only the record's second time, by direct assignment; SetPictureRange goes through the
// renderer to change both ends. Items outside the second video stream are ignored.
void TimelineModel::SetPictureTime(int id, int64_t time)
{
    ItemVisualProperties* record = IsItemOfStream(StreamSecondVideo, id) ? GetItemRecord(id) : nullptr;
    if (record)
        record->secondTime = time;
}

bool TimelineModel::SetPictureRange(int id, int64_t start, int64_t end)
{
    ItemVisualProperties* record = IsItemOfStream(StreamSecondVideo, id) ? GetItemRecord(id) : nullptr;
    if (!record)
        return false;
    // A record was found, and records come only from an attached renderer, so the pointer is not
    // tested again.
    GetRenderer()->RetimeMediaRecord(*record, start, end);
    return true;
}

// Moves both ends by the same amount, keeping the length: 200 to 500 shifted by -50 becomes 150 to
// 450. Nothing here clamps the result, so a large negative shift gives negative times.
bool TimelineModel::ShiftPictureRange(int id, int64_t delta)
{
    const ItemVisualProperties* record = IsItemOfStream(StreamSecondVideo, id) ? GetItemRecord(id) : nullptr;
    return record != nullptr && SetPictureRange(id, record->firstTime + delta, record->secondTime + delta);
}

HResult TimelineModel::CutItemRange(int id, int64_t from, int64_t to, CutOptions options)
{
    RendererSurface* renderer = GetRenderer();
    const TimelineItem* item = Find(id);
    if (!renderer || !item)
        return E_FAIL;
    return renderer->CutItemRange(id, *item, from, to, options);
}

// Cuts the last part of an item, in times counted from the item's start. For an item from 100 to
// 500 and an amount of 50, the length is 400 and the cut runs from 350 to 400. An amount larger
// than the item is ignored; one equal to its length still cuts all of it.
void TimelineModel::TrimItemEnd(int id, int64_t amount, int flag)
{
    const TimelineItem* item = Find(id);
    if (!item || (item->end - amount) < item->start)
        return;
    const int64_t length = item->end - item->start;
    CutItemRange(id, length - amount, length, CutOptions{.trimFlag = flag});
}

HResult TimelineModel::WriteItemLevelRamp(int id, int64_t start, int64_t end, float startLevel, float endLevel)
{
    RendererSurface* renderer = GetRenderer();
    const TimelineItem* item = Find(id);
    // This test must come before AudioTrackIndexOfStream, which reads the renderer unchecked.
    // Start and end are timeline times, as ApplyItemAudioLevels passes them.
    if (!renderer || !item)
        return E_FAIL;
    return renderer->WriteAudioLevel(AudioTrackIndexOfStream(item->stream), start, end, startLevel, endLevel);
}

HResult TimelineModel::ApplyMediaSegmentToStream(int id, int64_t start, int64_t end, int64_t mediaIn,
                                                 int64_t mediaOut, const wxString& path)
{
    RendererSurface* renderer = GetRenderer();
    const TimelineItem* item = Find(id);
    if (!renderer || !item)
        return E_FAIL;
    // A segment on a video item goes to the audio stream paired with that video; items of other
    // streams keep their own.
    int stream = item->stream;
    if (stream == StreamMainVideo)
        stream = StreamMainAudio;
    else if (stream == StreamSecondVideo)
        stream = StreamSecondAudio;
    return renderer->AddMediaSegment(stream, id, start, end, mediaIn, mediaOut, path);
}
