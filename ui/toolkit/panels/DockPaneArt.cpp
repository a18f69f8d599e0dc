#include "ui/toolkit/panels/DockPaneArt.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/window.h>

namespace {

// A text with the tallest letters and the deepest descenders: the height of a line.
const wxString kCaptionTallText = "ABCDEFHXfgkj";
const wxString kEllipsis = "...";

// The shade at step of steps from one colour to the other, as the toolkit's captions
// shade them, in whole steps of each colour part.
unsigned char ShadePart(int from, int to, int step, int last)
{
    return static_cast<unsigned char>(last <= 0 ? from : from + (step * (to - from) * 100 / last) / 100);
}

} // namespace

wxAuiDockArt* DockPaneArt::Clone()
{
    return new DockPaneArt(*this);
}

void DockPaneArt::SetFont(int id, const wxFont& font)
{
    wxAuiDefaultDockArt::SetFont(id, font);
    Forget();
}

void DockPaneArt::SetColour(int id, const wxColour& colour)
{
    wxAuiDefaultDockArt::SetColour(id, colour);
    Forget();
}

void DockPaneArt::SetMetric(int id, int value)
{
    wxAuiDefaultDockArt::SetMetric(id, value);
    Forget();
}

void DockPaneArt::UpdateColoursFromSystem()
{
    wxAuiDefaultDockArt::UpdateColoursFromSystem();
    // The theme may change how text renders as well as the colours.
    Forget();
}

void DockPaneArt::Forget()
{
    m_extents.Clear();
    for (Shades& shades : m_shades)
        shades = {};
}

wxBrush DockPaneArt::ShadesBrush(const wxRect& rect, const wxColour& from, const wxColour& to) const
{
    const bool down = m_gradientType == wxAUI_GRADIENT_VERTICAL;
    const int start = down ? rect.y : rect.x;
    const int length = down ? rect.height : rect.width;
    wxImage shades(down ? wxSize(1, start + length) : wxSize(start + length, 1));
    unsigned char* pixel = shades.GetData() + 3 * start;
    for (int step = 0; step < length; ++step) {
        *pixel++ = ShadePart(from.Red(), to.Red(), step, length - 1);
        *pixel++ = ShadePart(from.Green(), to.Green(), step, length - 1);
        *pixel++ = ShadePart(from.Blue(), to.Blue(), step, length - 1);
    }
    return wxBrush(wxBitmap(shades));
}

void DockPaneArt::FillBackground(wxDC& dc, const wxRect& rect, bool active)
{
    // Shades start at the window's edge: a caption partly outside it is left to the toolkit.
    if (m_gradientType == wxAUI_GRADIENT_NONE || rect.x < 0 || rect.y < 0 || rect.IsEmpty()) {
        DrawCaptionBackground(dc, rect, active);
        return;
    }
    Shades& shades = m_shades[active ? 1 : 0];
    const bool down = m_gradientType == wxAUI_GRADIENT_VERTICAL;
    const bool same = shades.brush.IsOk() && shades.gradient == m_gradientType &&
                      (down ? rect.y == shades.rect.y && rect.height == shades.rect.height
                            : rect.x == shades.rect.x && rect.width == shades.rect.width);
    if (!same) {
        shades.brush = active ? ShadesBrush(rect, m_activeCaptionGradientColour, m_activeCaptionColour)
                              : ShadesBrush(rect, m_inactiveCaptionColour, m_inactiveCaptionGradientColour);
        shades.rect = rect;
        shades.gradient = m_gradientType;
    }
    dc.SetBrush(shades.brush);
    dc.DrawRectangle(rect);
}

wxString DockPaneArt::FittedText(wxDC& dc, const wxString& text, int width)
{
    if (m_extents.Extent(dc, text).x <= width)
        return text;
    // The longest start of the text that fits with the ellipsis after it (none at all
    // when not even the first letter does). Rare: measured without keeping.
    size_t fitting = 0;
    for (size_t length = 1; length < text.length(); ++length) {
        if (dc.GetTextExtent(text.Left(length) + kEllipsis).x > width)
            break;
        fitting = length;
    }
    return text.Left(fitting) + kEllipsis;
}

void DockPaneArt::DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                              wxAuiPaneInfo& pane)
{
    // A caption with an icon is rare enough to be the toolkit's.
    if (pane.icon.IsOk()) {
        wxAuiDefaultDockArt::DrawCaption(dc, window, text, rect, pane);
        return;
    }
    const bool active = (pane.state & wxAuiPaneInfo::optionActive) != 0;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetFont(m_captionFont);
    FillBackground(dc, rect, active);

    dc.SetTextForeground(active ? m_activeCaptionTextColour : m_inactiveCaptionTextColour);
    // The text stops short of the caption's buttons.
    const int indent = window->FromDIP(3);
    wxRect clip = rect;
    clip.width -= indent + window->FromDIP(2);
    for (const bool button : {pane.HasCloseButton(), pane.HasPinButton(), pane.HasMaximizeButton()})
        clip.width -= button ? m_buttonSize : 0;
    const int lineHeight = m_extents.Extent(dc, kCaptionTallText).y;
    const wxString shown = FittedText(dc, text, clip.width);
    dc.SetClippingRegion(clip);
    dc.DrawText(shown, rect.x + indent, rect.y + rect.height / 2 - lineHeight / 2 - 1);
    dc.DestroyClippingRegion();
}
