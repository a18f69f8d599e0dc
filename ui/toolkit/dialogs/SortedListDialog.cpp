/*
 * Shows the caller's entries in a report list and edits that vector directly. Each row carries its
 * entry's index as item data, so sorting moves rows only and the vector keeps its order. Code that
 * starts from a row must therefore go through EntryOfRow before it touches the vector. Adding,
 * editing and removing follow one path: ask the user, change the vector, set m_modified, rebuild
 * the list with FillList, then refresh the detail text and buttons with OnSelectionChanged.
 */
#include "ui/toolkit/dialogs/SortedListDialog.h"

#include <algorithm>
#include <ctime>

#include <wx/button.h>
#include <wx/datetime.h>

#include "platform/prompt/UserPrompt.h"
#include "ui/toolkit/dialogs/OptionsPage3060Dialog.h"

#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

// Date and time in the current locale's format, from seconds since the epoch.
wxString TimeText(std::int64_t seconds)
{
    return wxDateTime(static_cast<time_t>(seconds)).Format("%x %X");
}

} // namespace

SortedListDialog::SortedListDialog(wxWindow* parent, const wxString& title, std::vector<SortedListEntry>* entries)
    : DialogBase(parent, IDD_SORTED_LIST, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), m_entries(entries)
{
    m_list = new wxListCtrl(this, IDC_SORTED_LIST, wxDefaultPosition, wxSize(460, 300), wxLC_REPORT);
    // The three column titles have consecutive string ids, in the order in which FillList sets the
    // columns.
    for (int column = 0; column < 3; ++column)
        m_list->AppendColumn(LoadResourceString(IDS_SORTED_LIST_COLUMN_FIRST + column), wxLIST_FORMAT_LEFT, 150);
    m_detail = new wxStaticText(this, IDC_SORTED_LIST_DETAIL, wxString());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_SORTED_LIST_ADD, LoadResourceString(IDS_SORTED_LIST_ADD)), 0, wxRIGHT, 5);
    buttons->Add(new wxButton(this, IDC_SORTED_LIST_EDIT, LoadResourceString(IDS_SORTED_LIST_EDIT)));
    buttons->Add(new wxButton(this, IDC_SORTED_LIST_REMOVE, LoadResourceString(IDS_SORTED_LIST_REMOVE)), 0,
                 wxLEFT, 5);
    ContentSizer()->Add(m_list, 1, wxEXPAND);
    ContentSizer()->Add(m_detail, 0, wxEXPAND | wxTOP, 5);
    ContentSizer()->Add(buttons, 0, wxTOP, 5);
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) { SortItems(e.GetColumn()); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnSelectionChanged(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnSelectionChanged(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { EditSelected(); });
    // Keys other than Delete are passed on, or the list would lose its own keyboard handling.
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            RemoveSelected();
        else
            event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddEntry(); }, IDC_SORTED_LIST_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditSelected(); }, IDC_SORTED_LIST_EDIT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelected(); }, IDC_SORTED_LIST_REMOVE);
    FillList();
    FinishLayout(wxOK | wxCANCEL);
    SetMinSize(wxSize(MinimumSide, MinimumSide));
    wxSize size = GetSize();
    // IncTo raises only the side that is too small: 480 x 620 becomes 500 x 620.
    size.IncTo(wxSize(MinimumSide, MinimumSide));
    SetSize(size);
    // Sets the first button states and detail text. It looks the buttons up by id, so they must
    // exist by now.
    OnSelectionChanged();
}

// Rebuilds all rows in vector order. The selection is lost with the old rows, so callers run
// OnSelectionChanged afterwards. Removing an entry shifts the indices behind it, which is why the
// item data is written afresh instead of being patched.
void SortedListDialog::FillList()
{
    m_list->DeleteAllItems();
    for (size_t i = 0; i < m_entries->size(); ++i) {
        const SortedListEntry& entry = (*m_entries)[i];
        const long row = m_list->InsertItem(static_cast<long>(i), entry.firstText);
        m_list->SetItem(row, 1, TimeText(entry.changed));
        m_list->SetItem(row, 2, TimeText(entry.created));
        m_list->SetItemData(row, static_cast<long>(i));
    }
}

void SortedListDialog::SortItems(int column)
{
    // Another column starts ascending and the same one flips. From column 0, a click on column 1
    // sorts ascending, a second click descending, and a click on column 2 ascending again.
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    // The control takes a plain function, so the lambda captures nothing and gets the dialog
    // through the data argument. first and second are item data, that is entry indices, not row
    // numbers.
    m_list->SortItems(
        [](wxIntPtr first, wxIntPtr second, wxIntPtr self) {
            const auto* dialog = reinterpret_cast<const SortedListDialog*>(self);
            const auto& entries = *dialog->m_entries;
            // An index outside the vector compares as equal instead of being read.
            if (first < 0 || second < 0 || static_cast<size_t>(first) >= entries.size() ||
                static_cast<size_t>(second) >= entries.size())
                return 0;
            const int order = CompareSortedListEntries(entries[static_cast<size_t>(first)],
                                                       entries[static_cast<size_t>(second)], dialog->m_sortColumn);
            return dialog->m_ascending ? order : -order;
        },
        reinterpret_cast<wxIntPtr>(this));
}

void SortedListDialog::ShowEntryText(int entryIndex)
{
    const bool valid = entryIndex >= 0 && static_cast<size_t>(entryIndex) < m_entries->size();
    m_detail->SetLabel(valid ? (*m_entries)[static_cast<size_t>(entryIndex)].secondText
                             : LoadResourceString(IDS_SORTED_LIST_NO_SELECTION));
}

void SortedListDialog::OnSelectionChanged()
{
    // Looks for up to two selected rows, which is enough to tell none, one and several apart. Edit
    // needs exactly one, Remove at least one, and the detail text follows the topmost selected
    // row.
    const long first = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const long second = first < 0 ? -1 : m_list->GetNextItem(first, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ShowEntryText(first < 0 ? -1 : EntryOfRow(first));
    FindWindow(IDC_SORTED_LIST_EDIT)->Enable(first >= 0 && second < 0);
    FindWindow(IDC_SORTED_LIST_REMOVE)->Enable(first >= 0);
}

// Entry indices of the selected rows, in ascending order. The rows are walked in display order,
// which after a sort can give 4, 1, 3. RemoveSelected needs 1, 3, 4 so that it can erase from the
// back.
std::vector<int> SortedListDialog::SelectedEntries() const
{
    std::vector<int> entries;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        entries.push_back(EntryOfRow(row));
    std::sort(entries.begin(), entries.end());
    return entries;
}

void SortedListDialog::AddEntry()
{
    OptionsPage3060Dialog dialog(this, LoadResourceString(IDS_SORTED_LIST_ENTRY), wxString(), wxString());
    if (dialog.ShowModal() != wxID_OK)
        return;
    // One reading of the clock serves both fields, so a new entry's change and creation times are
    // equal.
    const std::int64_t now = std::time(nullptr);
    m_entries->push_back({dialog.FirstText(), dialog.SecondText(), now, now});
    m_modified = true;
    FillList();
    OnSelectionChanged();
}

// Also runs when a row is activated, possibly with several selected; the topmost selected one is
// then edited. Without a selection nothing happens.
void SortedListDialog::EditSelected()
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const int index = row < 0 ? -1 : EntryOfRow(row);
    if (index < 0 || static_cast<size_t>(index) >= m_entries->size())
        return;
    // This reference is held while the entry dialog is open, so nothing may add to or remove from
    // the vector until the texts are stored.
    SortedListEntry& entry = (*m_entries)[static_cast<size_t>(index)];
    OptionsPage3060Dialog dialog(this, LoadResourceString(IDS_SORTED_LIST_ENTRY), entry.firstText, entry.secondText);
    if (dialog.ShowModal() != wxID_OK)
        return;
    entry.firstText = dialog.FirstText();
    entry.secondText = dialog.SecondText();
    // Only the change time moves; the creation time stays as it was.
    entry.changed = std::time(nullptr);
    m_modified = true;
    FillList();
    // The edited entry stays selected.
    for (long listRow = 0; listRow < m_list->GetItemCount(); ++listRow)
        if (EntryOfRow(listRow) == index)
            m_list->SetItemState(listRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    OnSelectionChanged();
}

void SortedListDialog::RemoveSelected()
{
    // The indices are collected before the question and used after it, so the vector must not
    // change in between.
    const std::vector<int> selected = SelectedEntries();
    if (selected.empty())
        return;
    const wxString question = selected.size() == 1
                                  ? LoadResourceString(IDS_SORTED_LIST_REMOVE_ONE)
                                  : FormatResourceString(IDS_SORTED_LIST_REMOVE_SEVERAL, static_cast<int>(selected.size()));
    if (GetUserPrompt().Ask(question, PromptYesNo | PromptIconQuestion) != AnswerYes)
        return;
    // From the highest index down, so the lower ones stay where they are.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        m_entries->erase(m_entries->begin() + *index);
    // Once set, the flag stays set for the life of the dialog.
    m_modified = true;
    FillList();
    OnSelectionChanged();
}
