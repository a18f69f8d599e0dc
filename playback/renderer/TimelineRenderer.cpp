// Construction, copies, reset and rebuild of the renderer, its sizes, caption settings
// and records.
#include "playback/renderer/TimelineRenderer.h"

#include <algorithm>

#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "playback/compose/CaptionLineMeasure.h"
#include "playback/PlaybackIds.h"
#include "resources/StringTable.h"

namespace {

// Keeps the second-video group index, the format cache, the captions and the per-item records in
// step as a renderer is built, copied, reset or rebuilt. Reset and Rebuild let the base start
// over, then drop the old group index and make the group before its compositions. Copying and
// clearing the captions happens under captionLock, as another thread may be composing from them.
// PrepareOutput stores the caption area height in outputSettings, and GetCaptionAreaHeight reads
// it from there, so it is only current after a prepare.
constexpr int kFallbackCaptionFontSize = 18;

} // namespace

TimelineRenderer::TimelineRenderer(TimelineModel* model, bool buildTimeline, bool /*createFilters*/)
    : RendererBase(model, buildTimeline)
{
    secondVideoTrackIndex = 0;
    if (buildTimeline) {
        CreateSecondVideoGroup();
        EnsureSecondVideoCompositions();
    }
    productionMode = false;
    videoWindowOwner = nullptr;
    SetVideoWindowNeedsSecondVideo(true);
    captionFontSize = DefaultCaptionFontSize();
}

// Members missing from this list and from the body start at their defaults, so a new field must be
// added by hand. The rebuild listeners and the alive token must stay out: they belong to the
// source alone.
TimelineRenderer::TimelineRenderer(const TimelineRenderer& source)
    : RendererBase(source),
      cachedWidth(source.cachedWidth),
      cachedHeight(source.cachedHeight),
      cachedFrameRate(source.cachedFrameRate),
      keyMode(source.keyMode),
      keyColour(source.keyColour),
      captionFontSize(source.captionFontSize),
      reserveCaptionArea(source.reserveCaptionArea),
      fillerTrackIndex(source.fillerTrackIndex),
      secondVideoGroup(source.secondVideoGroup),
      videoRolesSwapped(source.videoRolesSwapped),
      activeRenderer(source.activeRenderer),
      frameSize(source.frameSize),
      outputSize(source.outputSize),
      m_soundProcessing(source.m_soundProcessing),
      m_unplacedClips(source.m_unplacedClips)
{
    for (const auto& record : source.mediaRecords) {
        if (!record)
            continue;
        // The list holds base pointers, so the real type is tested first; copying a
        // MediaParamsRecord as an ItemVisualProperties would slice off its parameters.
        if (const auto* params = dynamic_cast<const MediaParamsRecord*>(record.get()))
            mediaRecords.push_back(std::make_unique<MediaParamsRecord>(*params));
        else
            mediaRecords.push_back(std::make_unique<ItemVisualProperties>(*record));
    }
    // The compositor may be reading the source's captions on its streaming thread.
    std::lock_guard lock(const_cast<std::mutex&>(source.captionLock));
    // Assigned here and not in the initializer list, so that the copy is made while the lock is
    // held.
    captions = source.captions;
}

std::unique_ptr<TimelineRenderer> TimelineRenderer::CopyFrom(const TimelineRenderer& source)
{
    // The copy constructor is protected, so make_unique cannot reach it.
    return std::unique_ptr<TimelineRenderer>(new TimelineRenderer(source));
}

std::unique_ptr<TimelineRenderer> TimelineRenderer::CopyFor(const TimelineRenderer& source, TimelineModel* model)
{
    std::unique_ptr<TimelineRenderer> copy = CopyFrom(source);
    copy->m_model = model;
    return copy;
}

TimelineRenderer::~TimelineRenderer()
{
    mediaRecords.clear();
    // The guard ends with this body, before any member or base is destroyed, so the mutex is free
    // by then.
    std::lock_guard lock(captionLock);
    captions.clear();
}

int TimelineRenderer::DefaultCaptionFontSize()
{
    long size = 0;
    // Text that is no number, zero or a negative size all fall back to 18.
    if (!LoadResourceString(IDS_CAPTION_FONT_SIZE).ToLong(&size) || size <= 0)
        return kFallbackCaptionFontSize;
    return static_cast<int>(size);
}

void TimelineRenderer::ClearFormatCache()
{
    cachedWidth = cachedHeight = 0;
    cachedFrameRate = 0.0;
}

void TimelineRenderer::Reset()
{
    RendererBase::Reset();
    ClearFormatCache();
    secondVideoGroup = -1;
    stream7AudioTrackIndex = -1;
    captionFontSize = DefaultCaptionFontSize();
    reserveCaptionArea = 0;
    CreateSecondVideoGroup();
    EnsureSecondVideoCompositions();
    while (!mediaRecords.empty())
        mediaRecords.pop_back();
    // Taken last, so the lock is not held while the group and its compositions are made.
    std::lock_guard lock(captionLock);
    captions.clear();
}

// Unlike Reset, this step leaves the captions, the media records and the caption font size alone.
HResult TimelineRenderer::Rebuild()
{
    RendererBase::Rebuild();
    ClearFormatCache();
    secondVideoGroup = -1;
    stream7AudioTrackIndex = -1;
    const HResult created = CreateSecondVideoGroup();
    if (Failed(created))
        return created;
    return EnsureSecondVideoCompositions();
}

FrameSize TimelineRenderer::GetOutputSize() const
{
    return outputSize.IsSet() ? outputSize : frameSize;
}

int TimelineRenderer::GetScaledAreaHeight()
{
    int value = RendererBase::GetScaledAreaHeight();
    // Guards the division below; the base's value is then returned without rounding.
    if (frameSize.height == 0)
        return value;
    // Multiplied in 64 bits before dividing. A base height of 50 with a frame height of 720 and an
    // output height of 1080 gives 75, which the next step raises to 76.
    value = static_cast<int>(static_cast<int64_t>(value) * outputSize.height / frameSize.height);
    if (value % 4 != 0)
        value += 4 - value % 4;
    return value;
}

int TimelineRenderer::GetCaptionAreaHeight() const
{
    if (!outputSettings || !outputSettings->captionsEnabled)
        return 0;
    // A reserved area keeps its height even while there are no captions.
    if (captions.empty() && !reserveCaptionArea)
        return 0;
    return outputSettings->captionInsidePicture ? 0 : outputSettings->captionAreaHeight;
}

HResult TimelineRenderer::PrepareOutput(int width, int height, double rate)
{
    if (outputSettings) {
        const int lineHeight =
            CaptionLineMeasure::LineHeight(outputSettings->captionFontName, captionFontSize, frameSize.width);
        if (frameSize.IsSet()) {
            // A negative line count counts as 0. Two lines of 27 give 54, stored as 56. Without a
            // forced frame size the stored height stays as it was.
            int areaHeight = lineHeight * std::max(outputSettings->captionLineCount, 0);
            if (areaHeight % 4 != 0)
                areaHeight += 4 - areaHeight % 4;
            outputSettings->captionAreaHeight = areaHeight;
        }
    }
    return RendererBase::PrepareOutput(width, height, rate);
}

int TimelineRenderer::IsCaptionInsidePicture() const
{
    return outputSettings ? outputSettings->captionInsidePicture : 0;
}

void TimelineRenderer::SetCaptionInsidePicture(int value)
{
    if (outputSettings)
        outputSettings->captionInsidePicture = value;
}

// A plain ItemVisualProperties with the same id is passed over and the search goes on. The pointer
// stays valid while the list grows, since each record has its own allocation.
MediaParamsRecord* TimelineRenderer::FindMediaParams(int itemId) const
{
    for (const auto& record : mediaRecords)
        if (record && record->itemId == itemId)
            if (auto* params = dynamic_cast<MediaParamsRecord*>(record.get()))
                return params;
    return nullptr;
}

MediaParamsRecord& TimelineRenderer::MediaParamsFor(int itemId)
{
    if (MediaParamsRecord* found = FindMediaParams(itemId))
        return *found;
    auto record = std::make_unique<MediaParamsRecord>(itemId, m_model);
    // The reference is taken before the move, which leaves record null.
    MediaParamsRecord& made = *record;
    mediaRecords.push_back(std::move(record));
    return made;
}

EditGroup* TimelineRenderer::GroupFor(RendererGroup group) const
{
    if (group == RendererGroup::SecondTimeline)
        return Timeline().Group(secondVideoGroup);
    return RendererBase::GroupFor(group);
}

EditTrack* TimelineRenderer::TrackOfItem(int itemId, const TimelineItem& item) const
{
    if (item.stream != StreamSecondVideo)
        return RendererBase::TrackOfItem(itemId, item);
    EditComposition* clips = nullptr;
    if (Failed(GetSecondVideoComposition(&clips, secondVideoTrackIndex)))
        return nullptr;
    // The track is found by time, not by id: the first layer with a source at the item's start
    // wins.
    for (int layer = 0; layer < clips->LayerCount(); ++layer)
        if (EditTrack* track = clips->Track(layer); track && track->SourceAt(item.start))
            return track;
    return nullptr;
}
