#pragma once
// The base of the per-format pages: the pair of radios that chooses between the
// settings of the goal pages and the page's own controls, the summary of the output
// type's settings (control 304), and the family's Next, Back and leaving rules. A
// page writes its controls into the settings whenever it is left.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

struct CodecSettings;
class wxBoxSizer;
class wxComboBox;
class wxRadioButton;
class wxStaticText;

class ProduceWizardPage : public ProductionWizardPage {
public:
    ProduceWizardPage(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId);

    void OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    // Adds the slider-mode radios at the top of the page and the summary at its
    // bottom around the page's own controls; returns the sizer for those.
    wxBoxSizer* CreateFrame(bool withSummary);
    // The base sets the radios; each page then sets its own controls from the record
    // and refreshes the summary.
    virtual void UpdateControls();
    void InitPage();
    // Shows the summary of type (the page's output type by default).
    void RefreshSummary();
    virtual uint32_t SummaryType() const;
    // The custom controls are enabled while the page's own settings are used.
    bool CustomSettingsUsed() const;
    // Commit's last step: the (unbound) slider positions stay as the goal pages set them.
    void StoreSliderPositions() {}

    // Commits and, when that succeeds, shows the stored frame rate in field.
    bool CommitShowingRate(wxComboBox* field, const CodecSettings& rate);
    // The page's controls have been filled (commits that read lists wait for it).
    bool m_initialised = false;

private:
    wxRadioButton* m_useSliders = nullptr;
    wxRadioButton* m_useCustom = nullptr;
    wxStaticText* m_summary = nullptr;
};
