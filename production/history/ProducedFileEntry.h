#pragma once
// One output file of a recorded production: what it is, where it went, how long and
// how big it came out, and what the whole project would take by the same measure.
#include <cstdint>

#include <wx/string.h>

struct ProducedFileEntry {
    // The values GetValueText gives, by role.
    enum class Value { Kind, FileName, ProducedDuration, Size, Elapsed, EstimatedSize, EstimatedElapsed };

    wxString kind;                   // the output's result title (the audio title marks an audio output)
    wxString path;                   // where the output went
    int64_t producedDuration = 0;    // 100 ns: range end minus range start of the production
    int64_t size = 0;                // bytes written
    uint32_t elapsedMs = 0;          // how long the output took
    int64_t estimatedSize = 0;       // size scaled to the whole project
    uint32_t estimatedElapsedMs = 0; // elapsedMs scaled the same way

    // The value as the history shows it: sizes as byte sizes, times as h:mm:ss.
    wxString GetValueText(Value value) const;
    bool operator==(const ProducedFileEntry&) const = default;
};

// h:mm:ss of a count of milliseconds.
wxString FormatHoursMinutesSeconds(uint64_t milliseconds);
