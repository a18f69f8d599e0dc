/*
 * Wraps one owned cairo image surface per picture. The static functions create a surface from a
 * colour or a PNG; ScaledTo and FittedInto paint this picture onto a new surface and leave it
 * unchanged. cairo reports a failed PNG read through the surface's status instead of a null
 * pointer, so the readers test the status and still have to release the failed surface.
 */
#include "document/assets/PictureImage.h"

#include <algorithm>

#include <cairo.h>

#include <cstring>
#include <utility>

namespace {

struct ReadState {
    std::span<const uint8_t> bytes;
    size_t offset = 0;
};

cairo_status_t ReadChunk(void* closure, unsigned char* data, unsigned int length)
{
    auto* state = static_cast<ReadState*>(closure);
    // offset never passes the size, so the subtraction cannot wrap. cairo needs exactly length
    // bytes, so a short remainder is an error rather than a partial read.
    if (state->bytes.size() - state->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, state->bytes.data() + state->offset, length);
    state->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool IsUsable(cairo_surface_t* surface)
{
    return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(surface) > 0 &&
           cairo_image_surface_get_height(surface) > 0;
}

} // namespace

PictureImage::~PictureImage()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

// The source is left with no surface, fit only to be destroyed or assigned to.
PictureImage::PictureImage(PictureImage&& other) noexcept : m_surface(std::exchange(other.m_surface, nullptr)) {}

PictureImage& PictureImage::operator=(PictureImage&& other) noexcept
{
    // The old surface goes to other, whose destructor releases it; assigning a picture to itself
    // changes nothing.
    std::swap(m_surface, other.m_surface);
    return *this;
}

PictureImage PictureImage::Filled(int width, int height, uint32_t colour)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The top byte is ignored and the picture is opaque: 0x336699 gives 51, 102 and 153, each
    // divided by 255.
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return PictureImage(surface);
}

std::optional<PictureImage> PictureImage::FromPngBytes(std::span<const uint8_t> bytes)
{
    ReadState state{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadChunk, &state);
    if (!IsUsable(surface)) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    return PictureImage(surface);
}

std::optional<PictureImage> PictureImage::FromFile(const wxString& path)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.utf8_string().c_str());
    if (!IsUsable(surface)) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    return PictureImage(surface);
}

std::vector<uint8_t> PictureImage::ToPngBytes() const
{
    std::vector<uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(m_surface, WriteChunk, &bytes) != CAIRO_STATUS_SUCCESS)
        bytes.clear();
    return bytes;
}

PictureImage PictureImage::ScaledTo(int width, int height) const
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Each axis has its own factor, so 200 x 100 made 50 x 50 scales by 0.25 and 0.5. The scale
    // must be set before the source, which cairo places by the matrix in force at that moment.
    cairo_scale(cr, static_cast<double>(width) / Width(), static_cast<double>(height) / Height());
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return PictureImage(surface);
}

PictureImage PictureImage::FittedInto(int width, int height, uint32_t background) const
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                          (background & 0xFF) / 255.0, ((background >> 24) & 0xFF) / 255.0);
    cairo_paint(cr);
    const double aspect = static_cast<double>(Width()) / std::max(Height(), 1);
    const double target = static_cast<double>(width) / std::max(height, 1);
    double drawnWidth = width, drawnHeight = height, x = 0, y = 0;
    // When the picture is wider in shape than the target, the width is filled: 200 x 100 into 100
    // x 100 is drawn 50 high with y = 25. Otherwise the height is filled and x centres it. Offsets
    // are whole pixels, so a gap of 5 gives 2.
    if (target < aspect) {
        drawnHeight = width / aspect;
        y = static_cast<int>(height - drawnHeight) >> 1;
    } else {
        drawnWidth = height * aspect;
        x = static_cast<int>(width - drawnWidth) >> 1;
    }
    // An empty picture would divide by zero here; only the background is then painted.
    if (Width() > 0 && Height() > 0) {
        cairo_translate(cr, x, y);
        cairo_scale(cr, drawnWidth / Width(), drawnHeight / Height());
        cairo_set_source_surface(cr, m_surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return PictureImage(surface);
}

int PictureImage::Width() const
{
    return cairo_image_surface_get_width(m_surface);
}

int PictureImage::Height() const
{
    return cairo_image_surface_get_height(m_surface);
}

uint32_t PictureImage::PixelAt(int x, int y) const
{
    // Pending drawing must reach memory before the pixels are read. Rows are stride bytes apart,
    // which may exceed width x 4. x and y must lie inside the picture.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
    return pixel;
}
