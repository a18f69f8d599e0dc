#pragma once
// The marker names a storyboard clip's tool tip lists: those of the markers inside the
// clip's time (both ends included), in time order, at most three of them, with a
// continuation when there are more.
#include <cstdint>
#include <vector>

#include <wx/string.h>

struct TimedName {
    int64_t time = 0;
    wxString name;
};

// The joined names of marks (in list order) that lie in [start, end]; empty when no
// named mark does.
wxString ClipMarkerNames(const std::vector<TimedName>& marks, int64_t start, int64_t end);
