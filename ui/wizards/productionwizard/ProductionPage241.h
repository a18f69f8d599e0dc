#pragma once
// The output type page: ten kinds of output to choose from, and the extra outputs.
// Next writes the type into the settings, checks that it can be produced here, marks
// the production as the custom road and leads to the type's own page.
#include <array>
#include <cstdint>

#include "ui/wizards/productionwizard/WizardPageBase.h"

class wxRadioButton;

class ProductionPage241 : public WizardPageBase {
public:
    explicit ProductionPage241(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    wxRadioButton* TypeRadio(int controlId) const;

protected:
    // A page that shows the same choices under its own template and header.
    ProductionPage241(ProductionWizard* wizard, int templateId, int titleId, int subtitleId);

    void CreateControls() override;
    void OnInitDialog() override;
    bool RefusesExtraAudio() const override;
    bool RefusesExtraMpeg4() const override;

    // A type radio was checked (also when the page opens).
    virtual void OnTypeRadioClicked();

private:
    // Maps the checked radio to the output type; false after saying why it cannot be.
    bool CommitOutputType();
    // The radio that stands for an output type.
    static int RadioOfType(uint32_t type);

    std::array<wxRadioButton*, 10> m_radios{};
};
