/*
 * Places and paints the strip at the bottom of the library: a title band with the video window
 * under it. Both take their place from the library's client size and the same capped height, so
 * they meet without a gap at any window size. A request to show the strip goes to the library
 * first; ShowWindows then switches both windows and lays them out.
 */
#include "ui/panes/LibraryPreviewStrip.h"

#include <algorithm>
#include <memory>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/toolkit/drawing/UiColour.h"

namespace {

constexpr int kStrPreviewTitle = 1694;
// How far the band's ends and body are from the selection colour.
constexpr double kBandEndShade = 0.15;
constexpr double kBandBodyShade = 0.3;

} // namespace

LibraryPreviewStrip::LibraryPreviewStrip(ClipBinPane& pane)
    : VideoDisplaySurface(pane), m_pane(pane), m_band(new wxWindow(&pane, wxID_ANY))
{
    m_band->SetName(LoadResourceString(kStrPreviewTitle));
    // The buffered paint DC in PaintBand needs this style, which leaves the whole background to
    // the paint handler.
    m_band->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_band->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBand(); });
    m_band->Hide();
}

void LibraryPreviewStrip::SetStripHeight(int height)
{
    m_stripHeight = std::max(height, 0);
    Relayout();
    m_pane.Refresh();
}

int LibraryPreviewStrip::GetShownHeight() const
{
    // Half the library less the band is the cap: at a height of 300 it is 300 / 2 - 22 = 128, so a
    // strip of 160 shows at 128; at 400 the cap is 178 and the strip shows in full. Below 44 the
    // inner max holds the result at 0.
    return std::min(m_stripHeight, std::max(m_pane.GetClientSize().y / 2 - kTitleBandHeight, 0));
}

int LibraryPreviewStrip::GetBandTop() const
{
    return m_pane.GetClientSize().y - GetTotalHeight();
}

wxSize LibraryPreviewStrip::BoxSize() const
{
    return {m_pane.GetClientSize().x, GetShownHeight()};
}

void LibraryPreviewStrip::Relayout()
{
    const wxSize client = m_pane.GetClientSize();
    m_band->SetSize(0, GetBandTop(), client.x, kTitleBandHeight);
    const int height = GetShownHeight();
    // The band is placed even while there is no video window to move.
    if (VideoPreviewWindow* video = MadeVideoWindow())
        video->SetSize(0, client.y - height, client.x, height);
    FitToVideo();
}

void LibraryPreviewStrip::ShowWindows(bool show)
{
    // The qualified call goes past the override in this class, which would hand the request back
    // to the library.
    VideoDisplaySurface::Show(show, false);
    m_band->Show(show);
    if (show)
        Relayout();
}

bool LibraryPreviewStrip::Show(bool show, bool remember)
{
    return m_pane.ShowPreview(show, remember);
}

void LibraryPreviewStrip::PaintBand()
{
    wxAutoBufferedPaintDC dc(m_band);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxSize size = m_band->GetClientSize();
    dc.SetBackground(wxBrush(DeriveUiColour(highlight, UiColourMode::Darker, kBandEndShade)));
    dc.Clear();
    // A body a little lighter than its rounded ends, the title centred on it.
    if (std::unique_ptr<wxGraphicsContext> gc{wxGraphicsContext::Create(dc)}) {
        const wxColour body = DeriveUiColour(highlight, UiColourMode::Lighter, kBandBodyShade);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, size.y, body, highlight));
        gc->DrawRoundedRectangle(2.0, 1.0, size.x - 4.0, size.y - 2.0, size.y / 2.0 - 1.0);
    }
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(LoadResourceString(kStrPreviewTitle), wxRect(size), wxALIGN_CENTRE);
}
