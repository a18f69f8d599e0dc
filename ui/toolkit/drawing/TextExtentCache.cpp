#include "ui/toolkit/drawing/TextExtentCache.h"

#include <wx/dc.h>

namespace {

// More distinct texts than any bar or caption shows; past it, texts that came and
// went (labels changed many times) are let go.
constexpr size_t kMostKeptTexts = 256;

} // namespace

wxSize TextExtentCache::Extent(wxDC& dc, const wxString& text)
{
    if (m_desktopFont.Changed())
        m_extents.clear();
    if (const auto kept = m_extents.find(text); kept != m_extents.end())
        return kept->second;
    if (m_extents.size() >= kMostKeptTexts)
        m_extents.clear();
    const wxSize extent = dc.GetTextExtent(text);
    m_extents.emplace(text, extent);
    return extent;
}
