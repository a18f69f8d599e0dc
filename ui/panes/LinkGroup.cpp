#include "ui/panes/LinkGroup.h"

#include <algorithm>
#include <memory>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/drawing/ToolbarIcon.h"
#include "ui/toolkit/drawing/UiColour.h"
#include "ui/toolkit/drawing/UiFont.h"

namespace {

constexpr int kGroupMargin = 8;
constexpr int kGroupIndent = 20;
constexpr int kGroupLinkGap = 2;
constexpr int kGroupBottomMargin = 14;
const wxSize kExpandIcon(16, 16);

wxString CaptionOf(const wxString& text)
{
    return text.BeforeFirst('\n');
}

// The tip after the caption's line feed; the whole text without one.
wxString TipOf(const wxString& text)
{
    return text.Contains('\n') ? text.AfterFirst('\n') : text;
}

} // namespace

LinkGroup::LinkGroup(wxWindow* parent, int key, LayoutRequest layout)
    : wxPanel(parent, key, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN), m_key(key),
      m_layout(std::move(layout)),
      m_title(new wxButton(this, wxID_ANY, LoadResourceString(key), wxDefaultPosition, wxDefaultSize,
                           wxBU_LEFT | wxBU_EXACTFIT | wxBORDER_NONE)),
      m_expand(new wxBitmapButton(this, wxID_ANY, ToolbarIcon("pan-down", kExpandIcon), wxDefaultPosition,
                                  wxDefaultSize, wxBORDER_NONE))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxFont bold = GetUiFont();
    bold.SetPointSize(10);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    m_title->SetFont(bold);
    m_title->SetToolTip(LoadResourceString(key));
    for (wxWindow* toggle : {static_cast<wxWindow*>(m_title), static_cast<wxWindow*>(m_expand)})
        toggle->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Toggle(); });
    Bind(wxEVT_PAINT, &LinkGroup::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOut();
        Refresh();
        event.Skip();
    });
    LayOut();
}

void LinkGroup::AddLink(int command, int captionId)
{
    const wxString text = LoadResourceString(captionId);
    auto* link = new wxButton(this, command, CaptionOf(text), wxDefaultPosition, wxDefaultSize,
                              wxBU_LEFT | wxBU_EXACTFIT | wxBORDER_NONE);
    link->SetToolTip(TipOf(text));
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    m_links.push_back(link);
    SetCollapsed(m_collapsed);
}

wxButton* LinkGroup::FindLink(int command) const
{
    const auto found = std::find_if(m_links.begin(), m_links.end(), [command](wxButton* link) { return link->GetId() == command; });
    return found == m_links.end() ? nullptr : *found;
}

void LinkGroup::EnableLink(int command, bool enable)
{
    for (wxButton* link : m_links)
        if (link->GetId() == command && link->IsEnabled() != enable)
            link->Enable(enable);
}

void LinkGroup::SetCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    m_expand->SetBitmap(ToolbarIcon(collapsed ? "pan-end" : "pan-down", kExpandIcon));
    for (wxButton* link : m_links)
        link->Show(!collapsed);
    LayOut();
    if (m_layout)
        m_layout(*this);
}

void LinkGroup::LayOut()
{
    const int width = GetClientSize().x;
    const wxSize expand = m_expand->GetBestSize();
    m_expand->SetSize(std::max(kGroupIndent, width - expand.x - kGroupMargin / 2), kGroupMargin / 2, expand.x, expand.y);
    const wxSize title = m_title->GetBestSize();
    m_title->SetSize(kGroupMargin, kGroupMargin / 2, std::max(0, std::min(title.x, width - expand.x - kGroupMargin * 2)), title.y);
    int bottom = std::max(m_title->GetRect().GetBottom(), m_expand->GetRect().GetBottom()) + kGroupMargin;
    if (!m_collapsed && !m_links.empty()) {
        int y = bottom - kGroupMargin / 2;
        for (wxButton* link : m_links) {
            const wxSize best = link->GetBestSize();
            link->SetSize(kGroupIndent, y, std::max(0, std::min(best.x, width - kGroupIndent - kGroupMargin)), best.y);
            y += best.y + kGroupLinkGap;
        }
        bottom = y + kGroupBottomMargin - kGroupLinkGap;
    }
    SetMinSize({-1, bottom});
    if (GetClientSize().y != bottom)
        SetSize(wxSize(GetSize().x, bottom));
}

void LinkGroup::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    // A softly shaded card behind the group, its title band a little darker.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxSize size = GetClientSize();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    const int band = m_title->GetRect().GetBottom() + kGroupMargin / 2;
    gc->SetPen(wxPen(DeriveUiColour(highlight, UiColourMode::Lighter, 0.6)));
    gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, band, DeriveUiColour(highlight, UiColourMode::Lighter, 0.7),
                                               DeriveUiColour(highlight, UiColourMode::Lighter, 0.9)));
    gc->DrawRoundedRectangle(0.5, 0.5, size.x - 1.0, size.y - 1.0, 4.0);
}
