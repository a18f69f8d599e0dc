#include "ui/toolkit/core/OutputFileMove.h"

#include <filesystem>

namespace fs = std::filesystem;

bool MoveOutputFile(const wxString& source, const wxString& target)
{
    const fs::path from(source.utf8_string());
    const fs::path to(target.utf8_string());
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

    fs::path temporary = to;
    temporary += ".moving";
    if (!fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, to, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    fs::remove(from, error);
    return true;
}
