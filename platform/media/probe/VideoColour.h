#pragma once
// The colour matrix and range of YUV pictures. A picture's own tags count; an untagged
// one follows the usual convention: HD sizes (from 1280 wide or above 576 lines) are
// BT.709, smaller ones BT.601, both in limited range. Every conversion into or out of
// RGB uses the colour of the YUV side, so untouched pixels come back as they went in,
// and every produced file is tagged with the colour it holds.
extern "C" {
#include <libavcodec/avcodec.h>
}

struct VideoColour {
    AVColorSpace matrix = AVCOL_SPC_SMPTE170M; // BT.601 is always held as SMPTE 170M
    AVColorRange range = AVCOL_RANGE_MPEG;

    // The convention for an untagged picture of that size.
    static VideoColour ForSize(int width, int height);
    // The colour an encoder's pictures of that size are written in: the one its format
    // defines where it defines one (JPEG pictures are BT.601 in full range, and every
    // decoder reads Motion-JPEG so), else the convention for the size, which the file is
    // tagged with where it can be.
    static VideoColour ForEncoder(AVCodecID codec, int width, int height);
    // The picture's tags, the convention where they are missing.
    static VideoColour Of(const AVFrame& frame);

    bool FullRange() const { return range == AVCOL_RANGE_JPEG; }
    // The coefficient table libswscale takes for the matrix.
    const int* SwsCoefficients() const;
    // Sets matrix, range, primaries and transfer of an encoder or a picture.
    void Tag(AVCodecContext& codec) const;
    void Tag(AVFrame& frame) const;

    bool operator==(const VideoColour&) const = default;
};
