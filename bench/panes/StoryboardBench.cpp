// The storyboard of a project of 500 main clips, in the docked timeline pane of a
// 1280 x 300 window. BM_StoryboardOpen times the switch from the timeline to the
// storyboard (the UI-thread step that builds the cells, open_step_ms, and by the
// thread's CPU time open_step_cpu_ms) and then until
// every clip cell on screen shows its thumbnail (first_screen_ms).
// BM_StoryboardScroll scrolls the opened storyboard a page at a time from the first
// clip to the last, each step painted at once and the thumbnails that arrived meanwhile
// taken in, and reports the longest piece of UI-thread work (max_frame_ms, and
// max_frame_cpu_ms by the thread's CPU time). The budget of a UI-thread step is 16 ms
// of CPU; the ratios are over it. Both run on a calm machine (busy 0) and with a busy
// loop on every core (busy 1). Every clip is a hard link of one small video, so each cell
// asks for a picture of its own. A run that does not reach its end (a picture missing
// on the first screen, the last clip not reached) is an error. Needs a display (run
// under xvfb-run).
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "bench/panes/BenchUiLoop.h"
#include "bench/timeline/BenchWxApp.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/timeline/TrackHandle.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/hosts/TimelineDockPaneListener.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/TimelineDockPane.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kClipCount = 500;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The clips' files, made once for the whole run.
const std::vector<wxString>& Files()
{
    static const TempDir folder;
    static const std::vector<wxString> files = [] {
        testmedia::ClipSpec video;
        video.width = 320;
        video.height = 240;
        video.frameCount = 10;
        if (!testmedia::WriteClip(folder / "video.mp4", video).empty())
            throw std::runtime_error("the media could not be made");
        std::vector<wxString> paths;
        for (int index = 0; index < kClipCount; ++index) {
            const fs::path link = folder / ("clip" + std::to_string(index) + ".mp4");
            fs::create_hard_link(folder / "video.mp4", link);
            paths.push_back(wxString::FromUTF8(link.string()));
        }
        return paths;
    }();
    return files;
}

// The main window's part: nothing to record, no undo.
class QuietListener : public TimelineDockPaneListener {
    void TakeDescribedUndoSnapshot(const wxString&) override {}
    void OnEditFinished() override {}
    void DiscardUndoStep() override {}
    void OnModelChanged() override {}
    void OnTimelineFocused() override {}
    void OnTimelineFocusLost() override {}
    void OnSelectionPointChosen(int64_t) override {}
    void OnMediaDropped(bool) override {}
    int64_t GetDefaultTransitionLength() override { return UnitsPerSecond; }
    void OnTransitionApplied(const wxString&) override {}
    bool OnFilesDropped(const std::vector<wxString>&) override { return false; }
    void OnClipContextMenu(int, const wxPoint&) override {}
    std::optional<double> AskTransitionSeconds(double) override { return std::nullopt; }
};

class StoryboardWindow {
public:
    StoryboardWindow()
    {
        TrackHandle main(m_document.GetModel(), StreamMainVideo);
        const std::vector<wxString>& files = Files();
        for (int index = 0; index < kClipCount; ++index)
            if (main.InsertMediaAtIndex(nullptr, files[static_cast<size_t>(index)], index, 0, 0) == 0)
                throw std::runtime_error("a clip was refused");
        m_document.GetModel()->ReflowTimeline({});
        m_frame = new wxFrame(nullptr, wxID_ANY, "storyboard", wxPoint(0, 0), wxSize(1280, 300));
        m_dock = new TimelineDockPane(m_frame);
        m_dock->SetListener(&m_listener);
        m_frame->Show();
        m_loop.Run([&] { return m_dock->IsShownOnScreen(); }, std::chrono::seconds(5));
        m_dock->SetDocument(&m_document); // the timeline shows first
        m_loop.Run([] { return false; }, std::chrono::milliseconds(200));
    }
    ~StoryboardWindow()
    {
        m_dock->SetDocument(nullptr);
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }

    TimelineDockPane& Dock() const { return *m_dock; }
    ClipStripView& Strip() const { return m_dock->GetStrip(); }
    BenchUiLoop& Loop() { return m_loop; }

private:
    BenchUiLoop m_loop; // first made, last gone
    ProjectDocument m_document;
    QuietListener m_listener;
    wxFrame* m_frame;
    TimelineDockPane* m_dock;
};

void BM_StoryboardOpen(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    bool complete = true;
    const std::unique_ptr<BusyLoops> load = LoadFor(state, 0);
    double openMs = 0;
    double openCpuMs = 0;
    double firstScreenMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearMediaInfoCache();
        auto window = std::make_unique<StoryboardWindow>();
        state.ResumeTiming();
        const auto start = Clock::now();
        LongestUiStep open;
        open.Time([&] {
            window->Dock().SwitchView(false);
            window->Strip().Update();
        });
        openMs = std::max(openMs, open.wallMs);
        openCpuMs = std::max(openCpuMs, open.cpuMs);
        complete = window->Loop().Run([&] { return window->Strip().AreShownPicturesReady(); }, std::chrono::seconds(30)) &&
                   complete;
        firstScreenMs += MsSince(start);
        state.PauseTiming();
        complete = complete && window->Strip().GetClipCount() == kClipCount;
        window.reset();
        state.ResumeTiming();
    }
    state.counters["open_step_ms"] = openMs;
    state.counters["open_step_cpu_ms"] = openCpuMs;
    state.counters["open_budget_ratio"] = openMs / kUiStepBudgetMs;
    state.counters["open_cpu_budget_ratio"] = openCpuMs / kUiStepBudgetMs;
    state.counters["first_screen_ms"] = firstScreenMs / static_cast<double>(state.iterations());
    if (!complete)
        state.SkipWithError("the storyboard did not open with its pictures");
}
BENCHMARK(BM_StoryboardOpen)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StoryboardScroll(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    ClearMediaInfoCache();
    auto window = std::make_unique<StoryboardWindow>();
    window->Dock().SwitchView(false);
    ClipStripView& strip = window->Strip();
    window->Loop().Run([&] { return strip.AreShownPicturesReady(); }, std::chrono::seconds(30));
    LongestUiStep longest;
    const std::unique_ptr<BusyLoops> load = LoadFor(state, 0);
    bool reachedEnd = true;
    int steps = 0;
    for (auto _ : state) {
        strip.ScrollTo(0);
        const int page = strip.GetClientSize().x;
        const int end = std::max(0, strip.GetLayout().ContentWidth(kClipCount) - page);
        steps += window->Loop().ScrollByPages(
            page, end,
            [&](int x) {
                strip.ScrollTo(x);
                strip.Update();
            },
            longest);
        reachedEnd = reachedEnd && strip.GetScrollPosition() == end;
    }
    longest.Report(state, steps, kUiStepBudgetMs);
    if (!reachedEnd)
        state.SkipWithError("the scroll did not reach the last clip");
}
BENCHMARK(BM_StoryboardScroll)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
