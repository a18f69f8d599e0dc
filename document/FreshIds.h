#pragma once
// Ids of records read from a file: an id that is negative, beyond limit or repeated is
// replaced by one past the largest good id of the list, so that every record keeps an
// id of its own and none takes over another's.
#include <algorithm>
#include <set>
#include <vector>

template <class Record, class IdOf>
void GiveFreshIdsToRepeats(std::vector<Record>& records, int limit, IdOf idOf)
{
    int largest = -1;
    for (auto& record : records) {
        const int id = idOf(record);
        if (id >= 0 && id <= limit)
            largest = std::max(largest, id);
    }
    std::set<int> seen;
    for (auto& record : records) {
        int& id = idOf(record);
        if (id < 0 || id > limit || !seen.insert(id).second) {
            id = ++largest;
            seen.insert(id);
        }
    }
}
