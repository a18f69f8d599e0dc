/*
 * Keeps one fixed table of AVI video compressors and turns a handler code into a libavcodec
 * encoder. IsAvailable and OpenEncoder both start from Find, which scans the table; OpenEncoder
 * then sets the encoder up for a picture format and opens it. Choosable makes a trial open of the
 * entries that have a description, so its answer depends on the format as well as on the
 * libavcodec build. The table is constant and lives as long as the program, so pointers to its
 * entries stay valid.
 */
#include "platform/avi/CompressorRegistry.h"

#include <array>

#include "platform/avi/FourCC.h"

namespace {

constexpr unsigned kAllAbilities = CompressorQuality | CompressorKeyFrames | CompressorDataRate;

// Fields left out at the end of an entry take their defaults, a null description and no abilities,
// and a null description keeps the entry out of Choosable. Codes differ by case: "mp42" and "MP42"
// are two entries with the same encoder and stream tag.
const std::array kCompressors = {
    CompressorInfo{FourCC("rkvd"), FourCC("ZMBV"), "zmbv", AV_PIX_FMT_BGR0, "Screen codec (lossless)",
                   CompressorKeyFrames},
    CompressorInfo{FourCC("DIB "), 0, "rawvideo", AV_PIX_FMT_BGR24},
    CompressorInfo{FourCC("MJPG"), FourCC("MJPG"), "mjpeg", AV_PIX_FMT_YUVJ420P, "Motion JPEG", CompressorQuality},
    CompressorInfo{FourCC("mp42"), FourCC("MP42"), "msmpeg4v2", AV_PIX_FMT_YUV420P, "MPEG-4 version 2",
                   kAllAbilities},
    CompressorInfo{FourCC("msvc"), FourCC("MSVC"), "msvideo1", AV_PIX_FMT_RGB555LE, "Video 1 (8 and 16 bit)",
                   CompressorKeyFrames},
    CompressorInfo{FourCC("XVID"), FourCC("XVID"), "mpeg4", AV_PIX_FMT_YUV420P, "MPEG-4 Part 2 (Xvid)",
                   kAllAbilities},
    CompressorInfo{FourCC("H264"), FourCC("H264"), "libx264", AV_PIX_FMT_YUV420P, "H.264", kAllAbilities},
    // Further handlers the same encoders answer to, and the two lossless huffyuv codecs.
    CompressorInfo{FourCC("ZMBV"), FourCC("ZMBV"), "zmbv", AV_PIX_FMT_BGR0},
    CompressorInfo{FourCC("X264"), FourCC("X264"), "libx264", AV_PIX_FMT_YUV420P},
    CompressorInfo{FourCC("avc1"), FourCC("avc1"), "libx264", AV_PIX_FMT_YUV420P},
    CompressorInfo{FourCC("DIVX"), FourCC("DIVX"), "mpeg4", AV_PIX_FMT_YUV420P},
    CompressorInfo{FourCC("FMP4"), FourCC("FMP4"), "mpeg4", AV_PIX_FMT_YUV420P},
    CompressorInfo{FourCC("MP42"), FourCC("MP42"), "msmpeg4v2", AV_PIX_FMT_YUV420P},
    CompressorInfo{FourCC("CRAM"), FourCC("CRAM"), "msvideo1", AV_PIX_FMT_RGB555LE},
    CompressorInfo{FourCC("HFYU"), FourCC("HFYU"), "huffyuv", AV_PIX_FMT_BGRA},
    CompressorInfo{FourCC("FFVH"), FourCC("FFVH"), "ffvhuff", AV_PIX_FMT_BGRA},
};

} // namespace

std::span<const CompressorInfo> CompressorRegistry::All()
{
    return kCompressors;
}

const CompressorInfo* CompressorRegistry::Find(uint32_t handler)
{
    for (const CompressorInfo& info : kCompressors)
        if (info.handler == handler)
            return &info;
    return nullptr;
}

bool CompressorRegistry::IsAvailable(uint32_t handler)
{
    const CompressorInfo* info = Find(handler);
    return info && avcodec_find_encoder_by_name(info->encoder);
}

std::vector<const CompressorInfo*> CompressorRegistry::Choosable(const AviVideoFormat& format)
{
    std::vector<const CompressorInfo*> choosable;
    for (const CompressorInfo& info : kCompressors) {
        // A new context for each entry; it is freed at the end of the pass, because only the
        // result of opening it counts here.
        AvCodecContextPtr encoder;
        if (info.description && OpenEncoder(info.handler, format, encoder) == S_OK)
            choosable.push_back(&info);
    }
    return choosable;
}

HResult CompressorRegistry::OpenEncoder(uint32_t handler, const AviVideoFormat& format, AvCodecContextPtr& encoder)
{
    const CompressorInfo* info = Find(handler);
    const AVCodec* codec = info ? avcodec_find_encoder_by_name(info->encoder) : nullptr;
    if (!codec)
        return kAviErrorNoCompressor;
    // AVRational holds int values, so a larger rate or scale is refused before the casts below.
    // The caller's encoder has not been touched up to this point.
    if (format.width <= 0 || format.height <= 0 || format.rate == 0 || format.scale == 0 ||
        format.rate > INT32_MAX || format.scale > INT32_MAX)
        return kAviErrorBadFormat;
    encoder.reset(avcodec_alloc_context3(codec));
    if (!encoder)
        return kAviErrorMemory;
    encoder->width = format.width;
    encoder->height = format.height;
    encoder->pix_fmt = info->pixelFormat;
    // The time base is the length of one frame, the inverse of the frame rate: rate 30000 and
    // scale 1001 give 1001/30000 of a second.
    encoder->time_base = AVRational{static_cast<int>(format.scale), static_cast<int>(format.rate)};
    encoder->framerate = AVRational{static_cast<int>(format.rate), static_cast<int>(format.scale)};
    encoder->codec_tag = info->formatTag;
    // Without a positive value, what avcodec_alloc_context3 set for this codec stays in force.
    if (format.keyFrameEvery > 0)
        encoder->gop_size = format.keyFrameEvery;
    if (format.bitsPerSecond > 0)
        encoder->bit_rate = format.bitsPerSecond;
    if (handler == FourCC("MJPG")) {
        encoder->strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
        encoder->color_range = AVCOL_RANGE_JPEG;
    }
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0) {
        // The caller gets a null encoder with the error, not a context that is set up but not
        // open.
        encoder.reset();
        return kAviErrorBadFormat;
    }
    return S_OK;
}
