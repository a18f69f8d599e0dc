#pragma once
// The order and the rows of the media library: entries sorted by one of five keys in
// either direction (a stable sort, so entries that compare equal keep their order),
// gathered under a heading row per media group when groups are on, and laid out one
// entry per row (details) or several per row (icons). Rows are rebuilt whenever the
// entries, the order or the width change; a view draws only the rows it shows.
#include <cstddef>
#include <vector>

#include "ui/panes/core/MediaFileEntry.h"

enum class LibrarySortKey : int { Name = 0, Size = 1, Dimensions = 2, Duration = 3, Type = 4 };

// <0, 0 or >0 as a sorts before, with or after b by key, ascending. Names and kind
// texts compare case-sensitively; durations by whole seconds of their difference.
int CompareMediaFileEntries(const MediaFileEntry& a, const MediaFileEntry& b, LibrarySortKey key);

struct LibraryOrder {
    LibrarySortKey key = LibrarySortKey::Name;
    bool ascending = true;
    bool groups = true;

    // The next order after the user chose key: a new key sorts ascending, the same
    // key turns the direction round.
    LibraryOrder Choose(LibrarySortKey chosen) const;
};

struct LibraryRow {
    int group = -1;      // the heading's group; -1 for a row of entries
    size_t first = 0;    // into the sorted entry positions
    size_t count = 0;    // entries on the row
    bool IsHeading() const { return group >= 0; }
};

struct LibraryLayout {
    std::vector<size_t> sorted; // entry positions in shown order
    std::vector<LibraryRow> rows;
};

// Groups are shown from the last group to the first (objects first, videos last).
// perRow: entries on one row (1 in details); at least 1.
LibraryLayout LayOutLibrary(const std::vector<MediaFileEntry>& entries, const LibraryOrder& order, size_t perRow);
