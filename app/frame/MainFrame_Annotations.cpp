// The main window's side of the annotation panes: every change of an annotation is
// one undo step, and the sub-record editors come and go over the annotation list.
#include "app/commands/UndoableEdit.h"
#include "app/frame/MainFrame.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/UserFolders.h"
#include "production/player/AnnotationQuestionMarkup.h"
#include "resources/AskUser.h"
#include "ui/dialogs/QuestionPreviewWindow.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/annotations/SubRecordEditorPane.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

namespace {

// Carries sub-records between the editors, the annotation list and the model. EditSubRecord opens
// the editor that fits the record's kind, CommitSubRecord writes the result through
// RunAnnotationEdit, and EditNextSubRecord or one of the return methods decides what is shown
// next. A selection travels as an element id with an index, and the element is looked up again
// when it is needed, so no pointer into the model is kept between these steps.
SwitchablePane EditorPaneOfKind(int kind)
{
    switch (kind) {
    case 0: return SwitchablePane::TaskPanelB;
    case 1: return SwitchablePane::TaskPanelC;
    default: return SwitchablePane::TaskPanelD;
    }
}

} // namespace

bool MainFrame::RunAnnotationEdit(int nameId, const std::function<bool(TimelineModel&)>& edit)
{
    TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return false;
    bool succeeded = false;
    // The result goes two ways: to the undoable edit as the lambda's return value, and through
    // succeeded to the caller. Without a model the edit does not run at all.
    m_undoableEdit->Run(nameId, [&] { return succeeded = edit(*model); }, true);
    return succeeded;
}

int64_t MainFrame::GetAnnotationTimeBound()
{
    const TimelineModel* model = GetDocument().GetModel();
    return model ? model->GetDuration() : 0;
}

wxString MainFrame::GetAnnotationPreviewFolder()
{
    // One folder per running editor, so that two never draw each other's questions.
    return GetCacheFolder() + wxString::Format(wxT("annotation-preview-%lu/"), wxGetProcessId());
}

void MainFrame::EditSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record)
{
    // An out-of-range kind still opens an editor: 7 becomes 2 and -1 becomes 0. The clamped value
    // picks both the editor and the pane, so the two agree.
    const int kind = std::clamp(record.kind, 0, 2);
    GetSubRecordEditor(kind).SetContext(selection, record);
    ActivatePane(EditorPaneOfKind(kind), false);
    GetSubRecordEditor(kind).TextEdit().SetFocus();
}

const AnnotationElement* MainFrame::FindElement(int elementId)
{
    const TimelineModel* model = GetDocument().GetModel();
    return model ? model->FindAnnotationElement(elementId) : nullptr;
}

bool MainFrame::CommitSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record)
{
    bool found = false;
    const int nameId = selection.isNew ? annotationids::kStrUndoAddSubRecord : annotationids::kStrUndoEditSubRecord;
    RunAnnotationEdit(nameId, [&](TimelineModel& model) {
        AnnotationElement* element = model.FindAnnotationElement(selection.elementId);
        if (!element)
            return false;
        auto& list = element->subRecords;
        // A negative index counts as 0. With three sub-records, index 5 inserts a new one at the
        // end, position 3, whereas replacing at index 5 fails and leaves the list as it was.
        const size_t index = static_cast<size_t>(std::max(0, selection.subRecordIndex));
        if (selection.isNew) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), record);
        } else if (index < list.size()) {
            list[index] = record;
        } else {
            return false;
        }
        found = true;
        return true;
    });
    return found;
}

// Fails only when the element no longer exists. With three sub-records, index 1 moves on to
// editing index 2, and index 2 moves on to a new record at index 3.
bool MainFrame::EditNextSubRecord(const EditorSelection& selection)
{
    const AnnotationElement* element = FindElement(selection.elementId);
    if (!element)
        return false;
    const int next = selection.subRecordIndex + 1;
    if (next < static_cast<int>(element->subRecords.size()))
        EditSubRecord({selection.elementId, next, false}, element->subRecords[static_cast<size_t>(next)]);
    else
        EditSubRecord({selection.elementId, next, true}, subrecordrules::NewSubRecord(m_lastSubRecordKind));
    return true;
}

void MainFrame::ReturnAfterApply(const EditorSelection& selection)
{
    ActivatePane(SwitchablePane::TaskPanelA, false);
    // Refilled before the selection, so that the key is sought among the rows as they are after
    // the edit.
    GetAnnotationList().Fill();
    GetAnnotationList().SelectKey({selection.elementId, selection.subRecordIndex});
}

void MainFrame::ReturnAfterCancel(const EditorSelection& selection)
{
    // A new sub-record joins its element only when applied: nothing to take back.
    ActivatePane(SwitchablePane::TaskPanelA, false);
    GetAnnotationList().Fill();
    // The index of a new record would name another record or none, so -1 is passed in its place.
    GetAnnotationList().SelectKey({selection.elementId, selection.isNew ? -1 : selection.subRecordIndex});
}

void MainFrame::PreviewQuestion(const AnnotationElement& element, const AnnotationSubRecord* question)
{
    wxString error;
    const wxString page =
        questionmarkup::WriteQuestionPage(GetAnnotationPreviewFolder(), element, question, &error);
    // An empty page name is the sign of failure; the reason is then in error.
    if (page.empty()) {
        AskUser(PromptOk | PromptIconWarning, annotationids::kStrPreviewFailed, error.c_str());
        return;
    }
    if (!m_questionPreview) {
        m_questionPreview = new QuestionPreviewWindow(this);
        // Closed, it only hides: the next preview shows in it again.
        m_questionPreview->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            // A close that cannot be refused really ends the window. Clearing the pointer makes
            // the next preview create a new one, and Skip lets the default handling destroy this
            // one.
            if (!event.CanVeto()) {
                m_questionPreview = nullptr;
                event.Skip();
                return;
            }
            event.Veto();
            m_questionPreview->Hide();
        });
    }
    m_questionPreview->ShowPage(page);
}
