#include "ui/toolkit/core/OutputFileMove.h"

#include <cerrno>
#include <filesystem>

#include <unistd.h>

#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/WriteFailureText.h"

namespace fs = std::filesystem;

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
    if (!fs::is_regular_file(from, error) || to.empty())
        return fail(error ? error.value() : ENOENT);
    if (to.has_parent_path())
        fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (!error)
        return true;
    if (error != std::errc::cross_device_link)
        return fail(error.value());

    std::error_code copyError;
    const auto copy = [&](int, const wxString& temporary) {
        return fs::copy_file(from, ToFsPath(temporary), fs::copy_options::overwrite_existing, copyError);
    };
    if (!AtomicFileWriter::WriteWith(target, copy, {.backupPath = {}, .newFileMode = 0644}))
        return fail(copyError ? copyError.value() : errno);
    fs::remove(from, error);
    return true;
}

wxString KeepOutputFileAside(const wxString& source, const wxString& target)
{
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
        if (errno != EEXIST)
            break;
    }
    return source;
}
