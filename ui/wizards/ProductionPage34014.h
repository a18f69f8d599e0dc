#pragma once
// The production wizard's first page: the saved presets, a row for choosing by what
// the video is for (the goal road) and a row for the project's own settings (the
// output type road). A preset puts the wizard in preset mode and goes straight to
// the output location page.
#include "ui/wizards/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxListBox;
class wxStaticText;

class ProductionPage34014 : public ProductionWizardPage {
public:
    explicit ProductionPage34014(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::Stay; }

    wxListBox* Rows() const { return m_rows; }
    int PresetCount() const;
    int GoalRow() const { return PresetCount(); }
    int ProjectRow() const { return PresetCount() + 1; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;

private:
    void FillRows();
    void ShowRow(int row);
    bool StartPresetMode(int index);

    wxListBox* m_rows = nullptr;
    wxStaticText* m_size = nullptr;
    wxStaticText* m_type = nullptr;
    wxStaticText* m_description = nullptr;
};
