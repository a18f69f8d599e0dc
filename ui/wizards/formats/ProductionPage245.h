#pragma once
// The AVI page (every render-to-file type without a page of its own): the video
// compressor with its options, the colour depth, the frame rate, the sound format and
// the sound's interleaving.
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

class ProductionPage245 : public ProduceWizardPage {
public:
    // The profile entry that shows the interleave controls (0 or missing: hidden).
    static constexpr const char* kShowInterleaveEntry = "ShowAviInterleave";

    explicit ProductionPage245(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override;
    bool Commit() override;

    void OnChooseVideoCompressor();
    void OnChooseAudioFormat();
    wxComboBox* FrameRateField() const { return m_frameRate; }
    wxCheckBox* IncludeAudioBox() const { return m_includeAudio; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    void OnFrameRateSelected();
    void OnIncludeAudioClicked();
    void EnableAudioControls();

    wxChoice* m_colours = nullptr;
    wxComboBox* m_frameRate = nullptr;
    wxButton* m_compressor = nullptr;
    wxCheckBox* m_includeAudio = nullptr;
    wxButton* m_audioFormat = nullptr;
    wxCheckBox* m_interleave = nullptr;
    wxTextCtrl* m_interleaveEvery = nullptr;
    wxRadioButton* m_unitFrames = nullptr;
    wxRadioButton* m_unitMilliseconds = nullptr;
};
