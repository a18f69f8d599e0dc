#pragma once
// A list of entries in three columns (first text, change time, creation time) that a
// click on a column header sorts, ascending and then descending. The selected entry's
// second text shows below the list; the edit button works on one selected entry, the
// remove button on any number. The dialog never gets smaller than 500 x 500.
#include <vector>

#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "ui/toolkit/DialogBase.h"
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

private:
    void FillList();
    void OnSelectionChanged();

    std::vector<SortedListEntry>* m_entries;
    wxListCtrl* m_list;
    wxStaticText* m_detail;
    bool m_ascending = true;
    int m_sortColumn = 0;
};
