#pragma once
// One page of a wizard sheet. A page decides where Next and Back lead (a template
// id, WizardPage::Stay, or WizardPage::NextInOrder), commits its controls into the
// record it edits when it is left (OnKillActive false keeps it), and answers Finish.
// Its controls are built the first time it is about to be shown.
#include <wx/panel.h>

class WizardSheetBase;

class WizardSheetPage : public wxPanel {
public:
    // What a page's Finish asks of the sheet.
    enum class FinishAnswer {
        Stay,   // the page showed why it cannot finish, or keeps the wizard open itself
        Close,  // the page did the work: the wizard closes
        Commit, // the page committed: the sheet finishes (produces) and closes
    };

    WizardSheetPage(WizardSheetBase* sheet, int templateId, int titleId, int subtitleId, int helpId);
    // A page of the sheet's shown inside another window, such as a dialog's notebook.
    WizardSheetPage(WizardSheetBase* sheet, wxWindow* parent, int templateId, int titleId, int subtitleId,
                    int helpId);

    int TemplateId() const { return m_templateId; }
    int TitleId() const { return m_titleId; }
    int SubtitleId() const { return m_subtitleId; }
    int HelpId() const { return m_helpId; }
    void SetHelpId(int helpId) { m_helpId = helpId; }
    // A page whose header depends on its road sets it in OnSetActive.
    void SetHeaderIds(int titleId, int subtitleId)
    {
        m_titleId = titleId;
        m_subtitleId = subtitleId;
    }

    // Builds the controls once (CreateControls, then OnInitDialog).
    void EnsureCreated();
    bool IsCreated() const { return m_created; }

    // Called when the page becomes the active one; sets the sheet's buttons.
    virtual void OnSetActive() {}
    // Called before the page is left; false keeps it.
    virtual bool OnKillActive() { return true; }
    virtual int OnWizardNext();
    virtual int OnWizardBack();
    virtual FinishAnswer OnWizardFinish() { return FinishAnswer::Commit; }
    // Writes the controls into the record; the sheet's Finish commits the active page
    // through it. True when the values are valid.
    virtual bool Commit() { return true; }

protected:
    virtual void CreateControls() = 0;
    virtual void OnInitDialog() {}
    WizardSheetBase& Sheet() const { return *m_sheet; }
    // Shows text at the page's control in a message box and gives that control the focus.
    void ShowProblemAt(wxWindow* control, const wxString& text);

private:
    WizardSheetBase* m_sheet;
    int m_templateId;
    int m_titleId;
    int m_subtitleId;
    int m_helpId;
    bool m_created = false;
};
