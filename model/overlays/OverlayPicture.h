#pragma once
// A picture held by an overlay object: 32-bit ARGB pixels, rows top to bottom.
#include <cstdint>
#include <memory>
#include <vector>

struct OverlayPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool IsValid() const
    {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    // A copy of the whole picture; null when the picture cannot be copied.
    static std::unique_ptr<OverlayPicture> CopyOf(const OverlayPicture& source)
    {
        return source.IsValid() ? std::make_unique<OverlayPicture>(source) : nullptr;
    }
};
