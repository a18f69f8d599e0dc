/*
 * Declares a page whose control pointers are null until CreateControls fills them, so
 * FrameRateField returns null before that. The controls are children of the page, and wxWidgets
 * destroys them with it.
 */
#pragma once
// The animated GIF page: colours, frame rate, key frames, looping and two options.
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

class ProductionPage248 : public ProduceWizardPage {
public:
    explicit ProductionPage248(ProductionWizard* wizard);

    bool OnKillActive() override;
    // Returns false without storing anything until OnInitDialog has finished.
    bool Commit() override;
    wxComboBox* FrameRateField() const { return m_frameRate; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    wxChoice* m_colours = nullptr;
    wxComboBox* m_frameRate = nullptr;
    wxRadioButton* m_keyAuto = nullptr;
    wxRadioButton* m_keyEvery = nullptr;
    wxTextCtrl* m_keyInterval = nullptr;
    wxRadioButton* m_loop = nullptr;
    wxRadioButton* m_once = nullptr;
    wxCheckBox* m_option349 = nullptr;
    wxCheckBox* m_option350 = nullptr;
};
