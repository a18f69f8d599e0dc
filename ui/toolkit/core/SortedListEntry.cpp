/*
 * Orders list entries by a chosen column and checks typed dates.
 */
#include "ui/toolkit/core/SortedListEntry.h"

#include <wx/datetime.h>

namespace {

int CompareTimes(std::int64_t a, std::int64_t b)
{
    // Compares instead of subtracting, as a 64-bit difference could overflow or not fit an int.
    return a > b ? 1 : a < b ? -1 : 0;
}

} // namespace

int CompareSortedListEntries(const SortedListEntry& a, const SortedListEntry& b, int column)
{
    switch (static_cast<SortedListColumn>(column)) {
    case SortedListColumn::FirstText:
        return a.firstText.Cmp(b.firstText);
    case SortedListColumn::Changed:
        return CompareTimes(a.changed, b.changed);
    case SortedListColumn::Created:
        return CompareTimes(a.created, b.created);
    }
    // An unknown column makes all entries equal.
    return 0;
}

std::optional<wxString> CheckDateField(const wxString& text, const wxString& format)
{
    if (text.empty())
        return text;
    wxDateTime when;
    wxString::const_iterator end;
    // Parsing must reach the end of the text, so a valid date with extra characters behind it is
    // refused.
    if (!when.ParseDateTime(text, &end) || end != text.end())
        return std::nullopt;
    return when.Format(format);
}
