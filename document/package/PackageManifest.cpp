/*
 * Turns the description of a package into markup text and back. ToText writes a header with the
 * version, then the project name and the lists, each in a section of its own; FromText reads the
 * same sections by the same value names, so the two must change together. AllNames flattens the
 * lists into one, which an opening checks before it uses a name in a path. The cursors passed to
 * the markup readers carry the position from one call to the next.
 */
#include "document/package/PackageManifest.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/NumberText.h"
#include "document/package/PackageArchive.h"
#include "document/project/ProjectFormat.h"

namespace {

constexpr double ManifestVersion = 1.0;

const wxString ManifestVersionValue = wxT("packageVersion");
const wxString ManifestProjectValue = wxT("project");
const wxString ManifestMediaElement = wxT("media");
// Shared by the media and the recording sections; the section around it tells the two apart.
const wxString ManifestFileValue = wxT("file");
const wxString ManifestObjectFilesElement = wxT("objectFiles");
const wxString ObjectFileValue = wxT("objectFile");
const wxString ObjectCompanionValue = wxT("objectCompanion");
const wxString ManifestRecordingFilesElement = wxT("recordingFiles");
const wxString ManifestRecordingRecordsElement = wxT("recordingRecords");
const wxString RecordingRecordFileValue = wxT("recordingFile");

void WriteNames(MarkupDocument& out, const wxString& element, const wxString& value,
                const std::vector<wxString>& names)
{
    out.BeginElement(element);
    for (const wxString& name : names)
        out.WriteText(value, name);
    out.EndElement(element);
}

// A missing section gives an empty list, just as a section without names does.
std::vector<wxString> ReadNames(const MarkupDocument& in, const wxString& element, const wxString& value)
{
    std::vector<wxString> names;
    MarkupDocument section;
    int at = 0;
    if (!in.FindChild(element, section, at))
        return names;
    int cursor = 0;
    wxString name;
    while (section.ReadText(value, name, cursor))
        names.push_back(name);
    return names;
}

} // namespace

const wxString PackageManifest::FileSuffix = wxT("-package.") + PackageManifestExtension;

wxString PackageManifest::ToText() const
{
    MarkupDocument out = MarkupDocument::FromText(ProjectFormat::Header + wxT("\n"));
    // Writes the constant, not the version member, so a description read with another version and
    // written again carries 1.
    out.AppendText(MarkupDocument::FormatHeaderLine(ManifestVersionValue, FormatRealText(ManifestVersion)));
    out.AppendText(wxT("\n"));
    out.WriteText(ManifestProjectValue, projectName);
    WriteNames(out, ManifestMediaElement, ManifestFileValue, mediaNames);
    out.BeginElement(ManifestObjectFilesElement);
    for (const auto& [key, companion] : objectFiles) {
        out.WriteText(ObjectFileValue, key);
        out.WriteText(ObjectCompanionValue, companion);
    }
    out.EndElement(ManifestObjectFilesElement);
    WriteNames(out, ManifestRecordingFilesElement, ManifestFileValue, recordingFiles);
    WriteNames(out, ManifestRecordingRecordsElement, RecordingRecordFileValue, recordingRecordFiles);
    return out.Text();
}

bool PackageManifest::FromText(const wxString& text)
{
    *this = PackageManifest();
    const MarkupDocument in = MarkupDocument::FromText(text);
    if (!in.IsWellFormed())
        return false;
    wxString versionText;
    int cursor = 0;
    // The fields were reset at the start, so a return here leaves nothing behind from an earlier
    // read.
    if (!in.ReadHeaderValue(ManifestVersionValue, versionText, cursor))
        return true;
    hasVersion = true;
    // The number is stored but not judged; no version is refused here.
    version = ParseRealText(NormalizeNumberText(versionText));
    cursor = 0;
    in.ReadText(ManifestProjectValue, projectName, cursor);
    mediaNames = ReadNames(in, ManifestMediaElement, ManifestFileValue);
    MarkupDocument objects;
    int at = 0;
    if (in.FindChild(ManifestObjectFilesElement, objects, at)) {
        int keyAt = 0;
        wxString key;
        while (objects.ReadText(ObjectFileValue, key, keyAt)) {
            wxString companion;
            // The companion is looked for from just behind its key with a cursor of its own, so
            // keyAt stays put and the loop goes on to the next key. When none is found, the pair
            // is kept with an empty companion name.
            int companionAt = keyAt;
            objects.ReadText(ObjectCompanionValue, companion, companionAt);
            objectFiles.emplace_back(key, companion);
        }
    }
    recordingFiles = ReadNames(in, ManifestRecordingFilesElement, ManifestFileValue);
    recordingRecordFiles = ReadNames(in, ManifestRecordingRecordsElement, RecordingRecordFileValue);
    return true;
}

// An object pair gives two names, so a project, two media files and one pair make five. Duplicates
// are kept.
std::vector<wxString> PackageManifest::AllNames() const
{
    std::vector<wxString> names;
    if (!projectName.empty())
        names.push_back(projectName);
    names.insert(names.end(), mediaNames.begin(), mediaNames.end());
    for (const auto& [key, companion] : objectFiles) {
        names.push_back(key);
        names.push_back(companion);
    }
    names.insert(names.end(), recordingFiles.begin(), recordingFiles.end());
    names.insert(names.end(), recordingRecordFiles.begin(), recordingRecordFiles.end());
    return names;
}
