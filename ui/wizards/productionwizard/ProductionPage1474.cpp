/*
 * Lets the user choose the listing, the folder, the companion options and the overlaid picture of
 * a production. OnSetActive fills the controls from the settings, the click handlers keep
 * dependent controls in step, and Commit writes the check boxes back when the page is left. Some
 * choices skip Commit and reach the settings at once: the picture's switch and path, and whatever
 * the dialogs opened from here store. For a player output without annotations the listing is not
 * the user's choice but follows from the player settings. A picture that is switched on must be
 * readable before the page can be left forwards.
 */
#include "ui/wizards/productionwizard/ProductionPage1474.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/prompt/UserPrompt.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/DescriptionOptionsDialog.h"
#include "ui/wizards/productionwizard/ExtendedOptionsDialog.h"
#include "ui/wizards/ImageWnd.h"
#include "ui/wizards/productionwizard/PictureOptionsDialog.h"
#include "ui/wizards/productionwizard/ProductionInfoDialog.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ExtendedOptionsSummary.h"
#include "ui/wizards/core/ProductionDuration.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
const wxSize kPreviewSize(96, 72);
constexpr int kPictureOptionsLabel = 28962;
} // namespace

ProductionPage1474::ProductionPage1474(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::Options, WizardText::OptionsTitle, WizardText::OptionsSubtitle,
                      WizardHelp::Options)
{
}

// Only builds and binds; the values, the visibility and the enabled state come from OnSetActive,
// which has to run before the page is usable.
void ProductionPage1474::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* listing = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(WizardText::OptionsListGroup));
    wxWindow* box = listing->GetStaticBox();
    m_list = new wxCheckBox(box, IDC_OPTIONS_LIST, LoadResourceString(WizardText::OptionsList));
    m_info = new wxButton(box, IDC_OPTIONS_INFO, LoadResourceString(WizardText::OptionsInfo));
    m_ownFolder = new wxCheckBox(box, IDC_OPTIONS_OWN_FOLDER, LoadResourceString(WizardText::OptionsOwnFolder));
    m_extended = new wxButton(box, IDC_OPTIONS_EXTENDED, LoadResourceString(WizardText::OptionsExtended));
    m_extendedText = new wxStaticText(box, IDC_OPTIONS_EXTENDED_TEXT, wxString());
    m_companion = new wxCheckBox(box, IDC_OPTIONS_COMPANION, LoadResourceString(WizardText::TableOfContents));
    m_chapters1521 = new wxCheckBox(box, IDC_OPTIONS_CHAPTERS1521, LoadResourceString(WizardText::OptionsChapters1521));
    m_chapters1522 = new wxCheckBox(box, IDC_OPTIONS_CHAPTERS1522, LoadResourceString(WizardText::OptionsChapters1522));
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 6));
    grid->AddGrowableCol(0);
    grid->Add(m_list, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_info, 0, wxEXPAND);
    grid->Add(m_ownFolder, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_extended, 0, wxEXPAND);
    listing->Add(grid, 0, wxEXPAND | wxALL, 4);
    listing->Add(m_extendedText, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    for (wxCheckBox* check : {m_companion, m_chapters1521, m_chapters1522})
        listing->Add(check, 0, wxLEFT | wxTOP, 4);
    top->Add(listing, 0, wxEXPAND | wxBOTTOM, 10);

    m_description = new wxButton(this, IDC_OPTIONS_DESCRIPTION, LoadResourceString(WizardText::OptionsDescription));
    top->Add(m_description, 0, wxBOTTOM, 10);

    auto* pictureGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, LoadResourceString(WizardText::OptionsPictureGroup));
    wxWindow* pictureBox = pictureGroup->GetStaticBox();
    m_picture = new wxCheckBox(pictureBox, IDC_OPTIONS_PICTURE, LoadResourceString(WizardText::OptionsPicture));
    m_pictureBrowse = new wxButton(pictureBox, IDC_OPTIONS_PICTURE_BROWSE,
                                   LoadResourceString(WizardText::OptionsPictureBrowse));
    // The middle of a long path is cut out, so its start and the file name stay visible.
    m_picturePath = new wxStaticText(pictureBox, IDC_OPTIONS_PICTURE_PATH, wxString(), wxDefaultPosition,
                                     wxDefaultSize, wxST_ELLIPSIZE_MIDDLE);
    m_preview = new ImageWnd(pictureBox, IDC_OPTIONS_PREVIEW, FromDIP(kPreviewSize));
    m_preview->SetBackground(pictureBox->GetBackgroundColour());
    m_pictureOptions = new wxButton(pictureBox, wxID_ANY, LoadResourceString(kPictureOptionsLabel));
    auto* pictureColumn = new wxBoxSizer(wxVERTICAL);
    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    pictureRow->Add(m_picture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pictureRow->Add(m_pictureBrowse, 0, wxRIGHT, 4);
    pictureRow->Add(m_pictureOptions);
    pictureColumn->Add(pictureRow, 0, wxBOTTOM, 6);
    pictureColumn->Add(m_picturePath, 0, wxEXPAND);
    pictureGroup->Add(pictureColumn, 1, wxEXPAND | wxALL, 4);
    pictureGroup->Add(m_preview, 0, wxALL, 4);
    top->Add(pictureGroup, 0, wxEXPAND);
    SetSizer(top);

    m_list->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnListClicked(); });
    m_ownFolder->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnOwnFolderClicked(); });
    m_companion->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCompanionClicked(); });
    m_chapters1522->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().outputList.chapterOption1522 = m_chapters1522->GetValue() ? 1 : 0;
    });
    // Stored at once, without looking at the file; Commit tests later whether it can be read.
    m_picture->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_pictureBrowse->Enable(m_picture->GetValue());
        m_picturePath->Enable(m_picture->GetValue());
        Settings().output.pictureEnabled = m_picture->GetValue() ? 1 : 0;
    });
    m_info->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnProductionInfo(); });
    m_extended->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExtendedOptions(); });
    m_description->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDescriptionOptions(); });
    m_pictureBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoosePicture(); });
    m_pictureOptions->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPictureOptions(); });
}

// In this state the list check box is hidden, and OnSetActive and Commit derive
// outputListOption1487 from the player settings instead.
bool ProductionPage1474::IsPlayerWithoutAnnotations() const
{
    return IsPlayerOutputType(OutputTypeOf(Settings())) && !AnnotationsEnabled(Settings().playerPage);
}

// Decides whether the line describing the extended options is shown: a player output needs either
// annotations or controls mode 2.
bool ProductionPage1474::CompanionSupported() const
{
    const ProductionSettings& settings = Settings();
    return IsPlayerOutputType(OutputTypeOf(settings)) &&
           (AnnotationsEnabled(settings.playerPage) || PlayerControlsMode(settings.playerPage) == 2);
}

// Without an export job there is no duration to work from, and the stored text stays as it is.
// Otherwise the text covers the produced range, not the whole recording.
void ProductionPage1474::UpdateDurationText(int mode)
{
    if (!Wizard().exportJob)
        return;
    ProductionSettings& settings = Settings();
    const int64_t duration = ProducedDuration(Wizard().exportJob->GetDuration(), settings.general.rangeStart,
                                              settings.general.rangeEnd);
    settings.outputList.durationText = DurationText(duration, mode);
}

void ProductionPage1474::OnSetActive()
{
    ProductionSettings& settings = Settings();
    OutputListSettings& list = settings.outputList;
    // Finish replaces Next when there is nothing to produce, because there is no export job or
    // only a preset is being edited.
    Sheet().SetWizardButtons(!Wizard().exportJob || Wizard().presetEditMode ? WizardBackFinish : WizardBackNext);
    const bool playerOnly = IsPlayerWithoutAnnotations();
    if (playerOnly) {
        // Written to the settings before the controls are filled, since the lines below read it.
        // With controls mode 0 the option depends on playerTemplateFlag alone, and the own folder
        // is switched off in either case.
        list.outputListOption1487 = PlayerControlsMode(settings.playerPage) != 0 || settings.playerPage.playerTemplateFlag;
        if (PlayerControlsMode(settings.playerPage) == 0)
            list.outputInOwnFolder = 0;
    }
    // Mode 0 is only for display while the page is open; OnWizardNext writes the text again in the
    // mode the user chose.
    UpdateDurationText(0);
    m_list->SetValue(list.outputListOption1487 != 0);
    m_ownFolder->SetValue(list.outputInOwnFolder != 0);
    // A picture switched on without a file is none.
    m_picture->SetValue(settings.output.pictureEnabled != 0 && !settings.output.pictureFile.empty());
    m_list->Show(!playerOnly);
    m_list->Enable(!playerOnly);
    // The list box holds its value while hidden, so this also works for the derived listing
    // option.
    m_info->Enable(m_list->GetValue());
    // The own folder is locked only where the listing is both derived and off; elsewhere ticking
    // it can switch the listing on.
    m_ownFolder->Enable(!(playerOnly && !list.outputListOption1487));
    m_extended->Enable(m_ownFolder->GetValue());
    const bool supported = CompanionSupported();
    m_extendedText->Show(supported);
    if (supported)
        m_extendedText->SetLabel(DescribeExtendedOptions(list));
    // Shown only while editing a preset for an output that is neither a player type nor a frame
    // export. OnListClicked and Commit later use the visibility of m_companion as the sign that
    // these boxes count.
    const bool companionChecks = Wizard().presetEditMode && !IsPlayerOutputType(OutputTypeOf(settings)) &&
                                 OutputTypeOf(settings) != OutputType::FrameExport;
    for (wxCheckBox* check : {m_companion, m_chapters1521, m_chapters1522})
        check->Show(companionChecks);
    if (companionChecks) {
        m_companion->Enable(list.outputListOption1487 != 0);
        // A stored request shows as ticked only while the listing is on. With the listing at 0 and
        // the request at 1 the box is clear, and Commit then stores 0.
        m_companion->SetValue(list.outputListOption1487 && list.companionRequested);
        for (auto [check, value] : {std::pair{m_chapters1521, list.chapterOption1521},
                                    std::pair{m_chapters1522, list.chapterOption1522}}) {
            check->Enable(list.companionRequested != 0);
            check->SetValue(list.companionRequested && value);
        }
    }
    m_pictureBrowse->Enable(m_picture->GetValue());
    m_picturePath->Enable(m_picture->GetValue());
    m_picturePath->SetLabel(settings.output.pictureFile);
    ShowPicturePreview();
    // Needed because the controls shown or hidden above change the space the others get.
    Layout();
}

// Switching the listing off also takes away what depends on it: the own folder with its two
// options, and the companion with its chapter boxes. Switching it on only makes the dependent
// choices available and ticks none of them. The listing option itself waits for Commit.
void ProductionPage1474::OnListClicked()
{
    OutputListSettings& list = Settings().outputList;
    const bool on = m_list->GetValue();
    m_info->Enable(on);
    if (!on) {
        m_extended->Disable();
        m_ownFolder->SetValue(false);
        list.outputInOwnFolder = 0;
        list.ownFolderOption2 = 0;
        list.ownFolderOption5 = 0;
        // The description is built from the options just cleared, so it has to be made again.
        if (m_extendedText->IsShown())
            m_extendedText->SetLabel(DescribeExtendedOptions(list));
    }
    if (m_companion->IsShown()) {
        m_companion->Enable(on);
        if (!on)
            m_companion->SetValue(false);
        // Called directly because SetValue sends no check box event, and the chapter boxes would
        // otherwise keep their old state.
        OnCompanionClicked();
    }
}

// An own folder requires the listing, so ticking it ticks the listing too; clearing it leaves the
// listing alone.
void ProductionPage1474::OnOwnFolderClicked()
{
    const bool on = m_ownFolder->GetValue();
    m_extended->Enable(on);
    if (on) {
        // Done by hand, since setting m_list from code does not call OnListClicked.
        m_info->Enable();
        m_list->SetValue(true);
    }
}

// Chapter boxes are cleared along with the companion, and ticking it again does not bring their
// ticks back. Nothing is stored here; Commit reads the boxes.
void ProductionPage1474::OnCompanionClicked()
{
    const bool on = m_companion->GetValue();
    for (wxCheckBox* check : {m_chapters1521, m_chapters1522}) {
        check->Enable(on);
        if (!on)
            check->SetValue(false);
    }
}

// Tests the path in the settings, which the page keeps equal to the label. A failure shows a
// warning, so each call on an unreadable file prompts the user once more.
bool ProductionPage1474::PictureReadable() const
{
    const wxString& path = Settings().output.pictureFile;
    if (ImageWnd::IsReadablePicture(path))
        return true;
    GetUserPrompt().Ask(FormatResourceString(WizardText::OptionsPictureUnreadable, path), PromptOk | PromptIconWarning);
    return false;
}

void ProductionPage1474::ShowPicturePreview()
{
    m_preview->LoadImage(Settings().output.pictureFile);
}

// Returns false only for a picture that is switched on and cannot be read. The listing choices are
// stored before that test, so they are kept even when the result is false.
bool ProductionPage1474::Commit()
{
    ProductionSettings& settings = Settings();
    OutputListSettings& list = settings.outputList;
    const int controls = PlayerControlsMode(settings.playerPage);
    if (IsPlayerWithoutAnnotations()) {
        // Controls mode 2 always forces the listing on; any other mode except 0 does so only while
        // companionConfirmed is 0. In the remaining cases the value OnSetActive derived stands,
        // because the hidden list box is not read.
        if (controls == 2 || (controls != 0 && list.companionConfirmed == 0)) {
            list.infoCombo1462 = 1;
            list.outputListOption1487 = 1;
        }
    } else {
        list.outputListOption1487 = m_list->GetValue() ? 1 : 0;
    }
    // While the boxes are hidden their values say nothing, so the stored options are left
    // untouched.
    if (m_companion->IsShown()) {
        list.companionRequested = m_companion->GetValue() ? 1 : 0;
        list.chapterOption1521 = m_chapters1521->GetValue() ? 1 : 0;
        list.chapterOption1522 = m_chapters1522->GetValue() ? 1 : 0;
    }
    list.outputInOwnFolder = m_ownFolder->GetValue() ? 1 : 0;
    if (list.outputInOwnFolder) {
        list.ownFolderOption2 = 0;
        list.ownFolderOption5 = 0;
    }
    // Only the switch is cleared. The path stays, so ticking the box again brings the same picture
    // back, and an unreadable path does not matter while the picture is off.
    if (!m_picture->GetValue()) {
        settings.output.pictureEnabled = 0;
        return true;
    }
    if (!PictureReadable())
        return false;
    settings.output.pictureEnabled = 1;
    return true;
}

bool ProductionPage1474::OnKillActive()
{
    return Commit();
}

// An unreadable picture holds the user on the page before anything else is changed.
int ProductionPage1474::OnWizardNext()
{
    if (m_picture->GetValue() && !PictureReadable())
        return WizardPage::Stay;
    // Replaces the mode 0 text from OnSetActive with the format chosen in the production
    // information dialog.
    UpdateDurationText(Settings().outputList.durationTextMode);
    ProductionSettings& settings = Settings();
    OutputListSettings& list = settings.outputList;
    // Clears the two options for a player output that has no use for them: no companion requested,
    // no annotations and a controls mode other than 2.
    if (IsPlayerOutputType(OutputTypeOf(settings)) && !list.companionRequested &&
        !AnnotationsEnabled(settings.playerPage) && PlayerControlsMode(settings.playerPage) != 2) {
        list.ownFolderOption2 = 0;
        list.ownFolderOption5 = 0;
    }
    return ProductionPageFlow::OptionsPageNext(Wizard().FlowState(), Wizard().PagesPresent());
}

int ProductionPage1474::OnWizardBack()
{
    return ProductionPageFlow::OptionsPageBack(Wizard().FlowState(), Wizard().PagesPresent());
}

void ProductionPage1474::OnProductionInfo()
{
    ProductionInfoDialog dialog(this, Settings());
    dialog.ShowModal();
}

void ProductionPage1474::OnDescriptionOptions()
{
    DescriptionOptionsDialog dialog(this, Settings().outputList);
    dialog.ShowModal();
}

// The label is rebuilt whether or not the dialog was accepted, which is harmless since it only
// describes the settings. Layout follows because the new text may need a different height.
void ProductionPage1474::OnExtendedOptions()
{
    ExtendedOptionsDialog dialog(this, Settings());
    dialog.ShowModal();
    m_extendedText->SetLabel(DescribeExtendedOptions(Settings().outputList));
    Layout();
}

void ProductionPage1474::OnChoosePicture()
{
    FileChoice choice;
    choice.title = LoadResourceString(WizardText::OptionsPictureBrowse);
    choice.fileName = Settings().output.pictureFile;
    choice.filter = LoadResourceString(WizardText::OptionsPictureFilter);
    const std::optional<wxString> path = GetUserPrompt().ChooseFile(choice);
    // Cancelling keeps the current picture.
    if (!path)
        return;
    // Stored without a readability test, which is left to Commit and OnWizardNext, and without
    // touching pictureEnabled.
    Settings().output.pictureFile = *path;
    m_picturePath->SetLabel(*path);
    ShowPicturePreview();
}

void ProductionPage1474::OnPictureOptions()
{
    // Without an export job the size stays 0 by 0, for which PicturePlacementPreview uses 320 by
    // 240.
    int width = 0, height = 0;
    if (Wizard().exportJob)
        Wizard().exportJob->GetFrameSize(&width, &height);
    PictureOptionsDialog dialog(this, Settings(), wxSize(width, height));
    dialog.ShowModal();
    const OutputSettings& output = Settings().output;
    // The dialog edits the same switch and path as this page, so the controls are read back from
    // the settings. As in OnSetActive, a picture switched on without a file shows as off, and
    // Commit then stores it as off.
    m_picture->SetValue(output.pictureEnabled != 0 && !output.pictureFile.empty());
    m_pictureBrowse->Enable(m_picture->GetValue());
    m_picturePath->Enable(m_picture->GetValue());
    m_picturePath->SetLabel(output.pictureFile);
    ShowPicturePreview();
    Layout();
}
