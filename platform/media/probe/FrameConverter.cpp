#include "platform/media/probe/FrameConverter.h"

#include <cstring>

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace {
int SwsColourSpace(const AVFrame& frame)
{
    switch (frame.colorspace) {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return SWS_CS_ITU601;
    case AVCOL_SPC_FCC:
        return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M:
        return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        // Untagged pictures follow the usual convention: HD sizes are BT.709.
        return frame.width >= 1280 || frame.height > 576 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    }
}

// The deprecated full-range formats carry their range in the format itself.
AVPixelFormat PlainFormat(AVPixelFormat format, bool& fullRange)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: fullRange = true; return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: fullRange = true; return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: fullRange = true; return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: fullRange = true; return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: fullRange = true; return AV_PIX_FMT_YUV411P;
    default: return format;
    }
}

bool IsYuv(AVPixelFormat format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB) && descriptor->nb_components >= 3;
}
} // namespace

bool FrameConverter::HasAlpha(const AVFrame& source)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(source.format));
    return descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
}

HResult FrameConverter::EnsureScaler(const Key& key)
{
    if (m_scaler && key == m_key)
        return S_OK;
    m_scaler.reset();
    SwsContextPtr scaler(sws_alloc_context());
    if (!scaler)
        return E_OUTOFMEMORY;
    const bool sameSize = key.sourceWidth == key.targetWidth && key.sourceHeight == key.targetHeight;
    // Same-size pictures take the scaler's vector colour conversion with bilinear
    // chroma: over 45 dB against the source at a millisecond for 1080p, where accurate
    // rounding and full chroma interpolation cost ten times as much for little more.
    // Scaled pictures use bicubic filtering.
    const int flags = sameSize ? SWS_BILINEAR : SWS_BICUBIC;
    av_opt_set_int(scaler.get(), "srcw", key.sourceWidth, 0);
    av_opt_set_int(scaler.get(), "srch", key.sourceHeight, 0);
    av_opt_set_int(scaler.get(), "src_format", key.sourceFormat, 0);
    av_opt_set_int(scaler.get(), "dstw", key.targetWidth, 0);
    av_opt_set_int(scaler.get(), "dsth", key.targetHeight, 0);
    av_opt_set_int(scaler.get(), "dst_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(scaler.get(), "sws_flags", flags, 0);
    if (sws_init_context(scaler.get(), nullptr, nullptr) < 0)
        return E_FAIL;
    if (key.colourSpace >= 0) {
        sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(key.colourSpace), key.fullRange,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }
    m_scaler = std::move(scaler);
    m_key = key;
    return S_OK;
}

HResult FrameConverter::Convert(const AVFrame& source, const PixelRect& sourcePart, RgbFrame& target,
                                const PixelRect& targetRect)
{
    if (source.width <= 0 || source.height <= 0 || target.Empty())
        return E_INVALIDARG;
    const PixelRect part = sourcePart.Intersect({0, 0, source.width, source.height});
    const PixelRect into = targetRect.Intersect({0, 0, target.Width(), target.Height()});
    if (part.Empty() || into.Empty())
        return S_FALSE;

    const AVFrame* input = &source;
    if (part.width != source.width || part.height != source.height) {
        av_frame_unref(m_cropped.get());
        if (av_frame_ref(m_cropped.get(), &source) < 0)
            return E_OUTOFMEMORY;
        m_cropped->crop_left = static_cast<size_t>(part.x);
        m_cropped->crop_top = static_cast<size_t>(part.y);
        m_cropped->crop_right = static_cast<size_t>(source.width - part.Right());
        m_cropped->crop_bottom = static_cast<size_t>(source.height - part.Bottom());
        if (av_frame_apply_cropping(m_cropped.get(), AV_FRAME_CROP_UNALIGNED) < 0)
            return E_FAIL;
        input = m_cropped.get();
    }

    bool fullRange = source.color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat format = PlainFormat(static_cast<AVPixelFormat>(input->format), fullRange);
    Key key{input->width, input->height, format, into.width, into.height, -1, -1};
    if (IsYuv(format)) {
        key.colourSpace = SwsColourSpace(source);
        key.fullRange = fullRange ? 1 : 0;
    }
    const HResult made = EnsureScaler(key);
    if (Failed(made))
        return made;

    // The scaler writes whole blocks past the end of a row, so a picture that fills only
    // part of the frame goes through a frame of its own and is copied into place.
    const bool wholeFrame = into == PixelRect{0, 0, target.Width(), target.Height()};
    RgbFrame& written = wholeFrame ? target : m_staging;
    if (!wholeFrame)
        m_staging.Allocate(into.width, into.height);
    uint8_t* targetPlanes[4] = {reinterpret_cast<uint8_t*>(written.Data()), nullptr, nullptr, nullptr};
    const int targetStrides[4] = {written.StrideBytes(), 0, 0, 0};
    const int rows = sws_scale(m_scaler.get(), input->data, input->linesize, 0, input->height, targetPlanes,
                               targetStrides);
    if (input == m_cropped.get())
        av_frame_unref(m_cropped.get());
    if (rows <= 0)
        return E_FAIL;
    if (!wholeFrame)
        for (int y = 0; y < into.height; ++y)
            std::memcpy(target.Row(into.y + y) + into.x, m_staging.Row(y), static_cast<size_t>(into.width) * 4);
    return S_OK;
}

HResult FrameConverter::ConvertWhole(const AVFrame& source, RgbFrame& target)
{
    target.Allocate(source.width, source.height);
    return Convert(source, {0, 0, source.width, source.height}, target, {0, 0, source.width, source.height});
}
