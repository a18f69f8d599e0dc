#pragma once
// A thumbnail picture held as a wx image, with the bitmap scaled to the size it was
// last drawn at, so a strip of unchanged height is not scaled again.
#include "ui/timeline/core/tracks/ThumbnailPicture.h"

#include <wx/bitmap.h>
#include <wx/image.h>

class WxThumbnailPicture : public ThumbnailPicture {
public:
    explicit WxThumbnailPicture(wxImage image) : m_image(std::move(image)) {}
    int GetWidth() const override { return m_image.GetWidth(); }
    int GetHeight() const override { return m_image.GetHeight(); }
    const wxImage& GetImage() const { return m_image; }
    // The picture scaled to size, made again only when the size changes.
    const wxBitmap& ScaledTo(wxSize size) const;

private:
    wxImage m_image;
    mutable wxBitmap m_scaled;
};
