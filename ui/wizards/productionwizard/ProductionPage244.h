#pragma once
// The output file page, the last page of the output type road: the output's name
// and folder, a sub-folder per output, whether the output is shown when it is made,
// the production add-ins to run, and the list of files that will be written. Finish
// checks the name and folder, asks before replacing files and runs the production.
#include <optional>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class AddInSettingsChoice;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

class ProductionPage244 : public ProductionWizardPage {
public:
    explicit ProductionPage244(ProductionWizard* wizard);
    // A page with these controls under another template (the goal road's output
    // location page).
    ProductionPage244(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId);

    void OnSetActive() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override;

    // Checks what the user gave and produces; false keeps the wizard open.
    bool ProduceFromPage();
    // Checks the name and folder, asks before replacing files, then makes the folders
    // and records the choices; the output's path, or none when the page must stay.
    std::optional<wxString> PrepareOutput();
    // Fills the sheet's output files for name in folder.
    void UpdateOutputNames(const wxString& name, const wxString& folder);

    wxTextCtrl* NameField() const { return m_name; }
    wxComboBox* FolderField() const { return m_folder; }
    wxCheckBox* SubFolderBox() const { return m_subFolder; }
    wxCheckBox* ShowResultBox() const { return m_showResult; }
    wxCheckBox* ShowReportBox() const { return m_showReport; }
    wxTextCtrl* FileList() const { return m_files; }
    wxCheckBox* RunAddInBox() const { return m_runAddIn; }
    AddInSettingsChoice* AddInSettings() const { return m_addInSettings; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    // Brings the renderer copy's chapters to what the production will split at and
    // list, before the files are named here.
    virtual void PrepareChapters();

private:
    // The name with the output type's extension.
    wxString OutputFileName() const;
    void RefreshFileList();
    void OnBrowse();
    void OnAddInClicked(wxCheckBox* check, int kind);
    // The add-in's settings list, shown while the output is handed to a loaded add-in.
    void ShowAddInSettings(bool show);
    std::nullopt_t Fail(wxWindow* field, const wxString& text);
    // With the output handed to the wizard's add-in, the add-in must be installed and
    // ready; false when the user keeps the page rather than produce without it.
    bool CheckAddInChoice();
    // After a production handed to the add-in: the result and results page settings as
    // the page found them.
    void RestoreAfterAddInProduction(bool withAddIn);

    wxTextCtrl* m_name = nullptr;
    wxComboBox* m_folder = nullptr;
    wxCheckBox* m_subFolder = nullptr;
    wxCheckBox* m_showResult = nullptr;
    wxCheckBox* m_showReport = nullptr;
    wxCheckBox* m_runAddIn = nullptr;
    wxCheckBox* m_runSecondAddIn = nullptr;
    AddInSettingsChoice* m_addInSettings = nullptr;
    wxTextCtrl* m_files = nullptr;
};
