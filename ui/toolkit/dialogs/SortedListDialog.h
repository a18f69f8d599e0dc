#pragma once
// A list of entries in three columns (first text, change time, creation time) that a
// click on a column header sorts, ascending and then descending. The selected entry's
// second text shows below the list. Entries are added, edited (one selected, or the
// one activated) and removed (any number selected, after a question; the Delete key
// too); the dialog tells whether any of that happened. It never gets smaller than
// 500 x 500.
#include <vector>

#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/toolkit/core/SortedListEntry.h"

class SortedListDialog : public DialogBase {
public:
    static constexpr int MinimumSide = 500;

    // entries stays the caller's and is edited in place.
    SortedListDialog(wxWindow* parent, const wxString& title, std::vector<SortedListEntry>* entries);

    wxListCtrl* List() const { return m_list; }
    // Sorts by column; the same column again reverses the order.
    void SortItems(int column);
    // Shows the entry's second text, or the no-selection text for an invalid index.
    void ShowEntryText(int entryIndex);
    wxString EntryText() const { return m_detail->GetLabel(); }
    // The entry shown in a list row.
    int EntryOfRow(long row) const { return static_cast<int>(m_list->GetItemData(row)); }
    // Asks for the texts of a new entry and appends it.
    void AddEntry();
    // Edits the texts of the first selected entry; its change time becomes now.
    void EditSelected();
    // Removes the selected entries once the user agreed.
    void RemoveSelected();
    // Whether an entry was added, edited or removed.
    bool IsModified() const { return m_modified; }

private:
    void FillList();
    std::vector<int> SelectedEntries() const;
    void OnSelectionChanged();

    std::vector<SortedListEntry>* m_entries;
    wxListCtrl* m_list;
    wxStaticText* m_detail;
    bool m_ascending = true;
    int m_sortColumn = 0;
    bool m_modified = false;
};
