/*
 * Turns command-line arguments into an output file and an exit code. Parse collects the request,
 * Run keeps the interrupt handler installed around Produce, and Produce checks the request, loads
 * the project, settles the settings and passes the model to ProduceModelToFile, which calls back
 * to have ShowOnTerminal drive the task list. The thread that calls Run also does the work posted
 * to the UI dispatcher, so it drains the queue between stages. An interrupt only sets m_cancel,
 * which the loop in ShowOnTerminal turns into a stop request.
 */
#include "production/session/CommandLineProduction.h"

#include <csignal>
#include <cstring>

#include <wx/filename.h>

#include "document/assets/PresetList.h"
#include "document/project/ProjectDocument.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionRenderers.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "production/session/TerminalProgress.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// Tells the signal handler, which gets nothing but the signal number, which production to cancel;
// null outside Run.
std::atomic<CommandLineProduction*> g_running{nullptr};

extern "C" void OnInterrupt(int)
{
    // Touches atomics only, as a signal may arrive in the middle of any other work, locking and
    // allocating included.
    if (CommandLineProduction* production = g_running.load())
        production->Cancel();
}

// Runs posted work until none is pending. A worker that waits on a posted call, as
// AskUserOnUiThread does, would otherwise stay blocked.
void DrainDispatcher()
{
    UiDispatcher& dispatcher = GetUiDispatcher();
    while (dispatcher.RunOnePending()) {
    }
}

} // namespace

std::optional<ProduceRequest> CommandLineProduction::Parse(int argc, char** argv)
{
    std::optional<ProduceRequest> request;
    for (int i = 1; i < argc; ++i) {
        // An option that ends the line has no value: --output is then passed over, while --produce
        // still makes a request, with an empty project.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--produce") == 0) {
            if (!request)
                request.emplace();
            if (hasValue)
                request->project = PathFromBytes(argv[++i]);
        } else if (std::strcmp(argv[i], "--output") == 0 && hasValue) {
            if (!request)
                request.emplace();
            request->output = PathFromBytes(argv[++i]);
        } else if (std::strcmp(argv[i], "--preset") == 0 && hasValue) {
            if (!request)
                request.emplace();
            request->preset = PathFromBytes(argv[++i]);
        }
    }
    // Produce tests only for an empty output, so a missing project is folded into that case.
    if (request && request->project.empty())
        request->output.clear(); // reported as a usage error
    return request;
}

const char* CommandLineProduction::UsageText()
{
    return "  --produce PROJECT --output FILE [--preset NAME]\n"
           "               produce the project into FILE without a window (.mp4: H.264/AAC,\n"
           "               .mov: QuickTime movie, .avi: AVI, .wmv/.asf: encoded video,\n"
           "               .gif: animated GIF, .swf/.flv: player outputs, .mp3: sound alone)\n"
           "               and exit; Ctrl+C cancels\n";
}

CommandLineProduction::CommandLineProduction(ProduceRequest request, std::FILE* terminal)
    : m_request(std::move(request)), m_terminal(terminal)
{
}

void CommandLineProduction::Say(int stringId, const wxString& argument) const
{
    const wxString text = argument.empty() ? LoadResourceString(stringId) : FormatResourceString(stringId, argument);
    // Paths in it go out as the bytes they came as.
    std::fprintf(m_terminal, "%s\n", PathBytes(text).c_str());
}

int CommandLineProduction::Run()
{
    // Set before the handler is installed and cleared after the previous one is back, so the
    // handler finds the production whenever it can run.
    g_running = this;
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    const int result = Produce();
    sigaction(SIGINT, &previous, nullptr);
    g_running = nullptr;
    return result;
}

int CommandLineProduction::Produce()
{
    uint32_t type = 0;
    if (m_request.output.empty()) {
        Say(IDS_PRODUCE_USAGE);
        return kExitUsage;
    }
    if (m_request.outputType)
        type = *m_request.outputType;
    else if (!OutputTypeOfPath(m_request.output, &type)) {
        Say(IDS_PRODUCE_TYPE_UNSUPPORTED, m_request.output);
        return kExitUsage;
    }
    wxFileName outputName(m_request.output);
    outputName.MakeAbsolute();
    const wxString outputPath = outputName.GetFullPath();

    // The project, loaded with renderers that keep its caption settings.
    RendererOutputSettings rendererSettings;
    InstallProductionRendererFactory(&rendererSettings);
    // Locals go in reverse order: the document first, then this reset, and last rendererSettings,
    // whose address the factory was given.
    struct FactoryReset {
        ~FactoryReset() { SetRendererFactory(nullptr); }
    } factoryReset;
    ProductionSettings settings;
    ProjectDocument document;
    if (!document.OpenFile(m_request.project, &settings, {.fullLoad = true, .queueReflow = false})) {
        DrainDispatcher();
        Say(IDS_PRODUCE_PROJECT_FAILED, m_request.project);
        return kExitFailed;
    }
    DrainDispatcher();
    if (!m_request.preset.empty()) {
        PresetList presets;
        presets.LoadAll(0, false);
        PresetEntry* preset = presets.FindByName(m_request.preset);
        if (!preset) {
            Say(IDS_PRODUCE_PRESET_UNKNOWN, m_request.preset);
            return kExitUsage;
        }
        settings = preset->Settings();
    }
    // Set after the preset, which replaces the settings whole. With -1 at both ends the range is
    // unset, so a stored range does not narrow the output.
    settings.output.format.outputType = type;
    settings.general.rangeStart = settings.general.rangeEnd = -1;

    const ModelProductionResult produced = ProduceModelToFile(
        document.GetModel(), settings, outputPath, [this](ProductionExportJob& job, ProductionSession& session) {
            // The session gets only a raw pointer; the returned share keeps the list alive until
            // the run has ended.
            auto list = std::make_shared<ProgressTaskList>(&job);
            // Without a window to keep responsive the production runs at the priority
            // it was started with: below normal it would lose to any other program.
            list->KeepWorkerPriority();
            session.progressDialog = list.get();
            session.runModal = [this, &job](ProgressTaskList& tasks) { ShowOnTerminal(tasks, job); };
            return std::shared_ptr<void>(std::move(list));
        });
    DrainDispatcher();
    if (produced.outcome == ModelProductionResult::Outcome::EmptyTimeline) {
        Say(IDS_PRODUCE_EMPTY, m_request.project);
        return kExitFailed;
    }
    // Tested before the result, so an interrupted run exits with 130 and not as a failure.
    if (m_cancel) {
        Say(IDS_PRODUCE_CANCELLED);
        return kExitCancelled;
    }
    if (!produced.Produced()) {
        const wxString& failure = produced.failureText;
        Say(IDS_PRODUCE_FAILED, failure.empty() ? outputPath : outputPath + ": " + failure);
        return kExitFailed;
    }
    Say(IDS_PRODUCE_DONE, outputPath);
    return kExitSuccess;
}

void CommandLineProduction::ShowOnTerminal(ProgressTaskList& tasks, ProductionExportJob& job)
{
    TerminalProgress progress(m_terminal);
    const double rate = job.GetFrameRate();
    // The position is in units of 100 ns: 20,000,000 at 30 frames per second is 2 s, or 60 frames.
    const auto show = [&](bool force) {
        int64_t position = 0;
        job.GetProgress(position);
        progress.Update(tasks.CurrentDisplay().overallPercent,
                        static_cast<int64_t>(static_cast<double>(position) * rate / 1e7), force);
    };
    tasks.Start();
    // Each pass does the posted work, hands on a cancel and ticks the list, then waits up to 100
    // ms; an interrupt is acted on at the next pass.
    while (!tasks.HasRunEnded()) {
        DrainDispatcher();
        if (m_cancel)
            tasks.RequestStop();
        tasks.OnTimerTick();
        show(false);
        tasks.WaitForRunEnd(std::chrono::milliseconds(100));
    }
    // Work posted between the last pass and the end of the run is done before the final line.
    DrainDispatcher();
    show(true);
    progress.End();
}

std::optional<int> RunProduceCommand(int argc, char** argv)
{
    std::optional<ProduceRequest> request = CommandLineProduction::Parse(argc, argv);
    if (!request)
        return std::nullopt;
    CommandLineProduction production(*request, stderr);
    return production.Run();
}
