#pragma once
// The rows of the history list. Each row's item data is its record's index in the
// history; sorting (the list's own, by header click) compares rows through the
// comparer the dialog gives, by record index and column.
#include <functional>

#include <wx/dataview.h>

class HistoryListStore : public wxDataViewListStore {
public:
    // Compares the records of two rows in a column: negative, 0 or positive.
    using Comparer = std::function<int(size_t recordA, size_t recordB, unsigned column)>;
    explicit HistoryListStore(Comparer comparer) : m_comparer(std::move(comparer)) {}

    int Compare(const wxDataViewItem& a, const wxDataViewItem& b, unsigned column, bool ascending) const override;
    bool HasDefaultCompare() const override { return false; }
    // The record index of a row.
    size_t RecordOf(const wxDataViewItem& item) const { return static_cast<size_t>(GetItemData(item)); }

private:
    Comparer m_comparer;
};
