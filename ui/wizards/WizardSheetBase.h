#pragma once
// The program's wizard sheet: a header strip with the active page's title and
// subtitle, the pages one at a time, and the row of Help, Back, Next (or Finish) and
// Cancel buttons with room on its left for a button of the sheet's own. The pages
// decide where Next and Back lead; the sheet only moves between them, commits the
// page it leaves (OnKillActive) and asks the active page about Finish.
#include <vector>

#include <wx/dialog.h>

#include "ui/wizards/WizardSheetPage.h"

class wxBoxSizer;
class wxButton;
class wxSimplebook;
class wxStaticText;

class WizardSheetBase : public wxDialog {
public:
    WizardSheetBase(wxWindow* parent, const wxString& caption);
    ~WizardSheetBase() override;

    // Where pages are made (their parent window).
    wxWindow* PageParent() const;
    // Adds a page at the end of the order; the sheet owns it.
    void AddPage(WizardSheetPage* page);
    WizardSheetPage* FindPageById(int templateId) const;
    WizardSheetPage* ActivePage() const { return m_active; }
    const std::vector<WizardSheetPage*>& Pages() const { return m_pages; }

    // Shows the page of startTemplate (the first page for 0) and runs modally.
    int RunModal(int startTemplate = 0);
    // Makes a page the active one without leaving the current page's checks.
    bool SetActivePage(int templateId);
    // The buttons the active page asks for (WizardButtons).
    void SetWizardButtons(int flags);

    // What the buttons do; the keys and the mouse come here too.
    void PressBack();
    void PressNext();
    void PressFinish();
    void PressCancel();

    wxButton* BackButton() const { return m_back; }
    wxButton* NextButton() const { return m_next; }
    wxButton* FinishButton() const { return m_finish; }
    wxButton* CancelButton() const { return m_cancel; }

protected:
    // The sheet's own work after a page answered Finish with Commit; true closes it.
    virtual bool OnSheetFinish(WizardSheetPage& page);
    // Help for the active page.
    virtual void ShowHelp(int helpId);
    // A key pressed anywhere in the sheet; true when the sheet handled it.
    virtual bool HandleSheetKey(const wxKeyEvent&) { return false; }
    // The button row's left end, for a button of the sheet's own.
    wxBoxSizer* ButtonRowStart() const { return m_rowStart; }

private:
    void GoTo(int target, bool forward);
    void Activate(WizardSheetPage* page);
    void FitPageArea(WizardSheetPage& page);
    void OnCharHook(wxKeyEvent& event);

    std::vector<WizardSheetPage*> m_pages;
    WizardSheetPage* m_active = nullptr;
    wxSimplebook* m_book;
    wxStaticText* m_title;
    wxStaticText* m_subtitle;
    wxBoxSizer* m_rowStart;
    wxButton* m_help;
    wxButton* m_back;
    wxButton* m_next;
    wxButton* m_finish;
    wxButton* m_cancel;
    int m_buttons = 0;
};
