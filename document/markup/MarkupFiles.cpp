/*
 * Moves whole texts between files and memory, and settles whether 8-bit text is UTF-8 or Latin-1.
 * Reading goes from ReadFileBytes, which checks the size before it takes any memory, to
 * DecodeText8, which tries UTF-8 first and falls back to Latin-1, where any byte is a character.
 * Text8ToUtf8 makes the same choice with IsUtf8 and Latin1ToUtf8 but stays in bytes. Writing is
 * always UTF-8 without a byte-order mark.
 */
#include "document/markup/MarkupFiles.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/base/HugePages.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"

namespace fs = std::filesystem;

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUtf8(std::string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        // Runs of ASCII, which is most of a file, eight bytes at a time.
        uint64_t eight = 0;
        while (text.size() - at >= sizeof eight) {
            std::memcpy(&eight, text.data() + at, sizeof eight);
            // The mask holds the top bit of each of the eight bytes, so one test finds any byte
            // that is not ASCII. The code below then goes a character at a time until a run of
            // eight passes again.
            if (eight & 0x8080808080808080ULL)
                break;
            at += sizeof eight;
        }
        if (at == text.size())
            break;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
        uint32_t least = 0;
        // The lead byte gives the length, its own bits of the code and the least code that needs
        // this length. C3 A9 gives 3 << 6 | 0x29 = 0xE9, which is at least 0x80 and passes; C0 AF
        // gives 0x2F, which fits in one byte and is refused.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - at < length)
            return false;
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

wxString DecodeText8(std::string_view bytes)
{
    if (bytes.substr(0, 3) == kUtf8ByteOrderMark)
        bytes.remove_prefix(3);
    // FromUTF8 answers an empty string for bytes it cannot convert, so empty input has to leave
    // first for the test below to mean a failed conversion.
    if (bytes.empty())
        return {};
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

char* Latin1ToUtf8(std::string_view latin1, char* out)
{
    // Byte 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *out++ = c;
        } else {
            *out++ = static_cast<char>(0xC0 | byte >> 6);
            *out++ = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string Text8ToUtf8(std::string bytes)
{
    if (std::string_view(bytes).substr(0, 3) == kUtf8ByteOrderMark)
        bytes.erase(0, 3);
    if (IsUtf8(bytes))
        return bytes;
    // Sized for the worst case, two bytes for each one, then cut to what was written.
    std::string utf8(bytes.size() * 2, '\0');
    utf8.resize(static_cast<size_t>(Latin1ToUtf8(bytes, utf8.data()) - utf8.data()));
    return utf8;
}

bool ReadFileBytes(const wxString& path, uint64_t limit, std::string& bytes, uint64_t* size)
{
    const fs::path file = ToFsPath(path);
    std::error_code error;
    const uintmax_t fileSize = fs::file_size(file, error);
    // Set before the limit is tested, so that a caller can tell a file that is too large from one
    // whose size could not be read, which gives 0.
    if (size)
        *size = error ? 0 : fileSize;
    if (error || fileSize > limit)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.reserve(static_cast<size_t>(fileSize));
    PreferHugePages(bytes.data(), bytes.capacity());
    bytes.assign(static_cast<size_t>(fileSize), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken reads short and fails; bytes added since then
    // are not read.
    return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

bool ReadFileText(const wxString& path, wxString& text)
{
    std::string bytes;
    if (!ReadFileBytes(path, kMaxMarkupFileBytes, bytes))
        return false;
    text = DecodeText8(bytes);
    return true;
}

bool WriteFileText(const wxString& path, const wxString& text)
{
    // Writes killed earlier leave their temporary files beside the target.
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    AtomicFileWriter::RemoveStaleTemporaries(folder.empty() ? wxString(wxT(".")) : folder);
    // Held in a local, as the view passed to Write points into it.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return AtomicFileWriter::Write(path, std::string_view(utf8.data(), utf8.length()));
}

void PrepareMarkupText(wxString&)
{
}

void RestoreMarkupText(wxString&)
{
}
