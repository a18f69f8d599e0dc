#pragma once
// A rate record of the output groups: a frame rate over a divisor, and a third value;
// stored as three words.
#include <cstdint>

#include <wx/string.h>

class SettingsArchive;

struct CodecSettings {
    uint32_t rate = 0;
    uint32_t divisor = 1;
    uint32_t third = 1;

    // A whole frame rate: {rate, 1, 1}.
    void Assign(uint32_t framesPerSecond);
    // The three words under prefix + "Rate", "Divisor" and "Third".
    void Visit(SettingsArchive& archive, const char* prefix, const CodecSettings* source);

    bool operator==(const CodecSettings&) const = default;
};
