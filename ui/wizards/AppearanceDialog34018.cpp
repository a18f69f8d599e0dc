/*
 * Builds a three-column form from the production settings and holds the edits in its controls
 * until OK. The constructor fills the fields and decides once whether the player's own picture and
 * size can be edited. Both picture rows come from one helper, and their Browse buttons write the
 * chosen path into the field of their own row. OK runs Confirm, which checks both pictures before
 * it stores anything, so a refused picture leaves the settings as they were.
 */
#include "ui/wizards/AppearanceDialog34018.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/ColourSwatchButton.h"
#include "ui/toolkit/HintWindow.h"
#include "ui/wizards/PlayerOptionValues.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

constexpr int IDS_NO_PICTURE = 1431;
constexpr int IDS_DEFAULT_PLAYER_PICTURE = 34040;

} // namespace

AppearanceDialog34018::AppearanceDialog34018(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::BarLooks)), m_settings(settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    // The columns are label, field and Browse button. A row without a button must add an empty
    // spacer as its third cell, or the label of the next row would move up into it.
    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    m_text = new wxTextCtrl(this, PlayerOptionsId::BarText, page.text3129);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerOptionsText::BarText)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_text, 0, wxEXPAND);
    grid->AddSpacer(0);
    m_picture = AddPictureRow(grid, PlayerOptionsText::BarPicture, LoadResourceString(IDS_NO_PICTURE),
                              settings.general.recentPictures2260, settings.output.picture2260);
    m_playerPicture = AddPictureRow(grid, PlayerOptionsText::PlayerPicture, LoadResourceString(IDS_DEFAULT_PLAYER_PICTURE),
                                    settings.general.recentPictures2262, page.playerPictureFile);
    // The spin control limits the size to 0 through 100.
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
    // Types 14 and 9 enable both fields whatever the companion state. Type 8 with
    // companionConfirmed at 0 gives false and greys them out. Confirm later reads this decision
    // back from the enabled state of m_playerPicture.
    const bool ownPicture = type == 14 || type == 9 || (type == 8 && settings.outputList.companionConfirmed != 0);
    m_playerPicture->Enable(ownPicture);
    m_size->Enable(ownPicture);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

wxComboBox* AppearanceDialog34018::AddPictureRow(wxSizer* grid, int labelId, const wxString& fixedEntry,
                                                 const PathList& recent, const wxString& current)
{
    // The box is not read-only, so a path can also be typed. That is why the text is tested again
    // on OK and not just when it comes from Browse.
    auto* field = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(260, -1)));
    field->Append(fixedEntry);
    for (const wxString& path : recent.Entries())
        field->Append(path);
    // A stored picture that no longer loads opens as an empty field.
    const bool usable = current.empty() || current == fixedEntry || IsReadablePicture(current);
    // The text of the fixed entry is accepted without a file test, because Confirm stores the
    // field's text as it stands and may have saved that entry earlier.
    field->ChangeValue(usable ? current : wxString());
    auto* browse = new wxButton(this, wxID_ANY, LoadResourceString(PlayerOptionsText::Browse));
    // The lambda captures the field, so one Browse method serves both rows. Field and button are
    // children of the same dialog and are destroyed with it.
    browse->Bind(wxEVT_BUTTON, [this, field](wxCommandEvent&) { Browse(field); });
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
    grid->Add(browse);
    return field;
}

void AppearanceDialog34018::Browse(wxComboBox* field)
{
    FileChoice choice;
    choice.title = LoadResourceString(PlayerOptionsText::ChoosePicture);
    choice.filter = LoadResourceString(PlayerOptionsText::PictureFilter);
    // Just the folder is wanted, so that the file choice can start where the current picture is;
    // null skips the name and the extension.
    wxFileName::SplitPath(field->GetValue(), &choice.folder, nullptr, nullptr);
    // When nothing was chosen the optional is empty and the field keeps its text.
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
        field->ChangeValue(*chosen);
}

bool AppearanceDialog34018::AcceptsPicture(wxComboBox* field, const wxString& fixedEntry)
{
    const wxString text = field->GetValue();
    // A disabled field passes untested, since Confirm does not store it. An empty text and the
    // fixed entry name no file, so they pass as well; anything else must load as a picture.
    if (!field->IsEnabled() || text.empty() || text == fixedEntry || IsReadablePicture(text))
        return true;
    GetHintWindow().ShowText(field, wxString(), FormatResourceString(PlayerOptionsText::NotAPictureHint, text), 4000);
    field->SetFocus();
    return false;
}

bool AppearanceDialog34018::Confirm()
{
    // The fixed entries must be the same strings the constructor put in the lists, or choosing one
    // would be tested as a file path. The second field is tested only after the first passes, so
    // one hint shows at a time.
    if (!AcceptsPicture(m_picture, LoadResourceString(IDS_NO_PICTURE)) ||
        !AcceptsPicture(m_playerPicture, LoadResourceString(IDS_DEFAULT_PLAYER_PICTURE)))
        return false;
    PlayerPageSettings& page = m_settings.playerPage;
    page.text3129 = m_text->GetValue();
    m_settings.output.picture2260 = m_picture->GetValue();
    // With the fields disabled, the stored picture and size are kept, even if the picture field
    // opened empty because its file no longer loads.
    if (m_playerPicture->IsEnabled()) {
        page.playerPictureFile = m_playerPicture->GetValue();
        page.value2319 = m_size->GetValue();
    }
    page.colour2334 = WordOfColour(m_colour->Colour());
    return true;
}
