/*
 * Fills the list from the colour scheme table and draws each row as four swatches followed by the
 * name. Rows are added in table order, and drawing uses the row number as an index into the same
 * table, so the list must not be sorted or filtered.
 */
#include "ui/wizards/player/PlayerSchemeCombo.h"

#include <algorithm>

#include <wx/dc.h>

#include "production/player/PlayerColourSchemes.h"

namespace {

constexpr int kSwatchGap = 2;
constexpr int kSwatchTextGap = 6;

// SetRGB reads the word as 0xBBGGRR, so 0x0000FF is pure red.
wxColour SwatchColour(uint32_t word)
{
    wxColour colour;
    colour.SetRGB(word);
    return colour;
}

} // namespace

PlayerSchemeCombo::PlayerSchemeCombo(wxWindow* parent, wxWindowID id) : IconComboBox(parent, id)
{
    for (const PlayerColourScheme& scheme : PlayerColourSchemes())
        AddString(PlayerSchemeName(scheme));
    // Wide enough for the swatches and the longest name, whatever the sizer leaves.
    int longest = 0;
    for (unsigned row = 0; row < GetCount(); ++row)
        longest = std::max(longest, GetTextExtent(GetString(row)).x);
    // With a character height of 16 the swatches take 4 * (16 + 2) = 72 and the text gap 6; the
    // longest name and 40 scaled pixels come on top.
    SetMinSize(wxSize(4 * (SwatchSide() + kSwatchGap) + kSwatchTextGap + longest + FromDIP(40), -1));
}

void PlayerSchemeCombo::SelectScheme(const wxString& layoutName)
{
    SetSelection(PlayerSchemeRow(layoutName));
}

int PlayerSchemeCombo::SwatchSide() const
{
    return GetCharHeight();
}

wxCoord PlayerSchemeCombo::OnMeasureItem(size_t) const
{
    return SwatchSide() + FromDIP(8);
}

void PlayerSchemeCombo::DrawItemContent(wxDC& dc, const wxRect& rect, int item, int) const
{
    const auto schemes = PlayerColourSchemes();
    // A row number outside the table, such as -1, draws nothing.
    if (item < 0 || item >= static_cast<int>(schemes.size()))
        return;
    const PlayerColourScheme& scheme = schemes[static_cast<size_t>(item)];
    const int side = std::min(SwatchSide(), rect.height - 2);
    const int top = rect.y + (rect.height - side) / 2;
    int left = rect.x + FromDIP(3);
    // A grey edge keeps a swatch as light or as dark as the list's background visible.
    dc.SetPen(wxPen(wxColour(0x80, 0x80, 0x80)));
    for (const uint32_t colour : {scheme.background, scheme.text, scheme.accent, scheme.bar}) {
        dc.SetBrush(wxBrush(SwatchColour(IsEnabled() ? colour : 0xC0C0C0)));
        dc.DrawRectangle(left, top, side, side);
        left += side + kSwatchGap;
    }
    // The last swatch has already added its gap of 2, so 6 - 2 = 4 more makes the gap before the
    // name 6.
    left += kSwatchTextGap - kSwatchGap;
    const wxRect textArea(left, rect.y, rect.GetRight() - left, rect.height);
    DrawWrappedText(dc, GetString(static_cast<unsigned>(item)), textArea);
}
