/*
 * Generates pictures and sound from a ClipSpec, encodes them with libavcodec and has libavformat
 * write the file; it also holds the measures that check such pictures after decoding. WriteClip
 * opens the encoders, then the file and header, then alternates between WriteVideoFrame and
 * WriteAudioFrame by time, flushes both encoders and writes the trailer. Both writers pass their
 * frames to Encode. PatternFrame draws an index into the picture and ReadFrameNumber gets it back,
 * so the two must agree on the layout. Functions returning a string give an empty one for success.
 */
#include "tests/support/media/TestClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/media/probe/FfmpegHandles.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

namespace testmedia {
namespace {

// Ten bits number the pictures 0 to 1023; index 1024 is drawn as 0 again.
constexpr int kNumberBits = 10;

// avformat_free_context does not close the file, so pb is closed first. It is still null when a
// clip fails before its file is opened.
struct OutputCloser {
    void operator()(AVFormatContext* context) const
    {
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using OutputPtr = std::unique_ptr<AVFormatContext, OutputCloser>;

std::string Error(const std::string& what, int code) { return what + ": " + AvErrorText(code); }

// Shared by the drawing and the reading of numbers, which have to agree on it: 240 rows give a
// band of 60, and very low pictures still get 4.
int BandHeight(int height) { return std::max(4, height / 4); }

uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// Sends one frame (or nullptr to flush) and writes every packet the encoder gives, to
// the stream and the copies-1 streams that follow it.
std::string Encode(AVFormatContext* output, AVCodecContext* encoder, AVStream* stream, const AVFrame* frame,
                   int copies = 1)
{
    // One frame in can mean no packet or several out, because encoders delay and reorder. A null
    // frame starts draining, after which the encoder takes no more frames.
    int result = avcodec_send_frame(encoder, frame);
    if (result < 0)
        return Error("encoding", result);
    AvPacketPtr packet = MakeAvPacket();
    while ((result = avcodec_receive_packet(encoder, packet.get())) >= 0) {
        // Encoder times are converted to the stream's unit, which the muxer may have changed while
        // writing the header: 3 in units of 1/25 becomes 120 in units of 1/1000.
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        // The copies go first because av_interleaved_write_frame takes over the packet's data and
        // leaves it blank. Each copy holds its own reference to the same data.
        for (int copy = 1; copy < copies; ++copy) {
            AvPacketPtr again = MakeAvPacket();
            av_packet_ref(again.get(), packet.get());
            again->stream_index = stream->index + copy;
            if ((result = av_interleaved_write_frame(output, again.get())) < 0)
                return Error("writing", result);
        }
        packet->stream_index = stream->index;
        result = av_interleaved_write_frame(output, packet.get());
        if (result < 0)
            return Error("writing", result);
    }
    // EAGAIN means the encoder wants another frame and EOF that draining is done; both are the
    // normal end of the loop.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? "" : Error("encoding", result);
}

// Gives nullptr when the linked FFmpeg lacks the encoder. Only Default falls back, from libx264 to
// MPEG-4; a codec asked for by name is not replaced.
const AVCodec* FindVideoEncoder(Codec codec)
{
    switch (codec) {
    case Codec::Default:
        return HasH264Encoder() ? avcodec_find_encoder_by_name("libx264") : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    case Codec::H264:
        return avcodec_find_encoder_by_name("libx264");
    case Codec::Mpeg4:
        return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    case Codec::Ffv1:
        return avcodec_find_encoder(AV_CODEC_ID_FFV1);
    case Codec::Png:
        return avcodec_find_encoder(AV_CODEC_ID_PNG);
    }
    return nullptr;
}

struct VideoOut {
    AvCodecContextPtr encoder;
    AVStream* stream = nullptr;
    SwsContextPtr converter;
    AvFramePtr frame = MakeAvFrame();
};

std::string OpenVideo(AVFormatContext* output, const ClipSpec& spec, VideoOut& video)
{
    const AVCodec* codec = FindVideoEncoder(spec.codec);
    if (!codec)
        return "no encoder for the requested codec";
    video.encoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext* encoder = video.encoder.get();
    encoder->width = spec.width;
    encoder->height = spec.height;
    // One tick is one picture, so a picture's index serves directly as its pts. A rate of
    // 30000/1001 gives a tick of 1001/30000 s.
    encoder->time_base = AVRational{spec.rateDenominator, spec.rateNumerator};
    encoder->framerate = AVRational{spec.rateNumerator, spec.rateDenominator};
    encoder->gop_size = spec.keyframeInterval;
    // These are only labels in the stream. Without them the samples are still converted by bt709
    // and fullRange further down, so a clip can hold BT.709 colours without saying so.
    if (spec.colourTags) {
        encoder->colorspace = spec.bt709 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
        encoder->color_primaries = spec.bt709 ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M;
        encoder->color_trc = spec.bt709 ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
        encoder->color_range = spec.fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    }
    encoder->pix_fmt = spec.yuv444 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV420P;
    AVDictionary* options = nullptr;
    if (codec->id == AV_CODEC_ID_H264) {
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "crf", "16", 0);
        encoder->thread_count = 0;
    } else if (codec->id == AV_CODEC_ID_MPEG4) {
        // Fixes the quantiser at 2 instead of aiming at a bit rate; global_quality is counted in
        // lambda units, hence the factor.
        encoder->flags |= AV_CODEC_FLAG_QSCALE;
        encoder->global_quality = FF_QP2LAMBDA * 2;
        encoder->max_b_frames = 2;
    } else if (codec->id == AV_CODEC_ID_PNG) {
        // Replaces the YUV format chosen above, so yuv444 has no effect on PNG clips.
        encoder->pix_fmt = AV_PIX_FMT_RGB24;
    }
    // Such containers keep the codec's setup data in the file header. The flag must be set before
    // avcodec_open2, so that the data is there when the parameters are copied to the stream.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(encoder, codec, &options);
    av_dict_free(&options);
    if (result < 0)
        return Error("opening the video encoder", result);
    video.stream = avformat_new_stream(output, nullptr);
    video.stream->time_base = encoder->time_base;
    video.stream->avg_frame_rate = encoder->framerate;
    avcodec_parameters_from_context(video.stream->codecpar, encoder);

    video.frame->format = encoder->pix_fmt;
    video.frame->width = spec.width;
    video.frame->height = spec.height;
    if ((result = av_frame_get_buffer(video.frame.get(), 0)) < 0)
        return Error("allocating a frame", result);
    // Source and target have the same size, so only the colour format changes. BGRA in memory is
    // 0xAARRGGBB read as a little-endian uint32_t, the layout of the Rgb helper.
    video.converter.reset(sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGRA, spec.width, spec.height,
                                         encoder->pix_fmt, SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP,
                                         nullptr, nullptr, nullptr));
    if (!video.converter)
        return "no colour converter";
    // The source is full range and the target follows fullRange. Brightness 0 and 1 << 16 for
    // contrast and saturation, which is 1.0 in fixed point, leave the colours unadjusted. An RGB
    // target has no YUV matrix to choose.
    if (encoder->pix_fmt != AV_PIX_FMT_RGB24)
        sws_setColorspaceDetails(video.converter.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(spec.bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601),
                                 spec.fullRange ? 1 : 0, 0, 1 << 16, 1 << 16);
    return "";
}

struct AudioOut {
    AvCodecContextPtr encoder;
    AVStream* stream = nullptr;
    AvFramePtr frame = MakeAvFrame();
    int64_t written = 0; // samples
    int64_t total = 0;
    uint32_t hissState = 12345;
};

std::string OpenAudio(AVFormatContext* output, const ClipSpec& spec, AudioOut& audio)
{
    const std::string container = output->oformat->name;
    // WAV and AVI files get uncompressed 16-bit samples, other containers AAC, whose encoder takes
    // planar floats.
    const bool pcm = container == "wav" || container == "avi";
    const AVCodec* codec = avcodec_find_encoder(pcm ? AV_CODEC_ID_PCM_S16LE : AV_CODEC_ID_AAC);
    if (!codec)
        return "no audio encoder";
    audio.encoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext* encoder = audio.encoder.get();
    encoder->sample_rate = spec.audioRate;
    encoder->sample_fmt = pcm ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&encoder->ch_layout, spec.audioChannels);
    encoder->bit_rate = pcm ? 0 : 128000 * spec.audioChannels;
    encoder->time_base = AVRational{1, spec.audioRate};
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(encoder, codec, nullptr);
    if (result < 0)
        return Error("opening the audio encoder", result);
    audio.stream = avformat_new_stream(output, nullptr);
    audio.stream->time_base = encoder->time_base;
    avcodec_parameters_from_context(audio.stream->codecpar, encoder);
    // The extra streams are made directly after the first, so their indexes follow on from it.
    // Encode relies on that when it addresses a copy as stream->index + copy.
    for (int copy = 1; copy < spec.audioStreams; ++copy) {
        AVStream* again = avformat_new_stream(output, nullptr);
        again->time_base = encoder->time_base;
        avcodec_parameters_from_context(again->codecpar, encoder);
    }
    audio.frame->format = encoder->sample_fmt;
    audio.frame->sample_rate = spec.audioRate;
    av_channel_layout_copy(&audio.frame->ch_layout, &encoder->ch_layout);
    // The PCM encoder accepts any length and reports frame_size 0, so 1024 is used; AAC dictates
    // its own.
    audio.frame->nb_samples = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    if ((result = av_frame_get_buffer(audio.frame.get(), 0)) < 0)
        return Error("allocating sound", result);
    // Without a length of its own the sound lasts as long as the pictures: 50 frames at 25/1 make
    // 2 s, or 88200 samples at 44100 Hz.
    const double seconds = spec.audioSeconds > 0.0
                               ? spec.audioSeconds
                               : static_cast<double>(spec.frameCount) * spec.rateDenominator / spec.rateNumerator;
    audio.total = static_cast<int64_t>(std::llround(seconds * spec.audioRate));
    return "";
}

// The sound at sample index: the tone (with its bursts) from toneFrom on, plus hiss
// from a fixed-seed generator, so that every run writes the same file.
double SoundSample(const ClipSpec& spec, int64_t index, uint32_t& hissState)
{
    // Time comes from the absolute index, so the sine runs on without a jump between frames. The
    // hiss depends on the previous state instead, so samples must be asked for once each and in
    // order.
    const double t = static_cast<double>(index) / spec.audioRate;
    double value = 0.0;
    if (t >= spec.toneFrom) {
        // A burst fills the first tenth of each period, counted from the start of the file and not
        // from toneFrom: with a period of 1 s, from 0 to 0.1 s, then from 1 to 1.1 s.
        const bool burst = spec.burstAmplitude > 0.0 && std::fmod(t, spec.burstPeriod) < spec.burstPeriod / 10.0;
        value = (burst ? spec.burstAmplitude : spec.toneAmplitude) * std::sin(2.0 * M_PI * spec.toneHz * t);
    }
    if (spec.hissAmplitude > 0.0) {
        // The unsigned product wraps around by design. The upper 24 bits divided by 2^23, less 1,
        // give a value from -1 up to just under 1.
        hissState = hissState * 1664525u + 1013904223u;
        value += spec.hissAmplitude * (static_cast<double>(hissState >> 8) / double(1 << 23) - 1.0);
    }
    return value;
}

std::string WriteAudioFrame(AVFormatContext* output, const ClipSpec& spec, AudioOut& audio)
{
    AVFrame* frame = audio.frame.get();
    // The encoder may still hold a reference to the last frame's buffer; this makes a fresh one in
    // that case, so its samples are not overwritten.
    if (av_frame_make_writable(frame) < 0)
        return "sound frame not writable";
    // The last frame is filled up with silence. For 88200 samples in frames of 1024, 86 frames
    // cover 88064, and the 87th holds 136 samples of sound and 888 zeros.
    const int count = static_cast<int>(std::min<int64_t>(frame->nb_samples, audio.total - audio.written));
    const bool planar = frame->format == AV_SAMPLE_FMT_FLTP;
    for (int i = 0; i < frame->nb_samples; ++i) {
        const double value = i < count ? SoundSample(spec, audio.written + i, audio.hissState) : 0.0;
        for (int c = 0; c < spec.audioChannels; ++c) {
            // Planar sound has one array per channel, packed sound one array with the channels
            // side by side. Every channel gets the same value.
            if (planar)
                reinterpret_cast<float*>(frame->extended_data[c])[i] = static_cast<float>(value);
            else
                reinterpret_cast<int16_t*>(frame->data[0])[i * spec.audioChannels + c] =
                    static_cast<int16_t>(std::lround(value * 32767.0));
        }
    }
    frame->pts = audio.written;
    // Counts the padding as well, so written can end above total; the loop in WriteClip tests for
    // less than total.
    audio.written += frame->nb_samples;
    return Encode(output, audio.encoder.get(), audio.stream, frame, spec.audioStreams);
}

std::string WriteVideoFrame(AVFormatContext* output, const ClipSpec& spec, VideoOut& video, int index)
{
    const RgbFrame picture = PatternFrame(spec, index);
    if (av_frame_make_writable(video.frame.get()) < 0)
        return "picture not writable";
    const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(picture.Data())};
    const int strides[1] = {picture.StrideBytes()};
    sws_scale(video.converter.get(), planes, strides, 0, spec.height, video.frame->data, video.frame->linesize);
    video.frame->pts = index;
    return Encode(output, video.encoder.get(), video.stream, video.frame.get());
}

} // namespace

bool HasH264Encoder() { return avcodec_find_encoder_by_name("libx264") != nullptr; }

// The result depends on spec and index alone, so a test can draw the expected picture again and
// compare it with a decoded one. The leading black frames come before any pattern and carry no
// readable index, as they read as 0.
RgbFrame PatternFrame(const ClipSpec& spec, int index)
{
    RgbFrame frame(spec.width, spec.height);
    if (index < spec.blackFrames) {
        frame.Fill(Rgb(0, 0, 0));
        return frame;
    }
    if (spec.pattern == Pattern::Solid) {
        frame.Fill(spec.colour);
        return frame;
    }
    if (spec.pattern == Pattern::Bars) {
        static constexpr uint32_t kFullBars[] = {0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00,
                                                 0xFFFF00FF, 0xFFFF0000, 0xFF0000FF, 0xFF000000};
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < spec.width; ++x)
                frame.Row(y)[x] = kFullBars[x * 8 / std::max(spec.width, 1)];
        return frame;
    }
    if (spec.pattern == Pattern::Detailed) {
        static constexpr uint32_t kBars[] = {0xFFC0C0C0, 0xFFC0C000, 0xFF00C0C0, 0xFF00C000,
                                             0xFFC000C0, 0xFFC00000, 0xFF0000C0, 0xFF101010};
        for (int y = 0; y < spec.height; ++y) {
            uint32_t* row = frame.Row(y);
            for (int x = 0; x < spec.width; ++x) {
                if (y < spec.height / 3) {
                    // Stripes from one to four pixels wide across the picture.
                    const int width = 1 + x * 4 / std::max(spec.width, 1);
                    // Adding index moves the stripes left by one pixel per picture.
                    row[x] = ((x + index) / width) % 2 ? Rgb(235, 235, 235) : Rgb(16, 16, 16);
                } else {
                    // Black diagonals every 7 pixels over the bars, moving left by two pixels per
                    // picture.
                    const bool line = (x + y + 2 * index) % 7 == 0;
                    row[x] = line ? Rgb(0, 0, 0) : kBars[x * 8 / std::max(spec.width, 1)];
                }
            }
        }
        return frame;
    }
    const int band = BandHeight(spec.height);
    const int cell = spec.width / kNumberBits;
    for (int y = 0; y < spec.height; ++y) {
        uint32_t* row = frame.Row(y);
        for (int x = 0; x < spec.width; ++x) {
            if (y < band) {
                // The highest bit is leftmost, so index 5 turns cells 7 and 9 white, counted from
                // 0. Pixels left over by the division join the last cell: at width 645 a cell is
                // 64 wide and x = 640 would otherwise fall into an eleventh.
                const int bit = std::min(x / std::max(cell, 1), kNumberBits - 1);
                const bool on = (index >> (kNumberBits - 1 - bit)) & 1;
                row[x] = on ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
            } else {
                // Red rises from 32 to 223 across the picture and green likewise downwards below
                // the band.
                const int r = 32 + x * 191 / std::max(spec.width - 1, 1);
                const int g = 32 + (y - band) * 191 / std::max(spec.height - band - 1, 1);
                // Blue steps by 17 within 40 to 215. As 17 and 176 share no factor, 176 successive
                // pictures differ in it before it repeats.
                const int b = 40 + (index * 17) % 176;
                row[x] = Rgb(r, g, b);
            }
        }
    }
    return frame;
}

// A negative width or height means up to the picture's right or bottom edge. The area must lie
// inside the frame and be the whole numbered picture, as band and cells are worked out from its
// size.
int ReadFrameNumber(const RgbFrame& frame, int left, int top, int width, int height)
{
    if (width < 0)
        width = frame.Width() - left;
    if (height < 0)
        height = frame.Height() - top;
    const int band = BandHeight(height);
    const int cell = width / kNumberBits;
    // Cells narrower than 2 pixels, from areas under 20 wide, cannot be told apart.
    if (cell < 2 || band < 2)
        return -1;
    int number = 0;
    for (int bit = 0; bit < kNumberBits; ++bit) {
        int64_t sum = 0, count = 0;
        // Only the middle half of each cell is averaged, since scaling and compression blur its
        // edges. A cell 64 wide is read from column 16 to 47, a band of 60 from row 15 to 44.
        for (int y = top + band / 4; y < top + band * 3 / 4; ++y)
            for (int x = left + bit * cell + cell / 4; x < left + bit * cell + cell * 3 / 4; ++x) {
                const uint32_t p = frame.Pixel(x, y);
                sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
                count += 3;
            }
        const int64_t mean = count ? sum / count : 0;
        if (mean > 64 && mean < 192)
            return -1; // neither black nor white: not a numbered picture
        // Appends the bits from the left, the order in which PatternFrame draws them.
        number = number * 2 + (mean >= 192 ? 1 : 0);
    }
    return number;
}

double Psnr(const RgbFrame& a, const RgbFrame& b)
{
    // Pictures that cannot be compared score 0, the worst value, so a test asking for a minimum
    // fails on them.
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty())
        return 0.0;
    double squares = 0.0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((a.Pixel(x, y) >> shift) & 0xFF) - static_cast<int>((b.Pixel(x, y) >> shift) & 0xFF);
                squares += d * d;
            }
    const double mse = squares / (3.0 * a.Width() * a.Height());
    // Identical pictures would give infinity, so they get 99. An error of 1 in every sample gives
    // a mean square of 1 and about 48.1 dB.
    return mse == 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

RgbFrame Blend(const RgbFrame& a, const RgbFrame& b, double weightOfB)
{
    RgbFrame mixed(a.Width(), a.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            uint32_t pixel = 0xFF000000u;
            for (int shift : {0, 8, 16}) {
                const double from = (a.Pixel(x, y) >> shift) & 0xFF, to = (b.Pixel(x, y) >> shift) & 0xFF;
                pixel |= static_cast<uint32_t>(std::lround(from + (to - from) * weightOfB)) << shift;
            }
            mixed.Row(y)[x] = pixel;
        }
    return mixed;
}

// Each channel is judged by itself, a difference equal to the tolerance still passes, and alpha is
// ignored.
bool ColourNear(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

std::string WriteClip(const std::filesystem::path& path, const ClipSpec& spec)
{
    if (spec.frameCount <= 0 && spec.audioRate <= 0)
        return "a clip needs pictures or sound";
    av_log_set_level(AV_LOG_ERROR); // the encoders' statistics are noise in test logs
    AVFormatContext* raw = nullptr;
    // The container is chosen from the path's extension.
    int result = avformat_alloc_output_context2(&raw, nullptr, nullptr, path.c_str());
    if (result < 0 || !raw)
        return Error("no container for " + path.string(), result);
    OutputPtr output(raw);

    // An encoder left null marks a part the clip does not have; the loop and the flushing below
    // test for that.
    VideoOut video;
    AudioOut audio;
    std::string error;
    if (spec.frameCount > 0 && !(error = OpenVideo(raw, spec, video)).empty())
        return error;
    if (spec.audioRate > 0 && !(error = OpenAudio(raw, spec, audio)).empty())
        return error;
    // Opened only after both encoders, so a clip that cannot be encoded does not touch an existing
    // file. The streams must all exist before the header is written.
    if ((result = avio_open(&raw->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return Error("opening " + path.string(), result);
    if ((result = avformat_write_header(raw, nullptr)) < 0)
        return Error("writing the header", result);

    // Pictures and sound are written in time order so the muxer interleaves them.
    int nextFrame = 0;
    while (error.empty()) {
        const bool videoLeft = video.encoder && nextFrame < spec.frameCount;
        const bool audioLeft = audio.encoder && audio.written < audio.total;
        if (!videoLeft && !audioLeft)
            break;
        // av_compare_ts compares times in different units, and a tie goes to the picture. At 25
        // fps and 44100 Hz with frames of 1024, picture 0 is followed by sound at 0 and 23 ms,
        // then by picture 1 at 40 ms.
        const bool videoFirst =
            videoLeft && (!audioLeft || av_compare_ts(nextFrame, video.encoder->time_base, audio.written,
                                                      audio.encoder->time_base) <= 0);
        error = videoFirst ? WriteVideoFrame(raw, spec, video, nextFrame++) : WriteAudioFrame(raw, spec, audio);
    }
    // Both encoders must hand over their delayed packets before the trailer, or the end of the
    // clip would be lost. After an error the remaining steps are skipped and the first message is
    // returned.
    if (error.empty() && video.encoder)
        error = Encode(raw, video.encoder.get(), video.stream, nullptr);
    if (error.empty() && audio.encoder)
        error = Encode(raw, audio.encoder.get(), audio.stream, nullptr, spec.audioStreams);
    if (error.empty() && (result = av_write_trailer(raw)) < 0)
        error = Error("writing the trailer", result);
    return error;
}

namespace {
// A picture of one colour in the encoder's pixel format.
AvFramePtr SolidPicture(int width, int height, uint32_t colour, AVPixelFormat format)
{
    // Returns null when the buffer or the converter cannot be made. The caller's format must be
    // the encoder's pix_fmt, as the frame is sent to it unconverted.
    AvFramePtr frame = MakeAvFrame();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    frame->color_range = AVCOL_RANGE_JPEG;
    frame->pts = 0;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    RgbFrame picture(width, height);
    picture.Fill(colour);
    SwsContextPtr converter(
        sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, format, SWS_POINT, nullptr, nullptr, nullptr));
    if (!converter)
        return nullptr;
    const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(picture.Data())};
    const int strides[1] = {picture.StrideBytes()};
    sws_scale(converter.get(), planes, strides, 0, height, frame->data, frame->linesize);
    return frame;
}
} // namespace

std::string WritePicture(const std::filesystem::path& path, int width, int height, uint32_t colour)
{
    // The comparison is case-sensitive, and every extension not listed here gives a PNG.
    const std::string extension = path.extension().string();
    AVCodecID id = AV_CODEC_ID_PNG;
    AVPixelFormat format = AV_PIX_FMT_RGB24;
    if (extension == ".jpg" || extension == ".jpeg") {
        id = AV_CODEC_ID_MJPEG;
        // The J format is YUV with full-range samples, as JPEG files use.
        format = AV_PIX_FMT_YUVJ420P;
    } else if (extension == ".bmp") {
        id = AV_CODEC_ID_BMP;
        format = AV_PIX_FMT_BGR24;
    } else if (extension == ".gif") {
        id = AV_CODEC_ID_GIF;
        format = AV_PIX_FMT_RGB8;
    }
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec)
        return "no picture encoder";
    AvCodecContextPtr encoder(avcodec_alloc_context3(codec));
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = format;
    encoder->time_base = AVRational{1, 25};
    encoder->color_range = AVCOL_RANGE_JPEG;
    if (id == AV_CODEC_ID_MJPEG) {
        encoder->flags |= AV_CODEC_FLAG_QSCALE;
        encoder->global_quality = FF_QP2LAMBDA * 2;
    }
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0)
        return "cannot open the picture encoder";
    AvFramePtr frame = SolidPicture(width, height, colour, format);
    if (!frame)
        return "cannot make the picture";

    if (id == AV_CODEC_ID_GIF) {
        // The GIF muxer writes the file around the encoder's picture.
        AVFormatContext* raw = nullptr;
        if (avformat_alloc_output_context2(&raw, nullptr, "gif", path.c_str()) < 0)
            return "no GIF muxer";
        OutputPtr output(raw);
        AVStream* stream = avformat_new_stream(raw, nullptr);
        stream->time_base = encoder->time_base;
        avcodec_parameters_from_context(stream->codecpar, encoder.get());
        if (avio_open(&raw->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(raw, nullptr) < 0)
            return "cannot write " + path.string();
        // The null frame drains the encoder before the trailer, as in WriteClip.
        std::string error = Encode(raw, encoder.get(), stream, frame.get());
        if (error.empty())
            error = Encode(raw, encoder.get(), stream, nullptr);
        if (error.empty() && av_write_trailer(raw) < 0)
            error = "cannot finish " + path.string();
        return error;
    }
    // PNG, JPEG and BMP encoders give the whole file as one packet.
    if (avcodec_send_frame(encoder.get(), frame.get()) < 0 || avcodec_send_frame(encoder.get(), nullptr) < 0)
        return "cannot encode the picture";
    // The null frame sent above ends the input, so the encoder has no reason to hold the picture
    // back and a single receive is enough.
    AvPacketPtr packet = MakeAvPacket();
    if (avcodec_receive_packet(encoder.get(), packet.get()) < 0)
        return "the encoder gave no picture";
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(packet->data), packet->size);
    // A failed open makes the write fail too, so this one test covers both.
    return file ? "" : "cannot write " + path.string();
}

} // namespace testmedia
