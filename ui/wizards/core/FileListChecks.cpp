/*
 * Tests each listed file and gathers the failures into one message. Files that are not projects
 * only have to exist, while project files are also parsed by IsReadableProject. The result keeps
 * one flag per path in input order, and the message is built once after the loop, so a bad file
 * does not stop the rest from being checked.
 */
#include "ui/wizards/core/FileListChecks.h"

#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/markup/NumberText.h"
#include "document/project/ProjectFormat.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

namespace {

// The limit counts names, not characters: 41 names are all shown, and with 42 the last is replaced
// by the continuation line.
constexpr size_t kMaxListedNames = 41;
constexpr int kStrProjectsUnreadable = 1414;
constexpr int kStrMoreNames = 28759;

// A project file that can be read, tells a version it knows and holds the item list
// that version keeps its timeline in.
bool IsReadableProject(const wxString& path)
{
    wxString text;
    if (!ReadFileText(path, text))
        return false;
    const MarkupDocument tree = MarkupDocument::FromText(text);
    if (!tree.IsWellFormed())
        return false;
    wxString versionText;
    int cursor = 0;
    if (!tree.ReadHeaderValue(ProjectFormat::FormatVersionValue, versionText, cursor))
        return false;
    const double version = ParseRealText(NormalizeNumberText(versionText));
    // Written as a negated range test so that a version that parses to NaN is refused too, since
    // every comparison with NaN is false.
    if (!(version >= ProjectFormat::OldestVersion && version <= ProjectFormat::CurrentProjectVersion))
        return false;
    // Each lookup takes the cursor by name, so it is set back to 0 to keep the previous search
    // from deciding where the next one starts.
    cursor = 0;
    if (version >= ProjectFormat::ItemListFormatVersion)
        return tree.HasChild(ProjectFormat::ItemListElement, cursor);
    // Older versions need both the media list and the legacy item list; either one missing fails
    // the file.
    if (!tree.HasChild(ProjectFormat::MediaListElement, cursor))
        return false;
    cursor = 0;
    return tree.HasChild(ProjectFormat::LegacyItemListElement, cursor);
}

} // namespace

bool IsProjectFileName(const wxString& path)
{
    return GetFileExtension(path).CmpNoCase(ProjectFormat::ProjectExtension) == 0;
}

FileListCheckResult CheckListedFiles(const std::vector<wxString>& paths)
{
    FileListCheckResult result;
    std::vector<wxString> failedNames;
    for (const wxString& path : paths) {
        // The order saves work: a file that is gone is not opened, and a file without the project
        // extension is not parsed.
        const bool failed = !FileExists(path) || (IsProjectFileName(path) && !IsReadableProject(path));
        result.failed.push_back(failed);
        if (failed)
            failedNames.push_back(path);
    }
    if (!failedNames.empty())
        result.message = FormatResourceString(kStrProjectsUnreadable, ListedNames(failedNames));
    return result;
}

wxString ListedNames(const std::vector<wxString>& names)
{
    wxString text;
    for (size_t i = 0; i < names.size() && i < kMaxListedNames; ++i)
        text += names[i] + "\n";
    if (names.size() > kMaxListedNames)
        text += LoadResourceString(kStrMoreNames);
    return text;
}
