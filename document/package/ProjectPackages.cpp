/*
 * Builds a project package from an open document and unpacks one into a folder. Saving writes the
 * project and its description into the work folder, builds the package there and moves it to its
 * destination. Opening first gets the description out, checks its names, asks about replacements
 * and space, and then extracts: new files go straight to the destination, replacing ones by way of
 * the work folder. A single name map links saving and collecting, while a snapshot of the
 * destination's names steers the opening from the questions to the last move.
 */
#include "document/package/ProjectPackages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <vector>

#include <wx/filefn.h>

#include "document/package/FileTransfer.h"
#include "document/markup/MarkupFiles.h"
#include "document/package/MediaNameMap.h"
#include "document/package/ModalProgressRun.h"
#include "document/package/PackageArchive.h"
#include "document/package/PackageIds.h"
#include "document/package/PackageManifest.h"
#include "document/package/PackageObjectFiles.h"
#include "document/package/PackageUnpackSize.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "document/package/RecordingRecordFiles.h"
#include "model/items/ItemSegment.h"
#include "model/media/MediaFolders.h"
#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

namespace {

// The media file behind a marked item or segment path; other paths stand for themselves.
wxString SourceFileOf(const wxString& path)
{
    wxString media;
    if (GetMediaSourcePath(path, &media, nullptr) == 0 && !media.empty())
        return media;
    return path;
}

// The files of one package with their names inside it, each file once.
class PackageContents {
public:
    // Keeps a reference, so the map must outlive this object. Names handed out earlier through the
    // same map take part in the checks below.
    explicit PackageContents(MediaNameMap& names) : m_names(names) {}

    bool Contains(const wxString& path) const
    {
        // Compares the path text exactly, case included, while the name checks for pairs ignore
        // case.
        return std::any_of(m_files.begin(), m_files.end(), [&](const PackageFile& file) { return file.path == path; });
    }
    // The entry name does not pass through the map here; SaveAsPackage reserves the fixed names
    // there itself before other files are added.
    void AddFixed(const wxString& path, const wxString& entryName) { m_files.push_back({path, entryName}); }
    // Adds path under a name no other file of the package has; that name, or empty when
    // the file was already there.
    wxString Add(const wxString& path)
    {
        if (Contains(path))
            return wxString();
        const wxString name = m_names.NameFor(path);
        m_files.push_back({path, name});
        return name;
    }
    // Adds the pair under their own file names (an object finds its key file by name);
    // false, with nothing added, when another file of the package has either name.
    bool AddPairUnderOwnNames(const wxString& first, const wxString& second)
    {
        const wxString firstName = GetFileNameOfPath(first);
        const wxString secondName = GetFileNameOfPath(second);
        // Each check comes before the first insertion, which is what keeps a refused pair from
        // going in by half. Logo.png with logo.PNG is refused too, since the two names differ by
        // case alone.
        if (!NameFree(firstName, first) || !NameFree(secondName, second) || firstName.IsSameAs(secondName, false))
            return false;
        for (const wxString& path : {first, second})
            m_files.push_back({path, m_names.NameFor(path)});
        return true;
    }
    const std::vector<PackageFile>& Files() const { return m_files; }

private:
    bool NameFree(const wxString& name, const wxString& path) const
    {
        // A name already mapped to this same path is no conflict; just a different source holding
        // it is.
        return std::none_of(m_names.Entries().begin(), m_names.Entries().end(), [&](const MediaNameMap::Entry& entry) {
            return entry.name.IsSameAs(name, false) && entry.sourcePath != path;
        });
    }

    MediaNameMap& m_names;
    std::vector<PackageFile> m_files;
};

// Fills contents and the manifest side by side, so each name listed belongs to a file that goes
// into the package. The order matters: a file is listed in the first section that claims it, and
// the later ones pass over it. Key files whose own names are taken go to leftOut for the caller to
// report.
PackageManifest CollectFiles(const ProjectDocument& document, bool includeRecordings, PackageContents& contents,
                             std::vector<wxString>& leftOut)
{
    PackageManifest manifest;
    TimelineModel& model = *document.GetModel();
    auto addMedia = [&](const wxString& path) {
        const wxString name = contents.Add(path);
        // An empty name means the file is in the package already, so media used by several items
        // is listed once.
        if (!name.empty())
            manifest.mediaNames.push_back(name);
    };
    for (const auto& [id, item] : model.GetItemMap()) {
        if (!IsMediaStream(item->stream) || item->HasFlag(ItemFlagRecording))
            continue;
        // The item's own path is resolved just when it is flagged as marked; segment paths go
        // through the look-up regardless and fall back to themselves.
        addMedia(item->HasFlag(ItemFlagMarkedPath) ? SourceFileOf(item->path) : item->path);
        for (const auto& segment : item->segments) {
            if (segment->type == SegmentMedia)
                addMedia(SourceFileOf(static_cast<const MediaSegment&>(*segment).path));
        }
    }
    for (const ObjectFilePair& pair : CollectObjectFilePairs(model)) {
        if (contents.Contains(pair.keyPath))
            continue;
        if (contents.AddPairUnderOwnNames(pair.keyPath, pair.companionPath))
            manifest.objectFiles.emplace_back(GetFileNameOfPath(pair.keyPath), GetFileNameOfPath(pair.companionPath));
        else
            leftOut.push_back(pair.keyPath);
    }
    if (includeRecordings) {
        for (const wxString& path : document.GetFileList()) {
            // Contains has to be asked before Add, which returns an empty name for a known file;
            // that empty name would otherwise land in the description.
            if (!IsRecordingFilePath(path) || contents.Contains(path))
                continue;
            // Looks at the items' own paths, flagged or not; a recording that is some item's path
            // is not listed in this section.
            const bool usedByItem = std::any_of(model.GetItemMap().begin(), model.GetItemMap().end(),
                                                [&](const auto& entry) { return entry.second->path == path; });
            if (!usedByItem)
                manifest.recordingFiles.push_back(contents.Add(path));
        }
    }
    // Runs whether or not recordings are included: the files of numbered recordings do not depend
    // on that choice.
    model.ForEachRecordingRecord([&](const RecordingRecord& record) {
        if (!record.filePath.empty() && !contents.Contains(record.filePath))
            manifest.recordingRecordFiles.push_back(contents.Add(record.filePath));
    });
    return manifest;
}

wxString JoinPath(const wxString& folder, const wxString& name)
{
    return WithTrailingSeparator(folder) + name;
}

wxString JoinLines(const std::vector<wxString>& names)
{
    wxString text;
    for (const wxString& name : names)
        text += name + wxT("\n");
    return text;
}

// The names in a folder, from one listing instead of a look-up per name.
std::unordered_set<wxString> NamesInFolder(const wxString& folder)
{
    std::unordered_set<wxString> names;
    std::error_code error;
    // The error_code forms do not throw; a folder that cannot be opened gives an empty set.
    for (std::filesystem::directory_iterator entry(ToFsPath(folder), error), end; !error && entry != end;
         entry.increment(error))
        names.insert(wxString::FromUTF8(entry->path().filename().string()));
    return names;
}

// Removes what is still there of the named entries and touches no other file. Entries that were
// moved away are simply absent by then, so it can run after success as well as after failure.
void RemoveExtracted(const wxString& unpackFolder, const std::vector<wxString>& entryNames)
{
    // A subfolder shows up in the listing as a name of its own, so an empty set also means that
    // nothing lies deeper.
    const std::unordered_set<wxString> left = NamesInFolder(unpackFolder);
    if (left.empty())
        return;
    for (const wxString& name : entryNames) {
        const wxString path = JoinPath(unpackFolder, name);
        const bool inSubfolder = name.Contains(wxT("/"));
        // The listing does not reach into subfolders, so a name with a slash cannot be ruled out
        // by it and is looked up on disk.
        if ((inSubfolder || left.count(name)) && FileExists(path))
            RemoveFileIfPresent(path);
    }
}

// The folder a package is unpacked into before its files are moved: the work folder
// with the destination's own name.
wxString WithoutTrailingSeparators(wxString folder)
{
    // A lone slash is kept, while /a/b// becomes /a/b. Without this, the last name of a path
    // ending in a slash could not be taken.
    while (folder.length() > 1 && folder.EndsWith(wxT("/")))
        folder.RemoveLast();
    return folder;
}

// For a work folder /w, the destinations /a/show and /a/show/ both give /w/show.
wxString UnpackFolderFor(const ProductionSettings& settings, const wxString& destinationFolder)
{
    return JoinPath(settings.general.workFolder, GetFileNameOfPath(WithoutTrailingSeparators(destinationFolder)));
}

// Tells the user about the failure itself, so callers just give up without a message of their own.
bool EnsureFolder(const wxString& folder)
{
    if (CreateFolderPath(folder))
        return true;
    AskUser(PromptOk | PromptIconError, kStrPackageFolderUnusable, folder);
    return false;
}

// The folder picture objects are kept in: the settings' own, or the program's folder
// in the user's documents.
wxString ObjectFolderOf(const ProductionSettings& settings)
{
    const wxString& objectFolder = settings.general.objectFolder;
    return objectFolder.empty() ? GetDefaultMediaFolder() : WithTrailingSeparator(objectFolder);
}

// Installs the pairs of which the package holds both files; held is asked for each name. An
// incomplete pair is reported by its key name, in one message with the files that could not be
// moved. A pair the user declined does not appear there.
template <typename Held>
void InstallObjects(const std::vector<std::pair<wxString, wxString>>& pairs, const Held& held,
                    const wxString& unpackFolder, const ProductionSettings& settings)
{
    const wxString objectFolder = ObjectFolderOf(settings);
    std::vector<std::pair<wxString, wxString>> present;
    std::vector<wxString> failed;
    for (const auto& pair : pairs) {
        if (held(pair.first) && held(pair.second))
            present.push_back(pair);
        else
            failed.push_back(pair.first);
    }
    if (!EnsureFolder(objectFolder))
        return;
    const std::vector<wxString> notInstalled =
        InstallObjectFiles(present, unpackFolder, objectFolder, GetDefaultMediaFolder());
    failed.insert(failed.end(), notInstalled.begin(), notInstalled.end());
    if (!failed.empty())
        AskUser(PromptOk | PromptIconWarning, kStrPackageFilesNotMoved, objectFolder, JoinLines(failed));
}

// The room an opening needs: the new names in the destination, everything else in the
// work folder, and the files that replace others in the destination again when the
// move there is a copy to another disk.
std::vector<UnpackPlacement> SpaceNeeded(const ArchiveListing& listing, const std::vector<wxString>& placed,
                                         const std::unordered_set<wxString>& present,
                                         const wxString& destinationFolder, const wxString& unpackFolder)
{
    // A set, because each entry of the listing is looked up in it.
    const std::unordered_set<wxString> placedNames(placed.begin(), placed.end());
    UnpackPlacement destination{destinationFolder, 0}, work{unpackFolder, 0};
    uint64_t replacing = 0;
    for (const PackageEntryInfo& info : listing.Entries()) {
        // A negative size counts as 0; converted directly, it would become a huge unsigned number.
        const auto size = static_cast<uint64_t>(std::max<int64_t>(info.size, 0));
        (placedNames.count(info.name) ? destination : work).bytes += size;
        if (present.count(info.name))
            replacing += size;
    }
    // Take 10 MB of new files, 4 MB replacing others and 1 MB of other entries. On one disk the
    // destination needs 10 and the work folder 5; on two disks the destination needs 14, because a
    // move there writes the 4 MB a second time.
    if (!AreOnOneDisk(destinationFolder, unpackFolder))
        destination.bytes += replacing;
    return {destination, work};
}

// The whole opening, on the worker of its progress run.
HResult OpenPackageWith(ProgressTaskList& tasks, const wxString& packagePath, const wxString& destinationFolder,
                        const wxString& unpackFolder, const ProductionSettings& settings, wxString* projectPath)
{
    std::vector<wxString> entryNames;
    wxString manifestName;
    ArchiveListing listing;
    // The first pass supplies the description, the entry names and the listing the second pass
    // works from. The guard below does not exist yet, so this early return has to clean up by
    // itself.
    const HResult extracted =
        ExtractFromPackage(tasks, packagePath, unpackFolder, &entryNames, &manifestName, &listing);
    if (extracted != S_OK || manifestName.empty()) {
        RemoveExtracted(unpackFolder, entryNames);
        return extracted;
    }
    // From here on each return clears the unpack folder of what the package left there. It holds
    // references, so it must stay declared after entryNames, which is then destroyed later than
    // the guard.
    struct Cleanup {
        const wxString& folder;
        const std::vector<wxString>& names;
        ~Cleanup() { RemoveExtracted(folder, names); }
    } cleanup{unpackFolder, entryNames};

    if (!EnsureFolder(destinationFolder))
        return E_FAIL;
    wxString text;
    PackageManifest manifest;
    if (!ReadFileText(JoinPath(unpackFolder, manifestName), text) || !manifest.FromText(text))
        return E_FAIL;
    // S_OK with projectPath untouched: success alone does not tell the caller that a project was
    // placed. The same holds for refused names and for lack of space below.
    if (!manifest.hasVersion)
        return S_OK;

    // Every name must be a plain file name; one the package does not hold is not moved.
    std::vector<wxString> refused;
    // Comes before any listed name is joined to a folder, since one like ../x would lead out of
    // it. A single refused name ends the opening with nothing placed in the destination.
    for (const wxString& name : manifest.AllNames()) {
        if (!IsPlainFileName(name))
            refused.push_back(name);
    }
    if (!refused.empty()) {
        AskUser(PromptOk | PromptIconError, kStrPackageUnsafeNames, packagePath, JoinLines(refused));
        return S_OK;
    }
    // A set of the entries: a package may hold many thousands of names.
    const std::unordered_set<wxString> heldNames(entryNames.begin(), entryNames.end());
    const auto held = [&](const wxString& name) { return heldNames.count(name) != 0; };

    // Object pairs are not in this list; they go to the object folder and have questions of their
    // own.
    std::vector<wxString> toMove;
    if (!manifest.projectName.empty())
        toMove.push_back(manifest.projectName);
    for (const auto* section : {&manifest.mediaNames, &manifest.recordingFiles, &manifest.recordingRecordFiles})
        toMove.insert(toMove.end(), section->begin(), section->end());

    std::vector<wxString> existing;
    // Taken before the listed files are written. The space estimate, the choice of target and the
    // final moves all go by this one snapshot; listing again later would make freshly placed files
    // look like replaced ones.
    const std::unordered_set<wxString> present = NamesInFolder(destinationFolder);
    for (const wxString& name : toMove) {
        if (present.count(name))
            existing.push_back(name);
    }
    // One question covers all the names. Declining gives S_FALSE, which differs from the E_FAIL of
    // an unusable folder or description.
    if (!existing.empty() &&
        AskUser(PromptYesNo | PromptIconQuestion, kStrPackageReplaceFiles, destinationFolder, JoinLines(existing)) !=
            AnswerYes)
        return S_FALSE;

    // New names are unpacked straight into the destination, saving a move per file. A
    // name that replaces a file there is unpacked into the work folder and moved once
    // the whole package is out; a package that fails part way takes back what it placed,
    // so the destination is left as it was.
    std::vector<wxString> placed;
    // Say a, b and c are to be moved, b exists in the destination and c is not in the package: a
    // is placed directly, b takes the way through the work folder, and c is reported as failed at
    // the end.
    for (const wxString& name : toMove) {
        if (held(name) && !present.count(name))
            placed.push_back(name);
    }
    // The last check before the bulk of the package is written; the sizes come from the listing.
    if (!ConfirmUnpackSpace(packagePath, SpaceNeeded(listing, placed, present, destinationFolder, unpackFolder)))
        return S_OK;
    std::unordered_set<wxString> notWritten;
    const HResult unpacked = ExtractPackageEntries(tasks, packagePath, listing, unpackFolder, placed,
                                                   destinationFolder, &notWritten);
    // placed holds just names that were absent from the destination, so taking them back does not
    // remove a file that was there before.
    if (unpacked != S_OK) {
        RemoveExtracted(destinationFolder, placed);
        return unpacked;
    }

    // The run wrote every entry it did not report, so the destination need not be
    // listed again.
    std::vector<wxString> failed;
    for (const wxString& name : toMove) {
        const bool replacing = present.count(name) != 0;
        // The order of the tests matters: a move is tried just for a file that the package holds
        // and the run has written. A new file needs no move, as it is already in place.
        if (!held(name) || notWritten.count(name) ||
            (replacing && !MoveFileTo(JoinPath(unpackFolder, name), JoinPath(destinationFolder, name), true)))
            failed.push_back(name);
        else if (name == manifest.projectName)
            *projectPath = JoinPath(destinationFolder, name);
    }
    if (!failed.empty())
        AskUser(PromptOk | PromptIconWarning, kStrPackageFilesNotMoved, destinationFolder, JoinLines(failed));

    // Runs before the guard clears the unpack folder, from which the object files are moved.
    if (!manifest.objectFiles.empty())
        InstallObjects(manifest.objectFiles, held, unpackFolder, settings);
    return S_OK;
}

} // namespace

// Builds in the work folder so that the destination is touched just by the final move of a
// finished package. It changes the document's model too: recording records get their paths, and
// unused ones are dropped.
HResult ProjectPackages::SaveAsPackage(ProjectDocument& document, const wxString& packagePath,
                                       ProductionSettings* settings, bool includeRecordings)
{
    if (packagePath.empty() || settings == nullptr)
        return E_FAIL;
    const wxString staging = settings->general.workFolder;
    if (staging.empty() || !EnsureFolder(staging))
        return E_FAIL;
    const wxString packageName = GetFileNameOfPath(packagePath);
    wxString title;
    SplitFileTitle(packageName, &title, nullptr);
    // A package named demo with any extension gives a project entry demo with the project
    // extension and a description entry starting with demo-package.
    const wxString projectName = title + wxT(".") + ProjectFormat::ProjectExtension;
    const wxString manifestName = title + PackageManifest::FileSuffix;
    const wxString stagedProject = JoinPath(staging, projectName);
    const wxString stagedManifest = JoinPath(staging, manifestName);
    const wxString stagedPackage = JoinPath(staging, packageName);

    TimelineModel& model = *document.GetModel();
    // Done before the project is saved, so the saved text and CollectFiles work from the same set
    // of records.
    FillRecordingRecordPaths(model);
    DropUnusedRecordingRecords(model, document.GetFileList());

    // The same map goes to the saving of the project and to the collecting of files, which ties
    // the names used in the project to the entry names.
    MediaNameMap names;
    RemoveFileIfPresent(stagedProject);
    if (!document.SaveToFile(stagedProject, false, &names, includeRecordings, false))
        return E_FAIL;
    // The project and its description are named first, so no media file can take their names.
    names.NameFor(stagedProject);
    names.NameFor(stagedManifest);

    PackageContents contents(names);
    contents.AddFixed(stagedManifest, manifestName);
    contents.AddFixed(stagedProject, projectName);
    std::vector<wxString> leftOut;
    // Needs the map as saving left it, and runs before the description is written because its
    // result is what gets written.
    PackageManifest manifest = CollectFiles(document, includeRecordings, contents, leftOut);
    manifest.projectName = projectName;
    if (!leftOut.empty())
        AskUser(PromptOk | PromptIconWarning, kStrPackageObjectsLeftOut, JoinLines(leftOut));

    HResult result = E_FAIL;
    RemoveFileIfPresent(stagedManifest);
    if (!WriteFileText(stagedManifest, manifest.ToText())) {
        AskUser(PromptOk | PromptIconError, kStrPackageManifestUnwritable, stagedManifest);
    } else {
        result = BuildPackage(stagedPackage, LoadResourceString(kStrBuildingPackage), contents.Files());
        // No move is needed when the package was wanted in the work folder itself. If the move
        // fails, the built package stays there and the message gives both paths.
        if (result == S_OK && stagedPackage != packagePath && !MoveFileTo(stagedPackage, packagePath, true)) {
            AskUser(PromptOk | PromptIconError, kStrPackageNotMoved, packagePath, stagedPackage);
            result = E_FAIL;
        }
    }
    // Reached whether the build succeeded or not. The staged package is not removed here.
    RemoveFileIfPresent(stagedProject);
    RemoveFileIfPresent(stagedManifest);
    return result;
}

// Returns 0 for a usable folder, otherwise the id of the message to show. The path must be
// absolute and have a last name, because the unpack folder is named after it.
int ProjectPackages::CheckUnpackFolder(const wxString& folder, const ProductionSettings& settings)
{
    if (!folder.StartsWith(wxT("/")) || GetFileNameOfPath(WithoutTrailingSeparators(folder)).empty())
        return kStrPackageFolderRefused;
    // The two must differ: the cleanup after an opening deletes the package's entries from the
    // unpack folder and would take the placed files with it. With work folder /w, the destination
    // /w/show/ is refused, as is /w/./show, since both sides are normalized as text before they
    // are compared.
    const std::filesystem::path destination = ToFsPath(WithoutTrailingSeparators(folder)).lexically_normal();
    const std::filesystem::path staging = ToFsPath(UnpackFolderFor(settings, folder)).lexically_normal();
    return destination == staging ? kStrPackageFolderRefused : 0;
}

HResult ProjectPackages::OpenPackage(const wxString& packagePath, const wxString& destinationFolder,
                                     ProductionSettings* settings, wxString* projectPath)
{
    // The null tests stand before CheckUnpackFolder, which is given *settings.
    if (packagePath.empty() || settings == nullptr || projectPath == nullptr ||
        CheckUnpackFolder(destinationFolder, *settings) != 0)
        return E_FAIL;
    const wxString unpackFolder = UnpackFolderFor(*settings, destinationFolder);
    // The empty work folder is tested first, so no folder is created from a path that lacks its
    // base.
    if (settings->general.workFolder.empty() || !EnsureFolder(unpackFolder))
        return E_FAIL;
    // One progress window for the whole opening; its questions are asked from the worker.
    const wxString title = LoadResourceString(kStrOpeningPackage);
    // Stays E_FAIL if the task does not get to run. The task holds references to locals here, so
    // RunBehindProgress must not return before it has ended.
    HResult result = E_FAIL;
    RunBehindProgress(title, title, [&](ProgressTaskList& tasks) {
        result = OpenPackageWith(tasks, packagePath, destinationFolder, unpackFolder, *settings, projectPath);
    });
    return result;
}
