// What a click on a timeline item does in the main window. The timeline reports every
// click with three flags: pressed (the left button), double (a double click) and
// context (the button went down; a release reports it clear). The item becomes the
// current one, then its kind acts: a double click on a clip moves the play position to
// the pointer, or opens the region item of a numbered recording; a zoom region opens
// the annotation pane on it; an overlay object the object editor; a second video's
// item its properties; a marker its rename; a task entry the annotation list; a
// caption the caption pane.
#include <wx/utils.h>

#include "app/commands/EditCommandIds.h"
#include "app/frame/MainFrame.h"
#include "model/TimeSelectionModel.h"
#include "model/items/StreamType.h"
#include "model/overlays/AnnotationElement.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/timeline/TimelinePane.h"

bool MainFrame::OnItemAction(int kind, int item, int extra, bool pressed, bool doubleClick, bool context)
{
    // The ruler moves the play position itself and names no item.
    if (kind == ItemKind::TimeRange)
        return true;
    SetCurrentItem(item);
    switch (kind) {
    case ItemKind::Clip: OnVideoItemAction(item, pressed, doubleClick); break;
    case ItemKind::Annotation: OnZoomRegionAction(item, pressed, doubleClick, context); break;
    case ItemKind::OverlayObject: OnOverlayItemAction(item, pressed, doubleClick, context); break;
    case ItemKind::SecondVideo:
        if (pressed)
            OnListItemAction(item, doubleClick, context);
        break;
    // The strip reports the marker's id, the task row an entry's index, the caption row
    // a caption's index.
    case ItemKind::Marker: OpenMarker(MarkerIndexOfId(extra), pressed, doubleClick, context); break;
    case ItemKind::TaskEntry: OnKind9ItemAction(extra, pressed, doubleClick, context); break;
    case ItemKind::Caption: OnCaptionLaneAction(extra, pressed, doubleClick, context); break;
    default: break;
    }
    return true;
}

int MainFrame::MarkerIndexOfId(int markerId) const
{
    const TimelineModel* model = GetDocument().GetModel();
    return model && markerId >= 0 ? model->FindMarkerIndex(markerId) : -1;
}

void MainFrame::OnVideoItemAction(int item, bool pressed, bool doubleClick)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!pressed || !doubleClick || !model)
        return;
    if (item >= 0 && model->ItemByIdHasFlag4(item))
        OpenRecordingRegion(item);
    else
        GetTimelineDock().SeekToPoint(wxGetMousePosition());
}

void MainFrame::OpenRecordingRegion(int item)
{
    const TimelineModel* model = GetDocument().GetModel();
    TimelineItem* clip = nullptr;
    if (!model || !model->FindItem(item, &clip) || !clip)
        return;
    if (const int region = RegionItemOfRecording(clip->path); region >= 0)
        OpenRegionItem(region);
}

void MainFrame::OnZoomRegionAction(int item, bool pressed, bool doubleClick, bool context)
{
    const bool shown = IsPaneVisible(SwitchablePane::Annotation);
    // A click released on a region while the pane is shown selects its row.
    if (shown && pressed && !doubleClick && !context) {
        GetAnnotationPane().RefreshItems();
        GetAnnotationPane().ShowItem(item);
    }
    if (item < 0 || (shown && GetAnnotationPane().GetEditedItem() == item))
        return;
    // Hidden, the pane opens on a double click only.
    if (!shown && !(pressed && context && doubleClick))
        return;
    SetTrackToolMode(false);
    SelectItem(item);
}

void MainFrame::OnOverlayItemAction(int item, bool pressed, bool doubleClick, bool context)
{
    if (!pressed)
        return;
    const bool shown = IsPaneVisible(SwitchablePane::OverlayEditor);
    if (!context) {
        if (FindPaneWindow(SwitchablePane::OverlayEditor))
            GetOverlayEditor().RefreshList();
        return;
    }
    // The editor opens on a double click while hidden; while shown a press picks the object.
    if (item >= 0 && doubleClick != shown) {
        SetTrackToolMode(false);
        OpenOverlayEditor(item);
    }
}

void MainFrame::OnListItemAction(int item, bool doubleClick, bool context)
{
    if (item < 0)
        return;
    if (context && !doubleClick) {
        if (IsPaneVisible(SwitchablePane::ItemList))
            GetItemList().SelectItemById(item, false);
        return;
    }
    const bool fromPane = GetShownPane() == SwitchablePane::ClipBin || GetShownPane() == SwitchablePane::ItemList;
    if (!doubleClick || !GetDocument().GetModel() || !fromPane || !HasItems(StreamSecondVideo) ||
        !GetTimelineDockPane().IsTimelineViewShown() || !GetPreviewCanvasWindow().Transport().IsProjectPreviewActive())
        return;
    // The properties go back to the item list when they close.
    if (GetShownPane() == SwitchablePane::ClipBin)
        OnItemList();
    OpenListedItem(item);
}

void MainFrame::OnKind9ItemAction(int entryIndex, bool pressed, bool doubleClick, bool context)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!pressed || !context || !model)
        return;
    const AnnotationElement* entry = model->GetAnnotationElementAt(entryIndex);
    if (doubleClick) {
        if (IsTaskPanel(GetShownPane()))
            return;
        OnTaskPanelA();
    } else if (!IsPaneVisible(SwitchablePane::TaskPanelA) || IsPaneVisible(SwitchablePane::TaskPanelB)) {
        return;
    }
    if (entry)
        GetAnnotationList().SelectElement(entry->id);
}

void MainFrame::OnCaptionLaneAction(int index, bool pressed, bool doubleClick, bool context)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!pressed || !model)
        return;
    if (!doubleClick) {
        if (context || g_timeSelection.GetMode() == TimeSelectionModel::ModePlaying)
            return;
        if (auto* pane = dynamic_cast<CaptionPane*>(FindPaneWindow(SwitchablePane::Caption)); pane && pane->IsShown()) {
            int64_t start = 0, end = 0;
            g_timeSelection.GetSelection(&start, &end);
            pane->ShowTime(end);
        }
        return;
    }
    if (!context || IsPaneVisible(SwitchablePane::TaskPanelA))
        return;
    // OnCaptions records its undo point before the caption pane opens.
    OnCaptions();
    if (index >= 0 && index < model->GetCaptionCount()) {
        const int64_t time = model->GetCaptionTime(index);
        g_timeSelection.SetSelection(time, time, 0);
    }
}
