#pragma once
// The columns of the production history list: what each shows of a record and the key
// it sorts by. The first six are the columns a new history list shows.
#include <cstdint>
#include <vector>

#include <wx/string.h>

struct ProductionRecord;

struct HistoryColumn {
    int id;         // stored in the dialog's layout; never changes
    int captionId;  // the column's caption text
    bool textSort;  // sorts by its text; else by its numeric key
};

const std::vector<HistoryColumn>& HistoryColumnTable();
inline constexpr size_t kDefaultHistoryColumnCount = 6;
// The table entry with this id, or null.
const HistoryColumn* FindHistoryColumn(int id);

// The text of the column with this caption for record; key (when given) receives its
// sort key (0 for columns that sort by text).
wxString HistoryColumnText(int captionId, const ProductionRecord& record, int64_t* key = nullptr);
