/*
 * Measures each text once per font: a changed font empties the map, and so does a new text
 * arriving when kMostTexts sizes are held.
 */
#include "ui/timeline/TextExtentCache.h"

TrackPoint TextExtentCache::Extent(wxDC& dc, const wxString& text)
{
    const wxFont& font = dc.GetFont();
    if (!(font == m_font)) {
        m_extents.clear();
        m_font = font;
    }
    if (const auto found = m_extents.find(text); found != m_extents.end())
        return found->second;
    if (m_extents.size() >= kMostTexts)
        m_extents.clear();
    const wxSize size = dc.GetTextExtent(text);
    return m_extents.emplace(text, TrackPoint{size.x, size.y}).first->second;
}
