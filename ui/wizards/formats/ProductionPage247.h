#pragma once
// The profile page of the encoded-video output (type 4): one list of the profiles it
// can be made with (the program's profile files, the user's, the built-in ones and the
// record's custom profile), the chosen profile's description and file, and a button
// that removes a profile file of the user's.
#include <vector>

#include "ui/wizards/productionwizard/ProduceWizardPage.h"
#include "ui/wizards/core/EncoderProfileChoices.h"

class wxButton;
class wxChoice;
class wxStaticText;

class ProductionPage247 : public ProduceWizardPage {
public:
    explicit ProductionPage247(ProductionWizard* wizard, EncoderProfileSources sources = DefaultEncoderProfileSources());

    void OnSetActive() override;
    bool Commit() override;
    int OnWizardNext() override;

    void RefreshProfileList();
    void OnProfileSelected();
    void OnProfileButton();
    wxChoice* ProfileList() const { return m_list; }
    const std::vector<EncoderProfileRow>& Rows() const { return m_rows; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    const EncoderProfileRow* SelectedRow() const;
    void ShowDescriptionAndPath();

    EncoderProfileSources m_sources;
    std::vector<EncoderProfileRow> m_rows;
    wxChoice* m_list = nullptr;
    wxStaticText* m_description = nullptr;
    wxStaticText* m_path = nullptr;
    wxButton* m_remove = nullptr;
    bool m_confirm = false;
};
