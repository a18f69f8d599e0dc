#pragma once
// The base of the goal road's last pages, which say what happens to the produced
// output: open its folder, pack it, hand it to an add-in, mail it, write a launcher
// beside it. The hand-off page gives it the output's path and the production's
// summary; Back returns there and Finish does the page's action and closes.
#include <vector>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class DestinationPage : public ProductionWizardPage {
public:
    DestinationPage(ProductionWizard* wizard, int templateId, int subtitleId);

    // The files the production wrote (its output first) and the production's summary.
    void SetTexts(const std::vector<wxString>& producedFiles, const wxString& summary);
    const wxString& OutputPath() const { return m_outputPath; }
    const std::vector<wxString>& WrittenFiles() const { return m_writtenFiles; }
    const wxString& Summary() const { return m_summary; }

    void OnSetActive() override;
    int OnWizardBack() override { return WizardPage::GoalHandOff; }

    // Opens the output's folder with the desktop's opener; false when there is none
    // or the opener failed.
    bool OpenOutputFolder() const;
    // The output's folder; empty before a production.
    wxString OutputFolder() const;

protected:
    // Sets the controls from the settings each time the page is shown.
    virtual void ShowFields() {}

private:
    // The wizard's header picture, at its own size in the bottom-right corner.
    void PaintHeaderImage();

    wxString m_outputPath;
    std::vector<wxString> m_writtenFiles;
    wxString m_summary;
};

// Opens the folder of outputPath with the desktop's opener; false when it names no
// folder or the opener failed.
bool OpenFolderOfOutput(const wxString& outputPath);
