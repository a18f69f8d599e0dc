/*
 * Gathers the facts of a media file and later delivers single pictures from it as RGB. Open reads
 * the facts through a MediaInput that lives only for that call and tries a decoder on each chosen
 * stream, which settles whether the file is usable. FrameAt and ThumbnailAt go through
 * DecodedPicture, which has EnsureReader open a separate VideoStreamReader on the stored path at
 * the first request and reuses it afterwards. Open must come first, since pictures are refused
 * unless it found a usable video stream.
 */
#include "platform/media/probe/MediaProbe.h"

#include <algorithm>

#include "platform/base/FitWithin.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace {

// Prefers the stream's own duration and falls back on the container's, which is in microseconds; 0
// means that neither is known. 900,000 ticks of a 1/90000 time base are 10 seconds, so 100,000,000
// units.
int64_t StreamDuration(const AVFormatContext& format, const AVStream& stream)
{
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
        return av_rescale_q(stream.duration, stream.time_base, MediaInput::kUnitTimeBase);
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
        return av_rescale_q(format.duration, AV_TIME_BASE_Q, MediaInput::kUnitTimeBase);
    return 0;
}

WaveFormat DecodedAudioFormat(const AVCodecParameters& parameters)
{
    // Sound is handed on as 16-bit PCM unless the file already holds PCM of another depth.
    int bits = 16;
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(parameters.codec_id);
    const bool isPcm = descriptor && descriptor->name && std::string(descriptor->name).rfind("pcm_", 0) == 0;
    // A "pcm_s24le" stream with 24 coded bits keeps 24. An unset or larger than 32-bit depth falls
    // back to 16.
    if (isPcm && parameters.bits_per_coded_sample > 0 && parameters.bits_per_coded_sample <= 32)
        bits = parameters.bits_per_coded_sample;
    const int channels = std::clamp(parameters.ch_layout.nb_channels, 0, 0xFFFE);
    WaveFormat format;
    format.formatTag = WaveFormat::kFormatPcm;
    format.channels = static_cast<uint16_t>(channels);
    format.samplesPerSecond = static_cast<uint32_t>(std::max(parameters.sample_rate, 0));
    format.bitsPerSample = static_cast<uint16_t>(bits);
    // Bytes of one sample across all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44,100
    // samples a second 176,400 bytes a second.
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.averageBytesPerSecond = format.blockAlign * format.samplesPerSecond;
    format.extraSize = 0;
    return format;
}
} // namespace

HResult MediaProbe::Open(const wxString& path)
{
    m_path = path;
    // Facts and reader belong to the previous path; a reader left in place would make EnsureReader
    // go on serving the old file.
    m_facts = MediaFacts{};
    m_reader.reset();
    m_error.clear();

    MediaInput input;
    HResult result = input.Open(path);
    if (Failed(result)) {
        m_error = input.ErrorText();
        return result;
    }
    const AVFormatContext& format = *input.Format();
    m_facts.containerName = format.iformat->name;

    const int video = input.BestStream(AVMEDIA_TYPE_VIDEO);
    if (video >= 0) {
        const AVStream& stream = *format.streams[video];
        const AVCodecParameters& parameters = *stream.codecpar;
        m_facts.hasVideo = true;
        m_facts.width = parameters.width;
        m_facts.height = parameters.height;
        m_facts.videoCodecName = avcodec_get_name(parameters.codec_id);
        const AVPixFmtDescriptor* pixels = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(parameters.format));
        // An unknown pixel format has no descriptor and counts as 24 bits, like a format without
        // alpha.
        m_facts.bitsPerPixel = pixels && (pixels->flags & AV_PIX_FMT_FLAG_ALPHA) ? 32 : 24;
        AvCodecContextPtr decoder;
        // The decoder is opened just to learn whether it can be, and is dropped at the end of the
        // block. The size and codec name above remain known even if it is refused.
        m_facts.videoUsable = Succeeded(input.OpenDecoder(video, 1, decoder));
        if (!m_facts.videoUsable)
            m_error = input.ErrorText();
        if (input.IsPictureFile()) {
            m_facts.kind = MediaKind::StillPicture;
        } else {
            // Uses r_frame_rate when no average is known. A rate of 30000/1001 comes out as about
            // 29.97; a zero denominator gives 0 instead of a division by zero.
            const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
            m_facts.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
            m_facts.duration = StreamDuration(format, stream);
            m_facts.kind = MediaKind::Video;
        }
    }
    const int audio = input.BestStream(AVMEDIA_TYPE_AUDIO);
    if (audio >= 0) {
        const AVStream& stream = *format.streams[audio];
        m_facts.hasAudio = true;
        m_facts.audioCodecName = avcodec_get_name(stream.codecpar->codec_id);
        m_facts.audioFormat = DecodedAudioFormat(*stream.codecpar);
        AvCodecContextPtr decoder;
        m_facts.audioUsable = Succeeded(input.OpenDecoder(audio, 1, decoder));
        // The video's error text takes precedence when both decoders fail.
        if (!m_facts.audioUsable && m_error.empty())
            m_error = input.ErrorText();
        if (m_facts.kind == MediaKind::Unsupported)
            m_facts.kind = MediaKind::Audio;
        // The longer stream decides: 10 seconds of pictures with 10.2 seconds of sound last
        // 102,000,000 units.
        if (m_facts.kind != MediaKind::StillPicture)
            m_facts.duration = std::max(m_facts.duration, StreamDuration(format, stream));
    }
    // One usable stream is enough. With none, the kind is withdrawn but the other facts stay
    // filled in.
    if (!m_facts.videoUsable && !m_facts.audioUsable) {
        m_facts.kind = MediaKind::Unsupported;
        return E_FAIL;
    }
    return S_OK;
}

HResult MediaProbe::EnsureReader()
{
    if (!m_facts.videoUsable)
        return E_FAIL;
    if (m_reader)
        return S_OK;
    auto reader = std::make_unique<VideoStreamReader>();
    const HResult opened = reader->Open(m_path, 1);
    if (Failed(opened)) {
        m_error = reader->ErrorText();
        return opened;
    }
    // Stored only once it has opened, so after a failure m_reader is still null and the next
    // request tries again.
    m_reader = std::move(reader);
    return S_OK;
}

// The frame is lent, not handed over: neither caller frees it, and both convert it before asking
// the reader for another.
HResult MediaProbe::DecodedPicture(int64_t time, bool keyframe, const AVFrame*& frame)
{
    if (const HResult ready = EnsureReader(); Failed(ready))
        return ready;
    const HResult found = keyframe ? m_reader->KeyFrameAt(time, frame) : m_reader->FrameAt(time, frame);
    if (Failed(found))
        m_error = m_reader->ErrorText();
    return found;
}

HResult MediaProbe::FrameAt(int64_t time, RgbFrame& out)
{
    const AVFrame* frame = nullptr;
    if (const HResult found = DecodedPicture(time, false, frame); Failed(found))
        return found;
    return m_converter.ConvertWhole(*frame, out);
}

HResult MediaProbe::ThumbnailAt(int64_t time, int maxWidth, int maxHeight, RgbFrame& out)
{
    const AVFrame* frame = nullptr;
    if (const HResult found = DecodedPicture(time, true, frame); Failed(found))
        return found;
    // The target takes the fitted size itself, so the picture fills it completely and needs no
    // borders. Thumbnails of equal size and format let m_converter reuse its scaler.
    const FittedSize size = FitWithin(frame->width, frame->height, maxWidth, maxHeight);
    out.Allocate(size.width, size.height);
    return m_converter.Convert(*frame, {0, 0, frame->width, frame->height}, out, {0, 0, size.width, size.height});
}
