// Saving and opening whole projects with the program's own renderer, 1,000 to 100,000
// items (clips with cuts and level ramps, audio items), a few overlay objects and
// markers, beside pugixml alone on the same file (parse and walk every node; save the
// parsed tree). The media the items name exist, so an open runs to its end; each open
// checks that every item arrived and that nothing was asked. Counters: the file's size,
// the page faults of an open (first touches of fresh memory, dear on a busy machine) and
// its processor time in user code and in the kernel, and for the Memory runs the peak
// memory an open adds (measured in a child process) and its ratio to the file's size.
// FreshProcess opens run fw_open_project_once once per iteration (the pugixml one its
// reference mode), so that every page the open writes is new to its process, as on a
// user's first open after start. With
// FW_BENCH_MILLION set, a project of a million items is opened as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/ProcessStatus.h"
#include "bench/document/PugiReference.h"
#include "document/markup/MarkupDocument.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t Second = 10'000'000;
constexpr int MediaFileCount = 16;

void FillProject(ProjectDocument& document, int itemCount, const fs::path& mediaFolder)
{
    TimelineModel& model = *document.GetModel();
    for (int index = 0; index < itemCount; ++index) {
        auto item = std::make_unique<TimelineItem>();
        item->stream = index % 4 == 3 ? 2 : 0;
        item->start = index * Second;
        item->end = item->start + Second;
        item->path = wxString::FromUTF8((mediaFolder / ("clip" + std::to_string(index % MediaFileCount) + ".mp4")).string());
        item->segments.push_back(std::make_unique<CutSegment>(1000, 2000, 0));
        item->segments.push_back(std::make_unique<LevelRampSegment>(0, Second / 2, 0.5f, 1.0f));
        model.InsertItem(std::move(item));
    }
    for (int index = 0; index < 8; ++index) {
        auto object = std::make_unique<OverlayObjectA>(&model, -1);
        object->name = wxString::Format(wxT("callout %d"), index);
        object->coreStart = index * 10 * Second;
        object->coreEnd = object->coreStart + 3 * Second;
        model.AddOverlayObjectWithItem(std::move(object));
        auto marker = std::make_unique<TimelineMarker>();
        marker->time = index * 20 * Second;
        marker->name = wxString::Format(wxT("marker %d"), index);
        model.AddMarker(std::move(marker));
    }
    model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
}

// One project per size, made once and saved beside its media for every benchmark.
struct BenchProject {
    explicit BenchProject(int itemCount) : itemCount(itemCount)
    {
        InstallTimelineRendererFactory();
        SetUserPrompt(&prompt);
        folder = fs::temp_directory_path() / ("fw-project-bench-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(itemCount));
        fs::create_directories(folder);
        for (int index = 0; index < MediaFileCount; ++index)
            std::ofstream(folder / ("clip" + std::to_string(index) + ".mp4")) << "media";
        FillProject(*document, itemCount, folder);
        path = wxString::FromUTF8((folder / "bench.fwp").string());
        saved = document->SaveToFile(path, true, nullptr, true, false);
        fileBytes = saved ? static_cast<double>(fs::file_size(folder / "bench.fwp")) : 0;
        savedItems = document->GetModel()->GetItemMap().size();
    }
    ~BenchProject() { fs::remove_all(folder); }

    // Opens the file into a fresh document; true when every item arrived unasked.
    bool Open()
    {
        const size_t asked = prompt.Questions().size();
        ProductionSettings settings;
        ProjectDocument opened;
        return opened.OpenFile(path, &settings, {.fullLoad = true, .queueReflow = false}) && prompt.Questions().size() == asked &&
               opened.GetModel()->GetItemMap().size() == savedItems;
    }

    int itemCount;
    ScriptedPrompt prompt;
    std::unique_ptr<ProjectDocument> document = std::make_unique<ProjectDocument>();
    fs::path folder;
    wxString path;
    bool saved = false;
    double fileBytes = 0;
    size_t savedItems = 0;
};

BenchProject& ProjectOf(int itemCount)
{
    static std::map<int, std::unique_ptr<BenchProject>> projects;
    auto& project = projects[itemCount];
    if (!project)
        project = std::make_unique<BenchProject>(itemCount);
    return *project;
}

// The peak memory that run adds, measured in a child process whose free heap is
// given back and whose peak is reset first, so that earlier runs count for nothing;
// -1 when the run failed.
template <typename Run>
double PeakMemoryOf(Run run)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusBytes("VmRSS");
        const bool ok = run();
        const double added = ok ? StatusBytes("VmHWM") - before : -1.0;
        [[maybe_unused]] const ssize_t written = ::write(channel[1], &added, sizeof added);
        ::_exit(0);
    }
    ::close(channel[1]);
    double added = -1;
    if (::read(channel[0], &added, sizeof added) != sizeof added)
        added = -1;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return added;
}

void ReportFile(benchmark::State& state, const BenchProject& project)
{
    state.counters["fileBytes"] = project.fileBytes;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void SaveProject(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!project.document->SaveToFile(project.path, true, nullptr, true, false))
            state.SkipWithError("the project could not be written");
    }
    ReportFile(state, project);
}

void PugiSave(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    pugi::xml_document tree;
    if (!tree.load_file((project.folder / "bench.fwp").c_str(), pugi::parse_default | pugi::parse_pi))
        state.SkipWithError("pugixml could not parse the file");
    const fs::path copy = project.folder / "pugi.xml";
    for (auto _ : state) {
        if (!tree.save_file(copy.c_str(), "  "))
            state.SkipWithError("pugixml could not save the file");
    }
    ReportFile(state, project);
}

// Page faults so far: first touches of fresh memory, which cost much on a busy machine.
double MinorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

// Milliseconds of processor time this process spent in its own code (user) or in the
// kernel on its behalf (system: mostly page faults, that is fresh memory being zeroed).
double ProcessorMilliseconds(bool system)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const timeval& time = system ? usage.ru_stime : usage.ru_utime;
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs open once per iteration, counting its page faults and where its processor time went.
template <typename Open>
void TimeOpens(benchmark::State& state, Open open)
{
    const double faultsBefore = MinorFaults();
    const double userBefore = ProcessorMilliseconds(false);
    const double systemBefore = ProcessorMilliseconds(true);
    for (auto _ : state) {
        if (!open())
            state.SkipWithError("the file did not open to its end");
    }
    const auto perIteration = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["pageFaults"] = perIteration(MinorFaults() - faultsBefore);
    state.counters["userMs"] = perIteration(ProcessorMilliseconds(false) - userBefore);
    state.counters["systemMs"] = perIteration(ProcessorMilliseconds(true) - systemBefore);
}

void OpenProject(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    TimeOpens(state, [&] { return project.Open(); });
    ReportFile(state, project);
}

void PugiOpen(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    TimeOpens(state, [&] { return PugiParseAndWalk(project.folder / "bench.fwp") > 0; });
    ReportFile(state, project);
}

// What one open in a process of its own took, as fw_open_project_once reports it.
struct FreshOpen {
    double userMs = 0;
    double systemMs = 0;
    double wallMs = 0;
    double peakBytes = 0;
    size_t items = 0;
};

// Runs fw_open_project_once on file, or its pugixml reference; false when it could not
// run or the open failed.
bool OpenInFreshProcess(const fs::path& file, FreshOpen& result, bool reference)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        if (reference)
            ::execl(FW_OPEN_PROJECT_ONCE, FW_OPEN_PROJECT_ONCE, "--pugixml", file.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(FW_OPEN_PROJECT_ONCE, FW_OPEN_PROJECT_ONCE, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    FILE* output = ::fdopen(channel[0], "r");
    const bool read = output && std::fscanf(output, "%lf %lf %lf %lf %zu", &result.userMs, &result.systemMs,
                                            &result.wallMs, &result.peakBytes, &result.items) == 5;
    if (output)
        std::fclose(output);
    int status = 0;
    ::waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void OpensInFreshProcesses(benchmark::State& state, bool reference)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    FreshOpen total, one;
    for (auto _ : state) {
        if (!OpenInFreshProcess(project.folder / "bench.fwp", one, reference) ||
            (!reference && one.items != project.savedItems)) {
            state.SkipWithError("the file did not open to its end");
            break;
        }
        state.SetIterationTime(one.wallMs / 1e3);
        total.userMs += one.userMs;
        total.systemMs += one.systemMs;
        total.peakBytes = std::max(total.peakBytes, one.peakBytes);
    }
    const auto perIteration = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["userMs"] = perIteration(total.userMs);
    state.counters["systemMs"] = perIteration(total.systemMs);
    state.counters["peakBytes"] = total.peakBytes;
    state.counters["peakPerFileByte"] = project.fileBytes > 0 ? total.peakBytes / project.fileBytes : 0;
    ReportFile(state, project);
}

void OpenProjectFreshProcess(benchmark::State& state)
{
    OpensInFreshProcesses(state, false);
}

void PugiOpenFreshProcess(benchmark::State& state)
{
    OpensInFreshProcesses(state, true);
}

void ReportMemory(benchmark::State& state, const BenchProject& project, double peak)
{
    if (peak < 0)
        state.SkipWithError("the measured run failed");
    state.counters["peakBytes"] = peak;
    state.counters["peakPerFileByte"] = project.fileBytes > 0 ? peak / project.fileBytes : 0;
    ReportFile(state, project);
}

void OpenProjectMemory(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    double peak = 0;
    for (auto _ : state)
        peak = PeakMemoryOf([&] { return project.Open(); });
    ReportMemory(state, project, peak);
}

// A million items: the model they were saved from is let go first, so that only the
// open counts (the peak is measured in a child process all the same).
void OpenMillionItems(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    project.document.reset();
    double peak = 0;
    for (auto _ : state)
        peak = PeakMemoryOf([&] { return project.Open(); });
    ReportMemory(state, project, peak);
}

void PugiOpenMemory(benchmark::State& state)
{
    BenchProject& project = ProjectOf(static_cast<int>(state.range(0)));
    double peak = 0;
    for (auto _ : state)
        peak = PeakMemoryOf([&] { return PugiParseAndWalk(project.folder / "bench.fwp") > 0; });
    ReportMemory(state, project, peak);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(SaveProject)->Apply(Sizes);
BENCHMARK(PugiSave)->Apply(Sizes);
BENCHMARK(OpenProject)->Apply(Sizes);
BENCHMARK(PugiOpen)->Apply(Sizes);
BENCHMARK(OpenProjectMemory)->Apply(Sizes)->Iterations(1);
BENCHMARK(OpenProjectFreshProcess)->Apply(Sizes)->UseManualTime()->Iterations(5);
BENCHMARK(PugiOpenFreshProcess)->Apply(Sizes)->UseManualTime()->Iterations(5);

// A million items take minutes and gigabytes: only when FW_BENCH_MILLION is set.
const bool MillionItemsRegistered =
    std::getenv("FW_BENCH_MILLION") &&
    benchmark::RegisterBenchmark("MillionItems/OpenProject", OpenMillionItems)
        ->Arg(1000000)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
BENCHMARK(PugiOpenMemory)->Apply(Sizes)->Iterations(1);

} // namespace
