/*
 * Edits working copies of the hotkey records: a list picks a record, and a key choice with three
 * modifier boxes changes it. Each change goes into the copy at once, while clashes are looked for
 * only when the user picks another record or leaves the page. m_currentIndex remembers the record
 * on show, so that a clash can bring the list back to it. Commit hands the copies to the hotkey
 * table, matching them by position, so the list, the copies and the table must keep the same
 * order.
 */
#include "ui/dialogs/HotkeyPreferencesPage.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "document/preferences/HotkeyClash.h"
#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/HotkeyKeyChoice.h"

namespace {

// Only the first label has a set id; the others follow by one each, so their order must match the
// string table.
enum HotkeyLabel {
    kHotkeyCommands = IDS_HOTKEYS_FIRST_LABEL,
    kHotkeyKey,
    kHotkeyCtrl,
    kHotkeyAlt,
    kHotkeyShift,
    kHotkeyReset,
};

} // namespace

// Settings and context are kept by reference and must outlive the page.
HotkeyPreferencesPage::HotkeyPreferencesPage(wxWindow* parent, ProductionSettings& settings,
                                             const PreferencesContext& context)
    : PreferencesPage(parent, IDD_PREFERENCES_HOTKEYS, IDS_PREFERENCES_PAGE_HOTKEYS), m_settings(settings),
      m_context(context)
{
    m_list = new wxListBox(this, IDC_HOTKEY_LIST, wxDefaultPosition, wxSize(FromDIP(200), FromDIP(150)));
    // Without a hotkey table the list stays empty, and Commit does nothing.
    if (context.hotkeys) {
        for (int index = 0; index < context.hotkeys->GetCount(); ++index) {
            const HotkeyRecord& record = context.hotkeys->GetAt(index);
            m_list->Append(record.GetName());
            m_records.push_back(record);
        }
    }
    m_description = new wxTextCtrl(this, IDC_HOTKEY_DESCRIPTION, wxString(), wxDefaultPosition,
                                   wxSize(-1, FromDIP(48)), wxTE_READONLY | wxTE_MULTILINE);
    m_key = new wxChoice(this, IDC_HOTKEY_KEY);
    for (const wxString& name : HotkeyKeyChoice::KeyNames())
        m_key->Append(name);
    // The text for no key comes after the real keys, so that a record without a key has an entry
    // to select.
    m_key->Append(HotkeyKeyChoice::NoKeyText());
    m_ctrl = new wxCheckBox(this, IDC_HOTKEY_CTRL, LoadResourceString(kHotkeyCtrl));
    m_alt = new wxCheckBox(this, IDC_HOTKEY_ALT, LoadResourceString(kHotkeyAlt));
    m_shift = new wxCheckBox(this, IDC_HOTKEY_SHIFT, LoadResourceString(kHotkeyShift));
    auto* reset = new wxButton(this, IDC_HOTKEY_RESET, LoadResourceString(kHotkeyReset));

    Column()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kHotkeyCommands)),
                  wxSizerFlags().Border(wxBOTTOM, Gap / 2));
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_list, wxSizerFlags(1).Expand());
    auto* keyColumn = new wxBoxSizer(wxVERTICAL);
    keyColumn->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kHotkeyKey)),
                   wxSizerFlags().Border(wxBOTTOM, Gap / 2));
    keyColumn->Add(m_key, wxSizerFlags().Expand().Border(wxBOTTOM, Gap));
    for (wxCheckBox* modifier : {m_ctrl, m_alt, m_shift})
        keyColumn->Add(modifier, wxSizerFlags().Border(wxBOTTOM, Gap / 2));
    keyColumn->AddStretchSpacer();
    keyColumn->Add(reset);
    body->Add(keyColumn, wxSizerFlags().Expand().Border(wxLEFT, 2 * Gap));
    Column()->Add(body, wxSizerFlags(1).Expand().Border(wxBOTTOM, Gap));
    Column()->Add(m_description, wxSizerFlags().Expand());

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelected(); });
    m_key->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnKeyChanged(); });
    for (wxCheckBox* modifier : {m_ctrl, m_alt, m_shift})
        modifier->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnKeyChanged(); });
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ResetAll(); });
    // Selecting from code sends no list event, so ShowSelected is called directly to fill the
    // controls.
    if (!m_records.empty())
        m_list->SetSelection(0);
    ShowSelected();
}

// Fills the controls from the selected copy and makes it the current record. This is the only
// place that moves m_currentIndex, so until it runs the index still names the record shown before.
void HotkeyPreferencesPage::ShowSelected()
{
    const int selected = m_list->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(m_records.size()))
        return;
    const HotkeyRecord& record = m_records[static_cast<size_t>(selected)];
    int ctrl = 0, alt = 0, shift = 0;
    wxString keyText;
    record.GetEditState(&ctrl, &alt, &shift, &keyText);
    m_ctrl->SetValue(ctrl != 0);
    m_alt->SetValue(alt != 0);
    m_shift->SetValue(shift != 0);
    m_key->SetStringSelection(keyText);
    m_description->ChangeValue(record.GetDescription());
    m_currentIndex = selected;
}

// Writes the whole combination, key and modifiers together, into the selected copy. No clash is
// told here, so the user can pass through a taken combination while still setting the modifiers.
void HotkeyPreferencesPage::OnKeyChanged()
{
    const int selected = m_list->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(m_records.size()))
        return;
    m_records[static_cast<size_t>(selected)].SetWord(HotkeyKeyChoice::ComposeWord(
        m_key->GetStringSelection(), m_ctrl->GetValue(), m_alt->GetValue(), m_shift->GetValue()));
}

void HotkeyPreferencesPage::OnListSelected()
{
    // The list has already moved when this runs, while m_currentIndex has not. With record 2 on
    // show and a click on 5, record 2 is checked; if it clashes, TellClashes selects 2 again and
    // record 5 is not shown.
    if (m_list->GetSelection() != m_currentIndex && CheckClashes())
        return;
    ShowSelected();
}

bool HotkeyPreferencesPage::CheckClashes()
{
    return TellClashes(m_currentIndex);
}

bool HotkeyPreferencesPage::TellClashes(int index)
{
    const std::vector<HotkeyClash> clashes = FindHotkeyClashes(m_records, index, m_context.accelerators);
    if (clashes.empty())
        return false;
    const HotkeyRecord& record = m_records[static_cast<size_t>(index)];
    // Each clash gets its own prompt, so a key taken by both a hotkey and a menu command is told
    // twice.
    for (const HotkeyClash& clash : clashes) {
        wxString text;
        if (clash.with == HotkeyClash::With::Hotkey) {
            text = FormatResourceString(IDS_HOTKEY_TAKEN, record.GetName(), record.FormatText(),
                                        m_records[static_cast<size_t>(clash.index)].GetName());
        } else {
            // The command's name is optional: with no lookup function, or an empty answer from it,
            // the message speaks of the menu without naming the command.
            const wxString command = m_context.commandText ? m_context.commandText(clash.commandId) : wxString();
            text = command.empty() ? FormatResourceString(IDS_HOTKEY_TAKEN_BY_MENU, record.GetName(), record.FormatText())
                                   : FormatResourceString(IDS_HOTKEY_TAKEN, record.GetName(), record.FormatText(),
                                                          command);
        }
        GetUserPrompt().Ask(text, PromptOk | PromptIconWarning);
    }
    // Back to the record whose key must change.
    m_list->SetSelection(index);
    // Needed because the selection made by code sends no event; it also makes index the current
    // record.
    ShowSelected();
    return true;
}

// Resets only the copies and checks nothing; clashes among the default keys come up in Leave.
void HotkeyPreferencesPage::ResetAll()
{
    for (HotkeyRecord& record : m_records)
        record.SetWord(record.GetDefaultWord());
    ShowSelected();
}

bool HotkeyPreferencesPage::Leave()
{
    // The record shown first, then any other (a default key may meet a menu's).
    if (TellClashes(m_currentIndex))
        return false;
    // Stops at the first record with a clash, which is then selected, so the user mends one record
    // at a time.
    for (int index = 0; index < static_cast<int>(m_records.size()); ++index)
        if (TellClashes(index))
            return false;
    return true;
}

void HotkeyPreferencesPage::Commit()
{
    if (!m_context.hotkeys)
        return;
    // The copies were taken in table order and are never reordered, so the index finds the same
    // record in the table.
    for (size_t index = 0; index < m_records.size(); ++index)
        m_context.hotkeys->Apply(m_settings, static_cast<int>(index), m_records[index]);
}
