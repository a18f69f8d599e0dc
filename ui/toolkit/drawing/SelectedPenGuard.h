#pragma once
// Selects a new pen into a device context for one drawing routine and puts the
// previous pen back when the routine leaves, by whatever path.
#include <wx/dc.h>
#include <wx/pen.h>

class SelectedPenGuard {
public:
    SelectedPenGuard(wxDC& dc, const wxColour& colour, int width = 1, wxPenStyle style = wxPENSTYLE_SOLID)
        : m_dc(dc), m_previous(dc.GetPen())
    {
        m_dc.SetPen(wxPen(colour, width, style));
    }
    ~SelectedPenGuard() { m_dc.SetPen(m_previous); }
    SelectedPenGuard(const SelectedPenGuard&) = delete;
    SelectedPenGuard& operator=(const SelectedPenGuard&) = delete;

private:
    wxDC& m_dc;
    const wxPen m_previous;
};
