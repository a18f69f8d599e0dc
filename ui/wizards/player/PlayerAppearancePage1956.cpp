/*
 * Builds the controls once in the constructor and refills them from the player page settings in
 * Activate. Each check and edit made through the base class stores its own field; the size list
 * and the colour button have handlers of their own here. Three of the checks also run
 * UpdateEnabling after storing, since the title edit and the size list depend on them.
 */
#include "ui/wizards/player/PlayerAppearancePage1956.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/DocumentIds.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

PlayerAppearancePage1956::PlayerAppearancePage1956(PlayerOptionsSheet& sheet) : PlayerAppearancePageBase(sheet)
{
    using namespace PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    wxBoxSizer* page = CreatePageSizer();
    AddPageChecks(page);
    m_showTitle = AddFieldCheck(page, ShowTitle, Text::ShowTitle, &PlayerPageSettings::option1863,
                                [this] { UpdateEnabling(); });
    m_title = AddFieldEdit(page, TitleText, &PlayerPageSettings::text1868);
    AddFieldCheck(page, ShowVolume, Text::ShowVolume, &PlayerPageSettings::option1870, [this] { UpdateEnabling(); });
    AddFieldCheck(page, ShowPosition, Text::ShowPosition, &PlayerPageSettings::option1871,
                  [this] { UpdateEnabling(); });
    m_buttonSize = new wxChoice(this, ButtonSize);
    for (int row = 0; row < 3; ++row)
        m_buttonSize->Append(LoadResourceString(Text::SizeFirst + row));
    page->Add(LabelledRow(Text::ButtonSize, m_buttonSize), 0, wxALL, 3);
    AddFieldCheck(page, ShowPicture, Text::ShowPicture, &PlayerPageSettings::option1880);
    m_colour = new ColourSwatchButton(this, PlayerColour);
    page->Add(LabelledRow(Text::PlayerColour, m_colour), 0, wxALL, 3);
    AddStartChoices(page);

    // The size is stored as the row's text, not its number, and Activate finds the row again by
    // that text with case respected, so a changed label no longer matches settings stored earlier.
    m_buttonSize->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Page().choice1872 = m_buttonSize->GetStringSelection();
        MarkModified();
    });
    m_colour->Bind(EVT_COLOUR_SWATCH_CHANGED, [this](wxCommandEvent&) {
        Page().colour1991 = WordOfColour(m_colour->Colour());
        MarkModified();
    });
}

void PlayerAppearancePage1956::Activate()
{
    PageUpdating updating(m_updating);
    LoadFields();
    ShowStartChoice();
    // A size the list does not have leaves the list as it is.
    if (const int row = m_buttonSize->FindString(Page().choice1872, true); row != wxNOT_FOUND)
        m_buttonSize->SetSelection(row);
    m_colour->SetColour(ColourOfWord(Page().colour1991));
    // The default layout draws the player in its own colours.
    m_colour->EnableSwatch(Page().layoutName != LoadResourceString(kStrPlayerLayoutName));
    UpdateEnabling();
}

// Reads the settings rather than the check boxes, which works because a check stores its field
// before this runs. One of the two fields is enough for the size list: option1870 0 and option1871
// 1 leave it enabled.
void PlayerAppearancePage1956::UpdateEnabling()
{
    m_title->Enable(Page().option1863 != 0);
    m_buttonSize->Enable(Page().option1870 != 0 || Page().option1871 != 0);
}
