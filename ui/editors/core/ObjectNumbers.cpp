/*
 * Collects the numbers that the listed names end in and counts up from 1 to the first gap, so "Box
 * 1" and "Box 3" give 2.
 */
#include "ui/editors/core/ObjectNumbers.h"

#include <set>

#include "model/overlays/OverlayObject.h"

namespace {

// The number a name ends in; 0 when its last word is not all decimal digits.
long NumberOfName(const wxString& name)
{
    const int space = name.Find(wxT(' '), true);
    const wxString word = space == wxNOT_FOUND ? name : name.Mid(static_cast<size_t>(space) + 1);
    // Nine digits at most keep the value within a 32-bit long.
    if (word.empty() || word.Len() > 9)
        return 0;
    for (const wxUniChar character : word)
        if (character < wxT('0') || character > wxT('9'))
            return 0;
    long value = 0;
    word.ToLong(&value);
    return value;
}

} // namespace

int NextObjectNumber(const std::vector<OverlayObject*>& listedObjects)
{
    std::set<long> used;
    for (const OverlayObject* object : listedObjects)
        used.insert(NumberOfName(object->name));
    int number = 1;
    while (used.count(number))
        ++number;
    return number;
}
