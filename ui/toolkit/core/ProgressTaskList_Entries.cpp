// The entry getters of the progress task list.
#include "ui/toolkit/core/ProgressTaskList.h"

#include <stdexcept>

// Gives null for an index outside 0 to size - 1, so callers can test the result instead of
// checking ranges. The pointer leads into m_entries and is good only while that vector keeps the
// entry in place.
const ProgressDialogEntry* ProgressTaskList::EntryAt(int n) const
{
    return n >= 0 && n < static_cast<int>(m_entries.size()) ? &m_entries[n] : nullptr;
}

// Differs from EntryAt in how a bad index ends: a negative one throws, one past the end gives a
// blank entry. Getters built on this method can therefore throw, while those built on EntryAt
// answer 0 or false.
const ProgressDialogEntry& ProgressTaskList::CheckedEntry(int n) const
{
    if (n < 0)
        throw std::invalid_argument("negative progress entry index");
    // Static, so the returned reference outlives the call.
    static const ProgressDialogEntry none;
    const ProgressDialogEntry* entry = EntryAt(n);
    return entry ? *entry : none;
}

// Entries with a total of 0 or less are left out, so this can be 0 while GetStepCount is not.
int ProgressTaskList::CountedSteps() const
{
    int counted = 0;
    for (const ProgressDialogEntry& entry : m_entries)
        if (entry.total > 0)
            ++counted;
    return counted;
}

int ProgressTaskList::GetStepCount() const
{
    // An empty list counts as one step, so the result is never below 1.
    return m_entries.empty() ? 1 : static_cast<int>(m_entries.size());
}

int ProgressTaskList::GetEntryRecordsStart(int n) const
{
    const ProgressDialogEntry* entry = EntryAt(n);
    return entry && entry->recordsStart ? 1 : 0;
}

int ProgressTaskList::GetEntryRecordsOutput(int n) const
{
    const ProgressDialogEntry* entry = EntryAt(n);
    return entry && entry->recordsOutput ? 1 : 0;
}

int ProgressTaskList::GetEntryRunMark(int n) const
{
    const ProgressDialogEntry* entry = EntryAt(n);
    return entry ? entry->runMark : 0;
}

int ProgressTaskList::GetEntryAppliesTypeDefaults(int n) const { return CheckedEntry(n).appliesTypeDefaults ? 1 : 0; }

int ProgressTaskList::GetEntryTypeCode(int n) const { return CheckedEntry(n).typeCode; }

int64_t ProgressTaskList::GetEntryTotal(int n) const { return CheckedEntry(n).total; }

bool ProgressTaskList::EntryHasMultipleOutputs(int n) const
{
    const ProgressDialogEntry& entry = CheckedEntry(n);
    // Either list is enough: one source with two targets gives true, one of each gives false.
    return entry.sources.size() > 1 || entry.targets.size() > 1;
}

wxString ProgressTaskList::GetEntryTitle(int n) const { return CheckedEntry(n).title; }

int ProgressTaskList::GetCurrentEntryRestores() const
{
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);
    return entry && entry->restoreAfter ? 1 : 0;
}

namespace {

bool AppendAll(std::vector<wxString>* list, const std::vector<wxString>& items)
{
    // Adds behind what the list already holds. The constant true lets the callers chain this call
    // with &&.
    list->insert(list->end(), items.begin(), items.end());
    return true;
}

} // namespace

bool ProgressTaskList::CopyCurrentSources(std::vector<wxString>* list) const
{
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);
    // Tested left to right, so a null list or a missing current entry gives false before anything
    // is appended. An entry without sources still gives true.
    return list && entry && AppendAll(list, entry->sources);
}

bool ProgressTaskList::CopyCurrentTargets(std::vector<wxString>* list) const
{
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);
    return list && entry && AppendAll(list, entry->targets);
}

bool ProgressTaskList::CopyFirstSources(std::vector<wxString>* list) const
{
    const ProgressDialogEntry* entry = EntryAt(0);
    return list && entry && AppendAll(list, entry->sources);
}
