#pragma once
// The sound-only page (type 13): the audio row the MP3 file is made with.
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class wxChoice;

class ProductionPage3082 : public ProduceWizardPage {
public:
    explicit ProductionPage3082(ProductionWizard* wizard);

    void OnSetActive() override;
    bool Commit() override;
    wxChoice* AudioRowChoice() const { return m_audioRow; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    void FillAudioRows();

    wxChoice* m_audioRow = nullptr;
};
