#pragma once
// The length a production makes and its text for the production information.
#include <cstdint>

#include <wx/string.h>

// The job's length, cut to the range when both ends are set (not -1) and the range
// is shorter. 100 ns units.
int64_t ProducedDuration(int64_t jobDuration, int64_t rangeStart, int64_t rangeEnd);
// mode 1: "H:MM:SS"; any other mode: the program's time text at the project's rate.
wxString DurationText(int64_t duration, int mode);
