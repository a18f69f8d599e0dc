/*
 * Decides whether a path names a usable picture and loads its bytes. Both public functions go
 * through OpenPicture, which opens the file, examines that same descriptor and hands it back, so a
 * path swapped meanwhile cannot change which file was checked. A failed check comes back as a
 * closed UniqueFd with a message built by Refused. ReadPictureFile goes on to read from the
 * descriptor, while PictureFileProblem keeps just the message.
 */
#include "platform/files/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/files/PathHelpers.h"
#include "platform/files/UniqueFd.h"

namespace {

bool StartsAsPicture(std::string_view head)
{
    // A RIFF file holds its size in bytes 4 to 7, so those are skipped and the form name is
    // compared at offset 8.
    const bool webp = head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WEBP";
    // Lengths are given because the TIFF marks contain a NUL, at which a view made from the bare
    // literal would end.
    static constexpr std::string_view kSignatures[] = {
        {"\x89PNG\r\n\x1a\n", 8}, {"\xFF\xD8\xFF", 3}, {"GIF87a", 6}, {"GIF89a", 6}, {"BM", 2},
        {"II*\0", 4},             {"MM\0*", 4},
    };
    // A head shorter than a signature does not match it, so an empty file is refused.
    return webp || std::any_of(std::begin(kSignatures), std::end(kSignatures),
                               [head](std::string_view signature) { return head.starts_with(signature); });
}

wxString Refused(const wxString& path, const wxString& why)
{
    return wxString::Format("The picture %s cannot be used: %s.", path, why);
}

// The open picture file, read from its start, or -1 with problem set.
UniqueFd OpenPicture(const wxString& path, struct stat* info, wxString* problem)
{
    if (path.empty()) {
        *problem = Refused(path, "no file is named");
        return UniqueFd();
    }
    // A pipe or a device is not waited on: nothing is read before it shows as a
    // regular file.
    UniqueFd file(::open(PathBytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        *problem = Refused(path, wxString::FromUTF8(std::strerror(errno)));
        return UniqueFd();
    }
    if (::fstat(file.Get(), info) != 0 || !S_ISREG(info->st_mode)) {
        *problem = Refused(path, S_ISDIR(info->st_mode) ? "it is a folder" : "it is not a file");
        return UniqueFd();
    }
    // The limit is 64 * 1,048,576 = 67,108,864 bytes; a file of exactly that size passes.
    if (info->st_size > kMaxPictureFileBytes) {
        *problem = Refused(path, wxString::Format("it is larger than %lld bytes",
                                                  static_cast<long long>(kMaxPictureFileBytes)));
        return UniqueFd();
    }
    char head[12] = {};
    // pread leaves the file offset at 0, which ReadPictureFile relies on to get the first bytes
    // too.
    const ssize_t got = ::pread(file.Get(), head, sizeof(head), 0);
    if (got < 0) {
        *problem = Refused(path, wxString::FromUTF8(std::strerror(errno)));
        return UniqueFd();
    }
    if (!StartsAsPicture({head, static_cast<size_t>(got)})) {
        *problem = Refused(path, "it is not a picture");
        return UniqueFd();
    }
    return file;
}

} // namespace

wxString PictureFileProblem(const wxString& path)
{
    struct stat info {};
    wxString problem;
    OpenPicture(path, &info, &problem);
    return problem;
}

std::optional<std::vector<uint8_t>> ReadPictureFile(const wxString& path, wxString* problem)
{
    struct stat info {};
    wxString why;
    const UniqueFd file = OpenPicture(path, &info, &why);
    std::vector<uint8_t> bytes(file.Get() < 0 ? 0 : static_cast<size_t>(info.st_size));
    size_t done = 0;
    // Reads up to the size fstat reported, in as many parts as it takes; bytes appended since then
    // are left out. After a refusal the descriptor is -1 and the loop is skipped.
    while (file.Get() >= 0 && done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero here means the file ended before its reported size.
        if (got <= 0) {
            why = Refused(path, got < 0 ? wxString::FromUTF8(std::strerror(errno)) : wxString("it was cut short"));
            break;
        }
        done += static_cast<size_t>(got);
    }
    // A partly filled buffer is dropped, never returned.
    if (!why.empty()) {
        if (problem)
            *problem = why;
        return std::nullopt;
    }
    return bytes;
}
