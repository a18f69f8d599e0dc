#pragma once
// Last page of the set-up wizard: whether the package opens when it is done or the
// wizard runs again (at most one of the two). Finish builds the package.
#include "ui/wizards/setup/SetupWizardPage.h"

class wxCheckBox;
struct SetupPackageRequest;

class SetupFinishPage : public SetupWizardPage {
public:
    explicit SetupFinishPage(SetupWizard* wizard);

    int NextTemplate() const override { return 0; }
    int BackTemplate() const override;
    // Finish: builds the package; false keeps the wizard open.
    bool LeaveForward() override;

    bool IsBusy() const { return m_busy; }
    // What the package job is asked to build, from the pages as they stand.
    SetupPackageRequest MakeRequest() const;

    wxCheckBox* OpenWhenDoneBox() const { return m_openWhenDone; }
    wxCheckBox* RunAgainBox() const { return m_runAgain; }

private:
    // At most one of the two check boxes can be on.
    void ApplyExclusion();

    wxCheckBox* m_openWhenDone;
    wxCheckBox* m_runAgain;
    bool m_busy = false;
};
