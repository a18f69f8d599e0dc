/*
 * Keeps a list of texts, edited in place, in step with an owner that is told of rows inserted,
 * deleted, swapped, renamed or checked. User input arrives through the bound handlers, which share
 * the row operations with outside callers. m_settingChecks marks check changes made by code, so
 * that OnCheckChanged reacts to the user's alone. Changes that follow from the end of an edit are
 * put off with CallAfter until the list has finished with its editor.
 */
#include "ui/panes/annotations/EditableRowList.h"

#include <wx/textctrl.h>

namespace {

const wxColour kRowBeyondLimit(0xFF, 0xD2, 0xD2);

} // namespace

EditableRowList::EditableRowList(wxWindow* parent, wxWindowID id, RowListOwner* owner)
    : wxListCtrl(parent, id, wxDefaultPosition, wxSize(200, 120),
                 wxLC_REPORT | wxLC_EDIT_LABELS | wxLC_SINGLE_SEL | wxLC_NO_HEADER | wxBORDER_THEME),
      m_owner(owner)
{
    AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, 180);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &EditableRowList::OnBeginLabelEdit, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &EditableRowList::OnEndLabelEdit, this);
    Bind(wxEVT_LIST_ITEM_CHECKED, &EditableRowList::OnCheckChanged, this);
    Bind(wxEVT_LIST_ITEM_UNCHECKED, &EditableRowList::OnCheckChanged, this);
    Bind(wxEVT_LIST_KEY_DOWN, &EditableRowList::OnKeyDown, this);
    // The rows are drawn by a child window of the list; clicks arrive there.
    for (wxWindow* child : GetChildren())
        child->Bind(wxEVT_LEFT_DOWN, &EditableRowList::OnLeftDown, this);
    // Keeps the single column as wide as the list, but at least 40 pixels; Skip lets the list
    // handle its own resizing too.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        SetColumnWidth(0, std::max(40, GetClientSize().x - 4));
        event.Skip();
    });
}

void EditableRowList::ShowCheckBoxes(bool show)
{
    EnableCheckBoxes(show);
}

void EditableRowList::ResetRows(const std::vector<wxString>& texts, uint32_t marks)
{
    // CheckItem sends check events. Without the flag, OnCheckChanged would take them for clicks
    // and, with singleCheck, undo the checks of other rows.
    m_settingChecks = true;
    DeleteAllItems();
    for (size_t index = 0; index < texts.size(); ++index) {
        InsertItem(static_cast<long>(index), texts[index]);
        // Bit n stands for row n: marks of 5 checks rows 0 and 2. The test against 32 comes first
        // because shifting a 32-bit value by 32 or more is undefined; rows from 32 on start
        // unchecked.
        if (HasCheckBoxes())
            CheckItem(static_cast<long>(index), index < 32 && (marks >> index & 1u) != 0);
    }
    m_settingChecks = false;
    RefreshRowColours();
}

std::vector<wxString> EditableRowList::RowTexts() const
{
    std::vector<wxString> texts;
    for (int index = 0; index < GetItemCount(); ++index)
        texts.push_back(GetItemText(index));
    return texts;
}

std::vector<bool> EditableRowList::RowChecks() const
{
    std::vector<bool> checks;
    // One entry per row even without check boxes, so the result lines up with RowTexts.
    for (int index = 0; index < GetItemCount(); ++index)
        checks.push_back(HasCheckBoxes() && IsItemChecked(index));
    return checks;
}

bool EditableRowList::HoldsOnlyPlaceholder() const
{
    return GetItemCount() == 1 && GetItemText(0) == placeholderText;
}

int EditableRowList::SelectedRow() const
{
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void EditableRowList::SelectOnly(int index)
{
    for (int row = 0; row < GetItemCount(); ++row) {
        // Rows other than index lose selection and focus, so an index of -1 clears the selection.
        const long state = row == index ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0;
        SetItemState(row, state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    if (index >= 0 && index < GetItemCount())
        EnsureVisible(index);
}

void EditableRowList::AppendRow(bool edit)
{
    if (GetItemCount() >= maxRows)
        return;
    const int index = GetItemCount();
    InsertEmptyRow(index);
    // The row has to be selected before editing, since BeginEdit works on the selected row.
    SelectOnly(index);
    if (edit) {
        SetFocus();
        BeginEdit(true);
    }
}

void EditableRowList::BeginEdit(bool withPlaceholder)
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    wxTextCtrl* editor = EditLabel(row);
    if (editor && withPlaceholder) {
        // The placeholder goes into the editor only; the row's own text stays empty, which is how
        // OnEndLabelEdit recognises a fresh row.
        editor->ChangeValue(placeholderText);
        editor->SelectAll();
        editor->SetModified(false);
    }
}

void EditableRowList::DeleteSelectedRow()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    DeleteRowAt(row);
    // The selection stays at the same place or moves up from the end: of three rows, deleting row
    // 2 selects row 1, and deleting row 0 selects the new row 0. Deleting the only row gives -1,
    // no selection.
    SelectOnly(std::min(row, GetItemCount() - 1));
}

bool EditableRowList::MoveSelectedRow(int delta)
{
    const int row = SelectedRow(), other = row + delta;
    if (row < 0 || other < 0 || other >= GetItemCount())
        return false;
    const wxString text = GetItemText(row);
    SetItemText(row, GetItemText(other));
    SetItemText(other, text);
    if (HasCheckBoxes()) {
        // The swap takes two steps, and the state between them must not reach the owner or the
        // single check rule.
        m_settingChecks = true;
        const bool checked = IsItemChecked(row);
        CheckItem(row, IsItemChecked(other));
        CheckItem(other, checked);
        m_settingChecks = false;
    }
    SelectOnly(other);
    // Told once, after texts and checks have both changed places.
    if (m_owner)
        m_owner->OnRowsSwapped(row, other);
    return true;
}

void EditableRowList::RefreshRowColours()
{
    // Rows within the limit are reset as well, because a deletion can move a tinted row up. With
    // maxRows 5, the sixth row (index 5) is the first one tinted.
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemBackgroundColour(row, row >= maxRows ? kRowBeyondLimit : GetBackgroundColour());
}

void EditableRowList::InsertEmptyRow(int index)
{
    InsertItem(index, wxEmptyString);
    // The owner is called when the list already holds the new row; DeleteRowAt likewise calls it
    // after the row is gone.
    if (m_owner)
        m_owner->OnRowInserted(index);
    RefreshRowColours();
}

void EditableRowList::DeleteRowAt(int index)
{
    DeleteItem(index);
    if (m_owner)
        m_owner->OnRowDeleted(index);
    RefreshRowColours();
}

void EditableRowList::OnBeginLabelEdit(wxListEvent& event)
{
    // Kept for OnEndLabelEdit, which compares the result with it; empty means a fresh row.
    m_editStartText = GetItemText(event.GetIndex());
    event.Skip();
}

void EditableRowList::OnEndLabelEdit(wxListEvent& event)
{
    const int row = static_cast<int>(event.GetIndex());
    const bool cancelled = event.IsEditCancelled();
    const wxString text = event.GetLabel();
    // A fresh row left as it opened, or any row emptied, goes away.
    const bool untouched = cancelled || text == placeholderText || text == m_editStartText;
    // A fresh row that is cancelled or still shows the placeholder goes. A row "Yes" goes when its
    // text is cleared, but stays when the edit is cancelled.
    if ((m_editStartText.empty() && untouched) || (text.empty() && !cancelled)) {
        event.Veto();
        // The list is still ending the edit here, so the deletion waits; the row is checked again
        // because the list may have shrunk meanwhile.
        CallAfter([this, row] {
            if (row < GetItemCount()) {
                DeleteRowAt(row);
                SelectOnly(std::min(row, GetItemCount() - 1));
            }
        });
        return;
    }
    if (cancelled)
        return;
    // The list takes the new label only after this event, so the text is passed along instead of
    // being read back from the row.
    if (m_owner)
        m_owner->OnRowTextSet(row, text);
    const bool last = row == GetItemCount() - 1;
    if (appendAfterLastEdit && last && text != m_editStartText)
        CallAfter([this] {
            // Goes on to a next row only while the focus is still on the list or a child of it; a
            // user who clicked elsewhere is done typing.
            const wxWindow* focus = wxWindow::FindFocus();
            if (focus == this || (focus && focus->GetParent() == this))
                AppendRow(true);
        });
}

void EditableRowList::OnCheckChanged(wxListEvent& event)
{
    if (m_settingChecks)
        return;
    const int row = static_cast<int>(event.GetIndex());
    if (singleCheck) {
        // Exactly the row the user touched stays checked, also when it was unchecked.
        m_settingChecks = true;
        for (int other = 0; other < GetItemCount(); ++other)
            CheckItem(other, other == row);
        m_settingChecks = false;
    }
    if (m_owner)
        m_owner->OnRowChecksChanged();
}

void EditableRowList::OnLeftDown(wxMouseEvent& event)
{
    int flags = 0;
    const long hit = HitTest(event.GetPosition(), flags);
    // With a row selected, a click on empty space is left to the list's normal handling.
    if (hit == wxNOT_FOUND && SelectedRow() < 0) {
        wxRect last;
        const int count = GetItemCount();
        bool belowLast = count == 0;
        if (!belowLast && GetItemRect(count - 1, last)) {
            // Moves the rectangle down by one row: a last row at y 40 with height 20 makes y 60 to
            // 79 count as the place of the next row. Clicks further down add nothing.
            last.Offset(0, last.height);
            belowLast = last.Contains(event.GetPosition());
        }
        if (belowLast) {
            // Returns without Skip, so the list does not also handle the click that opened the
            // editor.
            AppendRow(true);
            return;
        }
    }
    event.Skip();
}

void EditableRowList::OnKeyDown(wxListEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE) {
        DeleteSelectedRow();
    } else if (key == WXK_F2) {
        // Without the placeholder, F2 edits the text the row already has.
        BeginEdit(false);
    } else if (key > WXK_SPACE && key < WXK_DELETE && SelectedRow() >= 0) {
        // Typing on a row starts editing it with that character.
        if (wxTextCtrl* editor = EditLabel(SelectedRow())) {
            // Letter keys arrive as upper-case codes, so A starts the edit with "a". The character
            // replaces the old text in the editor, and the insertion point goes behind it for the
            // next one.
            editor->ChangeValue(wxString(static_cast<wxChar>(wxTolower(key))));
            editor->SetInsertionPointEnd();
        }
    } else {
        event.Skip();
    }
}
