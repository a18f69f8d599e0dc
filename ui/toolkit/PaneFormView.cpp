/*
 * Keeps a button header across the top of the panel and places the remaining children relative to
 * it. Every resize runs RecalcLayout; with m_keepChildrenBelowHeader set, that also moves the
 * children vertically. Separately, OnIdleHint opens the shared hint window at one header button,
 * limited to once per showing of the panel and by a global count.
 */
#include "ui/toolkit/PaneFormView.h"

#include <algorithm>
#include <climits>

#include <wx/settings.h>

#include "ui/toolkit/HintWindow.h"

namespace {

constexpr int kStrIdleHint = 1049;
constexpr int kHintOffset = 20;

} // namespace

PaneFormView::PaneFormView(wxWindow* parent, InactivityTimerManager* timers)
    : wxPanel(parent), InactivityWatcher(kIdleTimeoutMs, timers), m_header(new ButtonPanel(this))
{
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        RecalcLayout();
        event.Skip();
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (!event.IsShown())
            m_hintShown = false;
        event.Skip();
    });
}

void PaneFormView::RecalcLayout()
{
    const int width = std::max(GetClientSize().x, GetVirtualSize().x);
    // The header gets its final width before its preferred height is read; the full client height
    // is only provisional.
    m_header->SetSize(0, 0, width, GetClientSize().y);
    const int headerHeight = m_header->GetPreferredHeight();
    m_header->SetSize(0, 0, width, headerHeight);
    if (!m_keepChildrenBelowHeader)
        return;
    int highest = INT_MAX;
    // Hidden children and those at x <= 0 don't decide the shift, though the loop below moves them
    // too.
    for (const wxWindow* child : GetChildren())
        if (child != m_header && child->IsShown() && child->GetPosition().x > 0)
            highest = std::min(highest, child->GetPosition().y);
    if (highest == INT_MAX)
        return;
    const int edge = std::max(1, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this));
    // With the highest child at y 60, a header of 40 and an edge of 2, the shift is 10 and that
    // child lands at 50. Running this again then gives 0, so repeated resizes don't make the
    // children creep.
    const int shift = highest - 5 * edge - headerHeight;
    for (wxWindow* child : GetChildren())
        if (child != m_header)
            child->Move(child->GetPosition().x, child->GetPosition().y - shift);
}

bool PaneFormView::OnIdleHint()
{
    if (m_hintShown || !IsShownOnScreen() || !m_header->HasButton(ButtonPanel::Hinted) || !g_hintsEnabled ||
        g_idleHintCount >= kMaxIdleHints)
        return false;
    HintWindow& hint = GetHintWindow();
    // A hint already on screen is left alone and not counted again.
    if (hint.IsShown())
        return true;
    const wxRect button = m_header->GetButtonScreenRect(ButtonPanel::Hinted);
    hint.SetOffset(kHintOffset, kHintOffset);
    hint.SetPosition(button.x, button.y);
    hint.Show(this, kStrIdleHint, 0);
    m_hintShown = true;
    ++g_idleHintCount;
    return true;
}

bool PaneFormView::HideHint()
{
    GetHintWindow().HideHint();
    return true;
}
