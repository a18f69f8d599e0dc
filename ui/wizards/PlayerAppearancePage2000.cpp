/*
 * Builds the bare appearance page, whose controls are tied to fields of the player page settings.
 * The constructor creates the controls and their handlers; Activate fills them from the settings
 * each time the page is shown. The start choice also decides whether the start text can be edited.
 */
#include "ui/wizards/PlayerAppearancePage2000.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/ProductionSettings.h"
#include "document/SettingsRoles.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

PlayerAppearancePage2000::PlayerAppearancePage2000(PlayerOptionsSheet& sheet) : PlayerAppearancePageBase(sheet)
{
    using namespace PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    wxBoxSizer* page = CreatePageSizer();
    // The member pointer tells the helper which settings field the check box belongs to.
    AddFieldCheck(page, ShowContents, Text::ShowContents, &PlayerPageSettings::option1873);
    AddFieldCheck(page, RelativeAddresses, Text::RelativeAddresses, &PlayerPageSettings::option1874);
    AddFieldCheck(page, ShowTime, Text::ShowTime, &PlayerPageSettings::option1875);
    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(Text::StartGroup));
    const int ids[3] = {StartAtOnce, StartOnClick, StartWithText};
    // The choice is at once the index into ids, the offset from the first text id and the value
    // stored in choice1876. The three text ids must therefore be consecutive and in the same order
    // as ids.
    for (int choice = 0; choice < 3; ++choice)
        m_start[choice] = AddStartRadio(start, ids[choice], Text::StartAtOnce + choice, [this, choice] { ChooseStart(choice); });
    m_startText = AddFieldEdit(start, StartText, &PlayerPageSettings::text1879);
    page->Add(start, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);
    // wxRB_GROUP starts a new group, so picking a controls position does not clear the start
    // choice. The next radio button joins this group by being created right after it.
    m_controlsOver = new wxRadioButton(this, ControlsOver, LoadResourceString(Text::ControlsOver), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_controlsUnder = new wxRadioButton(this, ControlsUnder, LoadResourceString(Text::ControlsUnder));
    for (wxRadioButton* radio : {m_controlsOver, m_controlsUnder}) {
        page->Add(radio, 0, wxALL, 3);
        radio->Bind(wxEVT_RADIOBUTTON, [this, radio](wxCommandEvent&) {
            // Over is stored as 1 and under as 0.
            PlayerControlsMode(Page()) = radio == m_controlsOver ? 1 : 0;
            MarkModified();
        });
    }
}

void PlayerAppearancePage2000::Activate()
{
    // Lives until the method returns, so it spans the whole filling of the controls.
    PageUpdating updating(m_updating);
    LoadFields();
    const int choice = Page().choice1876;
    // A stored value outside 0 to 2, such as 5, selects the first button; the stored value itself
    // is not changed.
    m_start[choice >= 0 && choice < 3 ? choice : 0]->SetValue(true);
    m_startText->Enable(choice == 2);
    (PlayerControlsMode(Page()) == 1 ? m_controlsOver : m_controlsUnder)->SetValue(true);
}

void PlayerAppearancePage2000::ChooseStart(int choice)
{
    Page().choice1876 = choice;
    // The start text goes with the third choice alone.
    m_startText->Enable(choice == 2);
}
