/*
 * Pairs step names with history indices by counting away from the current position.
 */
#include "app/frame/HistoryMenuEntries.h"

#include <algorithm>

std::vector<HistoryMenuEntry> UndoMenuEntries(const std::vector<wxString>& undoNames, int position)
{
    std::vector<HistoryMenuEntry> entries;
    // Capping at position keeps targets from falling below 0. At position 5, three names target 4,
    // 3 and 2.
    const int count = std::min({static_cast<int>(undoNames.size()), position, kMaxHistoryMenuEntries});
    for (int index = 0; index < count; ++index)
        entries.push_back({undoNames[static_cast<size_t>(index)], position - 1 - index});
    return entries;
}

std::vector<HistoryMenuEntry> RedoMenuEntries(const std::vector<wxString>& redoNames, int position)
{
    std::vector<HistoryMenuEntry> entries;
    // An empty list gives -1, so the loop does not run. At position 5, three names give two
    // entries, for 6 and 7.
    const int count = std::min(static_cast<int>(redoNames.size()) - 1, kMaxHistoryMenuEntries);
    for (int index = 0; index < count; ++index)
        entries.push_back({redoNames[static_cast<size_t>(index)], position + 1 + index});
    return entries;
}
