/*
 * Fills a report list from the project model and turns what the user does in it into calls on the
 * host. Each row carries its item's id as item data, and later lookups go by that id because row
 * numbers shift. Rebuild() recreates the rows, while the time callbacks and Show() only move the
 * selection. Selecting from code raises the same list events as a click, so m_updating marks those
 * stretches and the event handlers then keep quiet towards the host. The model is fetched anew at
 * each use and may be null, as may the host.
 */
#include "ui/panes/items/ItemListPane.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeText.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "ui/hosts/ItemListHost.h"

namespace {

constexpr int kStrItemListTitle = 1770;
constexpr int kStrItemListNameColumn = 637;
constexpr int kStrItemListStartColumn = 639;
constexpr int kStrItemListEndColumn = 641;
constexpr int kStrItemListAskDelete = 1772;
constexpr int kStrItemListAskDeleteAll = 1773;
constexpr int kStrItemListOpen = 1775;
constexpr int kStrItemListDelete = 1776;
constexpr int kStrItemListDeleteAll = 1777;
constexpr int kItemListColumns = 3;

// Cuts after the last separator of either kind: "clips/day\a.mp4" gives "a.mp4". A path without a
// separator comes back whole.
wxString ListedFileName(const wxString& path)
{
    const size_t slash = path.find_last_of(wxT("/\\"));
    return slash == wxString::npos ? path : path.substr(slash + 1);
}

wxString ListedTimeText(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 1);
    return text;
}

} // namespace

ItemListPane::ItemListPane(wxWindow* parent) : PaneFormView(parent)
{
    GetHeader().SetTitle(kStrItemListTitle);
    SetKeepChildrenBelowHeader(false);
    m_list = new wxListCtrl(this, IdList, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    // Only a starting width, 60 pixels where a DIP is one pixel; Rebuild() sizes the columns again
    // once there are rows.
    const int columnWidth = FromDIP(300) / 5;
    for (const int heading : {kStrItemListNameColumn, kStrItemListStartColumn, kStrItemListEndColumn})
        m_list->AppendColumn(LoadResourceString(heading), wxLIST_FORMAT_LEFT, columnWidth);
    m_open = new wxButton(this, IdOpen, LoadResourceString(kStrItemListOpen));
    m_delete = new wxButton(this, IdDelete, LoadResourceString(kStrItemListDelete));
    m_deleteAll = new wxButton(this, IdDeleteAll, LoadResourceString(kStrItemListDeleteAll));

    auto* buttons = new wxWrapSizer(wxHORIZONTAL);
    for (wxButton* button : {m_open, m_delete, m_deleteAll})
        buttons->Add(button, 0, wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(&GetHeader(), 0, wxEXPAND);
    column->Add(m_list, 1, wxEXPAND | wxALL, 6);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
    SetSizer(column);

    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenSelected(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); });
    m_deleteAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteAll(); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &ItemListPane::OnItemSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &ItemListPane::OnItemDeselected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &ItemListPane::OnItemActivated, this);
    m_list->Bind(wxEVT_LIST_KEY_DOWN, &ItemListPane::OnListKey, this);
    Bind(wxEVT_CHAR_HOOK, &ItemListPane::OnCharHook, this);
    // No model source is set yet, so this leaves all three buttons disabled until a later update.
    UpdateButtons();
}

// Show() registers the listener, so a pane destroyed while shown has to take itself off the list
// here.
ItemListPane::~ItemListPane()
{
    if (m_listening)
        g_timeSelection.RemoveListener(this);
}

// Asks the model rather than counting rows, so the answer can differ from RowCount() until the
// list is rebuilt.
int ItemListPane::CountStreamItems() const
{
    std::vector<int> ids;
    if (Model())
        Model()->ListItemIdsOfStream(StreamSecondVideo, &ids);
    return static_cast<int>(ids.size());
}

// Returns false and leaves the row's old texts in place when the model or the item is gone.
bool ItemListPane::FillRow(long row, int id)
{
    TimelineItem* item = nullptr;
    if (!Model() || !Model()->FindItem(id, &item) || !item)
        return false;
    // The media file's name; an item without a file shows its display name.
    wxString name = item->path;
    if (name.empty())
        Model()->GetItemName(&name, id);
    m_list->SetItem(row, 0, ListedFileName(name));
    m_list->SetItem(row, 1, ListedTimeText(item->start));
    m_list->SetItem(row, 2, ListedTimeText(item->end));
    return true;
}

void ItemListPane::Rebuild()
{
    m_updating = true;
    // Read before the rows go, since the selection is lost with them. With nothing selected it is
    // -1, and the new list then starts without a selection.
    const int kept = GetSelectedId();
    m_list->DeleteAllItems();
    std::vector<int> ids;
    if (Model())
        Model()->ListItemIdsOfStream(StreamSecondVideo, &ids);
    for (const int id : ids) {
        TimelineItem* item = nullptr;
        // An id the model cannot resolve gets no row, so row numbers need not match positions in
        // ids.
        if (!Model()->FindItem(id, &item) || !item)
            continue;
        const long row = m_list->InsertItem(m_list->GetItemCount(), wxString());
        // RowId() and the searches by id depend on this value; a row without it could not be
        // traced back to its item.
        m_list->SetItemData(row, id);
        FillRow(row, id);
    }
    AutoSizeColumns();
    if (kept >= 0)
        SelectItemById(kept, false);
    m_updating = false;
    UpdateButtons();
}

// Neither adds nor removes rows. After items are added or deleted, Rebuild() is needed instead.
void ItemListPane::UpdateRowTexts()
{
    m_updating = true;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        FillRow(row, RowId(row));
    m_updating = false;
}

void ItemListPane::AutoSizeColumns()
{
    for (int column = 0; column < kItemListColumns; ++column)
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

int ItemListPane::RowCount() const
{
    return m_list->GetItemCount();
}

int ItemListPane::RowId(int row) const
{
    return static_cast<int>(m_list->GetItemData(row));
}

int ItemListPane::GetSelectedId() const
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? -1 : RowId(static_cast<int>(row));
}

// The second search starts after the first hit, so finding nothing there means exactly one row is
// selected.
bool ItemListPane::HasSingleSelection() const
{
    const long first = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return first >= 0 && m_list->GetNextItem(first, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) < 0;
}

void ItemListPane::SelectItemById(int id, bool notify)
{
    if (m_list->GetItemCount() == 0)
        return;
    long row = m_list->FindItem(-1, static_cast<wxUIntPtr>(id));
    // The id is replaced along with the row, so the host hears of the item really selected: with
    // rows for 4, 7 and 9, asking for 5 selects and reports 4.
    if (row < 0) {
        row = 0;
        id = RowId(0);
    }
    // Saved and put back rather than cleared, because Rebuild() calls this with the flag already
    // set and still needs it afterwards.
    const bool wasUpdating = m_updating;
    m_updating = true;
    // The list allows several selected rows, so selecting one does not by itself clear the others.
    for (long other = 0; other < m_list->GetItemCount(); ++other)
        if (other != row)
            m_list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
    m_updating = wasUpdating;
    // The selection events were muted above, so the host is told here, once and only on request.
    if (notify && m_host)
        m_host->OnListedItemSelected(id);
    UpdateButtons();
}

// A negative id, meaning no item at that time, leaves the selection alone. So does the id already
// selected, which avoids scrolling the list on each time notice.
void ItemListPane::SelectWithoutNotice(int id)
{
    if (id >= 0 && id != GetSelectedId())
        SelectItemById(id, false);
}

void ItemListPane::OpenSelected()
{
    const int id = GetSelectedId();
    if (HasSingleSelection() && id >= 0 && m_host)
        m_host->OpenListedItem(id);
}

void ItemListPane::DeleteSelected()
{
    if (!HasSingleSelection())
        return;
    const int id = GetSelectedId();
    if (AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, kStrItemListAskDelete) != AnswerYes)
        return;
    if (!m_host)
        return;
    m_host->DeleteListedItem(id, true);
    // Looked up again by id, as the host may have rebuilt the list during the call; a row already
    // gone needs no removal.
    const long row = m_list->FindItem(-1, static_cast<wxUIntPtr>(id));
    if (row >= 0)
        m_list->DeleteItem(row);
    UpdateButtons();
}

void ItemListPane::DeleteAll()
{
    if (AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, kStrItemListAskDeleteAll) != AnswerYes)
        return;
    // Only the host deletes, as one undo step: without it the project keeps its items
    // and the list goes on showing them.
    if (CountStreamItems() == 0 || !m_host)
        return;
    m_host->BeginDeleteAll();
    // Walks the rows by index, so the host must not rebuild the list before EndDeleteAll().
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        m_host->DeleteListedItem(RowId(row), false);
    m_host->EndDeleteAll();
    m_list->DeleteAllItems();
    UpdateButtons();
}

void ItemListPane::UpdateButtons()
{
    const bool single = HasSingleSelection() && CountStreamItems() > 0;
    m_open->Enable(single);
    m_delete->Enable(single);
    m_deleteAll->Enable(CountStreamItems() > 0);
}

bool ItemListPane::Show(bool show)
{
    const bool changed = PaneFormView::Show(show);
    if (show && m_list->GetItemCount() > 0) {
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        const int atEnd = Model() ? Model()->FindItemAtTime(StreamSecondVideo, end) : -1;
        // With no item at the selection's end, or with that item already selected, a single
        // selected row stays; none or several selected rows give way to the first row.
        if (atEnd < 0 || atEnd == GetSelectedId()) {
            if (!HasSingleSelection())
                SelectItemById(RowId(0), false);
        } else {
            SelectItemById(atEnd, false);
        }
    }
    // m_listening keeps a repeated Show(true) from registering twice and a repeated Show(false)
    // from removing a listener that is not there.
    if (show && !m_listening)
        g_timeSelection.AddListener(this);
    else if (!show && m_listening)
        g_timeSelection.RemoveListener(this);
    m_listening = show;
    UpdateButtons();
    return changed;
}

void ItemListPane::FollowTime(int64_t time)
{
    if (!Model() || !IsShown())
        return;
    SelectWithoutNotice(Model()->FindItemAtTime(StreamSecondVideo, time));
}

void ItemListPane::OnSelectionChanged(int64_t, int64_t end, int)
{
    FollowTime(end);
}

void ItemListPane::OnPositionChanged(int64_t position)
{
    FollowTime(position);
}

void ItemListPane::OnItemSelected(wxListEvent& event)
{
    event.Skip();
    UpdateButtons();
    // Adding a second row to the selection is not reported, since the host is told of one item at
    // a time.
    if (!m_updating && m_host && HasSingleSelection())
        m_host->OnListedItemSelected(GetSelectedId());
}

void ItemListPane::OnItemDeselected(wxListEvent& event)
{
    event.Skip();
    UpdateButtons();
    // Reports -1 only once no row is left selected. If this event comes before the new row's
    // selection, the host hears -1 first and then the new id.
    if (!m_updating && m_host && GetSelectedId() < 0)
        m_host->OnListedItemSelected(-1);
}

void ItemListPane::OnItemActivated(wxListEvent& event)
{
    // Takes the row from the event, not from the selection, so the activated row opens even when
    // several are selected.
    const int id = event.GetIndex() >= 0 ? RowId(static_cast<int>(event.GetIndex())) : -1;
    if (id >= 0 && m_host)
        m_host->OpenListedItem(id);
}

void ItemListPane::OnListKey(wxListEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE && HasSingleSelection() && CountStreamItems() > 0)
        DeleteSelected();
    else
        event.Skip();
}

// Sees keys before the focused control does. Plain Enter is passed on, so the list can still
// activate a row with it; Ctrl+Enter stops here even without a host.
void ItemListPane::OnCharHook(wxKeyEvent& event)
{
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (enter && event.ControlDown() && !IsFocusedComboDropped()) {
        if (m_host)
            m_host->OnItemListClosed();
        return;
    }
    event.Skip();
}
