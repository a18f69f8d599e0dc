#pragma once
// The video compressors an AVI file can be written with, by FOURCC, on libavcodec.
// "rkvd" is our lossless screen codec: it writes the ZMBV bitstream, so the stream
// format ("strf") names "ZMBV" and every FFmpeg-based player decodes it, while the
// stream header ("strh") names the handler "rkvd". A compressor whose encoder this
// libavcodec lacks reports kAviErrorNoCompressor; nothing is substituted for it.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/avi/AviErrors.h"
#include "platform/media/probe/FfmpegHandles.h"

struct AviVideoFormat {
    int width = 0;
    int height = 0;
    uint32_t rate = 25; // frames per `scale` seconds, as in the stream header
    uint32_t scale = 1;
    int keyFrameEvery = 0; // 0: the compressor's default
    int64_t bitsPerSecond = 0; // 0: the compressor's default
};

// What a compressor lets the user set besides the compressor itself.
enum CompressorAbility : unsigned {
    CompressorQuality = 1,   // a picture quality
    CompressorKeyFrames = 2, // key frames every so many frames
    CompressorDataRate = 4,  // a data rate to keep to
};

struct CompressorInfo {
    uint32_t handler;      // FOURCC of the stream header and of the registry
    uint32_t formatTag;    // FOURCC of the stream format (0: uncompressed RGB)
    const char* encoder;   // libavcodec encoder name
    AVPixelFormat pixelFormat;
    // The name users choose it by; null for a further handler of an encoder that is
    // listed under another handler.
    const char* description = nullptr;
    unsigned abilities = 0; // CompressorAbility bits
};

class CompressorRegistry {
public:
    static std::span<const CompressorInfo> All();
    // The entry of a handler FOURCC (case as registered), null when there is none.
    static const CompressorInfo* Find(uint32_t handler);
    // Whether the handler is registered and its encoder exists in this libavcodec.
    static bool IsAvailable(uint32_t handler);
    // The compressors users choose from (those with a description, without the
    // uncompressed "DIB "), in registry order, that this libavcodec has and that
    // accept a picture of format.
    static std::vector<const CompressorInfo*> Choosable(const AviVideoFormat& format);
    // Opens the handler's encoder for the format. kAviErrorNoCompressor when the
    // handler is unknown or its encoder is missing, kAviErrorBadFormat when the
    // encoder refuses the format.
    static HResult OpenEncoder(uint32_t handler, const AviVideoFormat& format, AvCodecContextPtr& encoder);
};
