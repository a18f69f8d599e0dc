#pragma once
// One page of the set-up wizard. A page names the pages before and after it by
// template id (0 after the last page), checks and stores its fields before the wizard
// moves on (false keeps the page), and refreshes its controls when it is shown.
#include <wx/wizard.h>

class SetupWizard;
class wxSizer;
class wxTextEntry;

class SetupWizardPage : public wxWizardPage {
public:
    SetupWizardPage(SetupWizard* wizard, int templateId);

    int TemplateId() const { return m_templateId; }
    virtual int NextTemplate() const = 0;
    virtual int BackTemplate() const = 0;
    // Checks and stores the page's fields before Next (or Finish); false stays.
    virtual bool LeaveForward() { return true; }
    virtual void OnSetActive() {}

    wxWizardPage* GetNext() const override;
    wxWizardPage* GetPrev() const override;

protected:
    SetupWizard& Wizard() const { return *m_wizard; }
    // A "Browse..." button beside field, in a row added to sizer.
    wxButton* AddBrowseRow(wxSizer* sizer, wxWindow* field, wxWindowID buttonId);
    // The text of a field without leading and trailing blanks.
    static wxString TrimmedValue(const wxTextEntry* field);

private:
    SetupWizard* m_wizard;
    int m_templateId;
};
