/*
 * Adds to the shared checks and start group a pair of radios for the controls' mode, stored as 1
 * or 0 at a click and shown again by Activate.
 */
#include "ui/wizards/player/PlayerAppearancePage2000.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

PlayerAppearancePage2000::PlayerAppearancePage2000(PlayerOptionsSheet& sheet) : PlayerAppearancePageBase(sheet)
{
    using namespace PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    wxBoxSizer* page = CreatePageSizer();
    AddPageChecks(page);
    AddStartChoices(page);
    // wxRB_GROUP makes this the first radio of its own group, so picking one of the two clears the
    // other and leaves the start radios alone.
    m_controlsOver = new wxRadioButton(this, ControlsOver, LoadResourceString(Text::ControlsOver), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_controlsUnder = new wxRadioButton(this, ControlsUnder, LoadResourceString(Text::ControlsUnder));
    for (wxRadioButton* radio : {m_controlsOver, m_controlsUnder}) {
        page->Add(radio, 0, wxALL, 3);
        // The loop variable is captured by value, as the handler outlives the loop.
        radio->Bind(wxEVT_RADIOBUTTON, [this, radio](wxCommandEvent&) {
            PlayerControlsMode(Page()) = radio == m_controlsOver ? 1 : 0;
            MarkModified();
        });
    }
}

// A stored mode other than 1 shows the second radio, and stays stored until a click.
void PlayerAppearancePage2000::Activate()
{
    PageUpdating updating(m_updating);
    LoadFields();
    ShowStartChoice();
    (PlayerControlsMode(Page()) == 1 ? m_controlsOver : m_controlsUnder)->SetValue(true);
}
