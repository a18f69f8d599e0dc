#pragma once
// An entry of the renderer's transition list. A zero own time falls back to the
// fallback time.
#include <cstdint>

#include <wx/string.h>

struct TransitionRecord {
    int64_t start = 0;
    int64_t end = 0;
    int64_t fallbackStart = 0;
    int64_t fallbackEnd = 0;
    wxString typeName;
    // Kept around a production.
    int64_t savedStart = 0;
    int64_t savedEnd = 0;

    int64_t EffectiveStart() const { return start != 0 ? start : fallbackStart; }
    int64_t EffectiveEnd() const { return end != 0 ? end : fallbackEnd; }
};
