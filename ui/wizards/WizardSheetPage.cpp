/*
 * Holds a page's ids and builds its controls late, on the first EnsureCreated. By default both
 * directions follow the sheet's order.
 */
#include "ui/wizards/WizardSheetPage.h"

#include "platform/prompt/UserPrompt.h"
#include "ui/wizards/WizardSheetBase.h"
#include "ui/wizards/core/ProductionWizardIds.h"

// Asks the sheet for its page parent, so the sheet's book must already exist.
WizardSheetPage::WizardSheetPage(WizardSheetBase* sheet, int templateId, int titleId, int subtitleId, int helpId)
    : WizardSheetPage(sheet, sheet->PageParent(), templateId, titleId, subtitleId, helpId)
{
}

WizardSheetPage::WizardSheetPage(WizardSheetBase* sheet, wxWindow* parent, int templateId, int titleId,
                                 int subtitleId, int helpId)
    : wxPanel(parent, wxID_ANY),
      m_sheet(sheet),
      m_templateId(templateId),
      m_titleId(titleId),
      m_subtitleId(subtitleId),
      m_helpId(helpId)
{
}

void WizardSheetPage::EnsureCreated()
{
    if (m_created)
        return;
    // Set before building, so that a nested call cannot build the controls twice.
    m_created = true;
    CreateControls();
    OnInitDialog();
}

int WizardSheetPage::OnWizardNext()
{
    return WizardPage::NextInOrder;
}

int WizardSheetPage::OnWizardBack()
{
    return WizardPage::NextInOrder;
}

// The focus moves after the message is answered; a null control leaves it alone.
void WizardSheetPage::ShowProblemAt(wxWindow* control, const wxString& text)
{
    GetUserPrompt().Ask(text, PromptOk | PromptIconWarning);
    if (control)
        control->SetFocus();
}
