#pragma once
// The first page of the preset wizard: the preset's name and description above the
// output type choices. The two fields change the preset at once (the wizard's caller
// restores them when the wizard is cancelled); Next refuses a name that cannot be the
// preset's, then leads to the chosen type's own page as the output type page does.
#include "ui/wizards/productionwizard/ProductionPage241.h"

class PresetEntry;
class wxStaticText;
class wxTextCtrl;

class PresetWizardPage434 : public ProductionPage241 {
public:
    // entry is the preset at ownIndex of the wizard's preset list, or a new one (-1).
    PresetWizardPage434(ProductionWizard* wizard, PresetEntry* entry, int ownIndex);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    wxTextCtrl* NameField() const { return m_name; }
    wxTextCtrl* DescriptionField() const { return m_description; }
    // What the checked output type makes.
    wxStaticText* TypeDescription() const { return m_typeText; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void OnTypeRadioClicked() override;

private:
    // False after telling the user why the name cannot be taken.
    bool CheckName();

    PresetEntry* const m_entry;
    const int m_ownIndex;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxStaticText* m_typeText = nullptr;
};
