/*
 * Keeps one picture alive between threads behind a single AVFrame, whichever form it came in.
 */
#include "production/encoding/HeldPicture.h"

HResult HeldPicture::Hold(VideoPicture& picture, FramePool& pool)
{
    av_frame_unref(m_frame.get());
    if (const AVFrame* decoded = picture.Decoded())
        return av_frame_ref(m_frame.get(), decoded) < 0 ? E_OUTOFMEMORY : S_OK;
    const RgbFrame& pixels = picture.Rgb();
    if (m_rgb.Empty())
        m_rgb = pool.Take();
    m_rgb = pixels;
    // Only a view: no buf is set, so unreferencing the frame leaves the pixels to m_rgb, which
    // must stay unchanged while the view is read.
    m_frame->format = AV_PIX_FMT_BGRA;
    m_frame->width = m_rgb.Width();
    m_frame->height = m_rgb.Height();
    m_frame->data[0] = reinterpret_cast<uint8_t*>(m_rgb.Data());
    m_frame->linesize[0] = m_rgb.StrideBytes();
    return S_OK;
}

void HeldPicture::Release(FramePool& pool)
{
    av_frame_unref(m_frame.get());
    pool.Give(std::move(m_rgb));
    m_rgb = RgbFrame();
}
