#pragma once
// Rescaling numbers in a media file's script data, where a number is stored as its
// name, a type byte 0 and an 8-byte big-endian double. The file is streamed through
// a window of fixed size and rewritten in place; its length never changes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <wx/string.h>

inline constexpr size_t kMetadataWindowBytes = 64000;
inline constexpr size_t kMetadataStepBytes = kMetadataWindowBytes / 2;

// Reverses the order of 8 bytes in place.
void SwapBytes8(uint8_t* bytes);
// The offset in window of the value stored after name: the first occurrence of name
// that is followed by the type byte 0 with the 8 value bytes ending before the
// window's end, or at it when the window ends the file (an occurrence with another
// type byte is passed over). -1 when none.
ptrdiff_t FindNumberAfterName(std::span<const uint8_t> window, std::string_view name, bool endsTheFile = false);

// Divides the number stored after the first accepted occurrence of each name by
// divisor. False when the file cannot be opened for reading and writing.
bool RescaleMetadataNumbers(const wxString& path, std::string_view firstName, std::string_view secondName,
                            double divisor);
