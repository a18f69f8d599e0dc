#pragma once
// The hand-off page after a production on the goal road: names the produced file,
// and leads either to the goal's destination page, which does something with the
// file, or back to the start page for another production.
#include <vector>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxRadioButton;
class wxStaticText;

class ProductionPage1849 : public ProductionWizardPage {
public:
    explicit ProductionPage1849(ProductionWizard* wizard);

    // The production's summary and the files it wrote (its output first).
    void SetTexts(const wxString& summary, const std::vector<wxString>& producedFiles);
    const wxString& Summary() const { return m_summaryText; }
    const wxString& OutputPath() const { return m_outputPath; }
    const std::vector<wxString>& ProducedFiles() const { return m_producedFiles; }
    // The text that names them.
    wxString FilesText() const;

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::Stay; }

    wxRadioButton* DestinationChoice() const { return m_destination; }
    wxRadioButton* AgainChoice() const { return m_again; }

protected:
    void CreateControls() override;

private:
    wxStaticText* m_path = nullptr;
    wxRadioButton* m_destination = nullptr;
    wxRadioButton* m_again = nullptr;
    wxString m_summaryText;
    wxString m_outputPath;
    std::vector<wxString> m_producedFiles;
};
