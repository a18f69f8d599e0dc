// The main window's item operations: markers, annotations and overlay objects from
// the item menus and the Edit menu, inserted time, closed gaps, duplicated
// selections and appended recordings. The model edits are in RecordEdits,
// OverlayEdits and StripEdits; here the questions, the play position and the
// selection that go with them.
#include <wx/utils.h>

#include "app/commands/EditCommandIds.h"
#include "app/commands/EditDialogs.h"
#include "app/frame/MainFrame.h"
#include "app/commands/OverlayEdits.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/commands/RecordEdits.h"
#include "app/commands/StripEdits.h"
#include "app/commands/UndoableEdit.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "ui/timeline/TimelinePane.h"

namespace {

using namespace EditCommand;

constexpr int kStrMarkerNameQuestion = 27711;
constexpr int kStrAddLaneUndo = 1307;
constexpr int kStrRemoveLanesUndo = 1315;
constexpr int kStrInsertTimeCaption = 27710;
constexpr int kStrDeleteAnnotationCaption = 547;
constexpr int kStrAskDeleteAnnotation = 26042;
// The option bit that keeps the question before an annotation is deleted.
constexpr uint32_t kOptionConfirmAnnotationDelete = 0x8000;
constexpr double kInsertSecondsDefault = 1.0;
// The shortest time that can be inserted is a tenth of a second and the longest, below, one hour
// (3600 seconds). Both are in timeline units, while the default above is in plain seconds, so the
// three values are not interchangeable.
constexpr int64_t kInsertMin = UnitsPerSecond / 10;
constexpr int64_t kInsertMax = 3600 * UnitsPerSecond;

} // namespace

// Has to run before any item operation, because the methods below use the three edit objects
// without testing them. m_undoableEdit must exist by then too: it is dereferenced for each of
// them, so all three share one undo mechanism and one document.
void MainFrame::CreateItemOperations()
{
    m_recordEdits = std::make_unique<RecordEdits>(GetDocument(), *m_undoableEdit);
    m_overlayEdits = std::make_unique<OverlayEdits>(GetDocument(), *m_undoableEdit);
    m_stripEdits = std::make_unique<StripEdits>(GetDocument(), *m_undoableEdit);
}

// The result says whether the command belongs to this switch, not whether anything changed: a
// cancelled question or a refused edit still gives true. The meaning of subject depends on the
// command: an index for markers, an id for annotations, and AddMarker or InsertTime ignore it.
bool MainFrame::RunItemOperation(int command, int subject)
{
    switch (command) {
    case AddMarker: AddMarkerAtPosition(); break;
    case RenameMarker: RenameMarkerAt(subject); break;
    // With act and confirmed true and rename false, OpenMarker passes its guard, skips the name
    // question and moves the selection to the marker.
    case GoToMarker: OpenMarker(subject, true, false, true); break;
    case InsertTime: InsertTimeAtPosition(); break;
    case CloseGaps: CloseStripGaps(); break;
    case DuplicateSelection: DuplicateSelectedRange(); break;
    case InsertSpace: InsertSpaceOverSelection(); break;
    case AddAnnotation: m_recordEdits->AddAnnotationAt(GetPreviewPosition()); break;
    case DeleteAnnotation: DeleteAnnotationAfterAsking(subject); break;
    case DeleteClipAnnotations: m_recordEdits->DeleteClipAnnotations(ClipAtPosition()); break;
    case SelectAnnotation: SelectAnnotationItem(subject); break;
    case AnalyzeAnnotations: Begin(0); break;
    case CopyObject: m_overlayEdits->Copy(subject); break;
    case PasteObject: m_overlayEdits->Paste(GetPreviewPosition()); break;
    case DeleteObject: m_overlayEdits->Delete(subject); break;
    case RenameObject:
        // The question is given the object's present name. Without an answer nothing is renamed,
        // so cancelling leaves no edit behind.
        if (const auto name = m_editDialogs->AskObjectName(m_overlayEdits->GetName(subject)))
            m_overlayEdits->Rename(subject, *name);
        break;
    case ObjectToNewLane: m_overlayEdits->MoveToNewLane(subject); break;
    case ResetObjectLanes: m_overlayEdits->ResetLanes(); break;
    case AddObjectLane:
        // Adding and removing lanes changes the timeline pane and not the document's items, so
        // both go through RunOnView and not through m_overlayEdits. This function always reports
        // true, while the removal below passes on the pane's own answer.
        m_undoableEdit->RunOnView(kStrAddLaneUndo, [this] {
            GetTimelineDock().AddObjectLane();
            return true;
        });
        break;
    case RemoveEmptyObjectLanes:
        m_undoableEdit->RunOnView(kStrRemoveLanesUndo, [this] { return GetTimelineDock().RemoveEmptyObjectLanes(true); });
        break;
    case EditObject:
        // The track tool is switched off before the editor opens, the same order
        // SelectAnnotationItem keeps before it selects.
        SetTrackToolMode(false);
        OpenOverlayEditor(subject);
        break;
    case OpenTaskEntry: OnTaskPanelA(); break;
    case EditRecordingRegion: OpenRecordingRegion(subject); break;
    case ProduceRange: ProduceSelection(); break;
    default: return false;
    }
    return true;
}

void MainFrame::AddMarkerAtPosition()
{
    const TimelineModel* model = GetDocument().GetModel();
    // Position and play state are read once, before the name question. If the preview moves on
    // while the question is open, the marker still lands where the command was given.
    const int64_t position = GetPreviewPosition();
    if (!model)
        return;
    // While the preview plays a refusal is only a beep. Without a clip the marker is
    // refused before its name is asked for.
    const bool playing = g_timeSelection.GetMode() == TimeSelectionModel::ModePlaying;
    bool placed = false;
    // A negative result means no main video clip lies at this time. AddMarker is called even then,
    // with an empty name, so its result reaches the same test for the beep as that of a named
    // marker.
    if (model->FindItemAtTime(StreamMainVideo, position) < 0)
        placed = m_recordEdits->AddMarker(position, wxString(), playing);
    else if (const auto name = m_editDialogs->AskName(kStrMarkerNameQuestion, m_recordEdits->NewMarkerName()))
        placed = m_recordEdits->AddMarker(position, *name, playing);
    else
        return;
    // A cancelled name question has returned before this point, so the bell sounds only when
    // AddMarker gave false during playback.
    if (!placed && playing)
        wxBell();
}

// Gives false when there is no project, no marker at the index, no answer to the question, or when
// the edit itself reports failure. Callers can't tell these cases apart.
bool MainFrame::RenameMarkerAt(int index)
{
    const TimelineModel* model = GetDocument().GetModel();
    const TimelineMarker* marker = model ? model->GetMarkerAt(index) : nullptr;
    if (!marker)
        return false;
    const auto name = m_editDialogs->AskName(kStrMarkerNameQuestion, marker->name);
    return name && m_recordEdits->RenameMarker(index, *name);
}

// Nothing happens unless act and confirmed are both set and the marker exists. Renaming then takes
// precedence: with rename set, the selection stays where it is.
void MainFrame::OpenMarker(int index, bool act, bool rename, bool confirmed)
{
    const TimelineModel* model = GetDocument().GetModel();
    const TimelineMarker* marker = model ? model->GetMarkerAt(index) : nullptr;
    if (!act || !confirmed || !marker)
        return;
    if (rename) {
        RenameMarkerAt(index);
        return;
    }
    const int64_t time = marker->GetTime();
    // Both ends get the marker's time, so a marker at 500 gives the empty selection 500 to 500 and
    // any earlier range is lost.
    g_timeSelection.SetSelection(time, time, 0);
}

void MainFrame::InsertTimeAtPosition()
{
    const int64_t position = GetPreviewPosition();
    // Tested before the question, so nobody is asked for a length that can't be inserted here. The
    // same position is used for the test and for the edit.
    if (!m_stripEdits->CanInsertTimeAt(position))
        return;
    if (const auto seconds = m_editDialogs->AskSeconds(kStrInsertTimeCaption, kInsertMin, kInsertMax, kInsertSecondsDefault)) {
        // The timeline stays as the user looked at it: the edit reloads it.
        const TimelineView view = SaveTimelineView();
        m_stripEdits->InsertTime(position, *seconds, GetHeaderState());
        // The object lanes are rebuilt after the edit and before the panes are bound again. The
        // view saved above goes in last, since restoring it earlier would be undone by the reload.
        GetTimelineDock().RebuildObjectLanes();
        RebindPanesKeepingLayout(view);
    }
}

void MainFrame::CloseStripGaps()
{
    GetPreviewCanvas().Pause();
    // The cursor object lives until the function returns, so the busy cursor covers the whole edit
    // and is restored on every way out.
    wxBusyCursor wait;
    m_stripEdits->CloseGaps(SelectedStreams());
}

void MainFrame::DuplicateSelectedRange()
{
    wxBusyCursor wait;
    int64_t first = 0, last = 0, copyStart = 0, copyEnd = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    // The copy's range is used only when the edit reports success. The selection then moves from
    // the original to the copy; after a failure it stays on the original.
    if (m_stripEdits->DuplicateSelection(first, last, SelectedStreams(), &copyStart, &copyEnd))
        g_timeSelection.SetSelection(copyStart, copyEnd, 0);
}

void MainFrame::InsertSpaceOverSelection()
{
    int64_t first = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    m_stripEdits->InsertSpace(first, last, SelectedStreams());
}

void MainFrame::DeleteAnnotationAfterAsking(int id)
{
    ProductionSettings& settings = GetSettings();
    // The option word holds many flags and only this bit counts: 0x8001 & 0x8000 gives 0x8000 and
    // asks, 0x0001 & 0x8000 gives 0 and deletes at once.
    if (settings.general.optionWord & kOptionConfirmAnnotationDelete) {
        const EditDialogs::OptionalAnswer answer =
            m_editDialogs->AskOptionalQuestion(kStrDeleteAnnotationCaption, kStrAskDeleteAnnotation);
        // Stored before the answer is looked at, so a No together with turnOff keeps this
        // annotation and still switches off the question for later deletions.
        if (answer.turnOff)
            settings.SetOptionFlag(kOptionConfirmAnnotationDelete, false);
        if (!answer.yes)
            return;
    }
    // The mode changes to paused only after a deletion that succeeded; a refused one leaves the
    // play state alone.
    if (m_recordEdits->DeleteAnnotation(id))
        g_timeSelection.SetMode(TimeSelectionModel::ModePaused);
}

void MainFrame::SelectAnnotationItem(int id)
{
    SetTrackToolMode(false);
    SelectItem(id);
}

// The time reported by the edit is handed back unchanged. The timeline is redrawn whatever that
// value is.
int64_t MainFrame::AppendRecordingToProject(const wxString& path, bool hasSecond)
{
    const int64_t placedAt = m_stripEdits->AppendRecording(path, hasSecond, GetHeaderState());
    GetTimelineDock().Redraw();
    return placedAt;
}
