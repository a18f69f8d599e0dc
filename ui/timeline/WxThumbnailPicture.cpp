/*
 * Scales the held image on demand; the returned bitmap stays as it is until another size is asked
 * for.
 */
#include "ui/timeline/WxThumbnailPicture.h"

#include <algorithm>

const wxBitmap& WxThumbnailPicture::ScaledTo(wxSize size) const
{
    if (!m_scaled.IsOk() || m_scaled.GetSize() != size)
        m_scaled = wxBitmap(m_image.Scale(std::max(1, size.x), std::max(1, size.y), wxIMAGE_QUALITY_BILINEAR));
    return m_scaled;
}
