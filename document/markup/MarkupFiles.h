#pragma once
// Moving document text to and from files, and the free-text pair around type-1 values.
#include <cstdint>
#include <string>
#include <string_view>

#include <wx/string.h>

// The largest file ReadFileText accepts; settings, presets and captions stay far below.
inline constexpr uint64_t kMaxMarkupFileBytes = 64ull << 20;
// The largest project file that opens (the parse keeps places in the texts it keeps as
// 32-bit offsets). A project of 1,000,000 items is about 1.7 GB; the file is read a
// piece at a time, and an open takes about 1.3 times the file's size in memory.
inline constexpr uint64_t kMaxProjectFileBytes = (4ull << 30) - 1;
// Projects people make stay far below this (about 150,000 items); a larger file opens
// only when the user agrees, since it takes minutes and gigabytes.
inline constexpr uint64_t kLargeProjectFileBytes = 256ull << 20;

// What a UTF-8 file may start with; it is not part of the text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads a whole file into text; false when it cannot be opened or read, or when it is
// larger than kMaxMarkupFileBytes.
bool ReadFileText(const wxString& path, wxString& text);
// Reads a whole file's bytes; false when it cannot be opened or read, or when it is
// larger than limit. size (when given) receives the file's size.
bool ReadFileBytes(const wxString& path, uint64_t limit, std::string& bytes, uint64_t* size = nullptr);
// Writes text as a whole file (UTF-8) through the atomic writer, so that a failed write
// leaves an existing file intact; temporary files of killed writes beside it go.
bool WriteFileText(const wxString& path, const wxString& text);

// UTF-8 as the wide-text converter takes it: no overlong forms, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);
// Seven-bit text, the same in UTF-8, Latin-1 and ASCII.
bool IsAscii(std::string_view text);
// Writes latin1 as UTF-8 (one or two bytes a character) from out on, and returns the
// end of what it wrote. out may lie before latin1 in the same buffer, by at least
// latin1's length: each byte is read before anything is written over it.
char* Latin1ToUtf8(std::string_view latin1, char* out);
// 8-bit text as read from a file: UTF-8 (a leading byte-order mark dropped), or Latin-1
// when the bytes are not UTF-8.
wxString DecodeText8(std::string_view bytes);
// The same as UTF-8 bytes, without a round trip through wide text.
std::string Text8ToUtf8(std::string bytes);

// Free user text around type-1 values. The engine escapes every value itself, so the
// pair maps every text to itself; it marks where user text enters and leaves a document.
void PrepareMarkupText(wxString& text);
void RestoreMarkupText(wxString& text);
