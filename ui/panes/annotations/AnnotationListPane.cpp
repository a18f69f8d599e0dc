/*
 * Shows the model's annotation elements in a list, each followed by its indented sub-records, with
 * commands to add, edit, reorder, delete and preview them. A key per list row, kept in the same
 * order as the rows, leads back to the element id and sub-record index, and the commands find the
 * element in the model through it. Changes made here run through the listener's RunAnnotationEdit
 * under an undo caption; afterwards the list is filled again and a row selected. The text of a
 * sub-record is not edited here but handed to the listener's EditSubRecord.
 */
#include "ui/panes/annotations/AnnotationListPane.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "model/overlays/AnnotationQueries.h"
#include "model/items/StreamType.h"
#include "model/TimeText.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/panes/annotations/AnnotationPropertiesDialog.h"
#include "ui/panes/annotations/SubRecordKindDialog.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace annotationids;
namespace rules = subrecordrules;

namespace {

const wxColour kElementRowColour(0xF7, 0xF7, 0xF7);
constexpr int kStrNeedsClip = 258;
constexpr int kStrUndoDeleteElement = 1299;

} // namespace

AnnotationListPane::AnnotationListPane(wxWindow* parent) : PaneFormView(parent)
{
    SetKeepChildrenBelowHeader(false);
    GetHeader().CreateTitle();
    GetHeader().SetTitle(kStrListTitle);
    // Returns the chosen kind, or -1 when the dialog is cancelled; both callers stop on a negative
    // kind before they change anything.
    m_chooseKind = [this](int lastKind, int variant) {
        SubRecordKindDialog dialog(this, lastKind, variant);
        return dialog.ShowModal() == wxID_OK ? dialog.GetKind() : -1;
    };
    m_body = new wxPanel(this);
    m_list = new wxListCtrl(m_body, kIdElementList, wxDefaultPosition, wxSize(200, 40),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    m_list->AppendColumn(LoadResourceString(kStrColumnName), wxLIST_FORMAT_LEFT, 200);
    m_list->AppendColumn(LoadResourceString(kStrColumnTime), wxLIST_FORMAT_LEFT, 90);
    // The buttons wrap under the list, so that all stay reachable in a low window.
    auto* buttons = new wxWrapSizer(wxHORIZONTAL);
    struct Command {
        int captionId;
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    // Each entry joins a caption, an action and the condition under which its button is enabled.
    // The conditions are asked again on each update event, so no code has to switch buttons when
    // the selection or the model changes.
    const std::vector<Command> commands = {
        {kStrNewElement, [this] { AddElement(0); }, [this] { return m_model != nullptr; }},
        {kStrAddSubRecord, [this] { AddSubRecordToSelected(); }, [this] { return SelectedElement() != nullptr; }},
        {kStrEdit, [this] { EditSelected(); }, [this] { return SelectedElement() != nullptr; }},
        {kStrUp, [this] { MoveSelected(-1); }, [this] { return CanMoveSelected(-1); }},
        {kStrDown, [this] { MoveSelected(+1); }, [this] { return CanMoveSelected(+1); }},
        {kStrDelete, [this] { DeleteSelected(); }, [this] { return SelectedElement() != nullptr; }},
        {kStrPreview, [this] { PreviewSelected(); }, [this] { return SelectedElement() != nullptr; }},
    };
    for (const Command& command : commands) {
        auto* button = new wxButton(m_body, wxID_ANY, LoadResourceString(command.captionId), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT);
        buttons->Add(button, 0, wxRIGHT | wxBOTTOM, 3);
        // The function is copied into the handler because the command table is local to the
        // constructor, while the button lives on.
        button->Bind(wxEVT_BUTTON, [run = command.run](wxCommandEvent&) { run(); });
        button->Bind(wxEVT_UPDATE_UI, [enabled = command.enabled](wxUpdateUIEvent& event) {
            event.Enable(enabled());
        });
    }
    // With the stock id and an empty label, wxWidgets supplies the caption itself.
    auto* done = new wxButton(m_body, wxID_CLOSE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(done, 0, wxBOTTOM, 3);
    done->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_listener)
            m_listener->OnAnnotationListDone();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_body->SetSizer(sizer);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { EditSelected(); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        const size_t row = static_cast<size_t>(event.GetIndex());
        // The flag is off while RefillKeepSelection restores a selection. The row is checked
        // against the keys because the list and m_keys differ in length for a moment while rows
        // are added.
        if (m_notifySelection && m_listener && row < m_keys.size())
            m_listener->OnAnnotationSelected(m_keys[row].elementId);
    });
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            DeleteSelected();
        else
            event.Skip();
    });
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int width = m_list->GetClientSize().x;
        m_list->SetColumnWidth(0, width * 70 / 100);
        // The second column takes what the first leaves, so rounding loses no pixel: a width of
        // 333 gives 233 and 100, where 30 percent would give 99.
        m_list->SetColumnWidth(1, width - width * 70 / 100);
        event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &AnnotationListPane::OnCharHook, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutBody();
        event.Skip();
    });
}

void AnnotationListPane::LayoutBody()
{
    FillBelowHeader(*m_body);
}

void AnnotationListPane::SetModel(TimelineModel* model)
{
    m_model = model;
    // A null model leaves the list empty, and the button for a new element is then disabled.
    Fill();
}

void AnnotationListPane::AddRow(const wxString& text, const wxString& time, const RowKey& key, bool element)
{
    const long row = m_list->InsertItem(m_list->GetItemCount(), text);
    m_list->SetItem(row, 1, time);
    if (element) {
        m_list->SetItemBackgroundColour(row, kElementRowColour);
        m_list->SetItemFont(row, m_list->GetFont().Bold());
    }
    // The key goes in at the same position as the row just appended. Rows must be added only
    // through this method, or the row numbers no longer match m_keys.
    m_keys.push_back(key);
}

void AnnotationListPane::Fill()
{
    // The keys go first, so a selection event that arrives while the rows are being removed finds
    // no key and is dropped.
    m_keys.clear();
    m_list->DeleteAllItems();
    if (!m_model)
        return;
    for (int index = 0; index < m_model->GetAnnotationElementCount(); ++index) {
        const AnnotationElement* element = m_model->GetAnnotationElementAt(index);
        if (!element)
            continue;
        const int64_t time = element->GetTime();
        wxString timeText;
        FormatTimeValue(&timeText, &time, m_model->GetFrameRate(), 1);
        // A sub-record index of -1 marks the element's own row. An element with id 7 and two
        // sub-records gives the keys {7, -1}, {7, 0} and {7, 1}.
        AddRow(element->title, timeText, {element->GetId(), -1}, true);
        for (size_t sub = 0; sub < element->subRecords.size(); ++sub)
            AddRow(wxT("    ") + rules::FlattenText(element->subRecords[sub].Text()), wxEmptyString,
                   {element->GetId(), static_cast<int>(sub)}, false);
    }
}

void AnnotationListPane::RefillKeepSelection()
{
    // A hidden pane is not refilled, so its rows can lag behind the model until the next fill.
    if (!IsShown())
        return;
    // Selecting a row from code raises the same event as a click. Without the flag the listener
    // would be told of a selection the user did not make.
    m_notifySelection = false;
    const RowKey key = SelectedKey();
    Fill();
    SelectKey(key);
    m_notifySelection = true;
}

AnnotationListPane::RowKey AnnotationListPane::SelectedKey() const
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row >= 0 && static_cast<size_t>(row) < m_keys.size() ? m_keys[static_cast<size_t>(row)] : RowKey();
}

void AnnotationListPane::SelectKey(const RowKey& key)
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    // A key that is no longer in the list turns into row -1, which clears the selection.
    SelectRow(found == m_keys.end() ? -1 : static_cast<int>(found - m_keys.begin()));
}

void AnnotationListPane::SelectElement(int elementId)
{
    // A selected sub-record of this element stays selected instead of jumping to the element's
    // row. The test also ends the round trip if the listener answers a selection notice with the
    // same id.
    if (SelectedKey().elementId == elementId)
        return;
    SelectKey({elementId, -1});
}

void AnnotationListPane::SelectRow(int index)
{
    // All rows are set, not just the new one, so that the old selection and focus go away. With
    // index -1 no row matches and nothing stays selected.
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const long state = row == index ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0;
        m_list->SetItemState(row, state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    if (index >= 0)
        m_list->EnsureVisible(index);
}

AnnotationElement* AnnotationListPane::SelectedElement() const
{
    const RowKey key = SelectedKey();
    return m_model && key.elementId >= 0 ? m_model->FindAnnotationElement(key.elementId) : nullptr;
}

// All questions and dialogs come before the edit, so cancelling at any of them leaves the model
// untouched and makes no undo step.
void AnnotationListPane::AddElement(int variant)
{
    if (!m_listener || !m_model)
        return;
    const int64_t time = m_listener->GetAnnotationTime();
    std::vector<AnnotationElement*> present;
    m_model->ListAnnotationElementsAt(time, &present);
    if (!present.empty() && AskUser(PromptYesNo | PromptIconQuestion, kStrAskElementExists) != AnswerYes)
        return;
    // An element belongs to the main-video item at its time. Where there is none, the user gets a
    // warning and nothing is added.
    const int owner = m_model->FindItemAtTime(StreamMainVideo, time);
    if (owner < 0) {
        AskUser(PromptOk | PromptIconWarning, kStrNeedsClip);
        return;
    }
    AnnotationOptions options;
    options.variant = variant;
    // Rows of the first variant carry a check mark from the start.
    options.sourceFlag = variant == 0 ? 1 : 0;
    wxString name = LoadResourceString(variant == 1 ? kStrElementName1 : kStrElementName0);
    if (!RunPropertiesDialog(options, name))
        return;
    const int kind = m_chooseKind(m_listener->LastSubRecordKind(), variant);
    if (kind < 0)
        return;
    // LastSubRecordKind gives a reference, so this stores the choice with the listener as the
    // preset for the next dialog.
    m_listener->LastSubRecordKind() = kind;
    int id = -1;
    const bool added = m_listener->RunAnnotationEdit(kStrUndoAddElement, [&](TimelineModel& model) {
        AnnotationElement element;
        element.id = model.NextFreeRecordId();
        element.host = &model;
        element.ownerItemId = owner;
        element.SetTime(time);
        element.title = name;
        element.options = options;
        if (Failed(model.AddAnnotationElement(element)))
            return false;
        // Sorting can change positions, so the new element is found afterwards by its id and not
        // by an index.
        model.SortAnnotationElements();
        id = element.id;
        return true;
    });
    if (!added)
        return;
    Fill();
    // Notifications are on here, unlike in RefillKeepSelection, so the listener learns that the
    // new element is selected.
    SelectKey({id, -1});
    // The element has no sub-records yet: the editor receives a new one meant for index 0, and
    // true marks it as new. EditSelected passes false for an existing one.
    m_listener->EditSubRecord({id, 0, true}, rules::NewSubRecord(kind));
}

void AnnotationListPane::AddSubRecordToSelected()
{
    const AnnotationElement* element = SelectedElement();
    if (!element || !m_listener)
        return;
    const int kind = m_chooseKind(m_listener->LastSubRecordKind(), element->options.variant);
    if (kind < 0)
        return;
    m_listener->LastSubRecordKind() = kind;
    // The index is one past the last sub-record, so an element with three gets its new one at
    // index 3.
    const EditorSelection selection{element->GetId(), static_cast<int>(element->subRecords.size()), true};
    m_listener->EditSubRecord(selection, rules::NewSubRecord(kind));
}

// Both arguments are written only when the dialog ends with OK, so after a cancel the caller's
// values are unchanged.
bool AnnotationListPane::RunPropertiesDialog(AnnotationOptions& options, wxString& name)
{
    AnnotationPropertiesDialog dialog(this, options, name, *this);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    options = dialog.Options().Working();
    name = dialog.GetElementName();
    return true;
}

annotationoptions::OptionsContext AnnotationListPane::GetOptionsContext()
{
    return {m_listener ? m_listener->GetAnnotationTimeBound() : 0, true, true};
}

void AnnotationListPane::EditElementProperties()
{
    const AnnotationElement* element = SelectedElement();
    if (!element || !m_listener)
        return;
    // The id and copies of the values are taken before the dialog opens. The edit finds the
    // element again by id, so it does not depend on this pointer staying valid.
    const int id = element->GetId();
    AnnotationOptions options = element->options;
    wxString name = element->title;
    if (!RunPropertiesDialog(options, name))
        return;
    const bool stored = m_listener->RunAnnotationEdit(kStrUndoEditElement, [&](TimelineModel& model) {
        AnnotationElement* edited = model.FindAnnotationElement(id);
        if (!edited)
            return false;
        edited->options = options;
        edited->title = name;
        return true;
    });
    RefillKeepSelection();
    // The element is looked up once more after the edit, and the row warning appears only if the
    // new options were stored.
    if (const AnnotationElement* edited = m_model ? m_model->FindAnnotationElement(id) : nullptr; stored && edited)
        WarnOfLongSubRecords(*edited);
}

// Collects the sub-records that fail the row check under the element's options and names them in
// one message, each shortened to 50. When all pass, no message appears.
void AnnotationListPane::WarnOfLongSubRecords(const AnnotationElement& element)
{
    wxString list;
    for (const AnnotationSubRecord& subRecord : element.subRecords) {
        if (!CheckRowCount(subRecord, &element))
            list << wxT("\n") << rules::ShortenText(rules::FlattenText(subRecord.Text()), 50);
    }
    if (!list.empty())
        GetUserPrompt().Ask(FormatResourceString(kStrTooManyRowsList, GetMaxRows(element.options)) + list,
                            PromptOk | PromptIconWarning);
}

void AnnotationListPane::EditSelected()
{
    const RowKey key = SelectedKey();
    const AnnotationElement* element = SelectedElement();
    if (element && key.subIndex < 0) {
        EditElementProperties();
        return;
    }
    // The index comes from the list and is checked against the model's current sub-records,
    // because the rows may be older than the model.
    if (!element || !m_listener || key.subIndex < 0 || static_cast<size_t>(key.subIndex) >= element->subRecords.size())
        return;
    m_listener->EditSubRecord({key.elementId, key.subIndex, false},
                              element->subRecords[static_cast<size_t>(key.subIndex)]);
}

void AnnotationListPane::DeleteSelected()
{
    const RowKey key = SelectedKey();
    const AnnotationElement* element = SelectedElement();
    if (!element || !m_listener)
        return;
    // The row number is read before the edit, because Fill removes the rows and the selection with
    // them.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (key.subIndex < 0) {
        const int question = element->options.variant == 1 ? kStrAskDeleteVariant1 : kStrAskDeleteElement;
        if (AskUser(PromptYesNo | PromptIconQuestion, question) != AnswerYes)
            return;
        m_listener->RunAnnotationEdit(kStrUndoDeleteElement, [&](TimelineModel& model) {
            // The position is looked up from the id inside the edit, since the list row also
            // counts sub-records and is no element index.
            return Succeeded(model.RemoveAnnotationElementAt(model.FindAnnotationElementIndex(key.elementId)));
        });
    } else {
        m_listener->RunAnnotationEdit(kStrUndoDeleteSubRecord, [&](TimelineModel& model) {
            model.RemoveAnnotationSubRecord(key.elementId, key.subIndex, 0);
            return true;
        });
    }
    Fill();
    // The row that moved up into the gap is selected, or the new last one. Deleting row 4 of rows
    // 0 to 4 gives min(4, 3) = 3; an emptied list gives -1, which selects nothing.
    SelectRow(std::min(static_cast<int>(row), m_list->GetItemCount() - 1));
}

bool AnnotationListPane::CanMoveSelected(int delta) const
{
    const RowKey key = SelectedKey();
    const AnnotationElement* element = SelectedElement();
    // Only sub-records move, and only within their element. MoveSelected relies on this check for
    // both indexes of its swap.
    return element && key.subIndex >= 0 &&
           rules::CanMoveRow(static_cast<int>(element->subRecords.size()), key.subIndex, delta);
}

void AnnotationListPane::MoveSelected(int delta)
{
    if (!CanMoveSelected(delta) || !m_listener)
        return;
    const RowKey key = SelectedKey();
    m_listener->RunAnnotationEdit(delta < 0 ? kStrUndoMoveUp : kStrUndoMoveDown, [&](TimelineModel& model) {
        AnnotationElement* element = model.FindAnnotationElement(key.elementId);
        if (!element)
            return false;
        auto& list = element->subRecords;
        // Neighbours change places: index 2 with delta -1 swaps entries 2 and 1, and the selection
        // then follows the moved sub-record to index 1.
        std::swap(list[static_cast<size_t>(key.subIndex)], list[static_cast<size_t>(key.subIndex + delta)]);
        return true;
    });
    Fill();
    SelectKey({key.elementId, key.subIndex + delta});
}

void AnnotationListPane::OnCharHook(wxKeyEvent& event)
{
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    // Ctrl+Enter finishes the list from any control in the pane, but an open combo box keeps the
    // key for itself. All other keys are skipped and reach the focused control.
    if (enter && event.ControlDown() && !IsFocusedComboDropped() && m_listener) {
        m_listener->OnAnnotationListDone();
        return;
    }
    event.Skip();
}

void AnnotationListPane::PreviewSelected()
{
    const AnnotationElement* element = SelectedElement();
    if (!element || !m_listener)
        return;
    const int index = SelectedKey().subIndex;
    const bool onQuestion = index >= 0 && static_cast<size_t>(index) < element->subRecords.size();
    // A null sub-record tells the listener that the element's own row is selected.
    m_listener->PreviewQuestion(*element, onQuestion ? &element->subRecords[static_cast<size_t>(index)] : nullptr);
}
