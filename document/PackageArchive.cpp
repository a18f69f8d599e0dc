/*
 * Builds and unpacks packages by driving an archive engine on a worker thread while a modal
 * progress run keeps the UI alive. Each entry point creates its own engine, configures it and
 * hands it to one shared run routine, which turns the engine's code into S_OK, S_FALSE or E_FAIL.
 * Unpacking takes two calls: the first lists and checks all entries and extracts just the
 * manifest, the second extracts everything. The second relies on the checks of the first, so the
 * order matters.
 */
#include "document/PackageArchive.h"

#include <atomic>
#include <memory>

#include <wx/filefn.h>

#include "document/FileTransfer.h"
#include "document/ModalProgressRun.h"
#include "document/PackageIds.h"
#include "document/PackageUnpackSize.h"
#include "platform/archive/ArchiveApi.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"

namespace {

// The run never started (the task list told the user why).
constexpr int RunNotStarted = -1;

struct EngineDeleter {
    void operator()(ArchiveEngine* engine) const { ArchiveDestroy(engine); }
};
using EngineHolder = std::unique_ptr<ArchiveEngine, EngineDeleter>;

// Copies its arguments into the posted call, because the worker goes on and the event's data may
// be gone by the time the UI thread shows the message.
void WarnLater(int stringId, const wxString& name, int code, const wxString& text)
{
    GetUiDispatcher().Post([stringId, name, code, text] {
        AskUser(PromptOk | PromptIconWarning, stringId, name, code, text);
    });
}

// The engine's events during a run, on the worker thread: progress, the user's
// cancellation, and warnings that do not end the run.
void OnArchiveEvent(ProgressTaskList& tasks, int event, const ArchiveEventInfo& info)
{
    // The stop request is looked at on each engine event, so a cancellation reaches the engine
    // with its next event, whatever kind that is.
    if (tasks.IsStopRequested())
        ArchiveCancel(info.engine, 1);
    switch (event) {
    case ArchiveEventProgress:
        tasks.SetProgress(info.percent);
        break;
    case ArchiveEventEntryError:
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

// Runs a configured engine to its end and shows the message for a failed run. The engine stays the
// caller's and has to outlive the call, since the worker uses the bare handle.
HResult RunEngine(ArchiveHandle engine, bool pack, const wxString& title, const wxString& text, int failureId)
{
    std::unique_ptr<ModalProgressRun> run = CreateModalProgressRun();
    ProgressTaskList& tasks = run->Tasks();
    tasks.SetTitle(title);
    tasks.SetStatusText(text);
    tasks.SetDetailText(text);
    tasks.SetTotal(100);
    ArchiveSetCallback(engine, [&tasks](int event, const ArchiveEventInfo& info) { OnArchiveEvent(tasks, event, info); });
    tasks.SetProgress(0);
    // Keeps its initial value if the worker never runs, which later tells a run that did not start
    // from one that failed.
    std::atomic<int> result{RunNotStarted};
    tasks.SetWorker([engine, pack, &result] {
        result = pack ? ArchivePack(engine) : ArchiveExtract(engine);
        return 0u;
    });
    run->RunModal();
    // The result is read and the callback dropped after the join, when no further event can
    // arrive. The callback refers to the run's task list, so it must not stay set once the run is
    // gone.
    run.reset(); // joins the worker
    ArchiveSetCallback(engine, nullptr);

    const int code = result;
    if (IsArchiveSuccess(code))
        return S_OK;
    if (code == ArchiveCancelled)
        return S_FALSE;
    if (code != RunNotStarted)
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
    // Happens before the files are added, so a build that is then refused or cancelled does not
    // bring an earlier package at this path back.
    RemoveFileIfPresent(packagePath);
    ArchiveSetOptionFlag(engine.get(), useOptionText ? 1 : 0);
    if (useOptionText)
        ArchiveSetOptionText(engine.get(), optionText);
    ArchiveSetMode(engine.get(), 0);
    for (const PackageFile& file : files) {
        // With path "/media/clip.mov" and an empty entryName the entry is stored as "clip.mov".
        const wxString name = file.entryName.empty() ? GetFileNameOfPath(file.path) : file.entryName;
        // One refused name ends the build before the engine has run, so no package is written
        // without that file.
        if (!ArchiveAddFileAs(engine.get(), file.path, name)) {
            AskUser(PromptOk | PromptIconError, kStrPackageBuildFailed, static_cast<int>(ArchiveUnsafeEntry),
                    name);
            return E_FAIL;
        }
    }
    SetEmptyProperties(engine.get());
    return RunEngine(engine.get(), true, title, GetFileNameOfPath(packagePath), kStrPackageBuildFailed);
}

HResult ExtractFromPackage(const wxString& packagePath, const wxString& targetFolder, const wxString& title,
                           std::vector<wxString>* entryNames, wxString* manifestName)
{
    // Missing arguments count as nothing to do, and manifestName is not even cleared then.
    if (packagePath.empty() || targetFolder.empty() || entryNames == nullptr || manifestName == nullptr)
        return S_OK;
    manifestName->clear();
    EngineHolder engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine) {
        AskUser(PromptOk | PromptIconError, kStrPackageEngineMissingOpen);
        return E_FAIL;
    }
    ArchiveSetPath(engine.get(), packagePath);

    ArchiveListing listing;
    bool listed = ArchiveOpenEntries(engine.get(), listing) == ArchiveOk;
    wxString manifest;
    wxString unsafeNames;
    std::vector<int64_t> claimedSizes;
    if (listed) {
        PackageEntryInfo info;
        for (bool more = ArchiveFirstEntry(listing, info); more; more = ArchiveNextEntry(listing, info)) {
            // Recorded for each entry, before the name check can skip it, so the total covers the
            // whole package.
            claimedSizes.push_back(info.size);
            // Bad names are gathered instead of stopping at the first, so that one message can
            // list them all.
            if (!IsSafeArchiveEntryName(info.name) || !info.isPlain) {
                unsafeNames += info.name + wxT("\n");
                continue;
            }
            entryNames->push_back(info.name);
            wxString extension;
            SplitFileTitle(info.name, nullptr, &extension);
            // The comparison ignores case and a later match replaces an earlier one:
            // "a.fwmanifest" followed by "b.FWMANIFEST" yields the second.
            if (!info.isFolder && extension.IsSameAs(PackageManifestExtension, false))
                manifest = info.name;
        }
        ArchiveCloseEntries(listing);
    }
    // A refusal returns S_OK, as the user has already been told. Callers must therefore look at
    // manifestName, not just at the result, to know whether the package was accepted.
    if (!unsafeNames.empty()) {
        AskUser(PromptOk | PromptIconError, kStrPackageUnsafeNames, packagePath, unsafeNames);
        entryNames->clear();
        return S_OK;
    }
    if (!listed || manifest.empty()) {
        AskUser(PromptOk | PromptIconError, kStrPackageHasNoManifest, packagePath);
        entryNames->clear();
        return S_OK;
    }
    // Weighs all entries although only the manifest is extracted here, because the later
    // extraction of the rest does not ask about sizes again.
    if (!ConfirmUnpackSize(packagePath, targetFolder, claimedSizes)) {
        entryNames->clear();
        return S_OK;
    }
    *manifestName = manifest;

    ArchiveSetExtractFolder(engine.get(), targetFolder);
    // Without this restriction the run would unpack the whole package.
    ArchiveSetOnlyEntries(engine.get(), {manifest});
    SetEmptyProperties(engine.get());
    const HResult result = RunEngine(engine.get(), false, title, title, kStrPackageExtractFailed);
    // A cancelled run clears the name as well, so a non-empty manifestName means that the manifest
    // was extracted.
    if (result != S_OK)
        manifestName->clear();
    return result;
}

// Sets no entry filter, so the run covers the whole package. It makes no size check of its own,
// which is why ExtractFromPackage has to accept the package first.
HResult ExtractPackageEntries(const wxString& packagePath, const wxString& targetFolder, const wxString& title,
                              const std::vector<wxString>& placedEntries, const wxString& placedFolder)
{
    EngineHolder engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine) {
        AskUser(PromptOk | PromptIconError, kStrPackageEngineMissingOpen);
        return E_FAIL;
    }
    ArchiveSetPath(engine.get(), packagePath);
    ArchiveSetExtractFolder(engine.get(), targetFolder);
    for (const wxString& name : placedEntries)
        ArchiveSetEntryFolder(engine.get(), name, placedFolder);
    SetEmptyProperties(engine.get());
    return RunEngine(engine.get(), false, title, title, kStrPackageExtractFailed);
}
