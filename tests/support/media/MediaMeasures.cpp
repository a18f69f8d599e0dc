/*
 * Decodes media files with FFmpeg and reduces them to figures a test can compare: PSNR for
 * pictures and a level in decibels for sound. OpenStream prepares the decoder for one stream, and
 * DecodeAll feeds it packets and passes each frame to a callback, which can stop the run. Pictures
 * are brought to YUV 4:2:0 first, so that AddSquares can compare them plane by plane. Squares and
 * sample counts are summed over the whole area or sequence before ToPsnr turns them into one
 * value.
 */
#include "tests/support/media/MediaMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace testmedia {
namespace {

// One opened file with the decoder of one stream. An empty decoder means that opening failed at
// some step.
struct Input {
    AvFormatInputPtr format;
    AvCodecContextPtr decoder;
    int stream = -1;
};

Input OpenStream(const std::filesystem::path& path, AVMediaType type)
{
    Input input;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.string().c_str(), nullptr, nullptr) < 0)
        return input;
    input.format.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return input;
    const AVCodec* codec = nullptr;
    input.stream = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (input.stream < 0 || !codec)
        return input;
    input.decoder.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(input.decoder.get(), format->streams[input.stream]->codecpar);
    // Zero lets FFmpeg choose the number of threads; it has to be set before the decoder is
    // opened.
    input.decoder->thread_count = 0;
    if (avcodec_open2(input.decoder.get(), codec, nullptr) < 0)
        input.decoder.reset();
    return input;
}

// Calls take(frame) for every decoded frame of the stream until it returns false.
template <typename Take>
void DecodeAll(Input& input, Take take)
{
    if (!input.decoder)
        return;
    AvPacketPtr packet = MakeAvPacket();
    AvFramePtr frame = MakeAvFrame();
    bool more = true, draining = false;
    while (more) {
        const int received = avcodec_receive_frame(input.decoder.get(), frame.get());
        if (received == 0) {
            more = take(*frame);
            // The frame is reused, so a callback that wants to keep the picture has to take its
            // own reference.
            av_frame_unref(frame.get());
            continue;
        }
        // EAGAIN means the decoder wants another packet. Any other result, or EAGAIN once
        // draining, ends the loop.
        if (received != AVERROR(EAGAIN) || draining)
            break;
        if (av_read_frame(input.format.get(), packet.get()) < 0) {
            // A null packet at the end of the file makes the decoder give out the frames it still
            // holds back, as it does when pictures are stored out of display order.
            avcodec_send_packet(input.decoder.get(), nullptr);
            draining = true;
            continue;
        }
        if (packet->stream_index == input.stream)
            avcodec_send_packet(input.decoder.get(), packet.get());
        av_packet_unref(packet.get());
    }
}

// Converts and scales in one step into a new picture; null when its buffer or the scaler cannot be
// made.
AvFramePtr AsYuv420(const AVFrame& frame, int width, int height)
{
    AvFramePtr out = MakeAvFrame();
    out->format = AV_PIX_FMT_YUV420P;
    out->width = width;
    out->height = height;
    if (av_frame_get_buffer(out.get(), 0) < 0)
        return nullptr;
    SwsContextPtr scaler(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width,
                                        height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler)
        return nullptr;
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, out->data, out->linesize);
    return out;
}

// Squared differences and sample count of the areas of two YUV 4:2:0 pictures.
void AddSquares(const AVFrame& a, const AVFrame& b, const PixelRect& areaA, const PixelRect& areaB, double& squares,
                double& samples)
{
    for (int plane = 0; plane < 3; ++plane) {
        // The two colour planes have half the width and height. An area of 100 x 50 counts 5000
        // brightness samples and twice 50 x 25 = 1250 colour samples, 7500 in all.
        const int shift = plane == 0 ? 0 : 1;
        const int width = areaA.width >> shift, height = areaA.height >> shift;
        for (int y = 0; y < height; ++y) {
            // linesize is the distance between rows in memory and may exceed the width, so rows
            // are found by it.
            const uint8_t* rowA =
                a.data[plane] + static_cast<ptrdiff_t>((areaA.y >> shift) + y) * a.linesize[plane] + (areaA.x >> shift);
            const uint8_t* rowB =
                b.data[plane] + static_cast<ptrdiff_t>((areaB.y >> shift) + y) * b.linesize[plane] + (areaB.x >> shift);
            for (int x = 0; x < width; ++x) {
                const int d = rowA[x] - rowB[x];
                squares += d * d;
            }
        }
        samples += static_cast<double>(width) * height;
    }
}

double ToPsnr(double squares, double samples)
{
    if (samples <= 0.0)
        return 0.0;
    const double mse = squares / samples;
    // A mean squared error of 65.025 gives 10 * log10(65025 / 65.025) = 30 dB. Equal pictures
    // would divide by zero and count as 99; with no samples the result is 0.
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

DecodedPictures DecodePictures(const std::filesystem::path& path, int maxFrames)
{
    DecodedPictures decoded;
    Input input = OpenStream(path, AVMEDIA_TYPE_VIDEO);
    if (input.decoder) {
        decoded.colourSpace = input.decoder->colorspace;
        decoded.colourRange = input.decoder->color_range;
        decoded.primaries = input.decoder->color_primaries;
    }
    DecodeAll(input, [&](const AVFrame& frame) {
        AvFramePtr kept = MakeAvFrame();
        // A reference shares the pixels without copying them and keeps them alive after DecodeAll
        // releases its frame.
        if (frame.format == AV_PIX_FMT_YUV420P)
            av_frame_ref(kept.get(), &frame);
        else
            kept = AsYuv420(frame, frame.width, frame.height);
        decoded.frames.push_back(std::move(kept));
        // Tested after the frame is stored, so decoding stops as soon as maxFrames are held.
        return static_cast<int>(decoded.frames.size()) < maxFrames;
    });
    return decoded;
}

double YuvPsnr(const AVFrame& a, const AVFrame& b, PixelRect areaA, PixelRect areaB)
{
    // An empty area stands for the whole picture. Areas of different size cannot be compared and
    // give 0.
    if (areaA.Empty())
        areaA = {0, 0, a.width, a.height};
    if (areaB.Empty())
        areaB = {0, 0, b.width, b.height};
    if (areaA.width != areaB.width || areaA.height != areaB.height)
        return 0.0;
    double squares = 0.0, samples = 0.0;
    AddSquares(a, b, areaA, areaB, squares, samples);
    return ToPsnr(squares, samples);
}

double YuvPsnr(const std::vector<AvFramePtr>& a, const std::vector<AvFramePtr>& b)
{
    double squares = 0.0, samples = 0.0;
    // Compares only as many pairs as both have; a pair of different size makes the whole result 0.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i]->width != b[i]->width || a[i]->height != b[i]->height)
            return 0.0;
        AddSquares(*a[i], *b[i], {0, 0, a[i]->width, a[i]->height}, {0, 0, b[i]->width, b[i]->height}, squares,
                   samples);
    }
    return ToPsnr(squares, samples);
}

AvFramePtr ScaledPicture(const AVFrame& picture, int width, int height)
{
    return AsYuv420(picture, width, height);
}

double LowestPsnrAtSameTimes(const std::filesystem::path& output, double outputRate,
                             const std::filesystem::path& source, double sourceRate, int frames)
{
    const DecodedPictures produced = DecodePictures(output, frames);
    const DecodedPictures original = DecodePictures(source);
    double lowest = produced.frames.empty() ? 0.0 : 99.0;
    for (size_t k = 0; k < produced.frames.size(); ++k) {
        // At 30 output and 60 source frames a second, output frame 3 is compared with source frame
        // 6. The small addition keeps a quotient just under a whole number from being cut down to
        // the frame before. Output frames past the source's end are left out.
        const auto at = static_cast<size_t>(static_cast<double>(k) * sourceRate / outputRate + 1e-6);
        if (at < original.frames.size())
            lowest = std::min(lowest, YuvPsnr(*produced.frames[k], *original.frames[at]));
    }
    return lowest;
}

double SoundLevelDb(const std::filesystem::path& path)
{
    Input input = OpenStream(path, AVMEDIA_TYPE_AUDIO);
    SwrContextPtr resampler;
    double squares = 0.0, samples = 0.0;
    std::vector<float> converted;
    DecodeAll(input, [&](const AVFrame& frame) {
        const int channels = frame.ch_layout.nb_channels;
        // Made from the first frame, whose format is known only then. Rate and channels stay the
        // same and only the sample format changes, to interleaved floats, so nb_samples is room
        // enough for the output.
        if (!resampler) {
            SwrContext* made = nullptr;
            AVChannelLayout* layout = const_cast<AVChannelLayout*>(&frame.ch_layout); // only read
            swr_alloc_set_opts2(&made, layout, AV_SAMPLE_FMT_FLT, frame.sample_rate, layout,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
            resampler.reset(made);
            if (!made || swr_init(made) < 0)
                return false;
        }
        converted.resize(static_cast<size_t>(frame.nb_samples) * channels);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(converted.data())};
        const int count = swr_convert(resampler.get(), out, frame.nb_samples,
                                      const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
        for (int i = 0; i < count * channels; ++i)
            squares += static_cast<double>(converted[i]) * converted[i];
        samples += static_cast<double>(count) * channels;
        return true;
    });
    // Silence, or a file without decodable sound, gives minus infinity, as the logarithm of zero
    // has no finite value.
    if (samples <= 0.0 || squares <= 0.0)
        return -std::numeric_limits<double>::infinity();
    // The level is the mean square against full scale 1.0: samples of a constant 0.1 give 0.01,
    // which is -20 dB.
    return 10.0 * std::log10(squares / samples);
}

} // namespace testmedia
