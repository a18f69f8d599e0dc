/*
 * Filters the marks by time and name, sorts copies of those kept and joins the first few names.
 */
#include "ui/panes/core/ClipMarkerNames.h"

#include <algorithm>

namespace {

constexpr size_t kMostNames = 3;
const wxString kSeparator = wxT(", ");
const wxString kContinuation = wxT(", \u2026");

} // namespace

wxString ClipMarkerNames(const std::vector<TimedName>& marks, int64_t start, int64_t end)
{
    std::vector<TimedName> inside;
    for (const TimedName& mark : marks) {
        // Unnamed marks are dropped before the count, so they neither take one of the three places
        // nor cause a continuation.
        if (mark.time >= start && mark.time <= end && !mark.name.empty())
            inside.push_back(mark);
    }
    // Markers at the same time keep their list order.
    std::stable_sort(inside.begin(), inside.end(),
                     [](const TimedName& a, const TimedName& b) { return a.time < b.time; });
    wxString joined;
    for (size_t index = 0; index < std::min(inside.size(), kMostNames); ++index)
        joined += (index ? kSeparator : wxString()) + inside[index].name;
    // Exactly three names get no continuation; a fourth is replaced by it.
    if (inside.size() > kMostNames)
        joined += kContinuation;
    return joined;
}
