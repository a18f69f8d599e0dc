#include "platform/media/probe/FrameConverter.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace {

// The deprecated full-range formats carry their range in the format itself, which
// VideoColour reads; the scaler takes the plain format with the range set apart.
AVPixelFormat PlainFormat(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: return format;
    }
}

// The colour a side of a conversion is taken in; RGB sides have none that matters.
VideoColour SideColour(const AVFrame& frame)
{
    return FrameConverter::IsYuv(static_cast<AVPixelFormat>(frame.format)) ? VideoColour::Of(frame) : VideoColour{};
}

// The rectangle within the frame, moved onto whole chroma samples of a subsampled
// format (a part of the frame only: the whole frame may have an odd size).
PixelRect OnSampleGrid(const PixelRect& rect, const AVFrame& frame)
{
    const PixelRect whole{0, 0, frame.width, frame.height};
    PixelRect clipped = rect.Intersect(whole);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    if (clipped.Empty() || clipped == whole || !descriptor)
        return clipped;
    const int stepX = 1 << descriptor->log2_chroma_w, stepY = 1 << descriptor->log2_chroma_h;
    const int right = clipped.Right() == frame.width ? frame.width : clipped.Right() / stepX * stepX;
    const int bottom = clipped.Bottom() == frame.height ? frame.height : clipped.Bottom() / stepY * stepY;
    clipped.x = clipped.x / stepX * stepX;
    clipped.y = clipped.y / stepY * stepY;
    clipped.width = right - clipped.x;
    clipped.height = bottom - clipped.y;
    return clipped.Empty() ? PixelRect{} : clipped;
}

// The plane pointers of the pixel at (x, y), which lies on the chroma grid.
void PlanesAt(const AVFrame& frame, int x, int y, uint8_t* planes[4])
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    int steps[4] = {};
    av_image_fill_max_pixsteps(steps, nullptr, descriptor);
    const bool yuv = FrameConverter::IsYuv(static_cast<AVPixelFormat>(frame.format));
    for (int plane = 0; plane < 4; ++plane) {
        planes[plane] = frame.data[plane];
        if (!planes[plane] || ((descriptor->flags & AV_PIX_FMT_FLAG_PAL) && plane == 1))
            continue; // a palette stays as it is
        const bool chroma = yuv && (plane == 1 || plane == 2);
        const int planeX = chroma ? x >> descriptor->log2_chroma_w : x;
        const int planeY = chroma ? y >> descriptor->log2_chroma_h : y;
        planes[plane] += static_cast<ptrdiff_t>(planeY) * frame.linesize[plane] + planeX * steps[plane];
    }
}

} // namespace

bool FrameConverter::HasAlpha(const AVFrame& source)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(source.format));
    return descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
}

bool FrameConverter::IsYuv(AVPixelFormat format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB) && descriptor->nb_components >= 3;
}

AvFramePtr FrameConverter::ViewOf(const RgbFrame& frame)
{
    AvFramePtr view = MakeAvFrame();
    view->format = AV_PIX_FMT_BGRA;
    view->width = frame.Width();
    view->height = frame.Height();
    view->data[0] = reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(frame.Data()));
    view->linesize[0] = frame.StrideBytes();
    return view;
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
    // chroma: a millisecond for 1080p, but its luma may be off by two levels. Exact
    // conversions round accurately and repeat chroma samples rather than interpolate
    // them, so that a picture taken into RGB and back is the picture it was. Scaled
    // pictures use bicubic filtering.
    int flags = sameSize ? SWS_BILINEAR : SWS_BICUBIC;
    if (key.exact)
        flags = sameSize ? SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BICUBIC | SWS_ACCURATE_RND;
    av_opt_set_int(scaler.get(), "srcw", key.sourceWidth, 0);
    av_opt_set_int(scaler.get(), "srch", key.sourceHeight, 0);
    av_opt_set_int(scaler.get(), "src_format", key.sourceFormat, 0);
    av_opt_set_int(scaler.get(), "dstw", key.targetWidth, 0);
    av_opt_set_int(scaler.get(), "dsth", key.targetHeight, 0);
    av_opt_set_int(scaler.get(), "dst_format", key.targetFormat, 0);
    av_opt_set_int(scaler.get(), "sws_flags", flags, 0);
    if (sws_init_context(scaler.get(), nullptr, nullptr) < 0)
        return E_FAIL;
    // Between YUV and RGB the matrix and range of the YUV side; between two YUV
    // pictures the scaler changes only the range.
    const bool sourceYuv = IsYuv(static_cast<AVPixelFormat>(key.sourceFormat));
    const bool targetYuv = IsYuv(static_cast<AVPixelFormat>(key.targetFormat));
    if (sourceYuv || targetYuv) {
        const VideoColour& yuvSide = sourceYuv ? key.sourceColour : key.targetColour;
        sws_setColorspaceDetails(scaler.get(), yuvSide.SwsCoefficients(), sourceYuv ? key.sourceColour.FullRange() : 1,
                                 yuvSide.SwsCoefficients(), targetYuv ? key.targetColour.FullRange() : 1, 0, 1 << 16,
                                 1 << 16);
    }
    m_scaler = std::move(scaler);
    m_key = key;
    return S_OK;
}

HResult FrameConverter::Convert(const AVFrame& source, const PixelRect& sourcePart, AVFrame& target,
                                const PixelRect& targetRect)
{
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0 || !target.data[0])
        return E_INVALIDARG;
    const PixelRect part = OnSampleGrid(sourcePart, source);
    const PixelRect into = OnSampleGrid(targetRect, target);
    if (part.Empty() || into.Empty())
        return S_FALSE;

    const auto targetFormat = PlainFormat(static_cast<AVPixelFormat>(target.format));
    if (IsYuv(static_cast<AVPixelFormat>(source.format)) && IsYuv(targetFormat) &&
        SideColour(source).matrix != SideColour(target).matrix) {
        // The scaler changes only the range between two YUV pictures; another matrix
        // is reached through RGB.
        m_between.Allocate(into.width, into.height);
        const HResult toRgb = Convert(source, part, m_between, {0, 0, into.width, into.height});
        if (toRgb != S_OK)
            return toRgb;
        if (!m_fromBetween)
            m_fromBetween = std::make_unique<FrameConverter>();
        m_fromBetween->SetExact(m_exact);
        return m_fromBetween->Convert(m_between, {0, 0, into.width, into.height}, target, into);
    }
    const Key key{part.width,  part.height,  PlainFormat(static_cast<AVPixelFormat>(source.format)),
                  into.width,  into.height,  targetFormat,
                  SideColour(source), SideColour(target), m_exact};
    const HResult made = EnsureScaler(key);
    if (Failed(made))
        return made;

    uint8_t* sourcePlanes[4] = {};
    PlanesAt(source, part.x, part.y, sourcePlanes);
    // The scaler writes whole blocks past the end of a row, so a picture that fills only
    // part of the target goes through a frame of its own and is copied into place.
    const bool wholeTarget = into == PixelRect{0, 0, target.width, target.height};
    AVFrame* written = &target;
    if (!wholeTarget) {
        if (m_staging->width != into.width || m_staging->height != into.height || m_staging->format != targetFormat) {
            av_frame_unref(m_staging.get());
            m_staging->format = targetFormat;
            m_staging->width = into.width;
            m_staging->height = into.height;
            if (av_frame_get_buffer(m_staging.get(), 0) < 0)
                return E_OUTOFMEMORY;
        }
        written = m_staging.get();
    }
    const int rows = sws_scale(m_scaler.get(), sourcePlanes, source.linesize, 0, part.height, written->data,
                               written->linesize);
    if (rows <= 0)
        return E_FAIL;
    if (!wholeTarget) {
        uint8_t* targetPlanes[4] = {};
        PlanesAt(target, into.x, into.y, targetPlanes);
        const uint8_t* stagedPlanes[4] = {m_staging->data[0], m_staging->data[1], m_staging->data[2], m_staging->data[3]};
        av_image_copy(targetPlanes, target.linesize, stagedPlanes, m_staging->linesize, targetFormat, into.width,
                      into.height);
    }
    return S_OK;
}

HResult FrameConverter::Convert(const AVFrame& source, const PixelRect& sourcePart, RgbFrame& target,
                                const PixelRect& targetRect)
{
    if (target.Empty())
        return E_INVALIDARG;
    const AvFramePtr view = ViewOf(target);
    return Convert(source, sourcePart, *view, targetRect);
}

HResult FrameConverter::Convert(const RgbFrame& source, const PixelRect& sourcePart, AVFrame& target,
                                const PixelRect& targetRect)
{
    if (source.Empty())
        return E_INVALIDARG;
    const AvFramePtr view = ViewOf(source);
    return Convert(*view, sourcePart, target, targetRect);
}

HResult FrameConverter::ConvertWhole(const AVFrame& source, RgbFrame& target)
{
    target.Allocate(source.width, source.height);
    return Convert(source, {0, 0, source.width, source.height}, target, {0, 0, source.width, source.height});
}
