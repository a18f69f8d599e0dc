/*
 * Decides which matrix and range the YUV side of a conversion has, from a picture's tags, its size
 * or the encoder's format. The result is a plain value that is then turned into a libswscale table
 * or written back as tags. The size convention is the base for the other choices, so a missing or
 * unhandled tag still gives a usable colour.
 */
#include "platform/media/probe/VideoColour.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace {
constexpr int kHdWidth = 1280;
constexpr int kSdMaxHeight = 576;
} // namespace

VideoColour VideoColour::ForSize(int width, int height)
{
    // Either side is enough: 960 × 720 is HD by its height, while 1024 × 576 stays SD because 576
    // itself is not above the limit.
    const bool hd = width >= kHdWidth || height > kSdMaxHeight;
    return {hd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG};
}

VideoColour VideoColour::ForEncoder(AVCodecID codec, int width, int height)
{
    if (codec == AV_CODEC_ID_MJPEG)
        return {AVCOL_SPC_SMPTE170M, AVCOL_RANGE_JPEG};
    return ForSize(width, height);
}

VideoColour VideoColour::Of(const AVFrame& frame)
{
    VideoColour colour = ForSize(frame.width, frame.height);
    switch (frame.colorspace) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
    case AVCOL_SPC_SMPTE240M:
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        // Only these matrices replace the convention; an unspecified or RGB tag falls through to
        // the default and keeps it.
        colour.matrix = frame.colorspace;
        break;
    case AVCOL_SPC_BT470BG: // the same matrix as SMPTE 170M
        // Folded into one value so that comparing two colours does not report a difference where
        // the matrix is the same.
        colour.matrix = AVCOL_SPC_SMPTE170M;
        break;
    default:
        break;
    }
    // The deprecated full-range formats carry their range in the format itself.
    const auto format = static_cast<AVPixelFormat>(frame.format);
    const bool fullFormat = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P ||
                            format == AV_PIX_FMT_YUVJ444P || format == AV_PIX_FMT_YUVJ440P ||
                            format == AV_PIX_FMT_YUVJ411P;
    if (frame.color_range == AVCOL_RANGE_JPEG || fullFormat)
        colour.range = AVCOL_RANGE_JPEG;
    return colour;
}

const int* VideoColour::SwsCoefficients() const
{
    switch (matrix) {
    case AVCOL_SPC_BT709: return sws_getCoefficients(SWS_CS_ITU709);
    case AVCOL_SPC_FCC: return sws_getCoefficients(SWS_CS_FCC);
    case AVCOL_SPC_SMPTE240M: return sws_getCoefficients(SWS_CS_SMPTE240M);
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return sws_getCoefficients(SWS_CS_BT2020);
    // SMPTE 170M, the form BT.601 is held in, arrives here. The tables belong to libswscale and
    // are not freed.
    default: return sws_getCoefficients(SWS_CS_ITU601);
    }
}

namespace {
// Primaries and transfer that go with the matrices a production writes.
void Describe(AVColorSpace matrix, AVColorPrimaries& primaries, AVColorTransferCharacteristic& transfer)
{
    // With another matrix both values stay as the caller had them.
    if (matrix == AVCOL_SPC_BT709) {
        primaries = AVCOL_PRI_BT709;
        transfer = AVCOL_TRC_BT709;
    } else if (matrix == AVCOL_SPC_SMPTE170M) {
        primaries = AVCOL_PRI_SMPTE170M;
        transfer = AVCOL_TRC_SMPTE170M;
    }
}
} // namespace

void VideoColour::Tag(AVCodecContext& codec) const
{
    // An encoder takes these fields over when it is opened, so the tags have to be set before
    // that.
    codec.colorspace = matrix;
    codec.color_range = range;
    Describe(matrix, codec.color_primaries, codec.color_trc);
}

void VideoColour::Tag(AVFrame& frame) const
{
    frame.colorspace = matrix;
    frame.color_range = range;
    Describe(matrix, frame.color_primaries, frame.color_trc);
}
