/*
 * Shows the recorded productions as a table with a name filter, sorting and a details pane. The
 * column list drives the table: it is read from the settings, turned into list columns, then used
 * to build each row's cells and to pick the sort key. Rows carry the index of their record, which
 * leads from a selection back to the history. A change of columns therefore needs the columns
 * rebuilt, the rows refilled and the sort applied, in that order; a change of filter needs only
 * the rows refilled. The layout is written back when a column is toggled and when the dialog is
 * destroyed.
 */
#include "production/view/ProductionHistoryDialog.h"

#include <algorithm>
#include <cstring>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "document/output/ProductionResult.h"
#include "platform/prompt/UserPrompt.h"
#include "production/history/HistoryIds.h"
#include "production/history/HistorySettingsRoles.h"
#include "production/history/HistoryTexts.h"
#include "production/history/ProductionHistory.h"
#include "production/view/HistoryListStore.h"
#include "production/view/ProductionCompareDialog.h"
#include "resources/StringTable.h"

namespace {

// In pixels, for width and height alike; also the floor for a size restored from the settings.
constexpr int kMinimumSide = 500;
// A menu id is this base plus the column's index in the column table, so 1003 stands for table
// entry 3.
constexpr int kFirstColumnMenuId = 1000;

// The division drops trailing bytes that do not fill an integer: a block of 10 bytes gives two
// values. The bytes are copied, not cast, because a byte block need not be aligned for int32_t.
std::vector<int32_t> ReadInts(const std::vector<uint8_t>& block)
{
    std::vector<int32_t> values(block.size() / sizeof(int32_t));
    std::memcpy(values.data(), block.data(), values.size() * sizeof(int32_t));
    return values;
}

// The inverse of ReadInts: three values become 12 bytes, in the machine's own byte order.
std::vector<uint8_t> WriteInts(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> block(values.size() * sizeof(int32_t));
    std::memcpy(block.data(), values.data(), block.size());
    return block;
}

} // namespace

ProductionHistoryDialog::ProductionHistoryDialog(wxWindow* parent, ProductionSettings& settings,
                                                 ProductionHistory& history, const wxString& initialName)
    : DialogBase(parent, IDD_PRODUCTION_HISTORY, LoadResourceString(IDD_PRODUCTION_HISTORY),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_settings(settings), m_history(history)
{
    // The filter, the rows and the load problems below are all taken from the history, so loading
    // must have ended first.
    m_history.WaitForLoad();
    openResult = [](const wxString& path, const ProductionSettings& settings) { ShowProductionResult(path, &settings); };
    showCompare = [](ProductionCompareDialog& dialog) { dialog.ShowModal(); };

    m_nameFilter = new wxComboBox(this, IDC_HISTORY_FILTER, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxCB_READONLY);
    m_list = new wxDataViewListCtrl(this, IDC_HISTORY_LIST, wxDefaultPosition, wxSize(640, 240),
                                    wxDV_MULTIPLE | wxDV_ROW_LINES);
    // The store hands back record indexes, not rows, so CompareRecords can look the values up in
    // the history.
    m_store = new HistoryListStore([this](size_t a, size_t b, unsigned column) { return CompareRecords(a, b, column); });
    m_list->AssociateModel(m_store);
    // AssociateModel took a reference of its own, so this gives up the one from construction. From
    // here the list keeps the store alive, and m_store is valid only as long as m_list is.
    m_store->DecRef();
    m_details = new wxTextCtrl(this, IDC_HISTORY_DETAILS, wxString(), wxDefaultPosition, wxSize(640, 160),
                               wxTE_MULTILINE | wxTE_READONLY);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [id, text] : {std::pair{IDC_HISTORY_OPEN, IDS_OPEN_RESULTS}, {IDC_HISTORY_DELETE, IDS_DELETE_PRODUCTION},
                                   {IDC_HISTORY_TAKE_OVER, IDS_TAKE_OVER_BUTTON}, {IDC_HISTORY_COMPARE, IDS_COMPARE_BUTTON}})
        buttons->Add(new wxButton(this, id, LoadResourceString(text)), wxSizerFlags().Border(wxRIGHT, 6));
    ContentSizer()->Add(m_nameFilter, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    ContentSizer()->Add(m_list, wxSizerFlags(2).Expand().Border(wxBOTTOM, 6));
    ContentSizer()->Add(buttons, wxSizerFlags().Border(wxBOTTOM, 6));
    ContentSizer()->Add(m_details, wxSizerFlags(1).Expand());
    FinishLayout(wxOK);
    SetMinSize(wxSize(kMinimumSide, kMinimumSide));

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenResults(); }, IDC_HISTORY_OPEN);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_HISTORY_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplySettings(); }, IDC_HISTORY_TAKE_OVER);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCompare(); }, IDC_HISTORY_COMPARE);
    m_nameFilter->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { FillRows(); });
    m_list->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) { OnSelectionChanged(); });
    m_list->Bind(wxEVT_DATAVIEW_COLUMN_SORTED, &ProductionHistoryDialog::OnSorted, this);
    m_list->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_RIGHT_CLICK, [this](wxDataViewEvent&) { ShowColumnMenu(); });
    // The hook sees keys before the focused control does. Delete is left to the filter box while
    // that has the focus, and Skip passes the other keys on; without it no control in the dialog
    // would get them.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE && !m_nameFilter->HasFocus())
            OnDelete();
        else
            event.Skip();
    });

    // The order matters: columns are chosen before they are built, the filter is filled before
    // FillRows reads its selection, and SortBy needs existing columns to mark one as sorted.
    ChooseColumns();
    BuildColumns();
    FillNameFilter(initialName);
    FillRows();
    m_sortAscending = HistorySortDescending(m_settings) == 0;
    SortBy(HistorySortColumn(m_settings), m_sortAscending);
    const auto rect = HistoryWindowRect(m_settings);
    // A -1 in one of the four values means that no place is stored, and the size from the layout
    // stays. A stored size of 420 x 700 comes back as 500 x 700.
    if (*rect[0] != -1 && *rect[1] != -1 && *rect[2] != -1 && *rect[3] != -1)
        SetSize(*rect[0], *rect[1], std::max(*rect[2], kMinimumSide), std::max(*rect[3], kMinimumSide));
    // CallAfter holds each prompt back until events are handled again, so none appears from inside
    // the constructor. The text is captured by value because the loop variable is gone by then.
    for (const wxString& problem : m_history.TakeLoadProblems())
        CallAfter([problem] { GetUserPrompt().Ask(problem, PromptOk | PromptIconWarning); });
}

// This runs before the base class destroys the child windows, so SaveLayout can still ask the list
// for its columns.
ProductionHistoryDialog::~ProductionHistoryDialog() { SaveLayout(); }

// Fills m_columns from the stored ids and then puts it into the stored display order. The list
// itself is untouched until BuildColumns.
void ProductionHistoryDialog::ChooseColumns()
{
    m_columns.clear();
    const std::vector<uint8_t>& ids = HistoryColumnIds(m_settings);
    // No stored ids means the first kDefaultHistoryColumnCount columns of the table. SaveLayout
    // also writes an empty block when all columns are hidden, so the defaults return the next
    // time.
    if (ids.empty()) {
        const auto& table = HistoryColumnTable();
        m_columns.assign(table.begin(), table.begin() + kDefaultHistoryColumnCount);
        return;
    }
    for (int32_t id : ReadInts(ids)) // a block too short for one id gives no columns
        if (const HistoryColumn* column = FindHistoryColumn(id))
            m_columns.push_back(*column);
    // The stored order: the display position of each column, in the same order.
    const std::vector<int32_t> order = ReadInts(HistoryColumnOrder(m_settings));
    // An id unknown to the column table was skipped above, which leaves fewer columns than
    // positions. The two lists no longer match up then, and the columns stay in the order of their
    // ids block.
    if (order.size() == m_columns.size()) {
        std::vector<size_t> byPosition(m_columns.size());
        for (size_t i = 0; i < byPosition.size(); ++i)
            byPosition[i] = i;
        // Sorts indexes by position: columns A, B, C with positions 2, 0, 1 give the indexes 1, 2,
        // 0 and so B, C, A. Equal positions keep their stored sequence.
        std::stable_sort(byPosition.begin(), byPosition.end(), [&](size_t a, size_t b) { return order[a] < order[b]; });
        std::vector<HistoryColumn> ordered;
        for (size_t i : byPosition)
            ordered.push_back(m_columns[i]);
        m_columns = ordered;
    }
}

// The rows are removed first because their cells were made for the old columns. Callers must run
// FillRows afterwards to get them back.
void ProductionHistoryDialog::BuildColumns()
{
    m_list->DeleteAllItems();
    m_list->ClearColumns();
    // Equal shares of the list's width, but at least 60 pixels: 640 pixels give 5 columns 128
    // each, while 12 columns would get 53 and are raised to 60. The empty case avoids a division
    // by zero.
    const int width = m_columns.empty() ? 0 : m_list->GetClientSize().x / static_cast<int>(m_columns.size());
    for (const HistoryColumn& column : m_columns)
        m_list->AppendTextColumn(LoadResourceString(column.captionId), wxDATAVIEW_CELL_INERT, std::max(width, 60),
                                 wxALIGN_LEFT,
                                 wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE | wxDATAVIEW_COL_REORDERABLE);
}

// Entry 0 stands for all productions and stays selected unless chosen is found among the records'
// names.
void ProductionHistoryDialog::FillNameFilter(const wxString& chosen)
{
    m_nameFilter->Clear();
    m_nameFilter->Append(LoadResourceString(IDS_ALL_PRODUCTIONS));
    int selection = 0;
    for (const ProductionRecord& record : m_history.Records()) {
        // The search respects case, so names that differ only in case get an entry each.
        if (m_nameFilter->FindString(record.outputName, true) != wxNOT_FOUND)
            continue;
        m_nameFilter->Append(record.outputName);
        if (record.outputName == chosen)
            selection = static_cast<int>(m_nameFilter->GetCount()) - 1;
    }
    m_nameFilter->SetSelection(selection);
}

void ProductionHistoryDialog::FillRows()
{
    m_list->DeleteAllItems();
    // The index decides, not the text: entry 0 shows everything, and so does a box without a
    // selection.
    const bool filtered = m_nameFilter->GetSelection() > 0;
    const wxString name = m_nameFilter->GetStringSelection();
    const std::vector<ProductionRecord>& records = m_history.Records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (filtered && records[i].outputName != name)
            continue;
        wxVector<wxVariant> values;
        for (const HistoryColumn& column : m_columns)
            values.push_back(HistoryColumnText(column.captionId, records[i]));
        // The record index goes along as the item's data, because rows and records differ under a
        // filter: records 0, 3 and 5 become rows 0, 1 and 2.
        m_list->AppendItem(values, static_cast<wxUIntPtr>(i));
    }
    // Removing the rows ended the selection, so the buttons and the details must be brought into
    // line.
    OnSelectionChanged();
}

size_t ProductionHistoryDialog::RecordOfRow(int row) const { return m_store->RecordOf(m_list->RowToItem(row)); }

std::vector<size_t> ProductionHistoryDialog::SelectedRecords() const
{
    wxDataViewItemArray items;
    m_list->GetSelections(items);
    std::vector<size_t> records;
    for (const wxDataViewItem& item : items)
        records.push_back(m_store->RecordOf(item));
    // OnDelete relies on this ascending order, and OnSelectionChanged shows the details of the
    // lowest index.
    std::sort(records.begin(), records.end());
    return records;
}

// Opening and deleting work on several rows, taking over needs exactly one and comparing exactly
// two. The Delete key does not pass through the button, so OnDelete checks for an empty selection
// itself.
void ProductionHistoryDialog::EnableCommands(int selected)
{
    FindWindow(IDC_HISTORY_OPEN)->Enable(selected > 0);
    FindWindow(IDC_HISTORY_DELETE)->Enable(selected > 0);
    FindWindow(IDC_HISTORY_TAKE_OVER)->Enable(selected == 1);
    FindWindow(IDC_HISTORY_COMPARE)->Enable(selected == 2);
}

void ProductionHistoryDialog::OnSelectionChanged()
{
    const std::vector<size_t> selected = SelectedRecords();
    EnableCommands(static_cast<int>(selected.size()));
    m_details->SetValue(selected.empty() ? LoadResourceString(IDS_SELECT_A_PRODUCTION)
                                         : ProductionDetailsText(m_history.GetRecord(selected.front())));
}

int ProductionHistoryDialog::CompareRecords(size_t a, size_t b, unsigned column) const
{
    const std::vector<ProductionRecord>& records = m_history.Records();
    // Indexes out of range compare as equal instead of reading past the end of a vector.
    if (a >= records.size() || b >= records.size() || column >= m_columns.size())
        return 0;
    const HistoryColumn& shown = m_columns[column];
    // Both keys start at 0, so a column that supplies no key leaves its records tied.
    int64_t keyA = 0, keyB = 0;
    const wxString textA = HistoryColumnText(shown.captionId, records[a], &keyA);
    const wxString textB = HistoryColumnText(shown.captionId, records[b], &keyB);
    if (shown.textSort)
        return textA.CmpNoCase(textB);
    // Compared rather than subtracted, since the difference of two 64-bit keys could overflow or
    // lose its sign when cut to an int.
    return keyA > keyB ? 1 : keyA < keyB ? -1 : 0;
}

void ProductionHistoryDialog::SortBy(int position, bool ascending)
{
    if (position < 0)
        position = m_sortPosition;
    m_sortAscending = ascending;
    // The settings are written before the range check, so they take the position even when no such
    // column is shown; m_sortPosition then keeps its old value.
    HistorySortDescending(m_settings) = ascending ? 0 : 1;
    HistorySortColumn(m_settings) = position;
    if (position >= static_cast<int>(m_list->GetColumnCount()))
        return;
    m_sortPosition = position;
    m_history.sortColumn = position;
    // This only marks the column as the sort key; Resort puts the rows in order.
    m_list->GetColumn(static_cast<unsigned>(position))->SetSortOrder(ascending);
    m_store->Resort();
}

// The control has already sorted when this arrives, so only the new state is recorded. Without a
// sort column the last one is kept.
void ProductionHistoryDialog::OnSorted(wxDataViewEvent& event)
{
    if (wxDataViewColumn* column = event.GetDataViewColumn()) {
        m_sortPosition = m_list->GetColumnPosition(column);
        m_sortAscending = column->IsSortOrderAscending();
        HistorySortColumn(m_settings) = m_sortPosition;
        HistorySortDescending(m_settings) = m_sortAscending ? 0 : 1;
        m_history.sortColumn = m_sortPosition;
    }
}

void ProductionHistoryDialog::ShowColumnMenu()
{
    wxMenu menu;
    const auto& table = HistoryColumnTable();
    for (size_t i = 0; i < table.size(); ++i) {
        wxMenuItem* item = menu.AppendCheckItem(kFirstColumnMenuId + static_cast<int>(i),
                                                LoadResourceString(table[i].captionId));
        item->Check(std::any_of(m_columns.begin(), m_columns.end(),
                                [&](const HistoryColumn& shown) { return shown.id == table[i].id; }));
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu);
    // A menu closed without a choice returns wxID_NONE, which lies outside this range.
    if (chosen >= kFirstColumnMenuId && chosen < kFirstColumnMenuId + static_cast<int>(table.size()))
        ToggleColumn(table[static_cast<size_t>(chosen - kFirstColumnMenuId)].id);
}

void ProductionHistoryDialog::ToggleColumn(int columnId)
{
    const auto shown = std::find_if(m_columns.begin(), m_columns.end(),
                                    [&](const HistoryColumn& column) { return column.id == columnId; });
    if (shown != m_columns.end()) {
        m_columns.erase(shown);
    } else if (const HistoryColumn* column = FindHistoryColumn(columnId)) {
        // After the last shown column with a smaller id.
        auto at = m_columns.begin();
        // With the ids 2, 9, 4 shown, id 5 goes behind the 4, the last smaller one. If no shown id
        // is smaller, the column goes to the front.
        for (auto it = m_columns.begin(); it != m_columns.end(); ++it)
            if (it->id < columnId)
                at = it + 1;
        m_columns.insert(at, *column);
    }
    BuildColumns();
    FillRows();
    // Keeps the sort position inside the new column list: hiding one of four columns while sorted
    // by position 3 moves the sort to 2. With no columns left the position is 0, and SortBy stops
    // after storing it.
    SortBy(std::min(m_sortPosition, std::max(0, static_cast<int>(m_columns.size()) - 1)), m_sortAscending);
    SaveLayout();
}

void ProductionHistoryDialog::SaveLayout()
{
    std::vector<int32_t> ids, order;
    // Entry i of both lists describes the same column; ChooseColumns depends on that pairing and
    // on equal lengths.
    for (unsigned i = 0; i < m_list->GetColumnCount() && i < m_columns.size(); ++i) {
        ids.push_back(m_columns[i].id);
        order.push_back(m_list->GetColumnPosition(m_list->GetColumn(i)));
    }
    HistoryColumnIds(m_settings) = WriteInts(ids);
    HistoryColumnOrder(m_settings) = WriteInts(order);
    const wxRect rect = GetRect();
    // The entries point into the settings, so writing through them stores the place.
    const auto stored = HistoryWindowRect(m_settings);
    *stored[0] = rect.x;
    *stored[1] = rect.y;
    *stored[2] = rect.width;
    *stored[3] = rect.height;
}
