// Frame size, rate and audio-format probes: answered from the model's items when the
// renderer has a model, from the media of its sources when it has none.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/MediaFileQueries.h"
#include "playback/renderer/TimelineRenderer.h"

namespace {

// Pictures of every item are rendered as 32-bit RGB, whatever the file holds.
constexpr int kRenderedBitsPerPixel = 32;
// The audio formats the audio group can mix.
constexpr uint32_t kLowestSampleRate = 8000;
// Upper bound of the clamp in NormalizedAudioFormat: a rate of 384000 becomes 192000, and one of
// 4000 is raised to the lowest rate.
constexpr uint32_t kHighestSampleRate = 192000;
constexpr uint16_t kMostChannels = 8;
// What a project without usable sound is given.
constexpr uint32_t kDefaultSampleRate = 22050;
// Used together with the default rate, only when no item contributed a sound format.
constexpr uint16_t kDefaultChannels = 1;

// The renderer's normalisation of an item's sound before it is mixed.
WaveFormat NormalizedAudioFormat(const WaveFormat& format)
{
    // Only channels and rate are brought into range; the other fields stay as the item has them.
    // Zero channels become one, twelve become eight.
    WaveFormat normal = format;
    normal.channels = std::clamp<uint16_t>(format.channels, 1, kMostChannels);
    normal.samplesPerSecond = std::clamp(format.samplesPerSecond, kLowestSampleRate, kHighestSampleRate);
    return normal;
}

} // namespace

// Width, height and rate are each the largest found, on their own: clips of 1920x1080 and
// 1080x1920 give 1920x1920. A stream without items gives zeros and still succeeds, so callers must
// check the size. Width and height must not be null; rate and bits may be.
HResult TimelineRenderer::GetLargestClipSize(int streamType, int* width, int* height, double* rate, int* bits,
                                             bool cropped)
{
    if (!m_model)
        return E_FAIL;
    double localRate = 0.0;
    // Lets the loop write a rate without testing for null each time.
    if (!rate)
        rate = &localRate;
    *width = *height = 0;
    *rate = 0.0;
    if (bits)
        *bits = 0;
    for (const auto& [id, item] : m_model->GetItemMap()) {
        if (item->stream != streamType)
            continue;
        int itemWidth = item->width, itemHeight = std::abs(item->height);
        MediaPictureFormat media;
        // For a cropped query, an item flagged as-is counts with the size read from its file. If
        // the file cannot be queried, the item's stored size stands.
        if (cropped && item->HasFlag(ItemFlagAsIs) && Succeeded(MediaFileQueries::PictureFormat(item->path, &media))) {
            itemWidth = media.width;
            itemHeight = std::abs(media.height);
        }
        *width = std::max(*width, itemWidth);
        *height = std::max(*height, itemHeight);
        *rate = std::max(*rate, item->frameRate);
        // Stays zero unless some item has a width.
        if (bits && itemWidth > 0)
            *bits = kRenderedBitsPerPixel;
    }
    return S_OK;
}

HResult TimelineRenderer::GetVideoSizeCropped(int* width, int* height, double* rate, int* bits, bool cropped)
{
    HResult result = GetLargestClipSize(StreamMainVideo, width, height, rate, bits, cropped);
    if (Failed(result))
        return RendererBase::GetVideoSize(width, height, rate, bits);
    // A missing side sends the query to the second video. That call resets all outputs first, so a
    // rate found among the main clips is not kept.
    if (*width == 0 || *height == 0)
        result = GetLargestClipSize(StreamSecondVideo, width, height, rate, bits, cropped);
    return result;
}

HResult TimelineRenderer::GetVideoSize(int* width, int* height, double* rate, int* bits)
{
    if (!m_model)
        return RendererBase::GetVideoSize(width, height, rate, bits);
    const HResult result = GetVideoSizeCropped(width, height, rate, bits, false);
    // A set project frame size replaces the measured size only; rate and bits still come from the
    // clips, and so does the result code.
    if (frameSize.IsSet()) {
        *width = frameSize.width;
        *height = frameSize.height;
    }
    return result;
}

HResult TimelineRenderer::ProbeVideoFormat(int* width, int* height, double* rate, int* bits)
{
    if (m_model)
        return GetLargestClipSize(StreamSecondVideo, width, height, rate, bits, false);
    // UpdateSecondVideoFormat and GetCachedVideoFormat already hold this lock when they call here,
    // so it must be one that the same thread can take again.
    const auto lock = LockBase();
    if (!lock.owns_lock())
        return E_FAIL;
    *width = *height = 0;
    *rate = 0.0;
    if (bits)
        *bits = 0;
    EditComposition* clips = nullptr;
    const HResult fetched = GetSecondVideoComposition(&clips, secondVideoTrackIndex);
    if (Failed(fetched))
        return fetched;
    // The size is passed on as probed, but the rate is rounded to a whole number, so 29.97 is
    // reported as 30.
    const VideoFormat format = ProbeSources(*clips);
    *width = format.width;
    *height = format.height;
    *rate = std::round(format.frameRate);
    if (bits)
        *bits = format.bitsPerPixel;
    return S_OK;
}

HResult TimelineRenderer::GetVideoSizeAtTime(int64_t time, int* width, int* height)
{
    *width = *height = 0;
    if (m_model && !m_model->GetItemMap().empty()) {
        // Clip ranges exclude their end, so that at a cut the later clip answers. At the very end
        // of the timeline no clip follows, and the last one has to be matched by its end instead.
        const bool atEnd = time == GetDuration();
        for (const auto& [id, item] : m_model->GetItemMap()) {
            if (item->stream != StreamMainVideo)
                continue;
            int64_t start = item->start, end = item->end;
            // The time asked for is an output time, so the item's range is mapped before the
            // comparison.
            m_model->MapRange(&start, &end);
            if ((start <= time && time < end) || (atEnd && end == time)) {
                // A bottom-up (negative) height gives no size here.
                *width = std::max(item->width, 0);
                *height = std::max(item->height, 0);
                break;
            }
        }
        // If no clip matched, or the one that did lacks a side, the base class is asked.
        if (*width != 0 && *height != 0)
            return S_OK;
    }
    return RendererBase::GetVideoSizeAtTime(time, width, height);
}

// The index counts main video items in map order and is not an item id. The times are the item's
// own, not mapped, and the height keeps its sign. On failure the outputs are cleared.
HResult TimelineRenderer::FindMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                                            wxString* path) const
{
    *width = *height = 0;
    *start = *end = 0;
    path->clear();
    if (!m_model || m_model->GetItemMap().empty() || index < 0)
        return E_FAIL;
    int seen = 0;
    for (const auto& [id, item] : m_model->GetItemMap()) {
        // The counter moves only for main video items, because the stream test comes first and
        // cuts the condition short.
        if (item->stream != StreamMainVideo || seen++ != index)
            continue;
        *width = item->width;
        *height = item->height;
        *start = item->start;
        *end = item->end;
        *path = item->path;
        return S_OK;
    }
    return E_FAIL;
}

HResult TimelineRenderer::GetMainVideoItem(int index, int* width, int* height, int64_t* start, int64_t* end,
                                           wxString* path)
{
    const HResult result = FindMainVideoItem(index, width, height, start, end, path);
    return Succeeded(result) ? result : RendererBase::GetMainVideoItem(index, width, height, start, end, path);
}

HResult TimelineRenderer::GetProjectAudioFormat(WaveFormat* out)
{
    if (!m_model)
        return RendererBase::GetProjectAudioFormat(out);
    if (!out)
        return E_POINTER;
    if (m_model->GetItemMap().empty()) {
        *out = WaveFormat::Unset();
        return S_OK;
    }
    WaveFormat format;
    format.formatTag = WaveFormat::kFormatPcm;
    for (const auto& [id, item] : m_model->GetItemMap()) {
        // Silent items and those with an incomplete format have no say in the result.
        if (!item->hasAudio || !item->audioFormat.IsComplete())
            continue;
        const WaveFormat normal = NormalizedAudioFormat(item->audioFormat);
        // Channels and rate are raised separately: a mono clip at 48000 and a stereo clip at 44100
        // give stereo at 48000.
        format.channels = std::max(format.channels, normal.channels);
        format.samplesPerSecond = std::max(format.samplesPerSecond, normal.samplesPerSecond);
    }
    format.bitsPerSample = 16;
    // Normalised rates are never below the lowest rate, so zero means that no item took part.
    if (format.samplesPerSecond == 0) {
        format.samplesPerSecond = kDefaultSampleRate;
        format.channels = kDefaultChannels;
    }
    // Two channels of 16 bits make a block of 4 bytes, and at 48000 samples per second 192000
    // bytes per second. Both are computed last because they depend on the final channels and rate.
    format.blockAlign = static_cast<uint16_t>(std::max(1, format.channels * 16 / 8));
    format.averageBytesPerSecond = format.blockAlign * format.samplesPerSecond;
    *out = format;
    return S_OK;
}

HResult TimelineRenderer::GetMediaFrameRate(const wxString& path, double* rate)
{
    if (!m_model)
        return RendererBase::GetMediaFrameRate(path, rate);
    if (!rate)
        return E_FAIL;
    *rate = 0.0;
    // The first item with exactly this path answers, even if its rate is zero. A path that no item
    // uses goes to the base class.
    for (const auto& [id, item] : m_model->GetItemMap())
        if (item->path == path) {
            *rate = item->frameRate;
            return S_OK;
        }
    return RendererBase::GetMediaFrameRate(path, rate);
}
