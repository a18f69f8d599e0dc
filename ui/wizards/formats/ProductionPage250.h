#pragma once
// The screen-codec page (type 6): exactly one rate slot, the colour variant, the
// frame rate, the bit rate, one further number and the sound choice, with the slot
// rates dialog and the encoder's own settings.
#include <memory>

#include "ui/wizards/productionwizard/ProduceWizardPage.h"
#include "ui/wizards/formats/RateSlotBoxes.h"

class wxButton;
class wxChoice;
class wxComboBox;
class wxTextCtrl;

class ProductionPage250 : public ProduceWizardPage {
public:
    explicit ProductionPage250(ProductionWizard* wizard);

    bool Commit() override;
    void OnSlotClicked(int position);
    RateSlotBoxes& Slots() const { return *m_slots; }
    wxComboBox* FrameRateField() const { return m_frameRate; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    void OnRateSlotRates();

    std::unique_ptr<RateSlotBoxes> m_slots;
    wxChoice* m_colours = nullptr;
    wxComboBox* m_frameRate = nullptr;
    wxTextCtrl* m_bitRate = nullptr;
    wxTextCtrl* m_option355 = nullptr;
    wxChoice* m_audio = nullptr;
    wxButton* m_rates = nullptr;
    wxButton* m_configure = nullptr;
};
