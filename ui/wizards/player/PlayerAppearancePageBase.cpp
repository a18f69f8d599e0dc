/*
 * Binds controls to the player page settings through pointers to members: a handler writes its
 * field when the user acts, and LoadFields copies the fields back into the controls. The bindings
 * are collected while a derived constructor adds its controls, so a page needs only to add them
 * and call LoadFields from its Activate. The start group is optional; a page that builds it with
 * AddStartChoices shows it with ShowStartChoice.
 */
#include "ui/wizards/player/PlayerAppearancePageBase.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// Controls in a group box are the box's children.
wxWindow* ParentIn(wxSizer* sizer, wxWindow* page)
{
    auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer);
    return box ? static_cast<wxWindow*>(box->GetStaticBox()) : page;
}

} // namespace

PlayerAppearancePageBase::PlayerAppearancePageBase(PlayerOptionsSheet& sheet) : PlayerOptionsPage(sheet) {}

PlayerPageSettings& PlayerAppearancePageBase::Page()
{
    return Settings().playerPage;
}

// The field is applied to Page() at each click, so no address inside the settings is kept. It is
// stored before after runs, because callbacks such as UpdateEnabling read the new value from the
// settings.
wxCheckBox* PlayerAppearancePageBase::AddFieldCheck(wxSizer* sizer, int id, int textId, IntField field,
                                                    std::function<void()> after)
{
    auto* check = new wxCheckBox(ParentIn(sizer, this), id, LoadResourceString(textId));
    sizer->Add(check, 0, wxALL, 3);
    m_checks.push_back({check, field});
    check->Bind(wxEVT_CHECKBOX, [this, check, field, after](wxCommandEvent&) {
        Page().*field = check->GetValue() ? 1 : 0;
        MarkModified();
        if (after)
            after();
    });
    return check;
}

wxTextCtrl* PlayerAppearancePageBase::AddFieldEdit(wxSizer* sizer, int id, TextField field)
{
    auto* edit = new wxTextCtrl(ParentIn(sizer, this), id);
    sizer->Add(edit, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    m_edits.push_back({edit, field});
    edit->Bind(wxEVT_TEXT, [this, edit, field](wxCommandEvent&) {
        // Set while a page fills its controls, so that loading is not taken for typing.
        if (m_updating)
            return;
        Page().*field = edit->GetValue();
        MarkModified();
    });
    return edit;
}

wxRadioButton* PlayerAppearancePageBase::AddStartRadio(wxSizer* sizer, int id, int textId,
                                                       std::function<void()> chosen)
{
    // Only the first radio gets wxRB_GROUP, and m_firstRadio is not set again, so a page has one
    // start group.
    auto* radio = new wxRadioButton(ParentIn(sizer, this), id, LoadResourceString(textId), wxDefaultPosition, wxDefaultSize,
                                    m_firstRadio ? wxRB_GROUP : 0);
    m_firstRadio = false;
    sizer->Add(radio, 0, wxALL, 3);
    radio->Bind(wxEVT_RADIOBUTTON, [this, chosen](wxCommandEvent&) {
        chosen();
        MarkModified();
    });
    return radio;
}

void PlayerAppearancePageBase::AddPageChecks(wxSizer* sizer)
{
    AddFieldCheck(sizer, PlayerOptionsId::ShowContents, PlayerOptionsText::ShowContents, &PlayerPageSettings::option1873);
    AddFieldCheck(sizer, PlayerOptionsId::RelativeAddresses, PlayerOptionsText::FullAddresses,
                  &PlayerPageSettings::option1874);
    AddFieldCheck(sizer, PlayerOptionsId::ShowTime, PlayerOptionsText::ShowTime, &PlayerPageSettings::option1875);
}

void PlayerAppearancePageBase::AddStartChoices(wxSizer* sizer)
{
    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(PlayerOptionsText::StartGroup));
    const int ids[3] = {PlayerOptionsId::StartAtOnce, PlayerOptionsId::StartOnClick, PlayerOptionsId::StartWithText};
    // The texts must follow each other from StartAtOnce in the order of the choices 0, 1 and 2,
    // while the ids are listed one by one. The callbacks reach m_startText through this when
    // clicked, so it may be created after them.
    for (int choice = 0; choice < 3; ++choice)
        m_start[choice] = AddStartRadio(start, ids[choice], PlayerOptionsText::StartAtOnce + choice, [this, choice] {
            Page().choice1876 = choice;
            m_startText->Enable(choice == 2);
        });
    m_startText = AddFieldEdit(start, PlayerOptionsId::StartText, &PlayerPageSettings::text1879);
    sizer->Add(start, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);
}

// Needs AddStartChoices to have run, as the radios are null before. A stored 5 selects the first
// radio and disables the text, but stays 5 until a click stores another.
void PlayerAppearancePageBase::ShowStartChoice()
{
    const int choice = Page().choice1876;
    m_start[choice >= 0 && choice < 3 ? choice : 0]->SetValue(true);
    m_startText->Enable(choice == 2);
}

// SetValue on a check box and ChangeValue on an edit send no events, so loading neither stores a
// field nor marks the page modified.
void PlayerAppearancePageBase::LoadFields()
{
    PageUpdating updating(m_updating);
    for (const CheckBinding& binding : m_checks)
        binding.check->SetValue(Page().*binding.field != 0);
    for (const EditBinding& binding : m_edits)
        binding.edit->ChangeValue(Page().*binding.field);
}
