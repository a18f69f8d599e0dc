#pragma once
// The entries of the sorted list dialog: two texts with their creation and change
// times, ordered by the list's column (first text, change time, creation time), and
// the date and time check of a folder option's date field.
#include <cstdint>
#include <optional>

#include <wx/string.h>

struct SortedListEntry {
    wxString firstText;
    wxString secondText;
    std::int64_t created = 0; // seconds since 1970
    std::int64_t changed = 0;
};

enum class SortedListColumn { FirstText = 0, Changed = 1, Created = 2 };

// Negative, 0 or positive as a sorts before, with or after b in ascending order.
int CompareSortedListEntries(const SortedListEntry& a, const SortedListEntry& b, int column);

// An empty text passes as it is; a date and time is rewritten in format; anything
// else is refused (nothing).
std::optional<wxString> CheckDateField(const wxString& text, const wxString& format);
