/*
 * Gives a combo box text-based selection and its own key handling through a pointer to the
 * control. The control must already be constructed, since the constructor sets its font and binds
 * the key handler at once.
 */
#include "ui/toolkit/controls/FontComboBase.h"

#include <wx/settings.h>

FontComboBase::FontComboBase(wxComboBox* combo) : m_combo(combo)
{
    m_combo->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_combo->Bind(wxEVT_KEY_DOWN, &FontComboBase::OnKeyDown, this);
}

wxString FontComboBase::GetCurrentText() const
{
    const int selection = m_combo->GetSelection();
    return selection == wxNOT_FOUND ? m_combo->GetValue() : m_combo->GetString(static_cast<unsigned>(selection));
}

void FontComboBase::SelectText(const wxString& text, bool exact)
{
    int found = wxNOT_FOUND;
    for (unsigned i = 0; i < m_combo->GetCount() && found == wxNOT_FOUND; ++i) {
        const wxString item = m_combo->GetString(i);
        // Both ways of matching ignore case.
        if (exact ? item.IsSameAs(text, false) : item.Lower().StartsWith(text.Lower()))
            found = static_cast<int>(i);
    }
    if (found != wxNOT_FOUND) {
        m_combo->SetSelection(found);
        return;
    }
    m_combo->SetSelection(wxNOT_FOUND);
    // ChangeValue, unlike SetValue, sends no text event.
    m_combo->ChangeValue(text);
}

void FontComboBase::LimitText(int count)
{
    // A negative count becomes 0, which wxWidgets takes as no limit, while TextLimit() still
    // returns the count as given.
    m_combo->SetMaxLength(static_cast<unsigned long>(std::max(count, 0)));
    m_textLimit = count;
}

void FontComboBase::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_TAB) {
        m_combo->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    if ((key == WXK_UP || key == WXK_DOWN) && !event.AltDown() && !event.ControlDown()) {
        m_combo->Popup();
        // Without Skip the key only opens the list and doesn't also move the selection.
        return;
    }
    event.Skip();
}
