#include "platform/media/probe/RgbFrame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

void RgbFrame::AlignedFree::operator()(uint32_t* pixels) const { std::free(pixels); }

RgbFrame::RgbFrame(int width, int height) { Allocate(width, height); }

RgbFrame::RgbFrame(const RgbFrame& other) { *this = other; }

RgbFrame& RgbFrame::operator=(const RgbFrame& other)
{
    if (this != &other) {
        Allocate(other.m_width, other.m_height);
        if (!Empty())
            std::memcpy(Data(), other.Data(), static_cast<size_t>(m_width) * m_height * 4);
    }
    return *this;
}

void RgbFrame::Allocate(int width, int height)
{
    if (width < 1 || height < 1) {
        m_width = m_height = 0;
        return;
    }
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (needed > m_capacity) {
        // The scaler's vector code writes whole blocks and may run past the last pixel;
        // the slack takes that. Rounded up to whole 64-byte lines for aligned_alloc.
        const size_t bytes = (needed * 4 + kSlackBytes + 63) / 64 * 64;
        auto* pixels = static_cast<uint32_t*>(std::aligned_alloc(64, bytes));
        if (!pixels)
            throw std::bad_alloc();
        m_pixels.reset(pixels);
        m_capacity = needed;
    }
    m_width = width;
    m_height = height;
}

void RgbFrame::Fill(uint32_t colour)
{
    std::fill_n(Data(), static_cast<size_t>(m_width) * m_height, colour);
}
