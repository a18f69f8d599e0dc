/*
 * Shows a model's overlay objects as list rows and keeps rows, object ids and visible columns in
 * step. Refill takes the listed objects from the model, sorts them and writes them over the rows
 * already there through SetRow and SetCell, which touch only texts that differ. Code here names
 * columns by their fixed number, and VisibleIndex turns that into a position in the control by way
 * of the shared mask. After a change of mask the columns must be rebuilt, the rows deleted and the
 * list refilled, as ToggleColumn does. Renaming and deleting are passed on to the rename handler
 * and the parent window.
 */
#include "ui/editors/OverlayItemList.h"

#include <algorithm>

#include <wx/menu.h>

#include "document/richtext/RtfToRichText.h"
#include "model/overlays/OverlayObject.h"
#include "model/items/StreamType.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/OverlayObjectKinds.h"
#include "ui/editors/core/OverlayPlacementRules.h"

namespace {

// Lists without a mask of their own all point at this one variable, so a column toggled in one of
// them counts for the others too and is kept until the program ends.
uint32_t g_defaultColumnMask = OverlayItemList::kDefaultColumnMask;

// The order is fixed by two other uses: each value is the bit number in the mask and the offset
// from EditorString::kColumnName. The default mask 0x27 has bits 0, 1, 2 and 5 set, which are
// kName, kStart, kEnd and kText.
enum Column { kName, kStart, kEnd, kMedia, kStyle, kText };

wxString TimeText(int64_t time)
{
    wxString text;
    FormatTimeValue(&text, &time, g_currentFrameRate, 1);
    return text;
}

} // namespace

OverlayItemList::OverlayItemList(wxWindow* parent, wxWindowID id)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_THEME),
      m_mask(&g_defaultColumnMask)
{
    SetColumns();
    Bind(wxEVT_KEY_DOWN, &OverlayItemList::OnKeyDown, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &OverlayItemList::OnEndLabelEdit, this);
    Bind(wxEVT_CONTEXT_MENU, &OverlayItemList::OnContextMenu, this);
}

void OverlayItemList::SetColumnMask(uint32_t* mask)
{
    // The pointer is kept, so the mask must outlive the list or be replaced first. The name's bit
    // is set in the owner's own value. The columns on screen change only with the next SetColumns.
    m_mask = mask ? mask : &g_defaultColumnMask;
    *m_mask |= 1u; // the name always shows
}

void OverlayItemList::SetColumns()
{
    // Only the columns are rebuilt here. Callers that change the mask also have to delete and
    // refill the rows, whose cells belong to the former positions.
    DeleteAllColumns();
    for (int column = 0; column < kColumnCount; ++column) {
        if (VisibleIndex(column) >= 0)
            AppendColumn(LoadResourceString(EditorString::kColumnName + column), wxLIST_FORMAT_LEFT, 30);
    }
    AutoSizeColumns();
}

int OverlayItemList::VisibleIndex(int column) const
{
    if (column < 0 || column >= kColumnCount || !(*m_mask & (1u << column)))
        return -1;
    // The position is the number of visible columns before this one. With mask 0x27, kText has
    // bits 0, 1 and 2 set below it and gets 3, while kMedia, bit 3, is hidden and gives -1.
    int index = 0;
    for (int below = 0; below < column; ++below)
        index += (*m_mask >> below) & 1u;
    return index;
}

void OverlayItemList::AutoSizeColumns()
{
    for (int index = 0; index < GetColumnCount(); ++index) {
        // The wider of the header and the contents.
        SetColumnWidth(index, wxLIST_AUTOSIZE_USEHEADER);
        const int header = GetColumnWidth(index);
        SetColumnWidth(index, wxLIST_AUTOSIZE);
        SetColumnWidth(index, std::max(header, GetColumnWidth(index)));
    }
    // Long texts would otherwise push this column far beyond the window, so its width is capped,
    // scaled to the display's resolution.
    if (const int text = VisibleIndex(kText); text >= 0)
        SetColumnWidth(text, std::min(GetColumnWidth(text), FromDIP(kTextColumnWidth)));
    SetColumnWidth(0, GetColumnWidth(0) + 2);
}

bool OverlayItemList::SetCell(int row, int column, const wxString& text)
{
    const int index = VisibleIndex(column);
    // Equal texts are not written again, and the result lets Refill skip sizing the columns when
    // nothing has changed.
    if (index < 0 || GetItemText(row, index) == text)
        return false;
    SetItem(row, index, text);
    return true;
}

wxString OverlayItemList::CellText(const OverlayObject& object, int column) const
{
    switch (column) {
    case kName: return object.name;
    case kStart: return TimeText(object.GetStartOffset());
    case kEnd: return TimeText(object.GetEndOffset());
    case kMedia: {
        TimelineItem* clip = nullptr;
        // The media cell names the file of the main video clip that lies under the object's start,
        // and stays empty if there is none. It needs m_model, which SetRow checks beforehand.
        const int id = m_model->FindItemAtTime(StreamMainVideo, object.GetStartOffset());
        if (id < 0 || !m_model->FindItem(id, &clip))
            return wxString();
        return GetFileNameOfPath(TimelineModel::MediaPathOf(*clip));
    }
    case kStyle: return ObjectKind::IsStyled(object) ? object.styleName : wxString();
    case kText: return RtfToPlainText(object.richText);
    default: return wxString();
    }
}

bool OverlayItemList::SetRow(int row, const OverlayObject& object)
{
    if (!m_model)
        return false;
    bool changed = false;
    // Missing rows are appended until the wanted one exists. A new row counts as a change even if
    // its cells turn out empty.
    while (GetItemCount() <= row) {
        InsertItem(GetItemCount(), wxString());
        changed = true;
    }
    // The id is written each time because Refill reuses a row for whichever object now belongs
    // there.
    SetItemData(row, object.id);
    for (int column = 0; column < kColumnCount; ++column) {
        if (VisibleIndex(column) >= 0)
            changed |= SetCell(row, column, CellText(object, column));
    }
    return changed;
}

void OverlayItemList::Refill()
{
    // The selection belongs to a row and not to an object, so the id is noted before the rows are
    // rewritten and looked up again at the end.
    const int remembered = SelectedId();
    std::vector<OverlayObject*> objects;
    if (m_model)
        objects = OverlayPlacementRules(*m_model).ListedObjects();
    std::stable_sort(objects.begin(), objects.end(), [](const OverlayObject* a, const OverlayObject* b) {
        const int64_t aStart = a->GetStartOffset(), bStart = b->GetStartOffset();
        // The id settles equal starts, so the order does not depend on how the model lists its
        // objects.
        return aStart != bStart ? aStart < bStart : a->id < b->id;
    });
    Freeze();
    // Comparing the counts catches a list that has become shorter, which SetRow cannot report.
    bool changed = GetItemCount() != static_cast<int>(objects.size());
    for (size_t index = 0; index < objects.size(); ++index)
        changed |= SetRow(static_cast<int>(index), *objects[index]);
    while (GetItemCount() > static_cast<int>(objects.size()))
        DeleteItem(GetItemCount() - 1);
    if (changed)
        AutoSizeColumns();
    Thaw();
    // If the object is gone, its id is not found and the row is -1, which clears the selection.
    SelectId(remembered);
}

int OverlayItemList::FindLastSelectedRow() const
{
    long last = -1;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        last = row;
    return static_cast<int>(last);
}

int OverlayItemList::ItemDataAt(int row) const
{
    if (row < 0 || row >= GetItemCount())
        return -1;
    return static_cast<int>(GetItemData(row));
}

int OverlayItemList::RowOfId(int id) const
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (ItemDataAt(row) == id)
            return row;
    return -1;
}

void OverlayItemList::SelectOnlyRow(int row)
{
    // If the row is already the last selected one, nothing is set, and so no new selection events
    // arise.
    if (row >= 0 && row == FindLastSelectedRow())
        return;
    // A row of -1 matches none of the rows, so this loop then deselects them all.
    for (int other = 0; other < GetItemCount(); ++other) {
        if (other != row)
            SetItemState(other, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    if (row >= 0) {
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(row);
    }
}

void OverlayItemList::ToggleColumn(int column)
{
    if (column <= kName || column >= kColumnCount)
        return;
    // The id is read before the rows go. The Refill below starts from an empty list and has no
    // selection to remember, so the object is selected again here.
    const int selected = SelectedId();
    *m_mask ^= 1u << column;
    SetColumns();
    DeleteAllItems();
    Refill();
    SelectId(selected);
}

void OverlayItemList::OnKeyDown(wxKeyEvent& event)
{
    const int row = FindLastSelectedRow();
    if (event.GetKeyCode() == WXK_F2 && row >= 0) {
        EditLabel(row);
        return;
    }
    // While a label is being edited, Delete belongs to the text field. The command is posted and
    // not handled at once, so this key handler has ended before the parent deletes anything.
    if (event.GetKeyCode() == WXK_DELETE && row >= 0 && !GetEditControl()) {
        wxCommandEvent command(wxEVT_MENU, OverlayEditorCommand::kDelete);
        wxPostEvent(GetParent(), command);
        return;
    }
    event.Skip();
}

void OverlayItemList::OnEndLabelEdit(wxListEvent& event)
{
    const wxString name = event.GetLabel();
    // The tests run from left to right, so the handler is called only for a finished, non-empty
    // name. Without a handler every rename is refused.
    if (event.IsEditCancelled() || name.IsEmpty() || !m_rename || !m_rename(ItemDataAt(event.GetIndex()), name))
        event.Veto();
}

void OverlayItemList::OnContextMenu(wxContextMenuEvent& event)
{
    const wxPoint point = ScreenToClient(event.GetPosition());
    int flags = 0;
    if (HitTest(point, flags) < 0)
        return;
    wxMenu menu;
    for (int column = 0; column < kColumnCount; ++column) {
        wxMenuItem* item = menu.AppendCheckItem(OverlayEditorCommand::kColumnFirst + column,
                                                LoadResourceString(EditorString::kColumnName + column));
        item->Check(VisibleIndex(column) >= 0);
        item->Enable(column != kName);
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, point);
    // Closing the menu without a choice gives an id outside this range, so nothing is toggled.
    if (chosen >= OverlayEditorCommand::kColumnFirst && chosen < OverlayEditorCommand::kColumnFirst + kColumnCount)
        ToggleColumn(chosen - OverlayEditorCommand::kColumnFirst);
}
