/*
 * Joins a picture path field, its browse button and its checks into one unit for the dialogs. With
 * a recent list it is a combo box, without one a text field; m_window and m_entry are two views of
 * that same control, so the other methods need not care which. Losing the focus only gives a hint,
 * while Accepts is the check that can hold up OK.
 */
#include "ui/wizards/player/PictureComboField.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "ui/wizards/player/PictureFiles.h"
#include "ui/wizards/player/PlayerOptionValues.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

PictureComboField::PictureComboField(wxWindow* parent, int id, int browseId, const wxString& fixedEntry,
                                     const PathList* recent, const wxString& current)
    : m_fixedEntry(fixedEntry)
{
    const wxSize size = parent->FromDIP(wxSize(260, -1));
    if (recent) {
        // A copy, so browsing leaves the caller's list alone until the owner takes the result from
        // Recent().
        m_recent = *recent;
        m_combo = new wxComboBox(parent, id, wxString(), wxDefaultPosition, size);
        m_window = m_combo;
        m_entry = m_combo;
        FillList();
    } else {
        auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, size);
        m_window = edit;
        m_entry = edit;
    }
    // A stored path that is no longer a readable picture opens as an empty field.
    const bool usable = current.empty() || current == fixedEntry || IsReadablePicture(current);
    m_entry->ChangeValue(usable ? current : wxString());
    m_browse = new wxButton(parent, browseId, LoadResourceString(PlayerOptionsText::Browse));
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    // Leaving the field for anything but its own browse button checks what was typed.
    m_window->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (event.GetWindow() != m_browse && m_window->IsEnabled())
            ValidateImageField(m_window, Value(), m_fixedEntry);
        event.Skip();
    });
}

void PictureComboField::AddRow(wxSizer* grid, const wxString& label)
{
    grid->Add(new wxStaticText(m_window->GetParent(), wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_window, 0, wxEXPAND);
    grid->Add(m_browse);
}

wxString PictureComboField::Value() const
{
    return m_entry->GetValue();
}

void PictureComboField::SetValue(const wxString& text)
{
    m_entry->ChangeValue(text);
}

void PictureComboField::Enable(bool enable)
{
    m_window->Enable(enable);
    m_browse->Enable(enable);
}

bool PictureComboField::IsEnabled() const
{
    // wxWidgets counts the parents too, so this is also false while the dialog itself is disabled.
    return m_window->IsEnabled();
}

void PictureComboField::FillList()
{
    // Clear also empties the combo's text, so it is saved here and put back at the end.
    const wxString text = m_combo->GetValue();
    m_combo->Clear();
    if (!m_fixedEntry.empty())
        m_combo->Append(m_fixedEntry);
    for (const wxString& path : m_recent.Entries())
        m_combo->Append(path);
    m_combo->ChangeValue(text);
}

void PictureComboField::Browse()
{
    // The call is given m_recent to work on, so the list is rebuilt before the chosen path goes
    // into the field.
    const wxString chosen = BrowseForImageFile(Value(), m_combo ? &m_recent : nullptr);
    if (m_combo)
        FillList();
    SetValue(chosen);
}

bool PictureComboField::Accepts()
{
    if (!m_window->IsEnabled() || ValidateImageField(m_window, Value(), m_fixedEntry))
        return true;
    m_window->SetFocus();
    return false;
}
