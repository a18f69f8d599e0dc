/*
 * Edits a sub-record made of a text and a list of rows, on top of the shared row list pane.
 * Insertions, deletions, text changes and swaps that the list reports are carried over to
 * Current() as they happen, so reading the controls takes the rows from there and not from the
 * list. The list displays just the first string of a row; the row dialog gets the whole row. Check
 * marks go the other way: they are taken from the list's boxes when the controls are read.
 */
#include "ui/panes/annotations/MarkedRowsEditorPane.h"

#include <wx/button.h>

#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/panes/annotations/MarkedRowDialog.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace annotationids;
namespace rules = subrecordrules;

// Passing true for the moves makes the base insert four buttons at positions 0 to 3, so position 4
// falls right before its spacer. A change to the base's set of buttons has to change that number
// too.
MarkedRowsEditorPane::MarkedRowsEditorPane(wxWindow* parent)
    : RowListEditorPane(parent, kStrMarkedRowsTitle, kStrNewRow, true)
{
    auto* properties = new wxButton(Body(), kCmdRowProperties, LoadResourceString(kStrRowPropertiesButton),
                                    wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // After the add, delete, up and down buttons of the row list.
    ButtonSizer()->Insert(4, properties, 0, wxRIGHT | wxTOP, 3);
    properties->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditSelectedRow(); });
    properties->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        const int row = Rows().SelectedRow();
        event.Enable(row >= 0 && static_cast<size_t>(row) < Current().rows.size());
    });
}

void MarkedRowsEditorPane::EditSelectedRow()
{
    const int index = Rows().SelectedRow();
    if (!IsEditing() || index < 0 || static_cast<size_t>(index) >= Current().rows.size())
        return;
    // Brings the marks and the text of the copy up to date first, so that IsRowMarked below sees
    // the boxes as they are now. A broken rule does not matter yet and the result is dropped.
    ReadControls(Current());
    ThreeStrings row = Current().rows[static_cast<size_t>(index)];
    MarkedRowDialog dialog(this, row, Current(), Element(), rules::IsRowMarked(Current(), index));
    if (dialog.ShowModal() != wxID_OK)
        return;
    Current().rows[static_cast<size_t>(index)] = row;
    Rows().SetItemText(index, row.first);
}

void MarkedRowsEditorPane::PrepareControls()
{
    // Called by the base WriteControls, so the boxes are shown or hidden before WriteRows fills in
    // the marks.
    Rows().ShowCheckBoxes(rules::UsesMarks(Current(), Element()));
}

void MarkedRowsEditorPane::WriteControls()
{
    RowListEditorPane::WriteControls();
    std::vector<wxString> texts;
    for (const ThreeStrings& row : Current().rows)
        texts.push_back(row.first);
    // A limit of 0 or less counts as none: the list then stops at 100 rows and no warning comes.
    // With a limit of 6 and 8 stored rows, all 8 are still listed, adding is disabled and the
    // warning names 6.
    const int most = rules::MaxRows(Current(), Element());
    Rows().maxRows = most > 0 ? most : 100;
    WriteRows(texts, Current().marks);
    if (most > 0 && Current().rows.size() > static_cast<size_t>(most))
        AskUser(PromptOk | PromptIconWarning, kStrTooManyRows, most);
}

std::optional<SubRecordEditorPane::ReadResult> MarkedRowsEditorPane::ReadControls(AnnotationSubRecord& target)
{
    // The target may be a scratch copy or Current() itself, where these assignments change
    // nothing. It is filled completely before the rules are checked, because the preview and the
    // options dialog use it even when a rule is broken.
    target.usesElementOptions = Current().usesElementOptions;
    target.rows = Current().rows;
    target.options = Current().options;
    target.kind = 0;
    rules::MarksFromChecks(Rows().RowChecks(), false, &target.marks);
    ReadText(target);
    NormaliseSubRecord(target);
    const std::optional<rules::Violation> broken = rules::Check(target, Element(), Rows().placeholderText);
    if (broken)
        return ReadResult{broken->stringId, broken->argument, broken->onRows};
    return std::nullopt;
}

void MarkedRowsEditorPane::OnRowInserted(int index)
{
    rules::InsertRow(Current(), index);
}

void MarkedRowsEditorPane::OnRowDeleted(int index)
{
    rules::DeleteRow(Current(), index);
}

void MarkedRowsEditorPane::OnRowTextSet(int index, const wxString& text)
{
    if (index >= 0 && static_cast<size_t>(index) < Current().rows.size())
        Current().rows[static_cast<size_t>(index)].first = text;
}

void MarkedRowsEditorPane::OnRowsSwapped(int first, int second)
{
    // MoveRow takes a distance, not a second index: swapping rows 2 and 1 passes 2 and -1.
    rules::MoveRow(Current(), first, second - first);
}
