#pragma once
// A picture of 32-bit pixels 0xAARRGGBB (bytes B, G, R, A in memory), rows top-down
// with no padding: the format every video group renders in. The storage is aligned
// for the scaler's vector code, has slack after the last row for its block writes, and
// is kept across Allocate calls of the same size or less.
#include <cstddef>
#include <cstdint>
#include <memory>

class RgbFrame {
public:
    RgbFrame() = default;
    RgbFrame(int width, int height);
    RgbFrame(const RgbFrame& other);
    RgbFrame& operator=(const RgbFrame& other);
    RgbFrame(RgbFrame&&) noexcept = default;
    RgbFrame& operator=(RgbFrame&&) noexcept = default;

    // Sets the size; the pixels are left undefined. Sizes below 1 give an empty frame.
    void Allocate(int width, int height);
    void Fill(uint32_t colour);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    int StrideBytes() const { return m_width * 4; }
    uint32_t* Data() { return m_pixels.get(); }
    const uint32_t* Data() const { return m_pixels.get(); }
    uint32_t* Row(int y) { return m_pixels.get() + static_cast<ptrdiff_t>(y) * m_width; }
    const uint32_t* Row(int y) const { return m_pixels.get() + static_cast<ptrdiff_t>(y) * m_width; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

private:
    static constexpr size_t kSlackBytes = 1024;
    struct AlignedFree {
        void operator()(uint32_t* pixels) const;
    };
    int m_width = 0;
    int m_height = 0;
    size_t m_capacity = 0; // pixels
    std::unique_ptr<uint32_t[], AlignedFree> m_pixels;
};
