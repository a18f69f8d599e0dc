/*
 * Offers the encoder profiles in a list whose rows match m_rows index for index, and stores the
 * chosen one in smallOptions. RefreshProfileList gathers the rows and has to run before a row can
 * be selected. SelectedRow then turns the list's selection into a profile row for the display,
 * removal and commit code. The production goal also matters: under kCustomRoadGoal, certain
 * profiles set m_confirm, which keeps OnWizardNext on this page.
 */
#include "ui/wizards/formats/ProductionPage247.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "platform/wm/EncoderProfileFolders.h"
#include "platform/wm/EncoderProfileText.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// The message has only an OK button, so the answer is not looked at.
void Tell(int stringId)
{
    GetUserPrompt().Ask(LoadResourceString(stringId), PromptOk | PromptIconInformation);
}
} // namespace

// The sources can be passed in, so a caller may run the page on profiles other than the default
// ones.
ProductionPage247::ProductionPage247(ProductionWizard* wizard, EncoderProfileSources sources)
    : ProduceWizardPage(wizard, WizardPage::EncoderProfile, WizardText::ProfileTitle, WizardText::ProfileSubtitle,
                        WizardHelp::EncoderProfile),
      m_sources(std::move(sources))
{
}

void ProductionPage247::CreateControls()
{
    wxBoxSizer* own = CreateFrame(false);
    m_list = new wxChoice(this, IDC_PROFILE_LIST);
    m_remove = new wxButton(this, IDC_PROFILE_BUTTON, LoadResourceString(WizardText::ProfileRemove));
    wxBoxSizer* row = LabelledRow(WizardText::ProfileLabel, m_list, true);
    row->Add(m_remove, 0, wxLEFT, 8);
    own->Add(row, 0, wxEXPAND | wxBOTTOM, 10);
    m_description = new wxStaticText(this, IDC_SUMMARY, wxString());
    // Shortening in the middle keeps both the start of a long path and its file name visible.
    m_path = new wxStaticText(this, IDC_PROFILE_PATH, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxST_ELLIPSIZE_MIDDLE);
    own->Add(m_description, 0, wxEXPAND | wxBOTTOM, 8);
    own->Add(m_path, 0, wxEXPAND);
    m_list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnProfileSelected(); });
    m_remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnProfileButton(); });
}

void ProductionPage247::OnInitDialog()
{
    // The list is filled before the stored profile is selected in it.
    RefreshProfileList();
    InitPage();
}

// Returns null when nothing is selected or the index lies outside m_rows. The pointer refers into
// m_rows, so it must not be used after RefreshProfileList has replaced the rows.
const EncoderProfileRow* ProductionPage247::SelectedRow() const
{
    const int row = m_list->GetSelection();
    return row >= 0 && static_cast<size_t>(row) < m_rows.size() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

void ProductionPage247::RefreshProfileList()
{
    const EncoderProfileRow* selected = SelectedRow();
    // The name is copied because the assignment to m_rows below invalidates the selected pointer.
    // Name and origin together find the same profile again in the new rows; with no selection the
    // search uses an empty name and the program's origin.
    const wxString name = selected ? selected->name : wxString();
    const bool fromProgram = !selected || (selected->flags & ProfileProgramFile);
    const ProductionSettings& settings = Settings();
    m_rows = GatherEncoderProfiles(settings.smallOptions, settings.tailOptions.productionGoal, m_sources);
    m_list->Clear();
    for (const EncoderProfileRow& row : m_rows)
        m_list->Append(row.name);
    // Clear has dropped the selection, so a negative result leaves the list with no row selected
    // and SelectedRow returning null.
    const int row = FindEncoderProfileRow(m_rows, name, fromProgram);
    if (row >= 0)
        m_list->SetSelection(row);
}

void ProductionPage247::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    const bool custom = CustomSettingsUsed();
    m_list->Enable(custom);
    const SmallOptionSettings& options = Settings().smallOptions;
    const int row = FindEncoderProfileRow(m_rows, options.wmProfileName, options.wmProfileFromFile != 0);
    if (row >= 0)
        m_list->SetSelection(row);
    // Without custom settings the button stays off, and the early return matters because
    // ShowDescriptionAndPath could enable it again.
    if (!custom) {
        m_remove->Disable();
        return;
    }
    ShowDescriptionAndPath();
}

void ProductionPage247::ShowDescriptionAndPath()
{
    const EncoderProfileRow* row = SelectedRow();
    m_description->SetLabel(row ? row->text : wxString());
    // Wrap breaks the label that is set at that moment, so it has to follow SetLabel. Before the
    // parent has a size its client width can be 0, and 520 DIP is used instead; a width of 600 is
    // used as it is.
    m_description->Wrap(m_description->GetParent()->GetClientSize().x > 0
                            ? m_description->GetParent()->GetClientSize().x
                            : FromDIP(520));
    m_path->SetLabel(row ? row->path : wxString());
    // Only the user's own profile files can be removed.
    m_remove->Enable(row && !(row->flags & (ProfileBuiltIn | ProfileCustom | ProfileProgramFile)));
    // The wrapped description may now take more or fewer lines, so the controls below it have to
    // be placed again.
    Layout();
}

// Selects the first row flagged ProfileCustom when the settings name a custom profile and the goal
// is not kCustomRoadGoal. SetSelection raises no choice event, so the description, path and button
// are updated by hand.
void ProductionPage247::OnSetActive()
{
    ProduceWizardPage::OnSetActive();
    const ProductionSettings& settings = Settings();
    if (settings.smallOptions.wmProfileCustom && settings.tailOptions.productionGoal != kCustomRoadGoal) {
        for (size_t row = 0; row < m_rows.size(); ++row)
            if (m_rows[row].flags & ProfileCustom) {
                m_list->SetSelection(static_cast<int>(row));
                break;
            }
        ShowDescriptionAndPath();
    }
}

void ProductionPage247::OnProfileSelected()
{
    ShowDescriptionAndPath();
    const EncoderProfileRow* row = SelectedRow();
    if (!row)
        return;
    if (Settings().tailOptions.productionGoal == kCustomRoadGoal) {
        // For this goal, a row with the picture or custom flag is reported at once and remembered.
        // Choosing a row with neither flag clears m_confirm again.
        m_confirm = (row->flags & (ProfileHasPicture | ProfileCustom)) != 0;
        if (m_confirm)
            Tell(WizardText::ProfileGoalOnly);
    } else if (row->flags & ProfileCustom) {
        m_remove->Disable();
    }
}

// Removes the user's profile file of the selected row, after asking.
void ProductionPage247::OnProfileButton()
{
    const EncoderProfileRow* row = SelectedRow();
    // Having no selection gives the same message as a profile of the program, and in both cases
    // nothing is deleted.
    if (!row || (row->flags & ProfileProgramFile)) {
        Tell(WizardText::ProfileProgramFolder);
        return;
    }
    // A row without a path has no file to delete.
    if (row->path.empty() || !m_sources.userProfilesAvailable) {
        Tell(WizardText::ProfileNoComponent);
        return;
    }
    // The second button is the default, so pressing Enter without reading does not delete the
    // file.
    if (GetUserPrompt().Ask(FormatResourceString(WizardText::ProfileRemoveQuestion, row->name),
                            PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton) != AnswerYes)
        return;
    std::error_code failure;
    // The overload with an error code reports failure by returning false instead of throwing; the
    // list then stays unchanged.
    if (std::filesystem::remove(ToFsPath(row->path), failure)) {
        // This replaces m_rows, so row is no longer valid from here on. ShowDescriptionAndPath
        // fetches the selection anew.
        RefreshProfileList();
        ShowDescriptionAndPath();
    }
}

bool ProductionPage247::Commit()
{
    const EncoderProfileRow* row = SelectedRow();
    // With no row selected the page is accepted and the stored profile is left alone.
    if (!row)
        return true;
    // A user's file may have changed or gone since the list was gathered, so it is read again
    // before the page is accepted. A profile with an empty description is refused like an
    // unreadable one.
    if (!(row->flags & (ProfileProgramFile | ProfileCustom | ProfileBuiltIn)) && m_sources.userProfilesAvailable) {
        const std::optional<EncoderProfile> profile = ReadProfileFile(row->path);
        if (!profile || profile->description.empty()) {
            Tell(WizardText::ProfileUnreadable);
            return false;
        }
    }
    SmallOptionSettings& options = Settings().smallOptions;
    // UpdateControls searches by this name together with the origin flag below, so the two must be
    // stored as a pair.
    options.wmProfileName = row->name;
    options.wmProfileFromFile = (row->flags & ProfileProgramFile) ? 1 : 0;
    options.wmProfileCustom = (row->flags & ProfileCustom) ? 1 : 0;
    // The record carries the profile itself, so that it produces the same later.
    options.settingsBlockText = wxString::FromUTF8(WriteEncoderProfile(row->profile));
    StoreSliderPositions();
    return true;
}

int ProductionPage247::OnWizardNext()
{
    // m_confirm is set in OnProfileSelected. Until another row clears it, each attempt to go on
    // repeats the message and stays here.
    if (m_confirm) {
        Tell(WizardText::ProfileGoalOnly);
        return WizardPage::Stay;
    }
    return WizardPage::OutputSize;
}
