/*
 * Switches one picture between a referenced decoded frame and RGB pixels, converting at most once
 * per kept frame because m_rgbCurrent remembers the work until Keep or Drop.
 */
#include "platform/media/render/VideoPicture.h"

HResult VideoPicture::Keep(const AVFrame& decoded)
{
    // av_frame_ref needs an empty destination, so the old reference goes first; decoded must
    // therefore not be the frame already kept here.
    av_frame_unref(m_decoded.get());
    m_rgbCurrent = false;
    return av_frame_ref(m_decoded.get(), &decoded) < 0 ? E_OUTOFMEMORY : S_OK;
}

void VideoPicture::Drop()
{
    av_frame_unref(m_decoded.get());
    m_rgbCurrent = false;
}

void VideoPicture::Materialise()
{
    if (!Decoded() || m_rgbCurrent)
        return;
    // A picture that cannot be converted shows black rather than an old picture.
    if (m_converter.ConvertWhole(*m_decoded, m_rgb) != S_OK)
        m_rgb.Fill(0xFF000000u);
    m_rgbCurrent = true;
}

const RgbFrame& VideoPicture::Rgb()
{
    Materialise();
    return m_rgb;
}

RgbFrame& VideoPicture::Canvas(int width, int height)
{
    if (Decoded()) {
        Materialise();
        av_frame_unref(m_decoded.get());
    } else {
        m_rgb.Allocate(width, height);
    }
    return m_rgb;
}

void VideoPicture::TakeRgb(RgbFrame& out)
{
    Materialise();
    av_frame_unref(m_decoded.get());
    // The caller's former pixels become the storage for the next picture.
    std::swap(out, m_rgb);
}

int VideoPicture::Width() const { return Decoded() ? m_decoded->width : m_rgb.Width(); }

int VideoPicture::Height() const { return Decoded() ? m_decoded->height : m_rgb.Height(); }
