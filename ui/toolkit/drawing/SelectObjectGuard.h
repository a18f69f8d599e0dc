#pragma once
// Selects a font or brush into a device context for one drawing routine and puts the
// previous one back when the routine leaves. Guards nest: the last one made restores
// first, so a font and then a brush come back in reverse order.
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>

class SelectObjectGuard {
public:
    SelectObjectGuard(wxDC& dc, const wxFont& font) : m_dc(dc), m_previousFont(dc.GetFont()), m_isFont(true)
    {
        m_dc.SetFont(font);
    }
    SelectObjectGuard(wxDC& dc, const wxBrush& brush) : m_dc(dc), m_previousBrush(dc.GetBrush()), m_isFont(false)
    {
        m_dc.SetBrush(brush);
    }
    ~SelectObjectGuard()
    {
        if (m_isFont)
            m_dc.SetFont(m_previousFont);
        else
            m_dc.SetBrush(m_previousBrush);
    }
    SelectObjectGuard(const SelectObjectGuard&) = delete;
    SelectObjectGuard& operator=(const SelectObjectGuard&) = delete;

private:
    wxDC& m_dc;
    const wxFont m_previousFont;
    const wxBrush m_previousBrush;
    const bool m_isFont;
};
