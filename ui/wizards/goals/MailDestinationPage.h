#pragma once
// The destination of a video to mail: the desktop's mail composer opens with the
// output attached, and the output's folder opens afterwards when its check is set.
// An output above ten million bytes gets a notice with its size.
#include "ui/wizards/goals/DestinationPage.h"

class wxCheckBox;
class wxStaticText;

class MailDestinationPage : public DestinationPage {
public:
    explicit MailDestinationPage(ProductionWizard* wizard);

    FinishAnswer OnWizardFinish() override;

    wxCheckBox* OpenFolderCheck() const { return m_openFolder; }
    wxStaticText* SizeNotice() const { return m_sizeNotice; }
    // Opens the mail composer with the output attached; false after a message.
    bool SendOutputByMail() const;

protected:
    void CreateControls() override;
    void ShowFields() override;

private:
    wxStaticText* m_sizeNotice = nullptr;
    wxCheckBox* m_openFolder = nullptr;
};
