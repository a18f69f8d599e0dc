// The second video's item list and the pane that places one of its items, and the
// region item pane: the frame is the host of all three, deletes items through its
// undoable edits and shows every placement change in the preview at once.
#include "app/commands/TimelineEdits.h"
#include "app/frame/MainFrame.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/panes/items/RegionItemPane.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrRegionPlacingHint = 1840;
constexpr int kRegionHintMs = 500;
constexpr int kRegionHintTimes = 3;

} // namespace

void MainFrame::PrepareItemList()
{
    GetItemList().Rebuild();
}

void MainFrame::OnListedItemSelected(int id)
{
    // The preview goes to the item's start, where its inset shows.
    TimelineItem* item = nullptr;
    const TimelineModel* model = GetDocument().GetModel();
    // A negative id, an unknown item or a missing project leaves the selection untouched. The
    // item's start is read only after both the result and the pointer have been tested.
    if (model && id >= 0 && model->FindItem(id, &item) && item)
        g_timeSelection.SetSelection(item->start, item->start, 0);
}

void MainFrame::OpenListedItem(int id)
{
    TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    OnListedItemSelected(id);
    ObjectPropertiesPane& pane = GetObjectProperties();
    ActivatePane(SwitchablePane::ObjectProperties, false);
    // The properties pane is already shown when the item is loaded. If loading fails, the list is
    // brought back so that no pane without an item stays in front.
    if (!pane.LoadItem(id))
        ActivatePane(SwitchablePane::ItemList, false);
}

void MainFrame::DeleteListedItem(int id, bool refresh)
{
    // Between BeginDeleteAll and EndDeleteAll the id is only collected: the item still exists when
    // this returns, and refresh has no effect.
    if (m_listedDeletes) {
        m_listedDeletes->push_back(id);
        return;
    }
    m_edits->DeleteItem(id, GetHeaderState());
    if (refresh)
        GetTimelineDock().Redraw();
}

void MainFrame::BeginDeleteAll()
{
    // Starts an empty collection. Ids left from a round that was never ended are dropped, not
    // deleted.
    m_listedDeletes.emplace();
}

void MainFrame::EndDeleteAll()
{
    if (!m_listedDeletes)
        return;
    // The ids are moved out and the collection is closed before the edit runs, so a
    // DeleteListedItem call made from then on deletes directly again. Collected ids 4, 7 and 9 go
    // to a single DeleteItems call, followed by one redraw.
    const std::vector<int> ids = std::move(*m_listedDeletes);
    m_listedDeletes.reset();
    m_edits->DeleteItems(ids, GetHeaderState());
    GetTimelineDock().Redraw();
}

void MainFrame::OnObjectPropertiesChanged()
{
    // The renderer is told first, then the preview is marked for repainting. Passing false keeps
    // the background from being erased first.
    ShowEditedOverlays();
    GetPreviewCanvasWindow().ProjectPreview().Refresh(false);
}

void MainFrame::ShowEditedOverlays()
{
    TimelineModel* model = GetDocument().GetModel();
    if (RendererSurface* renderer = model ? model->GetRenderer() : nullptr)
        renderer->OnEditStepEnded();
}

bool MainFrame::OpenRegionItem(int id)
{
    if (!GetDocument().GetModel())
        return false;
    // The pane takes the item before it is shown. A negative result therefore leaves the window
    // with the pane it had.
    if (GetRegionItemPane().BeginEdit(id, true) < 0)
        return false;
    OpenPlayingPane(SwitchablePane::RegionItem, false, {});
    // The first few openings say where the region is placed.
    GeneralSettings& general = GetSettings().general;
    // The count lives in the settings and is saved with each showing, so the limit holds across
    // sessions: at 0, 1 and 2 the hint appears, at 3 it no longer does.
    if (general.showHints && general.regionHintCount < kRegionHintTimes) {
        ShowHintAtControl(GetPreviewCanvasWindow().ProjectPreview(), LoadResourceString(kStrRegionPlacingHint),
                          kRegionHintMs);
        ++general.regionHintCount;
        GetSettings().SaveAllToProfile();
    }
    return true;
}

int MainFrame::RegionItemOfRecording(const wxString& path) const
{
    const TimelineModel* model = GetDocument().GetModel();
    const int number = ParseRecordingNumber(path);
    RegionItem* item = nullptr;
    // The recording's number doubles as the region item's id. A path that parses to 12 gives 12 if
    // region item 12 exists, otherwise -1; a negative number is never looked up.
    return model && number >= 0 && model->GetRegionItems().FindItem(number, &item) ? number : -1;
}

void MainFrame::OnRegionItemFromLibrary()
{
    const std::vector<wxString> paths = GetLibrary().GetSelectedPaths();
    // Only the first selected file counts, as in the library menu, which enables this command by
    // the same test.
    const int id = paths.empty() ? -1 : RegionItemOfRecording(paths.front());
    if (id >= 0)
        OpenRegionItem(id);
}

void MainFrame::OnRegionEditFinished(const wxString&, bool)
{
    OnRegionItemClosed();
}

void MainFrame::OnNewRegionItemCancelled()
{
    OnRegionItemClosed();
}

void MainFrame::OnRegionItemChanged(int)
{
    OnObjectPropertiesChanged();
}
