/*
 * Drives the archive engine to build a package and to unpack one in two stages. ExtractFromPackage
 * lists and checks the entries and unpacks only the manifest; ExtractPackageEntries later unpacks
 * with the same listing, using a fresh engine. Building and both unpacking stages end in
 * RunEngineOn, which turns engine events into progress, cancellation and warnings, and the
 * engine's code into a result. Entry warnings are posted to the UI dispatcher so that the run goes
 * on, while a failed run is reported directly.
 */
#include "document/package/PackageArchive.h"

#include <memory>

#include <wx/filefn.h>

#include "document/package/FileTransfer.h"
#include "document/package/ModalProgressRun.h"
#include "document/package/PackageIds.h"
#include "document/package/PackageUnpackSize.h"
#include "platform/archive/ArchiveApi.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"

namespace {

struct EngineDeleter {
    void operator()(ArchiveEngine* engine) const { ArchiveDestroy(engine); }
};
using EngineHolder = std::unique_ptr<ArchiveEngine, EngineDeleter>;

void WarnLater(int stringId, const wxString& name, int code, const wxString& text)
{
    // The lambda holds copies of its values, because the message may be shown after the event and
    // even the engine are gone.
    GetUiDispatcher().Post([stringId, name, code, text] {
        AskUser(PromptOk | PromptIconWarning, stringId, name, code, text);
    });
}

// What a run does with the engine's events besides warning the user.
struct RunReport {
    bool showsProgress = true;
    std::unordered_set<wxString>* failedEntries = nullptr; // entries that could not be written
};

// The engine's events during a run, on the running thread: progress, the user's
// cancellation, and warnings that do not end the run.
void OnArchiveEvent(ProgressTaskList& tasks, const RunReport& report, int event, const ArchiveEventInfo& info)
{
    // A stop request is noticed at the next event of whatever kind. The engine then ends with
    // ArchiveCancelled, which RunEngineOn returns as S_FALSE.
    if (tasks.IsStopRequested())
        ArchiveCancel(info.engine, 1);
    switch (event) {
    case ArchiveEventProgress:
        if (report.showsProgress)
            tasks.SetProgress(info.percent);
        break;
    case ArchiveEventEntryError:
        // The name is recorded before the code is looked at, so an entry reported as
        // ArchiveSameFileTwice counts as failed although the user gets no warning for it.
        if (report.failedEntries)
            report.failedEntries->insert(info.name);
        if (info.code != ArchiveSameFileTwice)
            WarnLater(kStrPackageEntryWarning, info.name, info.code,
                      ArchiveGetErrorText(info.engine, ArchiveErrorOfEntry, info.code));
        break;
    case ArchiveEventArchiveError:
        WarnLater(kStrPackageArchiveWarning, info.name, info.code,
                  ArchiveGetErrorText(info.engine, ArchiveErrorOfArchive, info.code));
        break;
    default:
        break;
    }
}

// Runs the engine to its end on the calling thread: 0 done, 1 cancelled, E_FAIL after
// a message.
HResult RunEngineOn(ProgressTaskList& tasks, ArchiveHandle engine, bool pack, int failureId,
                    const RunReport& report = {})
{
    ArchiveSetCallback(engine, [&tasks, &report](int event, const ArchiveEventInfo& info) {
        OnArchiveEvent(tasks, report, event, info);
    });
    const int code = pack ? ArchivePack(engine) : ArchiveExtract(engine);
    // The callback refers to tasks and report, which belong to this call, while the engine lives
    // on in the caller. It is removed before any return so that no later event can reach them.
    ArchiveSetCallback(engine, nullptr);
    if (IsArchiveSuccess(code))
        return S_OK;
    if (code == ArchiveCancelled)
        return S_FALSE;
    AskUser(PromptOk | PromptIconError, failureId, code, ArchiveGetErrorText(engine, ArchiveErrorOfRun, code));
    return E_FAIL;
}

void SetEmptyProperties(ArchiveHandle engine)
{
    for (int index : {0, 6, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        ArchiveSetProperty(engine, index, wxString());
}

} // namespace

HResult BuildPackage(const wxString& packagePath, const wxString& title, const std::vector<PackageFile>& files,
                     bool useOptionText, const wxString& optionText)
{
    EngineHolder engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine) {
        AskUser(PromptOk | PromptIconError, kStrPackageEngineMissing);
        return E_FAIL;
    }
    ArchiveSetPath(engine.get(), packagePath);
    // A file already at this path is deleted before any entry is added, so the old package is not
    // kept when the build fails.
    RemoveFileIfPresent(packagePath);
    ArchiveSetOptionFlag(engine.get(), useOptionText ? 1 : 0);
    if (useOptionText)
        ArchiveSetOptionText(engine.get(), optionText);
    ArchiveSetMode(engine.get(), 0);
    for (const PackageFile& file : files) {
        const wxString name = file.entryName.empty() ? GetFileNameOfPath(file.path) : file.entryName;
        // An entry name the engine does not accept ends the build before the progress run starts.
        if (!ArchiveAddFileAs(engine.get(), file.path, name)) {
            AskUser(PromptOk | PromptIconError, kStrPackageBuildFailed, static_cast<int>(ArchiveUnsafeEntry),
                    name);
            return E_FAIL;
        }
    }
    SetEmptyProperties(engine.get());
    // This value remains when the progress run cannot start and the worker never sets a result.
    HResult result = E_FAIL;
    RunBehindProgress(title, GetFileNameOfPath(packagePath), [&](ProgressTaskList& tasks) {
        result = RunEngineOn(tasks, engine.get(), true, kStrPackageBuildFailed);
    });
    return result;
}

HResult ExtractFromPackage(ProgressTaskList& tasks, const wxString& packagePath, const wxString& targetFolder,
                           std::vector<wxString>* entryNames, wxString* manifestName, ArchiveListing* listing)
{
    // With an argument missing nothing is done, and the result is still S_OK.
    if (packagePath.empty() || targetFolder.empty() || entryNames == nullptr || manifestName == nullptr ||
        listing == nullptr)
        return S_OK;
    manifestName->clear();
    EngineHolder engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine) {
        AskUser(PromptOk | PromptIconError, kStrPackageEngineMissingOpen);
        return E_FAIL;
    }
    ArchiveSetPath(engine.get(), packagePath);

    const bool listed = ArchiveOpenEntries(engine.get(), *listing) == ArchiveOk;
    wxString manifest;
    wxString unsafeNames;
    std::vector<int64_t> claimedSizes;
    if (listed) {
        claimedSizes.reserve(listing->Entries().size());
        for (const PackageEntryInfo& info : listing->Entries()) {
            // Sizes are gathered before the name check, so the size question covers all listed
            // entries, folders included.
            claimedSizes.push_back(info.size);
            if (!IsSafeArchiveEntryName(info.name) || !info.isPlain) {
                // The loop goes on after a bad entry so that the message can name all of them at
                // once. A single one is enough to refuse the package.
                unsafeNames += info.name + wxT("\n");
                continue;
            }
            entryNames->push_back(info.name);
            wxString extension;
            SplitFileTitle(info.name, nullptr, &extension);
            // The extension is compared without regard to case, and a later match replaces an
            // earlier one. A folder with this extension is not taken.
            if (!info.isFolder && extension.IsSameAs(PackageManifestExtension, false))
                manifest = info.name;
        }
    }
    if (!unsafeNames.empty()) {
        AskUser(PromptOk | PromptIconError, kStrPackageUnsafeNames, packagePath, unsafeNames);
        // A refusal returns S_OK, so a caller must look at manifestName to tell it from success.
        // It was cleared at the start and is filled only after the last check; the names gathered
        // so far are dropped as well.
        entryNames->clear();
        return S_OK;
    }
    if (!listed || manifest.empty()) {
        AskUser(PromptOk | PromptIconError, kStrPackageHasNoManifest, packagePath);
        entryNames->clear();
        return S_OK;
    }
    // Asked last, when the package is otherwise acceptable, and before the engine gets a folder to
    // write to.
    if (!ConfirmUnpackSize(packagePath, claimedSizes)) {
        entryNames->clear();
        return S_OK;
    }
    *manifestName = manifest;

    // The engine works from the listing that was just checked, so the names it unpacks are those
    // that passed.
    ArchiveSetListing(engine.get(), *listing);
    ArchiveSetExtractFolder(engine.get(), targetFolder);
    // Limits this run to the description; the other entries wait for ExtractPackageEntries.
    ArchiveSetOnlyEntries(engine.get(), {manifest});
    SetEmptyProperties(engine.get());
    // The description is small: the bar shows the unpacking of the files it names.
    const HResult result =
        RunEngineOn(tasks, engine.get(), false, kStrPackageExtractFailed, {.showsProgress = false});
    // After a cancelled or failed run the empty name tells the caller that there is no description
    // to read. entryNames and listing stay filled in that case.
    if (result != S_OK)
        manifestName->clear();
    return result;
}

HResult ExtractPackageEntries(ProgressTaskList& tasks, const wxString& packagePath, const ArchiveListing& listing,
                              const wxString& targetFolder, const std::vector<wxString>& placedEntries,
                              const wxString& placedFolder, std::unordered_set<wxString>* failedEntries)
{
    EngineHolder engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine) {
        AskUser(PromptOk | PromptIconError, kStrPackageEngineMissingOpen);
        return E_FAIL;
    }
    ArchiveSetPath(engine.get(), packagePath);
    ArchiveSetListing(engine.get(), listing);
    ArchiveSetExtractFolder(engine.get(), targetFolder);
    // The folder set for a single entry takes the place of targetFolder for that entry; names not
    // in placedEntries keep the general folder.
    for (const wxString& name : placedEntries)
        ArchiveSetEntryFolder(engine.get(), name, placedFolder);
    SetEmptyProperties(engine.get());
    // failedEntries may be null; the failures are then only shown to the user. Names are added to
    // the set without clearing it first.
    return RunEngineOn(tasks, engine.get(), false, kStrPackageExtractFailed, {.failedEntries = failedEntries});
}
