#pragma once
// A picture kept with presets and asset descriptors: decoded 32-bit pixels, read
// from and written as PNG. Headless (cairo image surfaces, no window system).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

typedef struct _cairo_surface cairo_surface_t;

class PictureImage {
public:
    ~PictureImage();
    PictureImage(PictureImage&& other) noexcept;
    PictureImage& operator=(PictureImage&& other) noexcept;
    PictureImage(const PictureImage&) = delete;
    PictureImage& operator=(const PictureImage&) = delete;

    // A picture of width x height filled with one colour (0xRRGGBB).
    static PictureImage Filled(int width, int height, uint32_t colour);
    // Nothing when the bytes or the file are not a PNG picture.
    static std::optional<PictureImage> FromPngBytes(std::span<const uint8_t> bytes);
    static std::optional<PictureImage> FromFile(const wxString& path);

    // The PNG encoding; empty when it cannot be encoded.
    std::vector<uint8_t> ToPngBytes() const;
    // A copy scaled to width x height.
    PictureImage ScaledTo(int width, int height) const;
    // A width x height picture filled with background (0xAARRGGBB) with this picture
    // scaled into it, its aspect ratio kept and centred.
    PictureImage FittedInto(int width, int height, uint32_t background) const;

    int Width() const;
    int Height() const;
    // The pixel at x, y as 0xAARRGGBB (premultiplied).
    uint32_t PixelAt(int x, int y) const;

private:
    explicit PictureImage(cairo_surface_t* surface) : m_surface(surface) {}
    cairo_surface_t* m_surface;
};
