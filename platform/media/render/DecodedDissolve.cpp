/*
 * Cross-fades two decoded pictures plane by plane with integer weights. DissolveDecoded repeats
 * the check of CanDissolveDecoded before it touches any samples, since its loops rely on three
 * planes of one byte per sample and equal sizes. A caller can ask first and choose another way to
 * mix when the pictures do not match.
 */
#include "platform/media/render/DecodedDissolve.h"

#include <algorithm>
#include <cmath>

#include "platform/media/probe/VideoColour.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace {

bool IsPlanar8BitYuv(AVPixelFormat format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    if (!descriptor || descriptor->nb_components != 3 ||
        (descriptor->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL |
                              AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM)) != 0 ||
        !(descriptor->flags & AV_PIX_FMT_FLAG_PLANAR))
        return false;
    // Each component must have a plane to itself with samples one byte apart. This turns away
    // NV12, whose two chroma components share a plane.
    for (int i = 0; i < 3; ++i)
        if (descriptor->comp[i].depth != 8 || descriptor->comp[i].step != 1 || descriptor->comp[i].plane != i)
            return false;
    return true;
}

} // namespace

bool CanDissolveDecoded(const AVFrame& a, const AVFrame& b)
{
    return a.format == b.format && a.width == b.width && a.height == b.height && a.width > 0 && a.height > 0 &&
           IsPlanar8BitYuv(static_cast<AVPixelFormat>(a.format)) && VideoColour::Of(a) == VideoColour::Of(b);
}

HResult DissolveDecoded(const AVFrame& a, const AVFrame& b, double progress, PicturePool& pictures,
                        AvFramePtr& out)
{
    if (!CanDissolveDecoded(a, b))
        return E_INVALIDARG;
    out = MakeAvFrame();
    if (const HResult made = pictures.Get(static_cast<AVPixelFormat>(a.format), a.width, a.height, *out); Failed(made))
        return made;
    if (av_frame_copy_props(out.get(), &a) < 0)
        return E_OUTOFMEMORY;
    // The weights add up to 256: progress 0.25 gives 64 for b and 192 for a. Progress outside 0 to
    // 1 is clamped, so weightA cannot wrap below zero.
    const uint32_t weightB = static_cast<uint32_t>(std::lround(std::clamp(progress, 0.0, 1.0) * 256));
    const uint32_t weightA = 256 - weightB;
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(a.format));
    for (int plane = 0; plane < 3; ++plane) {
        const int shiftW = plane == 0 ? 0 : descriptor->log2_chroma_w;
        const int shiftH = plane == 0 ? 0 : descriptor->log2_chroma_h;
        // Subsampled chroma rounds up, so an odd edge is covered: 5 luma columns at half width
        // have 3 chroma columns.
        const int width = AV_CEIL_RSHIFT(a.width, shiftW);
        const int height = AV_CEIL_RSHIFT(a.height, shiftH);
        for (int y = 0; y < height; ++y) {
            // Rows are found through each picture's own linesize, as padding may differ between a,
            // b and out.
            const uint8_t* rowA = a.data[plane] + static_cast<ptrdiff_t>(y) * a.linesize[plane];
            const uint8_t* rowB = b.data[plane] + static_cast<ptrdiff_t>(y) * b.linesize[plane];
            uint8_t* row = out->data[plane] + static_cast<ptrdiff_t>(y) * out->linesize[plane];
            // Adding 128 rounds to nearest. Samples 100 and 210 with weights 192 and 64 give 32768
            // >> 8 = 128, where the exact mean is 127.5. Two samples of 255 stay 255, so the
            // result fits a byte.
            for (int x = 0; x < width; ++x)
                row[x] = static_cast<uint8_t>((rowA[x] * weightA + rowB[x] * weightB + 128) >> 8);
        }
    }
    return S_OK;
}
