/*
 * Edits the looks of the player bar and of the player's own picture. The constructor loads the
 * controls and decides from the output type whether the own picture applies; Confirm relies on
 * that enabled state to know which fields to write. Both pictures must be accepted before the
 * first setting changes.
 */
#include "ui/wizards/player/AppearanceDialog34018.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/wizards/player/PlayerOptionValues.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

AppearanceDialog34018::AppearanceDialog34018(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::BarLooks)), m_settings(settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    m_text = new wxTextCtrl(this, PlayerOptionsId::BarText, page.text3129);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerOptionsText::BarText)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_text, 0, wxEXPAND);
    grid->AddSpacer(0);
    // The fixed entry heads the drop-down and is accepted as a value although it names no file.
    // Each picture field has its own recent list.
    m_picture = std::make_unique<PictureComboField>(this, wxID_ANY, wxID_ANY, LoadResourceString(PlayerOptionsText::NoPicture),
                                                    &settings.general.recentPictures2260, settings.output.picture2260);
    m_picture->AddRow(grid, LoadResourceString(PlayerOptionsText::BarPicture));
    m_playerPicture = std::make_unique<PictureComboField>(this, wxID_ANY, wxID_ANY,
                                                          LoadResourceString(PlayerOptionsText::DefaultPlayerPicture),
                                                          &settings.general.recentPictures2262, page.playerPictureFile);
    m_playerPicture->AddRow(grid, LoadResourceString(PlayerOptionsText::PlayerPicture));
    m_size = new wxSpinCtrl(this, PlayerOptionsId::PlayerPictureSize, wxString(), wxDefaultPosition, wxDefaultSize,
                            wxSP_ARROW_KEYS, 0, 100, page.value2319);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerOptionsText::PlayerPictureSize)), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(m_size);
    grid->AddSpacer(0);
    m_colour = new ColourSwatchButton(this, PlayerOptionsId::BarColour);
    m_colour->SetColour(ColourOfWord(page.colour2334));
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerOptionsText::BarColour)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_colour);
    ContentSizer()->Add(grid, 0, wxEXPAND);

    // The player's own picture and its size count only beside a companion or for a
    // streamed player.
    const uint32_t type = settings.output.format.outputType;
    // Types 14 and 9 qualify by themselves, type 8 only with companionConfirmed set: type 8 with
    // companionConfirmed 0 leaves both controls grey. The type is read once, when the dialog
    // opens.
    const bool ownPicture = type == 14 || type == 9 || (type == 8 && settings.outputList.companionConfirmed != 0);
    m_playerPicture->Enable(ownPicture);
    m_size->Enable(ownPicture);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

bool AppearanceDialog34018::Confirm()
{
    if (!m_picture->Accepts() || !m_playerPicture->Accepts())
        return false;
    PlayerPageSettings& page = m_settings.playerPage;
    page.text3129 = m_text->GetValue();
    m_settings.output.picture2260 = m_picture->Value();
    m_settings.general.recentPictures2260 = m_picture->Recent();
    // While disabled, the stored picture, its recent list and the size stay untouched. This
    // matters because the field opens blank for a picture that cannot be read, and writing that
    // back would lose the stored path.
    if (m_playerPicture->IsEnabled()) {
        page.playerPictureFile = m_playerPicture->Value();
        m_settings.general.recentPictures2262 = m_playerPicture->Recent();
        page.value2319 = m_size->GetValue();
    }
    // The settings hold the colour as a word, so it is converted back here as ColourOfWord
    // converted it for the button.
    page.colour2334 = WordOfColour(m_colour->Colour());
    return true;
}
