#pragma once
// The hand-off page after a production on the goal road: names the produced file,
// and leads either to the goal's destination page, which does something with the
// file, or back to the start page for another production.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxRadioButton;
class wxStaticText;

class ProductionPage1849 : public ProductionWizardPage {
public:
    explicit ProductionPage1849(ProductionWizard* wizard);

    // The production's summary and the produced output's path.
    void SetTexts(const wxString& summary, const wxString& outputPath);
    const wxString& Summary() const { return m_summaryText; }
    const wxString& OutputPath() const { return m_outputPath; }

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
};
