#pragma once
// The encoded-video page of type 3: one or several rate slots, the sound and picture
// profiles, two-pass encoding and the encoder's own options dialog.
#include <memory>

#include "ui/wizards/productionwizard/ProduceWizardPage.h"
#include "ui/wizards/formats/RateSlotBoxes.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;

class ProductionPage246 : public ProduceWizardPage {
public:
    explicit ProductionPage246(ProductionWizard* wizard);

    bool Commit() override;
    void OnSlotClicked(int position);
    void OnOneSlot();
    void OnDefaults();
    RateSlotBoxes& Slots() const { return *m_slots; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    void OnEncoderOptions();

    wxRadioButton* m_several = nullptr;
    wxRadioButton* m_one = nullptr;
    std::unique_ptr<RateSlotBoxes> m_slots;
    wxChoice* m_audio = nullptr;
    wxChoice* m_video = nullptr;
    wxCheckBox* m_twoPass = nullptr;
    wxCheckBox* m_option336 = nullptr;
    wxButton* m_defaults = nullptr;
    wxButton* m_options = nullptr;
};
