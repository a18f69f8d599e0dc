#pragma once
// The output size page: the size of the source, a row of the size table, a custom
// width and height (one following the other by the source's aspect when asked), or a
// row of the device size table; and the background colour.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class ColourSwatchButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class OutputSizePage : public ProductionWizardPage {
public:
    explicit OutputSizePage(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override;
    bool Commit() override;

    wxRadioButton* ModeRadio(int mode) const;
    wxTextCtrl* WidthField() const { return m_width; }
    wxTextCtrl* HeightField() const { return m_height; }
    wxCheckBox* KeepAspectBox() const { return m_keepAspect; }
    wxChoice* PresetList() const { return m_presets; }
    wxChoice* TemplateList() const { return m_templates; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;

private:
    void ApplyMode(int mode);
    void OnSideChanged(bool widthChanged);

    bool m_updating = false;
    wxRadioButton* m_modes[4] = {};
    wxChoice* m_presets = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxTextCtrl* m_height = nullptr;
    wxStaticText* m_by = nullptr;
    wxCheckBox* m_keepAspect = nullptr;
    wxStaticText* m_sourceSize = nullptr;
    wxChoice* m_templates = nullptr;
    ColourSwatchButton* m_background = nullptr;
    wxCheckBox* m_option294 = nullptr;
    wxCheckBox* m_option1223 = nullptr;
    wxCheckBox* m_option1224 = nullptr;
};
