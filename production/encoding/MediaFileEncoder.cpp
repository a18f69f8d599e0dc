/*
 * Encodes pictures and sound into a media file through FFmpeg, or hands pictures to a
 * GifFileOutput when the container is a GIF. Open must come first: it sets up the codecs and
 * streams and writes the header, without which the FFmpeg path refuses to write. Pictures are
 * converted if needed and numbered; sound is resampled and cut into codec frames through a queue.
 * Both then pass through EncodeAndWrite to the muxer. Finish drains what the encoders still hold
 * and writes the trailer, and Fail keeps the reason for any error in m_error.
 */
#include "production/encoding/MediaFileEncoder.h"

#include "platform/files/PathHelpers.h"
#include <algorithm>
#include <cerrno>

#include "platform/files/WriteFailureText.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/SoundResampler.h"
#include "production/encoding/GifFileOutput.h"

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Samples per audio frame for codecs that take any count (PCM).
constexpr int kAnyFrameSize = 1024;

} // namespace

// Everything that belongs to one FFmpeg output. Members are destroyed in reverse order, so moving
// statsIn below the video encoder would break its promise.
struct MediaFileEncoder::State {
    std::string statsIn; // outlives the video encoder, which reads it
    // The caller's string, set only in a first pass; it must live until Finish has drained the
    // encoder.
    std::string* statsOut = nullptr;
    AvFormatOutputPtr format;
    // Marks a fully opened output; writing and finishing return E_UNEXPECTED until it is set.
    bool headerWritten = false;
    AvCodecContextPtr video, audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    FrameConverter converter;
    SwrContextPtr resampler;
    // Holds converted samples between calls until they fill a codec frame.
    AvAudioFifoPtr fifo;
    // The target of conversions, and also the record of the format, size and colour that the
    // encoder expects.
    AvFramePtr videoFrame = MakeAvFrame();
    AvFramePtr audioFrame = MakeAvFrame();
    AvPacketPtr packet = MakeAvPacket();
    // The timestamp of the next audio frame, counted in samples at the output rate.
    int64_t audioSamples = 0;
    int audioFrameSize = kAnyFrameSize;
};

// The log level is global to the process, so this affects every other use of FFmpeg in it too.
MediaFileEncoder::MediaFileEncoder()
{
    // The codecs' own reports would scribble over the progress line.
    av_log_set_level(AV_LOG_ERROR);
}
MediaFileEncoder::~MediaFileEncoder() = default;

// Stores the message and returns E_FAIL, so callers can return its result directly. A code of zero
// means that no FFmpeg error lies behind the failure, and the text then stands alone.
HResult MediaFileEncoder::Fail(const char* what, int code)
{
    if (code == AVERROR(ENOSPC) || code == AVERROR(EDQUOT)) {
        // Whatever step found it, the cause is the disk.
        m_error = WriteFailureText(m_path, AVUNERROR(code));
        return E_FAIL;
    }
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (code < 0)
        av_strerror(code, text, sizeof text);
    m_error = code < 0 ? wxString::Format("%s: %s", what, text) : wxString(what);
    return E_FAIL;
}

namespace {

// The encoder's pixel format: 4:2:0 for the delivery codecs every player decodes,
// else the one closest to BGRA.
AVPixelFormat ChoosePixelFormat(const AVCodec* codec)
{
    // A codec without a list does not say what it accepts, so the common format is assumed.
    if (!codec->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    if (codec->id == AV_CODEC_ID_H264 || codec->id == AV_CODEC_ID_MPEG4 || codec->id == AV_CODEC_ID_MSMPEG4V2)
        for (const AVPixelFormat* format = codec->pix_fmts; *format != AV_PIX_FMT_NONE; ++format)
            if (*format == AV_PIX_FMT_YUV420P)
                return *format;
    // The zero says that the source's alpha does not matter, so a format without alpha is not
    // marked down for losing it.
    return avcodec_find_best_pix_fmt_of_list(codec->pix_fmts, AV_PIX_FMT_BGRA, 0, nullptr);
}

// Prefers interleaved 16-bit, the format in which samples arrive. Otherwise the codec's first
// choice is taken, which may be planar, as with FFmpeg's own AAC encoder and its planar floats.
AVSampleFormat ChooseSampleFormat(const AVCodec* codec)
{
    if (!codec->sample_fmts)
        return AV_SAMPLE_FMT_S16;
    for (const AVSampleFormat* format = codec->sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format)
        if (*format == AV_SAMPLE_FMT_S16)
            return *format;
    return codec->sample_fmts[0];
}

bool IsSubsampled(AVPixelFormat format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    // The shifts are 1 and 1 for 4:2:0, but 0 and 0 for 4:4:4 and RGB.
    return descriptor && (descriptor->log2_chroma_w > 0 || descriptor->log2_chroma_h > 0);
}

} // namespace

HResult MediaFileEncoder::Open(const EncoderSettings& settings, wxString* error)
{
    // The object can be opened again; whatever an earlier output still held is dropped here.
    m_state.reset();
    m_gif.reset();
    m_videoFrames = 0;
    m_path = settings.path;
    if (settings.container == GifFileOutput::kContainer) {
        m_gif = std::make_unique<GifFileOutput>();
        const HResult opened = m_gif->Open(settings.path, settings.width, settings.height, settings.rateNumerator,
                                           settings.rateDenominator, &m_error);
        if (error)
            *error = m_error;
        return opened;
    }
    m_state = std::make_unique<State>();
    State& s = *m_state;
    // Passes the stored reason to the caller, who may have given no error string, and hands the
    // result through.
    const auto report = [&](HResult result) {
        if (error)
            *error = m_error;
        return result;
    };
    const bool withVideo = !settings.videoCodec.empty();
    if (withVideo && (settings.width <= 0 || settings.height <= 0 || settings.rateNumerator <= 0 ||
                      settings.rateDenominator <= 0))
        return report(Fail("The output has no picture size or frame rate", 0));
    if (!withVideo && !settings.withAudio)
        return report(Fail("The output has neither pictures nor sound", 0));
    const std::string path = PathBytes(settings.path);
    AVFormatContext* output = nullptr;
    int code = avformat_alloc_output_context2(&output, nullptr, settings.container.utf8_string().c_str(), path.c_str());
    // Owned from here on, so each early return below leaves the context to State.
    s.format.reset(output);
    if (code < 0 || !s.format)
        return report(Fail("The output container is not available", code));
    // Tags have to be in place before the header is written, since many containers store them
    // there.
    for (const auto& [name, value] : settings.tags)
        av_dict_set(&s.format->metadata, name.c_str(), value.c_str(), 0);
    if (settings.onlyGivenTags)
        s.format->flags |= AVFMT_FLAG_BITEXACT; // the muxer's own software name stays out

    // The muxer needs all streams before its header. Opening the codecs before the file also means
    // that a refused codec leaves an existing file at this path untouched.
    if (withVideo && OpenVideo(settings) != S_OK)
        return report(E_FAIL);
    if (settings.withAudio && OpenAudio(settings) != S_OK)
        return report(E_FAIL);

    // Muxers with AVFMT_NOFILE do their own input and output and must not be given a pb.
    if (!(s.format->oformat->flags & AVFMT_NOFILE) && (code = avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return report(Fail("The output file could not be created", code));
    // The muxer may replace the streams' time bases here, which is why packets are rescaled later.
    if ((code = avformat_write_header(s.format.get(), nullptr)) < 0)
        return report(Fail("The output file's header could not be written", code));
    s.headerWritten = true;
    return report(S_OK);
}

HResult MediaFileEncoder::OpenVideo(const EncoderSettings& settings)
{
    State& s = *m_state;
    const AVCodec* videoCodec = avcodec_find_encoder_by_name(settings.videoCodec.utf8_string().c_str());
    if (!videoCodec)
        return Fail("The video codec is not available", 0);
    s.video.reset(avcodec_alloc_context3(videoCodec));
    AVCodecContext& video = *s.video;
    video.pix_fmt = ChoosePixelFormat(videoCodec);
    // Subsampled formats need even sizes.
    const int evenMask = IsSubsampled(video.pix_fmt) ? ~1 : ~0;
    // Clearing the lowest bit rounds down to even: 641 becomes 640. A width of 1 would become 0,
    // so 2 is the minimum. Pictures of another size are scaled to this one in WriteVideo.
    video.width = std::max(2, settings.width & evenMask);
    video.height = std::max(2, settings.height & evenMask);
    // One tick lasts one picture, the inverse of the rate, so the plain frame number serves as the
    // timestamp.
    video.time_base = AVRational{settings.rateDenominator, settings.rateNumerator};
    video.framerate = AVRational{settings.rateNumerator, settings.rateDenominator};
    if (settings.keyFrameInterval > 0) {
        video.gop_size = settings.keyFrameInterval;
        // The screen codec (ZMBV) takes its key-frame spacing from the minimum interval.
        if (videoCodec->id == AV_CODEC_ID_ZMBV)
            video.keyint_min = settings.keyFrameInterval;
    }
    if (settings.videoBitRate > 0)
        video.bit_rate = settings.videoBitRate;
    // The quantiser scale is given in lambda units, and the flag is needed for the codec to heed
    // global_quality.
    if (settings.videoQScale > 0) {
        video.flags |= AV_CODEC_FLAG_QSCALE;
        video.global_quality = FF_QP2LAMBDA * settings.videoQScale;
    }
    // Such containers keep the codec's setup data in their header rather than in the stream.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        video.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (settings.videoPass != 0 && !settings.passStats)
        return Fail("A two-pass encoding has no place for its statistics", 0);
    // The first pass empties the caller's string, and EncodeAndWrite then appends to it packet by
    // packet. The second pass works on a copy, because stats_in is a bare pointer that must stay
    // valid as long as the encoder.
    if (settings.videoPass == 1) {
        video.flags |= AV_CODEC_FLAG_PASS1;
        s.statsOut = settings.passStats;
        s.statsOut->clear();
    } else if (settings.videoPass == 2) {
        if (settings.passStats->empty())
            return Fail("The first pass left no statistics", 0);
        video.flags |= AV_CODEC_FLAG_PASS2;
        s.statsIn = *settings.passStats;
        video.stats_in = s.statsIn.data();
    }
    AVDictionary* options = nullptr;
    if (!settings.videoPreset.empty())
        av_dict_set(&options, "preset", settings.videoPreset.utf8_string().c_str(), 0);
    // Zero is a valid crf, so only a negative value means that none was given.
    if (settings.videoQuality >= 0)
        av_dict_set_int(&options, "crf", settings.videoQuality, 0);
    const VideoColour colour = VideoColour::ForEncoder(videoCodec->id, video.width, video.height);
    if (FrameConverter::IsYuv(video.pix_fmt))
        colour.Tag(video);
    video.thread_count = 0; // the codec's own choice
    // Options the codec does not know stay behind in the dictionary instead of causing a failure,
    // so it has to be freed either way.
    int code = avcodec_open2(&video, videoCodec, &options);
    av_dict_free(&options);
    if (code < 0)
        return Fail("The video encoder could not be opened", code);
    s.videoStream = avformat_new_stream(s.format.get(), nullptr);
    if (!s.videoStream)
        return Fail("The video stream could not be made", AVERROR(ENOMEM));
    // Copied only after opening, because the codec fills in its setup data while it opens.
    avcodec_parameters_from_context(s.videoStream->codecpar, &video);
    s.videoStream->time_base = video.time_base;
    s.videoStream->avg_frame_rate = video.framerate;

    s.videoFrame->format = video.pix_fmt;
    s.videoFrame->width = video.width;
    s.videoFrame->height = video.height;
    if (FrameConverter::IsYuv(video.pix_fmt))
        colour.Tag(*s.videoFrame);
    // Format and size must be set before this call, which derives the buffer sizes from them.
    if ((code = av_frame_get_buffer(s.videoFrame.get(), 0)) < 0)
        return Fail("No memory for a picture", code);

    return S_OK;
}

HResult MediaFileEncoder::OpenAudio(const EncoderSettings& settings)
{
    State& s = *m_state;
    int code = 0;
    const AVCodec* audioCodec = avcodec_find_encoder_by_name(settings.audioCodec.utf8_string().c_str());
    if (!audioCodec)
        return Fail("The audio codec is not available", 0);
    s.audio.reset(avcodec_alloc_context3(audioCodec));
    AVCodecContext& audio = *s.audio;
    audio.sample_fmt = ChooseSampleFormat(audioCodec);
    // Zero for the output rate or channels keeps the source's value; the resampler bridges any
    // difference.
    audio.sample_rate = settings.outputSampleRate > 0 ? settings.outputSampleRate : settings.sampleRate;
    const int outputChannels = settings.outputChannels > 0 ? settings.outputChannels : settings.channels;
    av_channel_layout_default(&audio.ch_layout, outputChannels);
    audio.time_base = AVRational{1, audio.sample_rate};
    if (settings.audioBitRate > 0)
        audio.bit_rate = settings.audioBitRate;
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        audio.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((code = avcodec_open2(&audio, audioCodec, nullptr)) < 0)
        return Fail("The audio encoder could not be opened", code);
    s.audioStream = avformat_new_stream(s.format.get(), nullptr);
    if (!s.audioStream)
        return Fail("The audio stream could not be made", AVERROR(ENOMEM));
    avcodec_parameters_from_context(s.audioStream->codecpar, &audio);
    s.audioStream->time_base = audio.time_base;
    // A frame_size of zero means that the codec takes any count.
    s.audioFrameSize = audio.frame_size > 0 ? audio.frame_size : kAnyFrameSize;

    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, settings.channels);
    s.resampler = MakeSoundResampler(audio.ch_layout, audio.sample_fmt, audio.sample_rate, inLayout,
                                     AV_SAMPLE_FMT_S16, settings.sampleRate);
    if (!s.resampler)
        return Fail("The audio converter could not be set up", 0);
    // The starting capacity is one frame; the queue grows by itself when more is written.
    s.fifo.reset(av_audio_fifo_alloc(audio.sample_fmt, audio.ch_layout.nb_channels, s.audioFrameSize));
    s.audioFrame->format = audio.sample_fmt;
    s.audioFrame->nb_samples = s.audioFrameSize;
    s.audioFrame->sample_rate = audio.sample_rate;
    av_channel_layout_copy(&s.audioFrame->ch_layout, &audio.ch_layout);
    // If the queue is missing, code is still zero, so an out-of-memory error is supplied for the
    // message.
    if (!s.fifo || (code = av_frame_get_buffer(s.audioFrame.get(), 0)) < 0)
        return Fail("No memory for sound", code < 0 ? code : AVERROR(ENOMEM));
    return S_OK;
}

namespace {

// Sends frame (null: drain) and writes every packet the encoder gives back; a first
// pass keeps each packet's rate statistics in stats.
int EncodeAndWrite(AVFormatContext* format, AVCodecContext* codec, AVStream* stream, AVFrame* frame, AVPacket* packet,
                   std::string* stats = nullptr)
{
    // Each call empties the encoder until it asks for more input, so the next frame finds room.
    int code = avcodec_send_frame(codec, frame);
    if (code < 0)
        return code;
    while ((code = avcodec_receive_packet(codec, packet)) >= 0) {
        if (stats && codec->stats_out)
            stats->append(codec->stats_out);
        // From codec ticks to stream ticks: timestamp 3 at 1/25 becomes 10800 if the muxer chose
        // 1/90000.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, ready for the next
        // round. It orders packets of both streams by time.
        code = av_interleaved_write_frame(format, packet);
        if (code < 0)
            return code;
    }
    // EAGAIN (more input wanted) and EOF (fully drained) are the normal ways out of the loop.
    return code == AVERROR(EAGAIN) || code == AVERROR_EOF ? 0 : code;
}

} // namespace

// Tells what WriteVideo can take without converting. Before Open, or for a sound-only output, the
// default PictureFormat comes back.
MediaFileEncoder::PictureFormat MediaFileEncoder::VideoPictureFormat() const
{
    PictureFormat format;
    if (m_gif) {
        format.format = AV_PIX_FMT_BGRA;
        format.width = m_gif->Width();
        format.height = m_gif->Height();
        return format;
    }
    if (!m_state || !m_state->video)
        return format;
    const AVFrame& picture = *m_state->videoFrame;
    format.format = picture.format;
    format.width = picture.width;
    format.height = picture.height;
    format.colour = VideoColour::Of(picture);
    return format;
}

HResult MediaFileEncoder::EncodePicture(AVFrame& picture)
{
    State& s = *m_state;
    // The count doubles as the timestamp and moves on only after success, so timestamps run 0, 1,
    // 2 without gaps.
    picture.pts = m_videoFrames;
    const int code =
        EncodeAndWrite(s.format.get(), s.video.get(), s.videoStream, &picture, s.packet.get(), s.statsOut);
    if (code < 0)
        return Fail("A picture could not be encoded", code);
    ++m_videoFrames;
    return S_OK;
}

HResult MediaFileEncoder::WriteVideo(const RgbFrame& frame)
{
    // Checked before a view is made of the pixels.
    if (frame.Empty())
        return Fail("An empty picture reached the output", 0);
    return WriteVideo(*FrameConverter::ViewOf(frame));
}

HResult MediaFileEncoder::WriteVideo(const AVFrame& picture)
{
    if (m_gif)
        return m_gif->Write(picture, &m_error);
    if (!m_state || !m_state->headerWritten)
        return E_UNEXPECTED;
    State& s = *m_state;
    if (!s.video)
        return S_OK; // a sound-only output
    if (picture.width <= 0 || picture.height <= 0)
        return Fail("An empty picture reached the output", 0);
    const PictureFormat wanted = VideoPictureFormat();
    // Only a reference-counted picture can be shared with the encoder, hence the test of buf[0]; a
    // bare view of RGB pixels is converted instead. Colour is compared for YUV alone, where the
    // same numbers can mean different colours.
    const bool ready = picture.buf[0] && picture.format == wanted.format && picture.width == wanted.width &&
                       picture.height == wanted.height &&
                       (!FrameConverter::IsYuv(static_cast<AVPixelFormat>(picture.format)) ||
                        VideoColour::Of(picture) == wanted.colour);
    if (ready) {
        // Encoded as it is: the encoder keeps its own reference while it needs one.
        AvFramePtr reference = MakeAvFrame();
        if (const int code = av_frame_ref(reference.get(), &picture); code < 0)
            return Fail("No memory for a picture", code);
        // Tags, frame type and timestamp are set on the reference, so the caller's picture keeps
        // its own.
        wanted.colour.Tag(*reference);
        // The source's frame types are not this encoder's: it chooses its own.
        reference->pict_type = AV_PICTURE_TYPE_NONE;
        reference->key_frame = 0;
        return EncodePicture(*reference);
    }
    // The encoder may still hold earlier pictures that share this buffer. Writing into it directly
    // would alter them; this call gives the frame a new buffer in that case.
    int code = av_frame_make_writable(s.videoFrame.get());
    if (code < 0)
        return Fail("No memory for a picture", code);
    const HResult converted = s.converter.Convert(picture, {0, 0, picture.width, picture.height}, *s.videoFrame,
                                                  {0, 0, s.videoFrame->width, s.videoFrame->height});
    if (converted != S_OK)
        return Fail("The picture could not be converted for the encoder", 0);
    return EncodePicture(*s.videoFrame);
}

// Takes interleaved 16-bit samples at the rate and channel count given to Open; frameCount counts
// one sample for each channel as one.
HResult MediaFileEncoder::WriteAudio(const int16_t* samples, int frameCount)
{
    if (m_gif)
        return S_OK; // a GIF has no sound
    if (!m_state || !m_state->headerWritten)
        return E_UNEXPECTED;
    State& s = *m_state;
    if (!s.audio || frameCount <= 0)
        return S_OK;
    // Convert into the codec's sample format, then hand out whole codec frames.
    uint8_t** converted = nullptr;
    const int channels = s.audio->ch_layout.nb_channels;
    // Allocates an array of plane pointers plus the samples: one plane per channel for planar
    // formats, a single one for interleaved.
    int code = av_samples_alloc_array_and_samples(&converted, nullptr, channels, frameCount, s.audio->sample_fmt, 0);
    if (code < 0)
        return Fail("No memory for sound", code);
    const uint8_t* input[1] = {reinterpret_cast<const uint8_t*>(samples)};
    const int convertedCount = swr_convert(s.resampler.get(), converted, frameCount, input, frameCount);
    if (convertedCount > 0)
        av_audio_fifo_write(s.fifo.get(), reinterpret_cast<void**>(converted), convertedCount);
    // The sample block goes first, then the pointer array. Both are freed before the error test,
    // so a failed conversion does not leak them.
    av_freep(&converted[0]);
    av_freep(&converted);
    if (convertedCount < 0)
        return Fail("Sound could not be converted", convertedCount);
    // With 4096 samples queued and a frame size of 1152, three frames go out and 640 samples wait
    // for the next call or for Finish.
    while (av_audio_fifo_size(s.fifo.get()) >= s.audioFrameSize) {
        if ((code = av_frame_make_writable(s.audioFrame.get())) < 0)
            return Fail("No memory for sound", code);
        av_audio_fifo_read(s.fifo.get(), reinterpret_cast<void**>(s.audioFrame->data), s.audioFrameSize);
        s.audioFrame->nb_samples = s.audioFrameSize;
        s.audioFrame->pts = s.audioSamples;
        s.audioSamples += s.audioFrameSize;
        if ((code = EncodeAndWrite(s.format.get(), s.audio.get(), s.audioStream, s.audioFrame.get(), s.packet.get())) < 0)
            return Fail("Sound could not be encoded", code);
    }
    return S_OK;
}

int64_t MediaFileEncoder::VideoFramesWritten() const
{
    return m_gif ? m_gif->FramesWritten() : m_videoFrames;
}

// Ends the output in a fixed order: leftover sound, the audio encoder's backlog, the video
// encoder's backlog, then the trailer. The output is closed after success, so a second call
// returns E_UNEXPECTED.
HResult MediaFileEncoder::Finish()
{
    if (m_gif) {
        const HResult finished = m_gif->Finish(&m_error);
        m_gif.reset();
        return finished;
    }
    if (!m_state || !m_state->headerWritten)
        return E_UNEXPECTED;
    State& s = *m_state;
    int code = 0;
    if (s.audio) {
        // The last, shorter frame; codecs with a fixed frame size are padded with silence.
        const int rest = av_audio_fifo_size(s.fifo.get());
        if (rest > 0) {
            if ((code = av_frame_make_writable(s.audioFrame.get())) < 0)
                return Fail("No memory for sound", code);
            const bool fixedSize = !(s.audio->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) &&
                                   s.audio->frame_size > 0;
            // The whole buffer is silenced before the rest is read over its start. With 640
            // samples left of 1152, the last 512 stay silent.
            av_samples_set_silence(s.audioFrame->data, 0, s.audioFrameSize, s.audio->ch_layout.nb_channels,
                                   s.audio->sample_fmt);
            av_audio_fifo_read(s.fifo.get(), reinterpret_cast<void**>(s.audioFrame->data), rest);
            s.audioFrame->nb_samples = fixedSize ? s.audioFrameSize : rest;
            s.audioFrame->pts = s.audioSamples;
            s.audioSamples += rest;
            if ((code = EncodeAndWrite(s.format.get(), s.audio.get(), s.audioStream, s.audioFrame.get(), s.packet.get())) < 0)
                return Fail("Sound could not be encoded", code);
        }
        // A null frame switches the encoder to draining, after which it accepts no more input.
        if ((code = EncodeAndWrite(s.format.get(), s.audio.get(), s.audioStream, nullptr, s.packet.get())) < 0)
            return Fail("Sound could not be finished", code);
    }
    // Encoders may hold pictures back for reordering, so the last ones, and their first-pass
    // statistics, come out only here.
    if (s.video &&
        (code = EncodeAndWrite(s.format.get(), s.video.get(), s.videoStream, nullptr, s.packet.get(), s.statsOut)) < 0)
        return Fail("The pictures could not be finished", code);
    // The trailer must follow the last packet, as many containers write their index with it.
    if ((code = av_write_trailer(s.format.get())) < 0)
        return Fail("The output file could not be finished", code);
    m_state.reset();
    return S_OK;
}
