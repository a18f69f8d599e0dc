/*
 * Builds the transition menu in two passes: the display names are sorted and given accelerators,
 * then each entry's command leads back to the table for its stored name. The command keeps the
 * table position through the sort, so it must stay index + 1 in both functions.
 */
#include "ui/panes/core/TransitionMenuEntries.h"

#include <algorithm>
#include <set>

#include <wx/wxcrt.h>

#include "model/items/TransitionTypeTable.h"

namespace {

// The first letter or digit whose lower case no earlier entry took gets the &; with
// none free, the & goes before the first character.
wxString WithAccelerator(const wxString& text, std::set<wxUniChar>& taken)
{
    for (size_t at = 0; at < text.length(); ++at) {
        const wxUniChar c = text[at];
        if (!wxIsalnum(c))
            continue;
        const wxUniChar lower = wxTolower(c);
        // The insert both tests and reserves the letter. After "Fade" takes f, "Fall" becomes
        // "F&all".
        if (taken.insert(lower).second)
            return text.Left(at) + wxT("&") + text.Mid(at);
    }
    // This accelerator may repeat an earlier one and is not added to taken.
    return wxT("&") + text;
}

} // namespace

std::vector<TransitionMenuEntry> TransitionMenuEntriesOf(std::span<const wxString> displayNames)
{
    std::vector<int> order(displayNames.size());
    for (size_t index = 0; index < order.size(); ++index)
        order[index] = static_cast<int>(index);
    // Positions are sorted, not names: "Wipe", "Fade" in the table list as Fade with command 2,
    // then Wipe with command 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return displayNames[static_cast<size_t>(a)].compare(displayNames[static_cast<size_t>(b)]) < 0;
    });
    std::set<wxUniChar> taken;
    std::vector<TransitionMenuEntry> entries;
    for (const int index : order)
        entries.push_back({index + 1, WithAccelerator(displayNames[static_cast<size_t>(index)], taken), wxString()});
    return entries;
}

std::vector<TransitionMenuEntry> TransitionMenuEntries()
{
    std::vector<wxString> displayNames;
    // The table ends at a marker entry, so no count is needed and positions here equal table
    // positions.
    for (int index = 0; !IsTransitionTableEnd(TransitionTypeTable[index]); ++index)
        displayNames.push_back(wxString::FromUTF8(TransitionTypeTable[index].displayName));
    std::vector<TransitionMenuEntry> entries = TransitionMenuEntriesOf(displayNames);
    for (TransitionMenuEntry& entry : entries)
        entry.name = wxString::FromUTF8(TransitionTypeTable[entry.command - 1].name);
    return entries;
}
