/*
 * Sends the written files to the mail composer when the wizard finishes and then, if asked, opens
 * their folder. ShowFields adds up the sizes of the files on disk, so it gives a true figure only
 * once they have been written. The folder check has no handler: its state reaches the settings in
 * OnWizardFinish.
 */
#include "ui/wizards/goals/MailDestinationPage.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "document/output/ResultLauncher.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/DestinationLauncher.h"

namespace {
constexpr int kMailSubtitle = 28552, kMailText = 28553, kOpenFolderAfter = 28554, kSizeNotice = 1841,
              kMailNotStarted = 1843;
} // namespace

MailDestinationPage::MailDestinationPage(ProductionWizard* wizard)
    : DestinationPage(wizard, WizardPage::DestinationMail, kMailSubtitle)
{
}

void MailDestinationPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_sizeNotice = new wxStaticText(this, IDC_DEST_MAIL_SIZE, wxString());
    m_sizeNotice->SetFont(m_sizeNotice->GetFont().Bold());
    top->Add(m_sizeNotice, 0, wxEXPAND | wxBOTTOM, 8);
    top->Add(new wxStaticText(this, IDC_DEST_MAIL_TEXT, LoadResourceString(kMailText)), 0, wxEXPAND | wxBOTTOM, 12);
    m_openFolder = new wxCheckBox(this, IDC_DEST_OPEN_FOLDER, LoadResourceString(kOpenFolderAfter));
    top->Add(m_openFolder, 0);
    SetSizer(top);
}

void MailDestinationPage::ShowFields()
{
    m_openFolder->SetValue(Settings().tailOptions.emailOpenFolder != 0);
    // Every file the production wrote goes into the mail.
    unsigned long long size = 0;
    for (const wxString& file : WrittenFiles()) {
        const wxULongLong fileSize = wxFileName::GetSize(file);
        // A file whose size cannot be read is left out, so the others still count.
        if (fileSize != wxInvalidSize)
            size += fileSize.GetValue();
    }
    const double megabytes = MailSizeNoticeMegabytes(size);
    if (megabytes > 0.0)
        m_sizeNotice->SetLabel(FormatResourceString(kSizeNotice, megabytes));
    m_sizeNotice->Show(megabytes > 0.0);
    // Wrap puts line breaks into the label itself, so it has to follow SetLabel. The floor of 200
    // keeps a page that is still narrow from breaking the text into a thin column: a client width
    // of 90 wraps at 200.
    m_sizeNotice->Wrap(std::max(GetClientSize().x, 200));
    Layout();
}

bool MailDestinationPage::SendOutputByMail() const
{
    if (!GetResultLauncher().StartProgram(MailComposerProgram, MailComposerArguments(WrittenFiles()))) {
        GetUserPrompt().Ask(LoadResourceString(kMailNotStarted), PromptOk | PromptIconWarning);
        return false;
    }
    return true;
}

WizardSheetPage::FinishAnswer MailDestinationPage::OnWizardFinish()
{
    // The result is not needed here: SendOutputByMail has told the user of a failed start, and the
    // folder may still open.
    SendOutputByMail();
    Settings().tailOptions.emailOpenFolder = m_openFolder->GetValue() ? 1 : 0;
    if (m_openFolder->GetValue())
        OpenOutputFolder();
    return FinishAnswer::Close;
}
