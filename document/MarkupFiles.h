#pragma once
// Moving document text to and from files, and the free-text pair around type-1 values.
#include <cstdint>
#include <string_view>

#include <wx/string.h>

// The largest file ReadFileText accepts; settings, presets and projects stay far below.
inline constexpr uint64_t kMaxMarkupFileBytes = 64ull << 20;

// Reads a whole file into text; false when it cannot be opened or read, or when it is
// larger than kMaxMarkupFileBytes.
bool ReadFileText(const wxString& path, wxString& text);
// Writes text as a whole file (UTF-8) through a temporary file in the same folder
// renamed over the target, so that a failed write leaves an existing file intact.
bool WriteFileText(const wxString& path, const wxString& text);

// 8-bit text as read from a file: UTF-8 (a leading byte-order mark dropped), or Latin-1
// when the bytes are not UTF-8.
wxString DecodeText8(std::string_view bytes);

// Free user text around type-1 values. The engine escapes every value itself, so the
// pair maps every text to itself; it marks where user text enters and leaves a document.
void PrepareMarkupText(wxString& text);
void RestoreMarkupText(wxString& text);
