/*
 * Re-encodes a media file into a movie: pictures are decoded, scaled to YUV 4:2:0 and encoded, and
 * sound is read as floats, repacked and encoded. Each output stream has its own encoder, packet
 * and reusable frame, and both write to one shared muxer. Encoders are opened before the target is
 * created, and the header is written before the first packet. The main loop then feeds whichever
 * stream is behind in time, and at the end both encoders are drained before the trailer is
 * written.
 */
#include "platform/movie/MovieConverter.h"

#include "platform/files/PathHelpers.h"

#include <cmath>
#include <vector>

#include <wx/filefn.h>

extern "C" {
#include <libavutil/opt.h>
}

#include "platform/avi/AviErrors.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "platform/movie/MovieCodecs.h"

namespace {

constexpr int64_t kUnitsPerSecond = 10'000'000;
constexpr int kDefaultSoundFrameSamples = 1024; // for encoders without a fixed frame size

// Null for an unknown type as well as for a missing encoder; Convert reports both as
// kAviErrorNoCompressor.
const AVCodec* FindEncoder(uint32_t codecType)
{
    const MovieCodec* codec = FindMovieCodec(codecType);
    return codec ? avcodec_find_encoder_by_name(codec->encoder) : nullptr;
}

// A source that cannot be opened counts as having no sound.
bool HasSound(const wxString& path)
{
    MediaInput input;
    return Succeeded(input.Open(path)) && input.BestStream(AVMEDIA_TYPE_AUDIO) >= 0;
}

// One encoder feeding one stream of the output.
class EncodedStream {
public:
    // Order of use: construct, fill in Encoder(), call Open before the muxer's header is written,
    // then Write for each frame and once with null. The output is borrowed and must outlive the
    // writes.
    EncodedStream(AVFormatContext* output, const AVCodec* codec) : m_output(output), m_codec(codec)
    {
        m_encoder.reset(avcodec_alloc_context3(codec));
        m_packet = MakeAvPacket();
        m_frame = MakeAvFrame();
    }

    AVCodecContext& Encoder() { return *m_encoder; }
    AVFrame& Frame() { return *m_frame; }

    bool Open()
    {
        // Has to be set before avcodec_open2: containers with this flag keep the codec's setup
        // data in their header instead of in the packets.
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(m_encoder.get(), m_codec, nullptr) < 0)
            return false;
        m_stream = avformat_new_stream(m_output, nullptr);
        if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get()) < 0)
            return false;
        // Only a request: writing the header may replace it with the muxer's own time base, which
        // is why Write rescales each packet.
        m_stream->time_base = m_encoder->time_base;
        m_frame->format = m_codec->type == AVMEDIA_TYPE_VIDEO ? static_cast<int>(m_encoder->pix_fmt)
                                                              : static_cast<int>(m_encoder->sample_fmt);
        m_frame->width = m_encoder->width;
        m_frame->height = m_encoder->height;
        // The encoder sets frame_size while opening, so it can't be read earlier. PCM encoders
        // leave it 0 and take frames of any length.
        m_frame->nb_samples = m_encoder->frame_size > 0 ? m_encoder->frame_size : kDefaultSoundFrameSamples;
        m_frame->sample_rate = m_encoder->sample_rate;
        av_channel_layout_copy(&m_frame->ch_layout, &m_encoder->ch_layout);
        return av_frame_get_buffer(m_frame.get(), 0) >= 0;
    }

    // Encodes the frame (null: drains the encoder) and writes what comes out.
    bool Write(AVFrame* frame)
    {
        if (avcodec_send_frame(m_encoder.get(), frame) < 0)
            return false;
        int result = 0;
        // One frame can yield no packet or several. Emptying the encoder each time leaves it ready
        // to accept the next frame.
        while ((result = avcodec_receive_packet(m_encoder.get(), m_packet.get())) >= 0) {
            // Must come before the rescale, while 1 still means one tick of the encoder's time
            // base, which is one frame.
            if (m_packet->duration == 0 && m_codec->type == AVMEDIA_TYPE_VIDEO)
                m_packet->duration = 1; // one frame: the muxer takes the last frame's length from it
            av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next
            // receive.
            if (av_interleaved_write_frame(m_output, m_packet.get()) < 0)
                return false;
        }
        // EAGAIN means the encoder wants more input, EOF that it is drained; other codes are real
        // failures.
        return result == AVERROR(EAGAIN) || result == AVERROR_EOF;
    }

private:
    AVFormatContext* m_output;
    const AVCodec* m_codec;
    AvCodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    AvPacketPtr m_packet;
    AvFramePtr m_frame;
};

} // namespace

HResult MovieConverter::Fail(HResult code, const wxString& text)
{
    m_error = text;
    return code;
}

HResult MovieConverter::Convert(const wxString& source, const wxString& target, MovieContainer container,
                                const MovieEncoderOptions& options, const Progress& progress)
{
    m_error.clear();
    const AVCodec* videoCodec = FindEncoder(options.videoCodec);
    const AVCodec* soundCodec = options.soundEnabled ? FindEncoder(options.soundCodec) : nullptr;
    if (!videoCodec || (options.soundEnabled && !soundCodec))
        return Fail(kAviErrorNoCompressor, "no compressor for the movie's video or sound format");

    VideoStreamReader video;
    if (Failed(video.Open(source, 1)))
        return Fail(E_FAIL, video.ErrorText());
    AudioStreamReader sound;
    // Without a sound stream, a usable rate and channel count, or a readable sound decoder, the
    // movie is made without sound and no error is reported.
    const bool withSound = soundCodec && HasSound(source) && options.channels > 0 && options.SampleRate() > 0 &&
                           Succeeded(sound.Open(source, options.SampleRate(), options.channels));

    AVFormatContext* rawOutput = nullptr;
    avformat_alloc_output_context2(&rawOutput, nullptr, container == MovieContainer::QuickTime ? "mov" : "mp4",
                                   nullptr);
    AvFormatOutputPtr output(rawOutput);
    if (!output)
        return Fail(E_OUTOFMEMORY, "cannot make a movie writer");

    const double sourceRate = video.FrameRate() > 0 ? video.FrameRate() : 25.0;
    // The rate becomes a fraction because the encoder's time base is its inverse: 25 frames per
    // second gives 25/1 and a time base of 1/25, so a frame's pts is simply its index.
    const AVRational rate = av_d2q(options.frameRateFixed ? options.FrameRate() : sourceRate, 1 << 16);
    EncodedStream pictures(output.get(), videoCodec);
    AVCodecContext& videoEncoder = pictures.Encoder();
    videoEncoder.width = video.Width();
    videoEncoder.height = video.Height();
    videoEncoder.pix_fmt = AV_PIX_FMT_YUV420P;
    videoEncoder.time_base = av_inv_q(rate);
    videoEncoder.framerate = rate;
    if (options.keyFrameRate > 0)
        videoEncoder.gop_size = static_cast<int>(options.keyFrameRate);
    // A data rate takes precedence over quality. The rate factor is a private option of the
    // encoder, hence priv_data.
    if (options.dataRate > 0)
        videoEncoder.bit_rate = options.VideoBitRate();
    else
        av_opt_set_int(videoEncoder.priv_data, "crf", options.ConstantRateFactor(), 0);
    if (!pictures.Open())
        return Fail(kAviErrorBadFormat,
                    wxString::Format("the video compressor refuses %dx%d", video.Width(), video.Height()));

    // Stays null for a movie without sound; later steps test it for that.
    std::unique_ptr<EncodedStream> samples;
    if (withSound) {
        samples = std::make_unique<EncodedStream>(output.get(), soundCodec);
        AVCodecContext& soundEncoder = samples->Encoder();
        soundEncoder.sample_rate = options.SampleRate();
        soundEncoder.sample_fmt = soundCodec->sample_fmts ? soundCodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&soundEncoder.ch_layout, options.channels);
        soundEncoder.time_base = AVRational{1, options.SampleRate()};
        if (options.audioKbps > 0)
            soundEncoder.bit_rate = options.AudioBitRate();
        // The sample loop below fills only these two layouts, so another format has to stop here.
        if (soundEncoder.sample_fmt != AV_SAMPLE_FMT_FLTP && soundEncoder.sample_fmt != AV_SAMPLE_FMT_S16)
            return Fail(kAviErrorNoCompressor, "the sound compressor takes an unsupported sample format");
        if (!samples->Open())
            return Fail(kAviErrorBadFormat, "the sound compressor refuses the sound format");
    }

    // Failures up to here leave an existing target untouched. Once this succeeds, every failure
    // goes through failAndRemove.
    if (avio_open(&output->pb, PathBytes(target).c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail(E_ACCESSDENIED, "cannot create " + target);
    // The writer is released first, so that the file is not removed while output still owns it.
    auto failAndRemove = [&](HResult code, const wxString& text) {
        output.reset();
        wxRemoveFile(target);
        return Fail(code, text);
    };
    if (avformat_write_header(output.get(), nullptr) < 0)
        return failAndRemove(E_FAIL, "cannot start " + target);

    const int64_t duration = video.Duration();
    // 10 seconds at 25 frames per second is 100,000,000 * 25 / 10,000,000 = 250 frames. At least
    // one frame is written, even for a source of zero duration.
    const int64_t frameCount = std::max<int64_t>(1, static_cast<int64_t>(std::llround(
                                                        duration * av_q2d(rate) / kUnitsPerSecond)));
    SwsContextPtr scaler;
    const int64_t sampleCount = duration * options.SampleRate() / kUnitsPerSecond;
    std::vector<float> interleaved;
    int64_t frameIndex = 0;
    int64_t sampleIndex = 0;
    while (frameIndex < frameCount || (samples && sampleIndex < sampleCount)) {
        const double videoTime = static_cast<double>(frameIndex) / av_q2d(rate);
        // Without sound this lies beyond any picture time, so the video branch is always taken.
        const double soundTime = samples ? static_cast<double>(sampleIndex) / options.SampleRate() : 1e300;
        if (progress && !progress(std::min(1.0, videoTime * kUnitsPerSecond / std::max<int64_t>(duration, 1))))
            return failAndRemove(E_ABORT, "cancelled");
        // The stream that is behind goes next, and pictures win a tie. At 25 frames per second and
        // 44100 Hz with 1024-sample frames: picture at 0, sound at 0 and 0.023, then the picture
        // at 0.04, because the next sound is due at 0.046. Past this branch samples is never null.
        if (frameIndex < frameCount && (videoTime <= soundTime || sampleIndex >= sampleCount)) {
            const AVFrame* decoded = nullptr;
            if (Failed(video.FrameAt(static_cast<int64_t>(videoTime * kUnitsPerSecond), decoded)))
                return failAndRemove(E_FAIL, video.ErrorText());
            // sws_getCachedContext either reuses the old context or frees it, so ownership is
            // given up with release() and taken back from the result. A change of size or format
            // between decoded frames is handled here.
            scaler.reset(sws_getCachedContext(scaler.release(), decoded->width, decoded->height,
                                              static_cast<AVPixelFormat>(decoded->format), videoEncoder.width,
                                              videoEncoder.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                                              nullptr, nullptr));
            AVFrame& frame = pictures.Frame();
            // The encoder may still hold a reference to the previous picture; this gives the frame
            // a buffer of its own when it does, so data must be read after it.
            if (!scaler || av_frame_make_writable(&frame) < 0)
                return failAndRemove(E_OUTOFMEMORY, "cannot convert a frame");
            sws_scale(scaler.get(), decoded->data, decoded->linesize, 0, decoded->height, frame.data, frame.linesize);
            frame.pts = frameIndex++;
            if (!pictures.Write(&frame))
                return failAndRemove(E_FAIL, "the video compressor failed");
            continue;
        }
        AVFrame& frame = samples->Frame();
        // The last sound frame keeps its full length and is padded with the zeros filled in below.
        // With 441000 samples, 430 frames of 1024 leave 680, followed by 344 zeros.
        const int count = static_cast<int>(std::min<int64_t>(frame.nb_samples, sampleCount - sampleIndex));
        interleaved.resize(static_cast<size_t>(frame.nb_samples * options.channels));
        std::fill(interleaved.begin(), interleaved.end(), 0.0f);
        if (av_frame_make_writable(&frame) < 0 || Failed(sound.Read(sampleIndex, count, interleaved.data())))
            return failAndRemove(E_FAIL, sound.ErrorText());
        for (int channel = 0; channel < options.channels; ++channel)
            for (int i = 0; i < frame.nb_samples; ++i) {
                const float value = interleaved[static_cast<size_t>(i * options.channels + channel)];
                // FLTP has one plane per channel; S16 has all channels interleaved in the first
                // plane. The clamp keeps loud samples from wrapping around in 16 bits: 1.5 becomes
                // 32767.
                if (frame.format == AV_SAMPLE_FMT_FLTP)
                    reinterpret_cast<float*>(frame.data[channel])[i] = value;
                else
                    reinterpret_cast<int16_t*>(frame.data[0])[i * options.channels + channel] =
                        static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
            }
        // The time base is one sample, so the pts is the index of the frame's first sample.
        frame.pts = sampleIndex;
        sampleIndex += frame.nb_samples;
        if (!samples->Write(&frame))
            return failAndRemove(E_FAIL, "the sound compressor failed");
    }
    // Encoders hold frames back, so both are drained before the trailer closes the movie.
    if (!pictures.Write(nullptr) || (samples && !samples->Write(nullptr)) || av_write_trailer(output.get()) < 0)
        return failAndRemove(E_FAIL, "cannot finish " + target);
    output.reset();
    // The answer is ignored, as the movie is already complete.
    if (progress)
        progress(1.0);
    return S_OK;
}
