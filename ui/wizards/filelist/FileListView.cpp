/*
 * Turns a click in a report list into an in-place cell edit or a row selection. OnLeftDown defers
 * the click to OnCellClick, which finds the cell and tries EditCell; that scrolls the cell into
 * view and hands its rectangle and choices to m_opener. The editor reports back through
 * EndCellEdit, which notifies the parent and then writes the text.
 */
#include "ui/wizards/filelist/FileListView.h"

#include <algorithm>


namespace {

// A cell narrower than this cannot hold an editor.
constexpr int MinimumEditableWidth = 10;
// The editor sits inside the cell's grid lines.
constexpr int EditorLeftInset = 4;
constexpr int EditorRightInset = 3;

} // namespace

FileListView::FileListView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxListCtrl(parent, id, position, size, style | wxLC_REPORT)
{
    // The rows may be drawn by an inner window of the list, which then receives the
    // mouse and scroll events: listen where they arrive.
    std::vector<wxWindow*> receivers{this};
    for (wxWindow* child : GetChildren())
        receivers.push_back(child);
    for (wxWindow* receiver : receivers) {
        receiver->Bind(wxEVT_LEFT_DOWN, &FileListView::OnLeftDown, this);
        for (const auto& type :
             {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
              wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
              wxEVT_SCROLLWIN_THUMBRELEASE})
            receiver->Bind(type, &FileListView::OnScroll, this);
    }
}

long FileListView::HitTestCell(const wxPoint& point, int& column) const
{
    column = -1;
    const long first = std::max(0L, GetTopItem());
    // One row more than a full page is tested, to reach a row that is only partly visible at the
    // bottom. With first row 5 and 10 per page, rows 5 to 15 are tried.
    const long last = std::min<long>(first + GetCountPerPage() + 1, GetItemCount());
    for (long row = first; row < last; ++row) {
        wxRect bounds;
        if (!GetItemRect(row, bounds) || !bounds.Contains(point))
            continue;
        int left = bounds.GetLeft();
        for (int index = 0; index < GetColumnCount(); ++index) {
            const int right = left + GetColumnWidth(index);
            // Both edges count, so a point on a shared border goes to the left column: with the
            // first column spanning 0 to 50, x = 50 is column 0.
            if (point.x >= left && point.x <= right) {
                column = index;
                return row;
            }
            left = right;
        }
        // The point lies in this row but beside its columns, so no other row needs testing.
        return -1;
    }
    return -1;
}

bool FileListView::CellEditRect(long row, int column, int choiceCount, wxRect& rect) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    const int width = GetColumnWidth(column);
    if (width < MinimumEditableWidth)
        return false;
    wxRect bounds;
    if (!GetItemRect(row, bounds))
        return false;
    int offset = 0;
    for (int index = 0; index < column; ++index)
        offset += GetColumnWidth(index);
    const wxSize client = GetClientSize();
    rect.x = bounds.x + offset + EditorLeftInset;
    rect.y = bounds.y;
    // The width is cut at the client area's edge: a 100 wide cell at x = 0 in an 80 wide client
    // starts at 4 and gets width 76.
    const int right = std::min(rect.x + width - EditorRightInset, client.x);
    rect.width = std::max(0, right - rect.x);
    // Makes room for the cell and one row height per choice: 20 high rows with 5 choices give 120.
    rect.height = bounds.height * (1 + std::max(0, choiceCount));
    return true;
}

bool FileListView::EditCell(long row, int column, const std::vector<wxString>& choices, int startIndex)
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    EnsureVisible(row);
    // Bring the cell's right edge into view first.
    int right = 0;
    for (int index = 0; index <= column; ++index)
        right += GetColumnWidth(index);
    wxRect bounds;
    if (GetItemRect(row, bounds) && bounds.x + right > GetClientSize().x)
        ScrollList(bounds.x + right - GetClientSize().x, 0);

    // The rectangle is measured only now because the scrolling above moves the cell.
    CellEdit edit;
    if (!m_opener || !CellEditRect(row, column, static_cast<int>(choices.size()), edit.rect))
        return false;
    edit.row = row;
    edit.column = column;
    edit.choices = choices;
    edit.startIndex = startIndex;
    m_opener(*this, edit);
    return true;
}

void FileListView::OnCellClick(const wxPoint& point)
{
    // Cleared first, so that the next click is accepted whatever this one leads to.
    m_clickPending = false;
    int column = -1;
    const long row = HitTestCell(point, column);
    if (row < 0)
        return;
    // If no editor can be opened, the click falls through and selects the row like any other.
    if (column == ChoiceColumn && EditCell(row, column, m_choices, ChoiceIndexOf(GetItemText(row, column))))
        return;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

int FileListView::ChoiceIndexOf(const wxString& text) const
{
    const auto found = std::find(m_choices.begin(), m_choices.end(), text);
    // A text that is not among the choices starts the editor at the first one.
    return found == m_choices.end() ? 0 : static_cast<int>(found - m_choices.begin());
}

void FileListView::EndCellEdit(long row, int column, const wxString& text)
{
    // The cell is checked again because rows can be removed while an editor is open.
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return;
    wxListEvent event(wxEVT_LIST_END_LABEL_EDIT, GetId());
    event.SetEventObject(this);
    event.m_itemIndex = row;
    event.m_col = column;
    event.m_item.SetId(row);
    event.m_item.SetColumn(column);
    event.m_item.SetText(text);
    // Empty text stands for a cancelled edit: the parent still gets the event, but the cell keeps
    // its text. For a real choice the parent is told before the cell changes, so its handler can
    // still read the old text from the list.
    event.SetEditCanceled(text.empty());
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
    if (!text.empty())
        SetItem(row, column, text);
}

void FileListView::OnLeftDown(wxMouseEvent& event)
{
    // The list selects the row first; the cell is looked at afterwards.
    event.Skip();
    auto* receiver = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (receiver == nullptr || m_clickPending)
        return; // an inner window may pass the same click on to the list
    // The position is relative to the window that got the click, possibly an inner one, so it goes
    // through screen coordinates into the list's own.
    const wxPoint point = ScreenToClient(receiver->ClientToScreen(event.GetPosition()));
    m_clickPending = true;
    CallAfter([this, point] { OnCellClick(point); });
}

void FileListView::OnScroll(wxScrollWinEvent& event)
{
    // Taking the focus ends an open cell editor before the cells move under it.
    if (FindFocus() != this)
        SetFocus();
    Refresh(true);
    event.Skip();
}
