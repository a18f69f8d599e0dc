// What a hand-off asks for once its project is open: producing the project, or
// running the helper program on the project's first clip.
#include <wx/utils.h>

#include "app/companions/CompanionLauncher.h"
#include "app/companions/CompanionPrograms.h"
#include "app/frame/MainFrame.h"
#include "app/companions/ProgramLauncher.h"
#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"

// Passes the path of the first main-video clip to m_companion, which SetProgramLauncher builds
// over m_companionPrograms, the given launcher and this window as host. That call may come
// beforehand; otherwise LaunchHelperOnMedia makes it on first use.
void MainFrame::SetProgramLauncher(std::unique_ptr<ProgramLauncher> launcher)
{
    // The old companion was built on the current program launcher, so it goes before the
    // assignment below destroys that launcher.
    m_companion.reset();
    m_programLauncher = std::move(launcher);
    if (!m_companionPrograms)
        m_companionPrograms = std::make_unique<CompanionPrograms>(GetProfile(), GetInstalledProgramFolder());
    m_companion = std::make_unique<CompanionLauncher>(*m_companionPrograms, *m_programLauncher,
                                                      static_cast<CompanionHost&>(*this));
}

void MainFrame::RunOpenFollowUp(bool produce, bool helper)
{
    if (produce)
        OnProduce();
    // With both flags set, the helper starts only after OnProduce returns.
    if (helper)
        LaunchHelperOnMedia();
}

void MainFrame::LaunchHelperOnMedia()
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model || model->GetItemCount(StreamMainVideo) == 0)
        return;
    TimelineItem* first = nullptr;
    if (!model->FindItem(model->GetNthItemIdOfStream(StreamMainVideo, 0), &first) || !first)
        return;
    // A launcher set earlier stays in use; the process launcher is only the default.
    if (!m_companion)
        SetProgramLauncher(CreateProcessLauncher());
    m_companion->LaunchHelperOnMedia(first->path);
}

void MainFrame::MinimizeFrame()
{
    Iconize(true);
}

// wxWidgets counts busy cursors, so each true call needs a matching false one.
void MainFrame::ShowWaitCursor(bool wait)
{
    if (wait)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}
