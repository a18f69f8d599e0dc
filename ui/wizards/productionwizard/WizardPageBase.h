#pragma once
// The base of the output type page (and of the goal road's first page): the extra
// outputs every production may add. A sound-only file of a chosen audio row (310,
// 362), an MPEG-4 file of a chosen variant (2097, 2119) and, while the produce
// command offers it, a file copied into the output folder (311, 1267, 1268).
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBoxSizer;
class wxTextCtrl;

class WizardPageBase : public ProductionWizardPage {
public:
    WizardPageBase(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId);

protected:
    // Builds the extra-output controls into a group of parent's sizer.
    wxStaticBoxSizer* CreateExtraOutputControls();
    // From the page's first showing: takes the record's values and the timeline's
    // facts (the best audio row of its sound), then fills the controls.
    void LoadExtraOutputs();
    void FillExtraOutputControls();
    // Writes the variant, the audio row (and its format) and the extra file back.
    void SaveExtraOutputs();
    // The MPEG-4 extra needs the movie engine; the copied file must be usable.
    bool ValidateExtraOutputs();
    bool CheckExtraFile();
    // On every showing: the record's extra outputs into the controls.
    void RefreshOnActivate();
    void ReloadFromSettings();
    // The enabling of 2097 and 2119, and of 310 and 362, under the timeline's limits.
    void UpdateMpeg4Controls(bool enable, bool check);
    void UpdateAudioControls(bool enable, bool check);
    // The check handlers; force refuses the extra output with its message.
    void OnExtraAudioClicked(bool force);
    void OnExtraMpeg4Clicked(bool force);
    void OnExtraFileClicked();
    void UpdateExtraOutputsMode();
    // Whether the page's own choice makes an extra output (its check is then refused).
    virtual bool RefusesExtraAudio() const { return false; }
    virtual bool RefusesExtraMpeg4() const { return false; }

    bool TimelineHasPicture() const;
    bool TimelineHasAudio() const;

    wxCheckBox* m_extraAudio = nullptr;
    wxCheckBox* m_extraMpeg4 = nullptr;
    wxCheckBox* m_extraFile = nullptr;
    wxChoice* m_audioRow = nullptr;
    wxChoice* m_mpeg4Variant = nullptr;
    wxTextCtrl* m_extraFilePath = nullptr;
    wxButton* m_extraFileBrowse = nullptr;

private:
    void OnBrowseExtraFile();
    bool StartMovieEngineOrSay() const;

    int m_variant = 2;
    int m_audioRowIndex = 5;
    wxString m_extraFileText;
    bool m_extraFileOffered = true;
};
