// Time from the start of the window part of start-up (settings, main window with
// its docking bars, hotkeys, placement) to the first paint of the main window, beside
// the same for a plain window of the toolkit (a frame with a panel) and for that window
// with a menu bar and a status bar, in turn, and once the toolkit's own start (display connection, GTK). Needs a display: run it
// under xvfb-run -a -s "-screen 0 1280x1024x24".
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include "app/frame/MainFrame.h"
#include "platform/profile/ProfileStore.h"

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Starts the toolkit once; its cost in milliseconds, or -1 without a display.
double StartToolkitOnce()
{
    static const double startMs = [] {
        const auto begin = std::chrono::steady_clock::now();
        wxApp::SetInstance(new BenchApp);
        int argc = 1;
        char name[] = "fw_app_startup_bench";
        char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
            return -1.0;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }();
    return startMs;
}

// A window built for a run, not yet shown, and its child whose first paint counts.
struct BuiltWindow {
    wxFrame* frame;
    wxWindow* painted;
};

using Clock = std::chrono::steady_clock;

// Builds a window (build), shows it (show) and runs the event loop until its child's
// first paint; the milliseconds from the start of building to that paint, or -1 when
// it did not come. The clock stops in the paint handler: what the event loop runs
// after the paint (the window's idle work) is not part of the time to it.
template <typename Build, typename ShowWindow>
double TimeToFirstPaint(Build build, ShowWindow show)
{
    const Clock::time_point begin = Clock::now();
    std::optional<Clock::time_point> paintedAt;
    const BuiltWindow window = build();
    window.painted->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        if (!paintedAt)
            paintedAt = Clock::now();
        event.Skip();
    });
    show(*window.frame);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (!paintedAt && Clock::now() < deadline)
        wxTheApp->Yield(true);
    delete window.frame;
    wxTheApp->Yield(true);
    return paintedAt ? std::chrono::duration<double, std::milli>(*paintedAt - begin).count() : -1.0;
}

double PlainWindowToFirstPaint()
{
    return TimeToFirstPaint(
        [] {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "plain", wxDefaultPosition, wxSize(1024, 700));
            return BuiltWindow{frame, new wxPanel(frame)};
        },
        [](wxFrame& frame) { frame.Show(); });
}

// The least any main window of this toolkit shows: a plain window with six menu titles
// and a status bar, no docking bars and nothing in them. Beside the plain window it
// shows what the menu bar and status bar alone cost.
double MenuAndStatusWindowToFirstPaint()
{
    return TimeToFirstPaint(
        [] {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "bars", wxDefaultPosition, wxSize(1024, 700));
            auto* bar = new wxMenuBar;
            for (const char* title : {"File", "Edit", "View", "Options", "Project", "Produce"})
                bar->Append(new wxMenu, title);
            frame->SetMenuBar(bar);
            frame->CreateStatusBar(1);
            return BuiltWindow{frame, new wxPanel(frame)};
        },
        [](wxFrame& frame) { frame.Show(); });
}

double MainWindowToFirstPaint(ProfileStore& profile)
{
    return TimeToFirstPaint(
        [&] {
            auto* frame = new MainFrame(profile);
            frame->InitHotkeys();
            return BuiltWindow{frame, frame->GetDockManager().GetPane("centre").window};
        },
        [](wxFrame& frame) { static_cast<MainFrame&>(frame).RestoreWindowPlacement(); });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The main window, the plain window and the plain window with a menu bar and a status
// bar in turn, so that all see the same load; the iteration time is the main window's,
// the counters each one's median and the medians of the per-round ratios to the plain
// window.
void BM_MainWindowAgainstPlainWindow(benchmark::State& state)
{
    if (StartToolkitOnce() < 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    auto profile = CreateMemoryProfile();
    // The first of each is not counted: it loads what the process then keeps.
    PlainWindowToFirstPaint();
    MenuAndStatusWindowToFirstPaint();
    MainWindowToFirstPaint(*profile);
    std::vector<double> plain, main, ratios, barsRatios;
    for (auto _ : state) {
        const double plainMs = PlainWindowToFirstPaint();
        const double barsMs = MenuAndStatusWindowToFirstPaint();
        const double mainMs = MainWindowToFirstPaint(*profile);
        if (plainMs < 0 || barsMs < 0 || mainMs < 0) {
            state.SkipWithError("a window was not painted");
            return;
        }
        state.SetIterationTime(mainMs / 1000.0);
        plain.push_back(plainMs);
        main.push_back(mainMs);
        ratios.push_back(mainMs / plainMs);
        barsRatios.push_back(barsMs / plainMs);
    }
    state.counters["main_ms"] = Median(main);
    state.counters["plain_ms"] = Median(plain);
    state.counters["ratio"] = Median(ratios);
    state.counters["menu_status_ratio"] = Median(barsRatios);
    state.counters["toolkit_start_ms"] = StartToolkitOnce();
}
BENCHMARK(BM_MainWindowAgainstPlainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace
