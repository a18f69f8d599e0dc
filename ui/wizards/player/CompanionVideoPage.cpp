/*
 * Edits the companion video's type, encoder settings and picture on top of the shared video page.
 * Package, Format and Stream point the base class at the companion's part of the settings, so its
 * controls work on that instead of the main video. Clicks and checked text go into Settings() at
 * once, and Activate brings the controls into line with the stored type and the main video's type.
 */
#include "ui/wizards/player/CompanionVideoPage.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/player/PictureFiles.h"
#include "ui/wizards/player/PlayerOptionValues.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

CompanionVideoPage::CompanionVideoPage(PlayerOptionsSheet& sheet) : PlayerVideoPageBase(sheet)
{
    wxBoxSizer* page = CreatePageSizer();
    // Must come before the lines below, which add to m_movieBox and use the type radios.
    BuildControls(page, PlayerOptionsText::MovieGroup);
    m_movieBox->Add(new wxStaticText(m_movieBox->GetStaticBox(), wxID_ANY,
                                     LoadResourceString(PlayerOptionsText::CompanionMovie)),
                    0, wxALL, 4);
    auto* pictureBox = new wxStaticBoxSizer(wxHORIZONTAL, this, LoadResourceString(PlayerOptionsText::PictureGroup));
    m_picture = new wxTextCtrl(pictureBox->GetStaticBox(), PlayerOptionsId::CompanionPicture);
    m_browse = new wxButton(pictureBox->GetStaticBox(), PlayerOptionsId::CompanionPictureBrowse,
                            LoadResourceString(PlayerOptionsText::Browse));
    pictureBox->Add(m_picture, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pictureBox->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    page->Add(pictureBox, 0, wxEXPAND);

    // A stored picture that no longer loads is forgotten.
    wxString& stored = Settings().companion.output.pictureFile;
    if (!stored.empty() && !IsReadablePicture(stored))
        stored.clear();
    m_picture->ChangeValue(stored);

    for (wxRadioButton* radio : {m_typeMovie, m_typeMpeg4, m_typeStreamed})
        radio->Bind(wxEVT_RADIOBUTTON, [this, radio](wxCommandEvent&) {
            ChooseType(radio == m_typeMovie ? 8 : radio == m_typeStreamed ? 9 : 14);
        });
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    // Going to the browse button is exempt, so half-typed text draws no hint just before a file is
    // picked. Skip lets the control finish its own focus handling.
    m_picture->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (event.GetWindow() != m_browse)
            TakePictureField();
        event.Skip();
    });
    SetMode(ModeOfType(Format().outputType));
}

PackageSettings& CompanionVideoPage::Package()
{
    return Settings().companion.package;
}

OutputFormatRecord& CompanionVideoPage::Format()
{
    return Settings().companion.output.format;
}

SectionGroupE8& CompanionVideoPage::Stream()
{
    return Settings().companion.sectionE8;
}

// The main video's type limits the choice: main type 9 greys out m_typeMpeg4 and main type 14
// greys out m_typeStreamed, while m_typeMovie is left alone. The main type can change between
// visits, so this is worked out again each time.
void CompanionVideoPage::Activate()
{
    PageUpdating updating(m_updating);
    const uint32_t mainType = Settings().output.format.outputType;
    m_typeMpeg4->Enable(mainType != 9);
    m_typeStreamed->Enable(mainType != 14);
    const int mode = ModeOfType(Format().outputType);
    EnableGroups(mode);
    SetMode(mode);
    RefreshGroups();
    CheckTypeRadio(Format().outputType);
}

void CompanionVideoPage::ChooseType(uint32_t type)
{
    Format().outputType = type;
    MarkModified();
    const int mode = ModeOfType(type);
    EnableGroups(mode);
    SetMode(mode);
    RefreshGroups();
}

void CompanionVideoPage::OnBrowse()
{
    const wxString current = m_picture->GetValue();
    const wxString chosen = BrowseForImageFile(current, nullptr);
    // Picking the same file again also ends here, so it does not mark the settings as modified.
    if (chosen == current)
        return; // cancelled
    Settings().companion.output.pictureFile = chosen;
    m_picture->ChangeValue(chosen);
    MarkModified();
}

bool CompanionVideoPage::TakePictureField()
{
    const wxString text = m_picture->GetValue();
    if (!ValidateImageField(m_picture, text))
        return false;
    // Comparing first keeps a mere pass through the field from marking the settings as modified.
    if (Settings().companion.output.pictureFile != text) {
        Settings().companion.output.pictureFile = text;
        MarkModified();
    }
    return true;
}

bool CompanionVideoPage::Leave()
{
    // A refused picture stops here, before the base class's own Leave runs.
    return TakePictureField() && PlayerVideoPageBase::Leave();
}
