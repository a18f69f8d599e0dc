/*
 * Hands out pictures whose planes all lie in one pooled buffer. The layout is worked out once per
 * format and size and kept with the pool, so a request of the same shape only takes a buffer and
 * sets the plane pointers. The picture owns the buffer through its first reference, and
 * unreferencing it gives the buffer back.
 */
#include "platform/media/probe/PicturePool.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
}

namespace {
// Rows and planes start on this, as the codecs' own pictures do (wide vector loads).
constexpr int kAlignment = 64;
} // namespace

PicturePool::~PicturePool()
{
    av_buffer_pool_uninit(&m_pool);
}

HResult PicturePool::Reshape(AVPixelFormat format, int width, int height)
{
    av_buffer_pool_uninit(&m_pool);
    // From here until the end a failure leaves no pool, so the next Get tries the layout again.
    m_format = AV_PIX_FMT_NONE;
    int linesizes[4] = {};
    if (width <= 0 || height <= 0 || av_image_fill_linesizes(linesizes, format, FFALIGN(width, kAlignment)) < 0)
        return E_INVALIDARG;
    ptrdiff_t strides[4] = {};
    for (int plane = 0; plane < 4; ++plane) {
        // Aligning the width alone is not enough: in 4:2:0 a width of 700 becomes 704, its chroma
        // rows 352, and these are rounded up to 384.
        m_linesizes[plane] = FFALIGN(linesizes[plane], kAlignment);
        strides[plane] = m_linesizes[plane];
    }
    size_t planeSizes[4] = {};
    if (av_image_fill_plane_sizes(planeSizes, format, height, strides) < 0)
        return E_INVALIDARG;
    size_t total = 0;
    for (int plane = 0; plane < 4; ++plane) {
        m_planeSizes[plane] = FFALIGN(planeSizes[plane], static_cast<size_t>(kAlignment));
        total += m_planeSizes[plane];
    }
    // The extra bytes let Get move the first plane up to an aligned address, by at most 63,
    // without the last plane passing the end.
    m_pool = av_buffer_pool_init(total + kAlignment, nullptr);
    if (!m_pool)
        return E_OUTOFMEMORY;
    m_format = format;
    m_width = width;
    m_height = height;
    return S_OK;
}

HResult PicturePool::Get(AVPixelFormat format, int width, int height, AVFrame& out)
{
    av_frame_unref(&out);
    if (!m_pool || format != m_format || width != m_width || height != m_height)
        if (const HResult reshaped = Reshape(format, width, height); Failed(reshaped))
            return reshaped;
    out.buf[0] = av_buffer_pool_get(m_pool);
    if (!out.buf[0])
        return E_OUTOFMEMORY;
    out.format = format;
    out.width = width;
    out.height = height;
    // The planes one after another, each on the alignment.
    uint8_t* at = reinterpret_cast<uint8_t*>(FFALIGN(reinterpret_cast<uintptr_t>(out.buf[0]->data), kAlignment));
    // A plane of size 0 ends the list; the pointers after it stay null from the unref.
    for (int plane = 0; plane < 4 && m_planeSizes[plane] > 0; ++plane) {
        out.data[plane] = at;
        out.linesize[plane] = m_linesizes[plane];
        at += m_planeSizes[plane];
    }
    out.extended_data = out.data;
    return S_OK;
}
