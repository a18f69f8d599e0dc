#pragma once
// The last page after a production from a preset or from the output file page: what
// was produced and where, a button that opens the output's folder, and on Finish the
// production add-ins asked for, run over that production; the settings produced can be
// kept as a preset.
#include <memory>

#include "ui/wizards/productionwizard/PostProductionAddIns.h"
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class ProductionSession;
class wxButton;
class wxStaticText;
class wxTextCtrl;

class ProductionPage425 : public ProductionWizardPage {
public:
    explicit ProductionPage425(ProductionWizard* wizard);
    ~ProductionPage425() override;

    // After a production from one of the wizard's own pages: hands the finished
    // session, its summary and output's path to the sheet's results page and makes that
    // page the active one, the wizard staying open. False when the sheet has none.
    static bool ShowProduction(ProductionWizard& wizard, const wxString& summary, const wxString& outputPath,
                               std::unique_ptr<ProductionSession> session);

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
    // Stores the settings produced as a preset, named in a dialog.
    void SaveAsPreset();

    wxTextCtrl* m_result = nullptr;
    wxButton* m_openFolder = nullptr;
    wxButton* m_saveAsPreset = nullptr;
    wxStaticText* m_note = nullptr;
    wxString m_summary;
    wxString m_outputPath;
    std::unique_ptr<ProductionSession> m_session;
    // The add-ins the user asked for when producing; Finish asks before each.
    PostProductionAddIns m_addIns;
};
