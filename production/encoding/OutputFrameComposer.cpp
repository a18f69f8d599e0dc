/*
 * Takes one of two paths by the encoder's pixel format: RGB is composed into a reused RGB frame
 * and then converted, YUV is composed directly and converted only when its size differs. On both
 * paths the compositor draws first and the overlays go on top. SetEncoderFormat has to come before
 * Compose, since both paths read the stored format.
 */
#include "production/encoding/OutputFrameComposer.h"

HResult OutputFrameComposer::ToEncoderFormat(const AVFrame& composed, AvFramePtr& out)
{
    out = MakeAvFrame();
    if (const HResult made =
            m_pictures.Get(static_cast<AVPixelFormat>(m_format.format), m_format.width, m_format.height, *out);
        Failed(made))
        return made;
    if (FrameConverter::IsYuv(static_cast<AVPixelFormat>(m_format.format)))
        m_format.colour.Tag(*out);
    const HResult converted =
        m_converter.Convert(composed, {0, 0, composed.width, composed.height}, *out, {0, 0, out->width, out->height});
    // Anything but plain S_OK is a failure here, even a success code such as S_FALSE.
    return converted == S_OK ? S_OK : E_FAIL;
}

HResult OutputFrameComposer::Compose(int64_t time, const AVFrame& main, const AVFrame* second, AvFramePtr& out)
{
    int width = 0, height = 0;
    m_compositor.OutputSize(main.width, main.height, &width, &height);
    if (width <= 0 || height <= 0)
        return E_INVALIDARG;
    const auto format = static_cast<AVPixelFormat>(m_format.format);
    if (!FrameConverter::IsYuv(format)) {
        m_rgb.Allocate(width, height);
        if (HResult composed = m_compositor.Compose(time, main, second, m_rgbTarget); Failed(composed))
            return composed;
        m_overlays.Draw(time, m_rgbTarget);
        return ToEncoderFormat(*FrameConverter::ViewOf(m_rgb), out);
    }
    // Composed in the encoder's colour, so that the encoder takes the frame as it is.
    m_yuv.Begin(width, height, format, m_format.colour);
    if (HResult composed = m_compositor.Compose(time, main, second, m_yuv); Failed(composed))
        return composed;
    m_overlays.Draw(time, m_yuv);
    out = m_yuv.Take();
    if (width == m_format.width && height == m_format.height)
        return S_OK;
    // The composed frame needs an owner of its own: ToEncoderFormat replaces out before it reads
    // its input.
    const AvFramePtr composed = std::move(out);
    return ToEncoderFormat(*composed, out);
}
