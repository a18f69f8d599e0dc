/*
 * Keeps a pane's controls below its header and shows hints at the header's buttons when the user
 * is idle. Each size event runs RecalcLayout, which measures the header and shifts the other
 * children by one common distance. An idle timeout tries OnIdleHint first and goes on to
 * OnIdleButtonHint only when that returns false; returning input hides the hint window, which is
 * shared, so both check that it is free before they use it.
 */
#include "ui/toolkit/panels/PaneFormView.h"

#include <algorithm>
#include <climits>

#include <wx/combobox.h>
#include <wx/combo.h>
#include <wx/settings.h>

#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrIdleHint = 1049;
constexpr int kStrSingleButtonHint = 1121;
constexpr int kStrPairButtonHint = 1122;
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
    Bind(wxEVT_CHAR_HOOK, &PaneFormView::OnCharHook, this);
    // The native combo box cannot be asked whether its list is down; it says so.
    Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        m_droppedCombo = event.GetEventObject();
        event.Skip();
    });
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        // Only the combo box recorded last may clear the record, so a late close-up from one list
        // does not hide that another has dropped down.
        if (m_droppedCombo == event.GetEventObject())
            m_droppedCombo = nullptr;
        event.Skip();
    });
}

void PaneFormView::OnCharHook(wxKeyEvent& event)
{
    // Tab may land on the header as a whole; it then focuses the button a Tab (or
    // Shift+Tab) would enter first, as if the buttons were controls of their own.
    if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        const bool cameFromHeader = FindFocus() == m_header;
        const bool backwards = event.ShiftDown();
        // The focus has not moved yet while the key is being handled, so where it landed is
        // checked afterwards. Where it came from must be noted now, or a Tab pressed on the header
        // itself would look like an arrival.
        CallAfter([this, cameFromHeader, backwards] {
            if (!cameFromHeader && FindFocus() == m_header)
                m_header->FocusEntryButton(backwards);
        });
    }
    event.Skip();
}

void PaneFormView::RecalcLayout()
{
    const int width = std::max(GetClientSize().x, GetVirtualSize().x);
    // The header gets its final width first, so that the preferred height is asked for at that
    // width; the second call then trims it to this height.
    m_header->SetSize(0, 0, width, GetClientSize().y);
    const int headerHeight = m_header->GetPreferredHeight();
    m_header->SetSize(0, 0, width, headerHeight);
    if (!m_keepChildrenBelowHeader)
        return;
    int highest = INT_MAX;
    // Children at x 0 or further left do not count when looking for the highest, nor do hidden
    // ones, yet the loop below moves them along with the rest. With no child that counts, nothing
    // moves.
    for (const wxWindow* child : GetChildren())
        if (child != m_header && child->IsShown() && child->GetPosition().x > 0)
            highest = std::min(highest, child->GetPosition().y);
    if (highest == INT_MAX)
        return;
    const int edge = std::max(1, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this));
    // With the highest child at 100, an edge of 1 and a header of 40, the shift is 55 and the
    // child lands at 45. A second run gives a shift of 0, so repeated layouts do not drift; a
    // taller header makes the shift negative and moves the children down.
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
    // A hint window already in use is left alone and not counted, but the answer is still true,
    // which keeps OnIdleTimeout from trying the other hint.
    if (!GetHintWindow().IsShown()) {
        ShowButtonHint(ButtonPanel::Hinted, kStrIdleHint);
        m_hintShown = true;
        ++g_idleHintCount;
    }
    return true;
}

bool PaneFormView::OnIdleButtonHint()
{
    // The single button wins when the header has both kinds. No count is kept here, so this hint
    // can return after every idle spell.
    const bool single = m_header->HasButton(ButtonPanel::Single);
    if (!IsShownOnScreen() || !(single || m_header->HasButton(ButtonPanel::PairMain)) || !g_hintsEnabled)
        return false;
    if (!GetHintWindow().IsShown())
        ShowButtonHint(single ? ButtonPanel::Single : ButtonPanel::PairMain,
                       single ? kStrSingleButtonHint : kStrPairButtonHint);
    return true;
}

void PaneFormView::ShowButtonHint(ButtonPanel::Slot slot, int stringId)
{
    HintWindow& hint = GetHintWindow();
    const wxRect button = m_header->GetButtonScreenRect(slot);
    hint.SetOffset(kHintOffset, kHintOffset);
    hint.SetPosition(button.x, button.y);
    hint.Show(this, stringId, 0);
}

bool PaneFormView::IsFocusedComboDropped() const
{
    // The focus may be in a text field inside the combo box, so the search climbs from the focused
    // window and stops at this pane.
    for (wxWindow* window = FindFocus(); window && window != this; window = window->GetParent()) {
        if (const auto* drawn = dynamic_cast<wxComboCtrl*>(window))
            return drawn->IsPopupShown();
        if (dynamic_cast<wxComboBox*>(window))
            return window == m_droppedCombo;
    }
    return false;
}

bool PaneFormView::HideHint()
{
    HideHintWindow();
    return true;
}

void PaneFormView::FillBelowHeader(wxWindow& body)
{
    // This may move body along with the other children, so body is placed only afterwards.
    RecalcLayout();
    const int top = m_header->GetPreferredHeight();
    const wxSize size = GetClientSize();
    body.SetSize(0, top, size.x, std::max(0, size.y - top));
    body.Layout();
}
