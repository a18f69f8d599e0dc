#pragma once
// The transition types as the storyboard's transition menu lists them: sorted by
// display name, each with a keyboard accelerator of its own where one is free, and
// answering with command 1 + its index in the transition type table.
#include <span>
#include <vector>

#include <wx/string.h>

struct TransitionMenuEntry {
    int command = 0;
    wxString text; // the display name with & before its accelerator
    wxString name; // the type's stored name
    bool operator==(const TransitionMenuEntry&) const = default;
};

// The entries of the table's types.
std::vector<TransitionMenuEntry> TransitionMenuEntries();

// The same for display names given in table order; the names stay empty.
std::vector<TransitionMenuEntry> TransitionMenuEntriesOf(std::span<const wxString> displayNames);
