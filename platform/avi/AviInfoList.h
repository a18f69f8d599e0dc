#pragma once
// The INFO list of an AVI file (title, software, comments...): read from a finished
// file so that a re-compressed copy keeps it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/avi/RiffFile.h"

struct AviInfoEntry {
    uint32_t id = 0;   // "INAM", "ISFT", ...
    std::string value; // without its terminating zero
};

// At most this many bytes of the list are taken over, as a compressor's copy does.
inline constexpr size_t kMaxAviInfoBytes = 2048;

// The entries of the first LIST "INFO" of the file's first RIFF chunk; empty when the
// file has none. Entries past kMaxAviInfoBytes of list data are left out.
std::vector<AviInfoEntry> ReadAviInfoList(const RiffFile& file);
