/*
 * Sorts media entries and cuts the result into heading and entry rows without moving the entries.
 * LayOutLibrary sorts a list of positions through CompareMediaFileEntries, and its rows are ranges
 * of that list, so a row reaches an entry through sorted first. Choose gives the order for the
 * next layout.
 */
#include "ui/panes/core/MediaLibraryOrder.h"

#include <algorithm>
#include <array>

int CompareMediaFileEntries(const MediaFileEntry& a, const MediaFileEntry& b, LibrarySortKey key)
{
    switch (key) {
    case LibrarySortKey::Name: return a.name.compare(b.name);
    case LibrarySortKey::Size: return a.fileSize < b.fileSize ? -1 : a.fileSize > b.fileSize ? 1 : 0;
    case LibrarySortKey::Dimensions: {
        // The cast comes before the multiplication, so the product is formed in 64 bits.
        const int64_t pixelsA = static_cast<int64_t>(a.width) * a.height;
        const int64_t pixelsB = static_cast<int64_t>(b.width) * b.height;
        return pixelsA < pixelsB ? -1 : pixelsA > pixelsB ? 1 : 0;
    }
    case LibrarySortKey::Duration: return static_cast<int>(a.durationSeconds - b.durationSeconds);
    case LibrarySortKey::Type: return a.GetKindText().compare(b.GetKindText());
    }
    return 0;
}

LibraryOrder LibraryOrder::Choose(LibrarySortKey chosen) const
{
    LibraryOrder next = *this;
    next.ascending = chosen != key || !ascending;
    next.key = chosen;
    return next;
}

LibraryLayout LayOutLibrary(const std::vector<MediaFileEntry>& entries, const LibraryOrder& order, size_t perRow)
{
    // A perRow of 0 would keep addEntryRows from advancing and loop forever.
    perRow = std::max<size_t>(perRow, 1);
    LibraryLayout layout;
    layout.sorted.resize(entries.size());
    for (size_t index = 0; index < entries.size(); ++index)
        layout.sorted[index] = index;
    std::stable_sort(layout.sorted.begin(), layout.sorted.end(), [&](size_t a, size_t b) {
        if (order.groups) {
            // Later groups first.
            const int groupA = entries[a].GetGroup(), groupB = entries[b].GetGroup();
            // The group decides before the direction is looked at, so turning the direction round
            // leaves the headings in place.
            if (groupA != groupB)
                return groupA > groupB;
        }
        const int compared = CompareMediaFileEntries(entries[a], entries[b], order.key);
        // Descending tests for > 0 instead of reversing the list, so equal entries keep their
        // order in both directions.
        return order.ascending ? compared < 0 : compared > 0;
    });
    // The last row takes what is left: positions 0 to 5 with perRow 2 give rows of 2, 2 and 1.
    const auto addEntryRows = [&](size_t first, size_t end) {
        for (size_t start = first; start < end; start += perRow)
            layout.rows.push_back({-1, start, std::min(perRow, end - start)});
    };
    if (!order.groups) {
        addEntryRows(0, layout.sorted.size());
        return layout;
    }
    for (size_t first = 0; first < layout.sorted.size();) {
        // The sort has made each group one unbroken run, so its end is found by walking forward.
        const int group = entries[layout.sorted[first]].GetGroup();
        size_t end = first;
        while (end < layout.sorted.size() && entries[layout.sorted[end]].GetGroup() == group)
            ++end;
        layout.rows.push_back({group, first, end - first});
        addEntryRows(first, end);
        first = end;
    }
    return layout;
}
