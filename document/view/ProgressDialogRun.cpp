#include "document/view/ProgressDialogRun.h"

ProgressDialogRun::ProgressDialogRun()
    // No owner: document work reports its progress itself. The icon in the notification
    // area lets the user hide a long run.
    : m_dialog(std::make_unique<ProgressDialog>(nullptr, true, nullptr))
{
}

ProgressDialogRun::~ProgressDialogRun() = default;

void InstallProgressDialogRuns()
{
    SetModalProgressRunFactory([] { return std::make_unique<ProgressDialogRun>(); });
}
