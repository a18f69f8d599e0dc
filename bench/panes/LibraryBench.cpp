// The media library with 10,000 entries, in a 1280 x 800 window: BM_LibraryFirstScreen
// times from handing the list its files to the moment every entry on the first screen
// shows its thumbnail (the budget is 1 s; first_screen_budget_ratio is the time over
// it), and the longest piece of UI-thread work meanwhile. BM_LibraryScroll scrolls the
// filled list a page at a time from top to bottom, each step painted at once and the
// thumbnails and facts that arrived meanwhile taken in. Both report the longest piece of
// UI-thread work (max_frame_ms, and max_frame_cpu_ms by the thread's CPU time; the
// budget for a piece is 16 ms of CPU, the ratios are over it), on a calm machine
// (busy 0) and with a busy loop on every core (busy 1).
// The entries are hard links to a few small files (video, picture, sound), so every
// path is its own entry and its own thumbnail. A run that does not reach its end (a
// picture missing on the first screen, the bottom not reached) is an error.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "bench/panes/BenchUiLoop.h"
#include "bench/timeline/BenchWxApp.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/ClipBinPane.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntryCount = 10000;
constexpr double kFirstScreenBudgetMs = 1000.0;

// The entries, made once for the whole run.
const std::vector<wxString>& Files()
{
    static const TempDir folder;
    static const std::vector<wxString> files = [] {
        testmedia::ClipSpec video;
        video.width = 320;
        video.height = 240;
        video.frameCount = 10;
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 22050;
        sound.audioSeconds = 1.0;
        if (!testmedia::WriteClip(folder / "video.mp4", video).empty() ||
            !testmedia::WritePicture(folder / "picture.png", 320, 240, 0xFF3366CC).empty() ||
            !testmedia::WriteClip(folder / "sound.wav", sound).empty())
            throw std::runtime_error("the media could not be made");
        const char* sources[] = {"video.mp4", "picture.png", "sound.wav"};
        std::vector<wxString> paths;
        for (int index = 0; index < kEntryCount; ++index) {
            const fs::path source = folder / sources[index % 3];
            const fs::path link = folder / ("entry" + std::to_string(index) + source.extension().string());
            fs::create_hard_link(source, link);
            paths.push_back(wxString::FromUTF8(link.string()));
        }
        return paths;
    }();
    return files;
}

class LibraryWindow {
public:
    LibraryWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "library", wxPoint(0, 0), wxSize(1280, 800));
        m_pane = new ClipBinPane(m_frame);
        m_frame->Show();
        m_loop.Run([&] { return m_pane->IsShownOnScreen(); }, std::chrono::seconds(5));
    }
    ~LibraryWindow()
    {
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true); // the frame goes now
    }

    MediaFileListView& List() const { return m_pane->GetList(); }
    ClipBinPane& Pane() const { return *m_pane; }
    BenchUiLoop& Loop() { return m_loop; }

    // Whether every entry whose row is on screen has its picture.
    bool FirstScreenShown() const
    {
        const int height = List().GetClientSize().y;
        for (const MediaFileEntry* entry : List().GetShownEntries()) {
            const wxRect rect = List().GetEntryRect(entry->id);
            if (rect.y >= height)
                return true;
            if (!List().HasThumbnail(entry->id))
                return false;
        }
        return true;
    }

private:
    BenchUiLoop m_loop; // first made, last gone
    wxFrame* m_frame;
    ClipBinPane* m_pane;
};

void BM_LibraryFirstScreen(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<wxString>& files = Files();
    // One fill untimed: the toolkit's first text and pictures of the process (fonts,
    // glyphs) are paid by the main window long before the library fills in the program.
    {
        LibraryWindow warmUp;
        warmUp.Pane().ShowFiles(files);
        warmUp.Loop().Run([&] { return warmUp.FirstScreenShown(); }, std::chrono::seconds(30));
    }
    bool complete = true;
    double totalMs = 0;
    LongestUiStep longest;
    const std::unique_ptr<BusyLoops> load = LoadFor(state, 0);
    for (auto _ : state) {
        state.PauseTiming();
        ClearMediaInfoCache();
        auto window = std::make_unique<LibraryWindow>();
        state.ResumeTiming();
        const auto start = Clock::now();
        longest.Time([&] { window->Pane().ShowFiles(files); });
        complete = window->Loop().Run([&] { return window->FirstScreenShown(); }, std::chrono::seconds(30), longest) &&
                   complete;
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.PauseTiming();
        complete = complete && window->List().GetCount() == kEntryCount;
        window.reset();
        state.ResumeTiming();
    }
    const double meanMs = totalMs / static_cast<double>(state.iterations());
    longest.Report(state, 0, kUiStepBudgetMs);
    state.counters.erase("steps");
    state.counters["first_screen_ms"] = meanMs;
    state.counters["first_screen_budget_ratio"] = meanMs / kFirstScreenBudgetMs;
    if (!complete)
        state.SkipWithError("the first screen did not get its pictures");
}
BENCHMARK(BM_LibraryFirstScreen)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LibraryScroll(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<wxString>& files = Files();
    auto window = std::make_unique<LibraryWindow>();
    window->Pane().ShowFiles(files);
    window->Loop().Run([&] { return window->FirstScreenShown(); }, std::chrono::seconds(30));
    MediaFileListView& list = window->List();
    LongestUiStep longest;
    const std::unique_ptr<BusyLoops> load = LoadFor(state, 0);
    bool reachedBottom = true;
    int steps = 0;
    for (auto _ : state) {
        list.ScrollTo(0);
        const int page = list.GetClientSize().y;
        const int bottom = list.GetContentHeight() - page;
        steps += window->Loop().ScrollByPages(
            page, bottom,
            [&](int y) {
                list.ScrollTo(y);
                list.Update();
            },
            longest);
        reachedBottom = reachedBottom && list.GetScrollOffset() == bottom;
    }
    longest.Report(state, steps, kUiStepBudgetMs);
    if (!reachedBottom)
        state.SkipWithError("the scroll did not reach the bottom");
}
BENCHMARK(BM_LibraryScroll)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
