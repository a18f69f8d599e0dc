// Saving and opening whole projects with the program's own renderer: 1,000 and 10,000
// items (clips with cuts and level ramps, audio items), a few overlay objects and
// markers. Saving writes the tree and puts it on disk through the safe writer; opening
// reads the file into a fresh model and swaps it in. The file size is reported.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "document/MarkupDocument.h"
#include "document/ProductionSettings.h"
#include "document/ProjectDocument.h"
#include "document/SafeFileWriter.h"
#include "model/OverlayObjectA.h"
#include "model/TimelineMarker.h"
#include "model/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/TimelineRendererFactory.h"

namespace {

constexpr int64_t Second = 10'000'000;

void FillProject(ProjectDocument& document, int itemCount)
{
    TimelineModel& model = *document.GetModel();
    for (int index = 0; index < itemCount; ++index) {
        auto item = std::make_unique<TimelineItem>();
        item->stream = index % 4 == 3 ? 2 : 0;
        item->start = index * Second;
        item->end = item->start + Second;
        item->path = wxString::Format(wxT("/media/footage/clip%05d.mp4"), index);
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

struct BenchProject {
    BenchProject(int itemCount)
    {
        InstallTimelineRendererFactory();
        SetUserPrompt(&prompt);
        FillProject(document, itemCount);
        folder = std::filesystem::temp_directory_path() / ("fw-project-bench-" + std::to_string(itemCount));
        std::filesystem::create_directories(folder);
        path = wxString::FromUTF8((folder / "bench.fwp").string());
    }
    ~BenchProject()
    {
        std::filesystem::remove_all(folder);
        SetUserPrompt(nullptr);
        SetRendererFactory(nullptr);
    }
    ScriptedPrompt prompt;
    ProjectDocument document;
    std::filesystem::path folder;
    wxString path;
};

void SaveProject(benchmark::State& state)
{
    BenchProject project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MarkupDocument tree;
        project.document.WriteTree(&tree);
        wxString reason;
        if (!SafeFileWriter::Write(project.path, tree.Text(), &reason))
            state.SkipWithError("the project could not be written");
    }
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(project.path.utf8_string()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SaveProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void OpenProject(benchmark::State& state)
{
    BenchProject project(static_cast<int>(state.range(0)));
    if (!project.document.SaveToFile(project.path, true, nullptr, true, false))
        state.SkipWithError("the project could not be written");
    ProductionSettings settings;
    for (auto _ : state) {
        ProjectDocument opened;
        if (!opened.OpenFile(project.path, &settings, {.fullLoad = true, .queueReflow = false}))
            state.SkipWithError("the project could not be opened");
    }
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(project.path.utf8_string()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
