/*
 * Checks the output name, folder and path length, and looks for outputs that would land on a media
 * file. Each check stops at its first failure and returns the field at fault with a ready message,
 * or nothing when the input passes. The checks do not call one another, so a caller needs all of
 * them to cover a complete path.
 */
#include "ui/wizards/core/OutputFileChecks.h"

#include <climits>
#include <filesystem>
#include <set>

#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

using Field = OutputFileProblem::Field;
const wxString kSeparator = "/";
// A file name takes at most this many bytes.
constexpr size_t kMaxNameBytes = 255;

OutputFileProblem Problem(Field field, int stringId)
{
    return {field, LoadResourceString(stringId)};
}

// Lists each control character once, in order of first appearance, as visible hex: two tabs in a
// name give a single \x09.
wxString ControlCharacters(const wxString& name)
{
    wxString found;
    std::set<unsigned> seen;
    for (wxUniChar c : name)
        if ((c < 0x20 || c == 0x7f) && seen.insert(static_cast<unsigned>(c.GetValue())).second)
            found += wxString::Format("\\x%02X", static_cast<unsigned>(c.GetValue()));
    return found;
}

std::filesystem::path Canonical(const wxString& path)
{
    std::error_code failure;
    // The existing part of the path is resolved and the rest only normalized, so an output not yet
    // written can be compared too.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(ToFsPath(path), failure);
    // When the file system cannot resolve the path, the comparison falls back to its text with
    // dots and repeated separators removed.
    return failure ? ToFsPath(path).lexically_normal() : resolved;
}

} // namespace

std::optional<OutputFileProblem> CheckOutputName(const wxString& name, bool checkCharacters)
{
    if (name.empty())
        return Problem(Field::Name, WizardText::FileNoName);
    if (checkCharacters) {
        const wxString control = ControlCharacters(name);
        if (!control.empty())
            return OutputFileProblem{Field::Name, LoadResourceString(WizardText::FileNameInvalid) + control};
    }
    if (name.StartsWith("."))
        return Problem(Field::Name, WizardText::FileNameDot);
    if (name.Contains(kSeparator))
        return Problem(Field::Name, WizardText::FileNameSeparator);
    if (name.EndsWith(".."))
        return Problem(Field::Name, WizardText::FileNameDots);
    // The limit counts UTF-8 bytes, not characters: 128 two-byte letters make 256 bytes and are
    // refused.
    if (name.utf8_string().size() > kMaxNameBytes)
        return OutputFileProblem{Field::Name, FormatResourceString(WizardText::FileFolderTooLong,
                                                                   static_cast<int>(kMaxNameBytes))};
    return std::nullopt;
}

std::optional<OutputFileProblem> CheckOutputFolder(const wxString& folder)
{
    if (folder.empty())
        return Problem(Field::Folder, WizardText::FileNoFolder);
    if (!folder.StartsWith(kSeparator))
        return Problem(Field::Folder, WizardText::FileFolderNetwork);
    // A trailing separator is dropped because POSIX does not find a regular file under a name
    // ending in one. The root folder keeps its only character.
    if (FileExists(folder.EndsWith(kSeparator) && folder.length() > 1 ? folder.Left(folder.length() - 1) : folder))
        return Problem(Field::Folder, WizardText::FileFolderUnusable);
    return std::nullopt;
}

std::optional<OutputFileProblem> CheckOutputPathLength(const wxString& folder, const wxString& name)
{
    // PATH_MAX includes the terminating null, so the longest path accepted has PATH_MAX - 1 bytes.
    if ((WithTrailingSeparator(folder) + name).utf8_string().size() >= PATH_MAX)
        return OutputFileProblem{Field::Folder, FormatResourceString(WizardText::FileFolderTooLong, PATH_MAX - 1)};
    return std::nullopt;
}

std::optional<wxString> FindOutputOverMedia(const std::vector<wxString>& outputs,
                                            const std::vector<wxString>& mediaFiles)
{
    std::set<std::filesystem::path> media;
    for (const wxString& file : mediaFiles)
        if (!file.empty())
            media.insert(Canonical(file));
    for (const wxString& output : outputs)
        if (media.count(Canonical(output)))
            return output;
    return std::nullopt;
}
