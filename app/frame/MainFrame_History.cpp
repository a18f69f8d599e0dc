// Undo and redo through the project's history of whole-project steps: going back
// to a step restores the project, the selection and the shown media library; the
// commands wait while a recording runs or a task editor is open.
#include <wx/utils.h>

#include "app/frame/MainFrame.h"
#include "playback/view/PreviewCanvas.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/timeline/TimelinePane.h"
#include "document/project/UndoSnapshot.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"

bool MainFrame::RestoreHistoryState(int index)
{
    ProjectDocument& document = GetDocument();
    const TimelineModel* model = document.GetModel();
    if (!model || model->IsReflowBusy() || index < 0 || index >= static_cast<int>(document.GetHistorySize()))
        return false;
    wxBusyCursor busy;
    UndoSnapshot current;
    FillViewState(&current);
    MarkupDocument layout;
    int64_t start = 0, end = 0, span = 0, scroll = 0;
    int pane = 0;
    {
        // Restoring replaces the model: the preview lets go of its renderer meanwhile.
        const PreviewUpdateHold hold(GetPreviewCanvas());
        pane = document.RestoreSnapshot(index, &GetSettings(), &layout, &current, &start, &end, &span, &scroll);
        // Every step names the pane shown when it was taken; none means the step
        // could not be read back, and the project stays as it was.
        if (pane != 0)
            BindPanesToDocument();
    }
    if (pane == 0)
        return false;
    // The step brought its dimensions back: the renderer and the preview take them.
    const ProjectDimensions& dimensions = GetSettings().dimensions;
    if (TimelineModel* restored = document.GetModel(); restored && dimensions.width > 0 && dimensions.height > 0)
        restored->SetFrameSize(static_cast<int>(dimensions.width), static_cast<int>(dimensions.height));
    GetPreviewCanvasWindow().SetProjectSize(static_cast<int>(dimensions.width), static_cast<int>(dimensions.height));
    m_hadVideo = HasVideo();
    if (pane - 1 == static_cast<int>(SwitchablePane::ClipBin))
        ActivatePane(SwitchablePane::ClipBin, !m_linksHidden);
    g_timeSelection.SetSelection(start, end, 0);
    document.SetModified(document.GetHistoryPosition() != 0);
    GetTimelineDock().Redraw();
    RefreshTitle();
    return true;
}

bool MainFrame::IsHistoryCommandAllowed() const
{
    const SwitchablePane shown = GetShownPane();
    return !m_recording && shown != SwitchablePane::TaskPanelB && shown != SwitchablePane::TaskPanelC &&
           shown != SwitchablePane::TaskPanelD;
}

bool MainFrame::CanUndo() const
{
    return IsHistoryCommandAllowed() && GetDocument().GetHistoryPosition() > 0;
}

bool MainFrame::CanRedo() const
{
    const ProjectDocument& document = GetDocument();
    return IsHistoryCommandAllowed() &&
           document.GetHistoryPosition() < static_cast<int>(document.GetHistorySize()) - 1;
}

void MainFrame::OnUndo()
{
    if (CanUndo())
        RestoreHistoryState(GetDocument().GetHistoryPosition() - 1);
}

void MainFrame::OnRedo()
{
    if (CanRedo())
        RestoreHistoryState(GetDocument().GetHistoryPosition() + 1);
}

void MainFrame::BindHistoryCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnUndo(); }, CmdUndo);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnRedo(); }, CmdRedo);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanUndo()); }, CmdUndo);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanRedo()); }, CmdRedo);
}
