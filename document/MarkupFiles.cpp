/*
 * Moves whole documents between disk and wxString. Reading checks the size before allocating,
 * loads the raw bytes and hands them to DecodeText8; writing encodes to UTF-8, fills a temporary
 * file and only then renames it onto the target. Both report failure as false.
 */
#include "document/MarkupFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const wxString& path)
{
    return fs::path(std::string(path.utf8_str()));
}
} // namespace

wxString DecodeText8(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.empty())
        return {};
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // Bytes remain here, so an empty result means they were not UTF-8; Latin-1 then accepts each
    // byte, as 0xE9 for é.
    if (text.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

bool ReadFileText(const wxString& path, wxString& text)
{
    const fs::path file = ToPath(path);
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error || size > kMaxMarkupFileBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return false;
    text = DecodeText8(bytes);
    return true;
}

bool WriteFileText(const wxString& path, const wxString& text)
{
    const fs::path target = ToPath(path);
    if (target.filename().empty())
        return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // In the target's folder, since rename cannot cross file systems.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    bool written = true;
    for (size_t done = 0; done < utf8.length();) {
        // May take fewer bytes than offered, hence the loop.
        const ssize_t n = ::write(descriptor, utf8.data() + done, utf8.length() - done);
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // fsync and close stand left of && so that both run even after a failed write; syncing first
    // keeps the rename from publishing data not yet on disk.
    written = ::fsync(descriptor) == 0 && written;
    written = ::close(descriptor) == 0 && written;
    std::error_code error;
    if (written)
        fs::rename(pattern, target, error);
    if (!written || error) {
        fs::remove(pattern, error);
        return false;
    }
    return true;
}

void PrepareMarkupText(wxString&)
{
}

void RestoreMarkupText(wxString&)
{
}
