/*
 * Feeds a request to a fresh engine and runs it while a modal progress dialog is shown. The UI
 * thread does all the setting up, then the worker calls Run and the engine's events come back
 * through OnEngineEvent. Engine, task list and result are shared by reference between the two
 * threads, so the worker must be joined before any of them goes away. The final code decides
 * between success, a silent cancel and an error message.
 */
#include "ui/wizards/setup/SetupPackageJob.h"

#include <atomic>

#include "document/package/ModalProgressRun.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"
#include "ui/wizards/setup/SetupPlayerOptionsText.h"
#include "ui/wizards/setup/SetupWizardIds.h"

namespace {

constexpr const char* kEngineName = ArchiveEngine::ZipEngineName;
const wxString kSecondText = wxT("framewright set-up package");
const wxString kPlayerPrefix = wxT("package:/");
const wxString kFilePrefix = wxT("\"package:");
const wxString kClosingFragment = wxT("\"");

void AddFiles(SetupPackageEngine& engine, const SetupPackageRequest& request)
{
    engine.AddFile(request.source);
    if (request.kind == SetupSourceKind::PlayerOutput) {
        if (!request.companion.empty())
            engine.AddFile(request.companion);
        // Related files go in from last to first, so a, b, c are added as c, b, a after the source
        // and the companion.
        for (auto related = request.relatedFiles.rbegin(); related != request.relatedFiles.rend(); ++related)
            engine.AddFile(*related);
    } else if (request.kind == SetupSourceKind::OtherFile) {
        engine.AddFile(request.firstExtra);
        if (request.includeSecond)
            engine.AddFile(request.secondExtra);
    }
}

bool IsVideo(SetupSourceKind kind)
{
    return kind == SetupSourceKind::ScreenVideo || kind == SetupSourceKind::OtherVideo;
}

void AddCommands(SetupPackageEngine& engine, const SetupPackageRequest& request)
{
    const wxString folder = WithTrailingSeparator(request.dataFolder);
    // This entry precedes the source's own command. It applies only without the player, so the two
    // shipped files are never added together.
    if (request.kind == SetupSourceKind::ScreenVideo && request.addExtraFile && !request.player.usePlayer) {
        engine.AddFile(folder + SetupExtraFile);
        engine.AddCommandEntry(GetFileNameOfPath(SetupExtraFile), wxString());
    }
    if (IsVideo(request.kind) && request.player.usePlayer) {
        engine.AddFile(folder + SetupPlayerFile);
        engine.AddCommandEntry(kPlayerPrefix + GetFileNameOfPath(SetupPlayerFile),
                               BuildPlayerOptionsText(request.player, GetFileNameOfPath(request.source)));
        // The player's parameters already name the source, so no command of its own is added for
        // it.
        return;
    }
    const wxString& runs = request.kind == SetupSourceKind::PlayerOutput ? request.companion
                           : request.kind == SetupSourceKind::OtherFile  ? request.firstExtra
                                                                        : request.source;
    // A source clip.mp4 gives the target "package:/clip.mp4", quotes included. Quotes inside the
    // name are escaped here so they cannot end the target early; the archive engine escapes the
    // whole target again for its command list, which makes two layers to undo when reading.
    engine.AddCommandEntry(kFilePrefix + wxT("/") + BackslashEscape(GetFileNameOfPath(runs), wxT("\"")) + kClosingFragment,
                           wxString());
}

void WarnLater(int stringId, const wxString& name, int code, const wxString& text)
{
    // Message boxes belong on the UI thread, so the question is posted there. The lambda captures
    // copies because the event's data may be gone by the time it runs.
    GetUiDispatcher().Post([stringId, name, code, text] {
        AskUser(PromptOk | PromptIconWarning, stringId, name, code, text);
    });
}

// The engine's events during the run, on the worker thread.
void OnEngineEvent(SetupPackageEngine& engine, ProgressTaskList& tasks, int event, const ArchiveEventInfo& info)
{
    switch (event) {
    case ArchiveEventProgress:
        tasks.SetDetailText(FormatResourceString(IDS_SETUP_JOB_PERCENT, info.percent));
        tasks.SetProgress(info.percent);
        // The stop request is looked at only on progress events, so a cancel takes effect at the
        // next one.
        if (tasks.IsStopRequested())
            engine.Cancel();
        break;
    case ArchiveEventArchiveError:
        WarnLater(IDS_SETUP_ARCHIVE_WARNING, info.name, info.code,
                  engine.GetText(ArchiveErrorOfArchive, info.code));
        break;
    case ArchiveEventEntryError:
        WarnLater(IDS_SETUP_ENTRY_WARNING, info.name, info.code, engine.GetText(ArchiveErrorOfEntry, info.code));
        break;
    default:
        break;
    }
}

} // namespace

bool RunSetupPackageJob(const SetupPackageRequest& request, const SetupPackageEngineFactory& createEngine)
{
    std::unique_ptr<SetupPackageEngine> engine = createEngine(kEngineName);
    if (!engine) {
        AskUser(PromptOk, IDS_SETUP_ENGINE_MISSING);
        return false;
    }
    // The engine writes the package beside its target and renames it over the target
    // only when complete, so an older package is not removed beforehand.
    engine->SetOutputFile(request.packagePath);
    engine->SetNumber(1, 0);
    engine->SetText(1, request.outputFolderText);
    engine->SetPathSetting(WithTrailingSeparator(request.dataFolder) + SetupDescriptionFile);
    engine->SetNumber(2, 1);
    engine->SetText(2, kSecondText);
    engine->SetNumber(3, 2);
    AddFiles(*engine, request);
    AddCommands(*engine, request);
    for (int index : {0, 6, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        engine->SetIndexedText(index, wxString());

    std::unique_ptr<ModalProgressRun> run = CreateModalProgressRun();
    ProgressTaskList& tasks = run->Tasks();
    tasks.SetTitle(LoadResourceString(IDS_SETUP_JOB_TITLE));
    tasks.SetStatusText(GetFileNameOfPath(request.packagePath));
    // With a total of 100 the engine's percentage can be used as the progress value unchanged.
    tasks.SetTotal(100);
    tasks.SetProgress(0);
    SetupPackageEngine& running = *engine;
    running.SetCallback([&running, &tasks](int event, const ArchiveEventInfo& info) {
        OnEngineEvent(running, tasks, event, info);
    });
    // Starts as cancelled, so a run whose worker never stored a code returns false without an
    // error message.
    std::atomic<int> result{ArchiveCancelled};
    tasks.SetWorker([&running, &result] {
        result = running.Run();
        return 0u;
    });
    run->RunModal();
    // The join has to come before result is read and before the callback is cleared, as the worker
    // uses both. The callback also refers to the task list, which goes with the run, so it must
    // not stay set on the engine.
    run.reset(); // joins the worker
    running.SetCallback(nullptr);

    const int code = result;
    if (IsArchiveSuccess(code))
        return true;
    // A cancel was the user's own wish and needs no message.
    if (code != ArchiveCancelled)
        AskUser(PromptOk | PromptIconError, IDS_SETUP_JOB_FAILED, code, running.GetText(ArchiveErrorOfRun, code));
    return false;
}
