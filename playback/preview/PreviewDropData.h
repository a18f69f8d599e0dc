#pragma once
// What a drag over the preview canvas carries, taken out of the platform's data
// object by the canvas window: the files dropped from another program and the media
// library's own payload. Both are outside input and are checked before use.
#include <cstdint>
#include <vector>

#include <wx/string.h>

enum class DropEffect : int { None = 0, Copy = 1 };

struct PreviewDropData {
    bool hasFiles = false;
    std::vector<wxString> files;
    bool hasClipFormat = false;
    std::vector<uint8_t> clipFormat; // the media library's payload bytes
};
