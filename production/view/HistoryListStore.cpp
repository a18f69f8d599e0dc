#include "production/view/HistoryListStore.h"

int HistoryListStore::Compare(const wxDataViewItem& a, const wxDataViewItem& b, unsigned column, bool ascending) const
{
    int result = m_comparer ? m_comparer(RecordOf(a), RecordOf(b), column) : 0;
    if (result == 0) // equal keys keep the history's order, so sorting is stable
        result = RecordOf(a) < RecordOf(b) ? -1 : RecordOf(a) > RecordOf(b) ? 1 : 0;
    return ascending ? result : -result;
}
