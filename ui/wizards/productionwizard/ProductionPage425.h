#pragma once
// The last page after a production from a preset: what was produced and where, a
// button that opens the output's folder, and on Finish the production add-ins the
// settings ask to run afterwards; the settings produced can be kept as a preset.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

class ProductionPage425 : public ProductionWizardPage {
public:
    explicit ProductionPage425(ProductionWizard* wizard);

    // The production's summary and its output's path.
    void SetResult(const wxString& summary, const wxString& outputPath);

    void OnSetActive() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override;

    wxTextCtrl* ResultText() const { return m_result; }
    wxButton* OpenFolderButton() const { return m_openFolder; }
    wxButton* SaveAsPresetButton() const { return m_saveAsPreset; }
    wxStaticText* NoteText() const { return m_note; }

protected:
    void CreateControls() override;

private:
    void RunPostProductionAddIns();
    // Stores the settings produced as a preset, named in a dialog.
    void SaveAsPreset();

    wxTextCtrl* m_result = nullptr;
    wxButton* m_openFolder = nullptr;
    wxButton* m_saveAsPreset = nullptr;
    wxStaticText* m_note = nullptr;
    wxString m_summary;
    wxString m_outputPath;
};
