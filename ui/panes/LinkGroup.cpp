/*
 * Builds a foldable group from windowless elements and works out its height from them. A click on
 * the title or the arrow comes back as a menu event with the group's key and toggles the fold;
 * adding links or folding then runs LayOut, which sets the group's minimum height, and after it
 * the owner's callback, which can read that height. The elements belong to the container, and the
 * group keeps plain pointers to them.
 */
#include "ui/panes/LinkGroup.h"

#include <algorithm>
#include <memory>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "ui/toolkit/panels/FlatButtonElement.h"
#include "ui/panes/IconElement.h"
#include "ui/toolkit/drawing/ToolbarIcon.h"
#include "ui/toolkit/drawing/UiColour.h"
#include "ui/toolkit/drawing/UiFont.h"

namespace {

constexpr int kGroupMargin = 8;
constexpr int kGroupIndent = 20;
constexpr int kGroupLinkGap = 2;
constexpr int kGroupBottomMargin = 14;
const wxSize kExpandIcon(16, 16);
// The expand arrow's place: as high as a borderless picture button, the arrow in its
// middle.
constexpr int kExpandHeight = 24;

wxFont TitleFont()
{
    wxFont bold = GetUiFont();
    bold.SetPointSize(10);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    return bold;
}

wxBitmap ExpandIcon(bool collapsed)
{
    return ToolbarIcon(collapsed ? "pan-end" : "pan-down", kExpandIcon);
}

} // namespace

// The title and the arrow must exist before the first LayOut, which uses both. The owner's
// callback is not called from here, so the owner has to place a new group itself.
LinkGroup::LinkGroup(wxWindow* parent, int key, LayoutRequest layout)
    : PanelContainer(parent, key), m_key(key), m_layout(std::move(layout))
{
    // The title and the arrow send the group's key to the group, which folds.
    m_title = AddElement(std::make_unique<FlatButtonElement>(*this, this, key, key, TitleFont(), false));
    m_expand = AddElement(std::make_unique<IconElement>(*this, this, 0, 0, key, ExpandIcon(false)));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Toggle(); }, key);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOut();
        Refresh();
        event.Skip();
    });
    LayOut();
}

PanelElement* LinkGroup::GetTitle() const
{
    return m_title;
}

void LinkGroup::AddLinks(const std::vector<LinkSpec>& links)
{
    for (const LinkSpec& spec : links) {
        FlatButtonElement* link =
            AddElement(std::make_unique<FlatButtonElement>(*this, this, spec.captionId, spec.command, std::nullopt, true));
        // Links added to a folded group start hidden and appear when it unfolds.
        link->Show(!m_collapsed);
        m_links.push_back(link);
    }
    LayOut();
    if (m_layout)
        m_layout(*this);
}

PanelElement* LinkGroup::FindLink(int command) const
{
    const auto found = std::find_if(m_links.begin(), m_links.end(),
                                    [command](const FlatButtonElement* link) { return link->GetCommandId() == command; });
    return found == m_links.end() ? nullptr : *found;
}

void LinkGroup::EnableLink(int command, bool enable)
{
    // Several links may carry the same command, so the loop does not stop at the first; links
    // already in the wanted state are left alone.
    for (FlatButtonElement* link : m_links)
        if (link->GetCommandId() == command && link->IsEnabled() != enable)
            link->Enable(enable);
}

void LinkGroup::SetCollapsed(bool collapsed)
{
    if (collapsed != m_collapsed)
        m_expand->SetIcon(ExpandIcon(collapsed));
    // The state is stored before LayOut, which reads it to decide whether the links count towards
    // the height. The callback runs even when the state did not change.
    m_collapsed = collapsed;
    for (FlatButtonElement* link : m_links)
        link->Show(!collapsed);
    LayOut();
    if (m_layout)
        m_layout(*this);
}

void LinkGroup::LayOut()
{
    const int width = GetClientSize().x;
    const int expandWidth = kExpandIcon.x;
    // At a width of 200 the arrow stands at x = 200 - 16 - 4 = 180 and the title gets at most 200
    // - 16 - 16 = 168. In a very narrow group the arrow stops at the indent and the title's width
    // at 0.
    m_expand->SetPosition(std::max(kGroupIndent, width - expandWidth - kGroupMargin / 2),
                          kGroupMargin / 2 + (kExpandHeight - kExpandIcon.y) / 2, true);
    const wxSize title = m_title->GetBestSize();
    m_title->SetPosition(kGroupMargin, kGroupMargin / 2, true);
    m_title->SetSize(std::max(0, std::min(title.x, width - expandWidth - kGroupMargin * 2)), title.y, true);
    // With a title 18 high, the arrow's 24 decides: 4 + 24 - 1 + 8 = 35, the height of a folded
    // group. Two links 20 high then start at y = 31 and leave y at 75, so the unfolded group is 75
    // + 14 - 2 = 87 high.
    int bottom = kGroupMargin / 2 + std::max(title.y, kExpandHeight) - 1 + kGroupMargin;
    if (!m_collapsed && !m_links.empty()) {
        int y = bottom - kGroupMargin / 2;
        for (FlatButtonElement* link : m_links) {
            const wxSize best = link->GetBestSize();
            link->SetPosition(kGroupIndent, y, true);
            link->SetSize(std::max(0, std::min(best.x, width - kGroupIndent - kGroupMargin)), best.y, true);
            y += best.y + kGroupLinkGap;
        }
        bottom = y + kGroupBottomMargin - kGroupLinkGap;
    }
    SetMinSize({-1, bottom});
    // Resizing raises a size event whose handler calls LayOut again; the test ends that recursion
    // once the height is right.
    if (GetClientSize().y != bottom)
        SetSize(wxSize(GetSize().x, bottom));
}

void LinkGroup::PaintBackground(wxDC& dc)
{
    // The parent's colour fills the corners outside the rounded card, and is all that shows when
    // no graphics context can be made.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxSize size = GetClientSize();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    const int band = m_title->GetRect().GetBottom() + kGroupMargin / 2;
    gc->SetPen(wxPen(DeriveUiColour(highlight, UiColourMode::Lighter, 0.6)));
    gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, band, DeriveUiColour(highlight, UiColourMode::Lighter, 0.7),
                                               DeriveUiColour(highlight, UiColourMode::Lighter, 0.9)));
    // The half-pixel inset puts the one-pixel outline on pixel centres, so that it stays sharp and
    // inside the window.
    gc->DrawRoundedRectangle(0.5, 0.5, size.x - 1.0, size.y - 1.0, 4.0);
}
