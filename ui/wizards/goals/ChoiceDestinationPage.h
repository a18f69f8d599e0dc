#pragma once
// A destination page that offers a few actions on the produced output as choices,
// each stored in a settings field of its own with exactly one set: open the folder,
// pack the outputs into a package beside them, or run a production add-in. The web
// destination offers all four, the device destination the folder and the wizard's
// add-in.
#include <vector>

#include "ui/wizards/goals/DestinationPage.h"

class wxRadioButton;
class TailOptionSettings;

enum class DestinationAction { OpenFolder, BuildPackage, RunWizardAddIn, RunFinishingAddIn };

class ChoiceDestinationPage : public DestinationPage {
public:
    struct Choice {
        int controlId;
        int textId;
        DestinationAction action;
        int TailOptionSettings::*field;
    };

    ChoiceDestinationPage(ProductionWizard* wizard, int templateId, int subtitleId, std::vector<Choice> choices);

    FinishAnswer OnWizardFinish() override;
    wxRadioButton* ChoiceButton(DestinationAction action) const;
    // The names the production wrote, relative to the output's folder.
    std::vector<wxString> ProducedFiles() const;

protected:
    void CreateControls() override;
    void ShowFields() override;

private:
    void Store(size_t chosen);
    bool Act(DestinationAction action);

    std::vector<Choice> m_choices;
    std::vector<wxRadioButton*> m_buttons;
};

// The pages of the web (1809) and device (3061) destinations.
ChoiceDestinationPage* CreateFolderDestinationPage(ProductionWizard* wizard);
ChoiceDestinationPage* CreateDeviceDestinationPage(ProductionWizard* wizard);

// Packs the produced files that exist (names relative to the output's folder, kept in
// the package) into a package named after the output, in its folder. True when it was
// written; when none exists the user is told and nothing is written.
bool PackageOutputs(const wxString& outputPath, const std::vector<wxString>& files);
