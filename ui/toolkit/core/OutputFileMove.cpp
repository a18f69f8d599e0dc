/*
 * Brings a finished file to its final path, or gives it a recognisable name where it lies.
 * MoveOutputFile tries a rename first and copies only when source and target are on different file
 * systems. KeepOutputFileAside is the fallback for a failed move and works by hard link within the
 * source's folder.
 */
#include "ui/toolkit/core/OutputFileMove.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UniqueFd.h"
#include "platform/files/WriteFailureText.h"

namespace fs = std::filesystem;

namespace {

// Copies the file at from into descriptor; false with errno saying why.
bool CopyContent(const fs::path& from, int descriptor)
{
    const UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.Get() < 0)
        return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source.Get(), buffer, sizeof(buffer));
        // A signal interrupted the read before any data came; this is no failure.
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and means success; a negative result leaves errno for the
        // caller's message.
        if (got <= 0)
            return got == 0;
        if (!AtomicFileWriter::WriteAll(descriptor, {buffer, static_cast<size_t>(got)}))
            return false;
    }
}

} // namespace

bool MoveOutputFile(const wxString& source, const wxString& target, wxString* reason)
{
    const fs::path from = ToFsPath(source);
    const fs::path to = ToFsPath(target);
    std::error_code error;
    const auto fail = [&](int code) {
        if (reason)
            *reason = WriteFailureText(target, code);
        return false;
    };
    // A folder given as source sets no error code, so ENOENT stands in for it.
    if (!fs::is_regular_file(from, error) || to.empty())
        return fail(error ? error.value() : ENOENT);
    // A failure here is not reported by itself: rename overwrites the code and fails in turn when
    // the folder is missing.
    if (to.has_parent_path())
        fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (!error)
        return true;
    if (error != std::errc::cross_device_link)
        return fail(error.value());

    // Copied by hand: the library's copy names a full disk an input/output error.
    const auto copy = [&from](int descriptor, const wxString&) { return CopyContent(from, descriptor); };
    // The failure text is built from errno, so no other call may come between the write and fail.
    if (!AtomicFileWriter::WriteWith(target, copy, {.backupPath = {}, .newFileMode = 0644}))
        return fail(errno);
    // The target is complete by now, so the move counts as done even if the source cannot be
    // removed.
    fs::remove(from, error);
    return true;
}

wxString KeepOutputFileAside(const wxString& source, const wxString& target)
{
    // For a target film.avi the names tried are film.avi, film (1).avi and so on up to film
    // (99).avi.
    wxString title, extension;
    SplitFileTitle(target, &title, &extension);
    const wxString dot = extension.empty() ? wxString() : wxString(".") + extension;
    const wxString folder = GetFolderOfPath(source);
    for (int number = 0; number < 100; ++number) {
        const wxString kept =
            folder + (number == 0 ? title : wxString::Format("%s (%d)", title, number)) + dot;
        // A link never replaces a file of that name; the source's name then goes.
        if (::link(PathBytes(source).c_str(), PathBytes(kept).c_str()) == 0) {
            ::unlink(PathBytes(source).c_str());
            return kept;
        }
        // Only a taken name is worth another number; other errors, such as a file system without
        // hard links, would repeat.
        if (errno != EEXIST)
            break;
    }
    return source;
}
