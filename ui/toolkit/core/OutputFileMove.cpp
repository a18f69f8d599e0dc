#include "ui/toolkit/core/OutputFileMove.h"

#include <filesystem>

#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"

namespace fs = std::filesystem;

bool MoveOutputFile(const wxString& source, const wxString& target)
{
    const fs::path from = ToFsPath(source);
    const fs::path to = ToFsPath(target);
    std::error_code error;
    if (!fs::is_regular_file(from, error) || to.empty())
        return false;
    if (to.has_parent_path())
        fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (!error)
        return true;
    if (error != std::errc::cross_device_link)
        return false;

    const auto copy = [&](int, const wxString& temporary) {
        return fs::copy_file(from, ToFsPath(temporary), fs::copy_options::overwrite_existing, error);
    };
    if (!AtomicFileWriter::WriteWith(target, copy, {.backupPath = {}, .newFileMode = 0644}))
        return false;
    fs::remove(from, error);
    return true;
}
