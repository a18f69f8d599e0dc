#pragma once
// The choices of the junction menu that lays a transition from the gallery into the
// timeline: one per junction between main clips, then one for every junction.
#include <vector>

#include <wx/string.h>

class TimelineModel;

struct JunctionChoice {
    int id;       // 1 + junction index; the count of main clips for every junction
    wxString text;
    bool operator==(const JunctionChoice&) const = default;
};

// Empty with fewer than two main clips.
std::vector<JunctionChoice> JunctionMenuChoices(const TimelineModel& model);
