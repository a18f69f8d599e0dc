/*
 * Derives numbered names from a project's path and copies the file to the first free one, letting
 * the copy itself find out whether a name is taken.
 */
#include "app/commands/ConvertedProjectCopy.h"

#include <filesystem>

#include "app/frame/ProjectTitle.h"
#include "document/project/ProjectFormat.h"
#include "platform/files/PathHelpers.h"

namespace fs = std::filesystem;

namespace {

enum class CopyResult { Copied, NameTaken, Failed };

CopyResult CopyWithoutReplacing(const wxString& source, const wxString& target)
{
    std::error_code error;
    if (fs::copy_file(ToFsPath(source), ToFsPath(target), fs::copy_options::none, error))
        return CopyResult::Copied;
    // With copy_options::none an existing target is an error, not a skip, so this one code
    // separates a taken name from a real failure.
    return error == std::errc::file_exists ? CopyResult::NameTaken : CopyResult::Failed;
}

} // namespace

wxString ConvertedProjectCopy::NameFor(const wxString& projectPath, int number)
{
    wxString base = projectPath;
    const wxString extension = "." + ProjectFormat::ProjectExtension;
    // Only the comparison is lower-cased; the title keeps its letters. "Demo.FWP" with number 2
    // becomes "Demo (converted 2)" before the extension is put back.
    if (base.Lower().EndsWith(extension))
        base.RemoveLast(extension.length());
    const wxString suffix = number == 0 ? wxString(" (converted)") : wxString::Format(" (converted %d)", number);
    return EnsureProjectExtension(base + suffix);
}

wxString ConvertedProjectCopy::MakeBeside(const wxString& projectPath)
{
    // A name that is taken moves on to the next number; any other failure (no room,
    // no right to write the folder) would fail for every name alike.
    for (int number = 0; number <= kMaxNumberedNames; ++number) {
        const wxString target = NameFor(projectPath, number);
        switch (CopyWithoutReplacing(projectPath, target)) {
        case CopyResult::Copied: return target;
        // This continues the for loop, not the switch: numbers 0 to 100 give up to 101 attempts.
        case CopyResult::NameTaken: continue;
        case CopyResult::Failed: return wxString();
        }
    }
    return wxString();
}

bool ConvertedProjectCopy::CopyTo(const wxString& source, const wxString& target)
{
    std::error_code error;
    // Failure comes back as false, not as an exception; copying a file onto itself fails too.
    return fs::copy_file(ToFsPath(source), ToFsPath(target), fs::copy_options::overwrite_existing, error);
}
