// The command links of the left bar: each link runs a command of the window (the
// screen recorder's link starts the companion program), and the links are enabled
// as CommandLinkStates says, whenever the window is idle. The links' commands are
// bound on the pane: their ids share numbers with other commands of the window.
#include "app/commands/CommandLinkStates.h"
#include "app/companions/CompanionLauncher.h"
#include "app/companions/ProgramLauncher.h"
#include "app/frame/MainFrame.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/core/DockIds.h"

namespace {

using namespace dockids;

struct LinkCommandRow {
    int link;
    int command; // of the window
};

constexpr LinkCommandRow kLinkCommands[] = {
    {LinkOpenProject, MainFrame::CmdOpenProject},
    {LinkImportMedia, MainFrame::CmdImportMedia},
    {LinkRegionItems, MainFrame::CmdRegionItem},
    {LinkRecordNarration, MainFrame::CmdRecordPane},
    {LinkRecordCamera, MainFrame::CmdAudioRecordPane},
    {LinkSoundLevels, MainFrame::CmdItemParams},
    {LinkAnnotations, MainFrame::CmdAnnotationPane},
    {LinkOverlayObjects, MainFrame::CmdOverlayEditor},
    {LinkTransitions, MainFrame::CmdTransitionGallery},
    {LinkCaptions, MainFrame::CmdCaptions},
    {LinkTaskPanel, MainFrame::CmdTaskPanel},
    {LinkItemList, MainFrame::CmdItemList},
    {LinkProduce, MainFrame::CmdProduce},
    {LinkProduceSelection, MainFrame::CmdProduceSelection},
    {LinkSaveFrame, MainFrame::CmdSaveFrameImage},
    {LinkProductionHistory, MainFrame::CmdProductionHistory},
};

} // namespace

void MainFrame::BindCommandLinks()
{
    CommandLinksPane& links = GetCommandLinks();
    for (const LinkCommandRow& row : kLinkCommands) {
        links.Bind(wxEVT_MENU, [this, command = row.command](wxCommandEvent&) {
            wxCommandEvent run(wxEVT_MENU, command);
            run.SetEventObject(this);
            ProcessWindowEvent(run);
        }, row.link);
    }
    links.Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (!m_companion)
            SetProgramLauncher(CreateProcessLauncher());
        m_companion->OnLaunchCompanion();
    }, LinkRecordScreen);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        UpdateCommandLinks();
        event.Skip();
    });
}

void MainFrame::UpdateCommandLinks()
{
    for (const LinkState& state : CommandLinkStates(GetLinkInputs()))
        GetCommandLinks().EnableLink(state.linkId, state.enabled);
}
