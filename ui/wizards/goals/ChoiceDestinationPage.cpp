/*
 * Offers actions on a finished production as radio buttons and runs the selected one when the
 * wizard finishes. A table of choices ties each button to a text, an action and a settings field,
 * and m_buttons runs parallel to it, so one index serves both. ShowFields reads the fields into
 * the buttons, Store writes them back, and Act carries out the action. PackageOutputs does the
 * packing and depends only on the path and names it is given.
 */
#include "ui/wizards/goals/ChoiceDestinationPage.h"

#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "document/package/PackageArchive.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "document/settings/ProductionSettings.h"
#include "production/addins/AddInManager.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"

namespace {
constexpr int kFolderSubtitle = 28542, kDeviceSubtitle = 28543, kOpenFolderChoice = 28544,
              kPackageChoice = 28545, kWizardAddInChoice = 28546, kFinishingAddInChoice = 28547, kPackageTitle = 28548,
              kAddInChoiceWithNote = 1132, kStrNothingToPack = 1212049;
} // namespace

ChoiceDestinationPage::ChoiceDestinationPage(ProductionWizard* wizard, int templateId, int subtitleId,
                                             std::vector<Choice> choices)
    : DestinationPage(wizard, templateId, subtitleId), m_choices(std::move(choices))
{
}

void ChoiceDestinationPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < m_choices.size(); ++i) {
        // Only the first button opens a group; the later ones join it, which makes the buttons
        // exclude each other.
        auto* button = new wxRadioButton(this, m_choices[i].controlId, LoadResourceString(m_choices[i].textId),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        top->Add(button, 0, wxBOTTOM, 6);
        button->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { Store(i); });
        m_buttons.push_back(button);
    }
    // The table must hold at least one choice, as front() is undefined on an empty vector.
    m_buttons.front()->SetValue(true);
    SetSizer(top);
}

void ChoiceDestinationPage::ShowFields()
{
    TailOptionSettings& tail = Settings().tailOptions;
    // The add-in button's text depends on whether a destination note is stored, so it is set anew
    // each time the fields are shown.
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].controlId == IDC_DEST_CHOICE_ADDIN)
            m_buttons[i]->SetLabel(LoadResourceString(tail.destinationNote.empty() ? m_choices[i].textId
                                                                                   : kAddInChoiceWithNote));
    // With no stored choice the buttons keep their state.
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (tail.*m_choices[i].field) {
            // The first set field wins if several are set, and selecting its button clears the
            // others in the group.
            m_buttons[i]->SetValue(true);
            return;
        }
}

void ChoiceDestinationPage::Store(size_t chosen)
{
    TailOptionSettings& tail = Settings().tailOptions;
    // Writing every field of the table keeps exactly one set: choosing index 2 of four leaves 0,
    // 0, 1, 0.
    for (size_t i = 0; i < m_choices.size(); ++i)
        tail.*m_choices[i].field = i == chosen ? 1 : 0;
}

wxRadioButton* ChoiceDestinationPage::ChoiceButton(DestinationAction action) const
{
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].action == action)
            return m_buttons[i];
    // Null means this page does not offer the action, as with BuildPackage on the device page.
    return nullptr;
}

WizardSheetPage::FinishAnswer ChoiceDestinationPage::OnWizardFinish()
{
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_buttons[i]->GetValue()) {
            // Stored again here because a button selected by default or from code sends no click
            // event, so its field may never have been written.
            Store(i);
            Act(m_choices[i].action);
        }
    return FinishAnswer::Close;
}

bool ChoiceDestinationPage::Act(DestinationAction action)
{
    switch (action) {
    case DestinationAction::OpenFolder: return OpenOutputFolder();
    // The folder opens only if the package was written.
    case DestinationAction::BuildPackage: return PackageOutputs(OutputPath(), ProducedFiles()) && OpenOutputFolder();
    case DestinationAction::RunWizardAddIn: return Wizard().RunAddIns(AddInManager::KindWizard);
    case DestinationAction::RunFinishingAddIn: return Wizard().RunAddIns(AddInManager::KindFinishing);
    }
    return false;
}

// The files the production listed, as the session named them.
std::vector<wxString> ChoiceDestinationPage::ProducedFiles() const
{
    // The separator keeps a sibling folder from matching: with folder /out/, /out/media/a.mp4
    // becomes media/a.mp4, but /out2/a.mp4 keeps its full path.
    const wxString folder = WithTrailingSeparator(OutputFolder());
    std::vector<wxString> names;
    for (const wxString& path : Wizard().producedFiles)
        names.push_back(path.StartsWith(folder) ? path.Mid(folder.length()) : path);
    return names;
}

ChoiceDestinationPage* CreateFolderDestinationPage(ProductionWizard* wizard)
{
    using Action = DestinationAction;
    // These fields are separate from the device page's, so each destination remembers its own
    // choice.
    return new ChoiceDestinationPage(
        wizard, WizardPage::DestinationFolder, kFolderSubtitle,
        {{IDC_DEST_CHOICE_FOLDER, kOpenFolderChoice, Action::OpenFolder, &TailOptionSettings::folderOpenFolder},
         {IDC_DEST_CHOICE_PACKAGE, kPackageChoice, Action::BuildPackage, &TailOptionSettings::folderBuildPackage},
         {IDC_DEST_CHOICE_ADDIN, kWizardAddInChoice, Action::RunWizardAddIn, &TailOptionSettings::folderAddInKind1},
         {IDC_DEST_CHOICE_ADDIN2, kFinishingAddInChoice, Action::RunFinishingAddIn,
          &TailOptionSettings::folderAddInKind2}});
}

ChoiceDestinationPage* CreateDeviceDestinationPage(ProductionWizard* wizard)
{
    using Action = DestinationAction;
    return new ChoiceDestinationPage(
        wizard, WizardPage::DestinationDevice, kDeviceSubtitle,
        {{IDC_DEST_CHOICE_FOLDER, kOpenFolderChoice, Action::OpenFolder, &TailOptionSettings::destinationChoiceFolder},
         {IDC_DEST_CHOICE_ADDIN, kWizardAddInChoice, Action::RunWizardAddIn,
          &TailOptionSettings::destinationChoiceAddIn}});
}

bool PackageOutputs(const wxString& outputPath, const std::vector<wxString>& files)
{
    const wxString folder = wxFileName(outputPath).GetPath();
    std::vector<PackageFile> entries;
    for (const wxString& file : files) {
        wxFileName path(file);
        // Relative names are resolved against the output's folder rather than the working
        // directory; a name that is already absolute stays as it is.
        path.MakeAbsolute(folder);
        // Each keeps its place under the output's folder; names that leave it are not
        // the production's.
        if (path.FileExists() && IsSafeArchiveEntryName(file))
            entries.push_back({path.GetFullPath(), file});
    }
    // An empty package is no package: the user is told instead.
    if (entries.empty()) {
        AskUser(PromptOk | PromptIconWarning, kStrNothingToPack, folder);
        return false;
    }
    // The package takes the output's path with the extension replaced: movie.mp4 gives movie.zip
    // in the same folder.
    wxFileName package(outputPath);
    package.SetExt(wxT("zip"));
    // BuildPackage reports success as 0, which becomes true here.
    return BuildPackage(package.GetFullPath(), LoadResourceString(kPackageTitle), entries) == 0;
}
