// Time from the start of the window part of start-up (settings, main window with
// its docking bars, hotkeys, placement) to the first paint of the main window, beside
// the same for a plain window of the toolkit (a frame with a panel, of the main
// window's size), and once the toolkit's own start (display connection, GTK). Needs a
// display: run it under xvfb-run -a -s "-screen 0 1280x1024x24".
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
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

// Times building a window (build) and showing it (show) to its child's first paint,
// over the state's iterations.
template <typename Build, typename ShowWindow>
void TimeToFirstPaint(benchmark::State& state, Build build, ShowWindow show)
{
    if (StartToolkitOnce() < 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    int painted = 0;
    for (auto _ : state) {
        bool paintedThisTime = false;
        const BuiltWindow window = build();
        window.painted->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            paintedThisTime = true;
            event.Skip();
        });
        show(*window.frame);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!paintedThisTime && std::chrono::steady_clock::now() < deadline)
            wxTheApp->Yield(true);
        painted += paintedThisTime ? 1 : 0;
        state.PauseTiming();
        delete window.frame;
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
    if (painted != static_cast<int>(state.iterations()))
        state.SkipWithError("the window was not painted");
}

void BM_PlainWindowToFirstPaint(benchmark::State& state)
{
    TimeToFirstPaint(
        state,
        [] {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "plain", wxDefaultPosition, wxSize(800, 580));
            return BuiltWindow{frame, new wxPanel(frame)};
        },
        [](wxFrame& frame) { frame.Show(); });
}
BENCHMARK(BM_PlainWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MainWindowToFirstPaint(benchmark::State& state)
{
    auto profile = CreateMemoryProfile();
    TimeToFirstPaint(
        state,
        [&] {
            auto* frame = new MainFrame(*profile);
            frame->InitHotkeys();
            return BuiltWindow{frame, frame->GetDockManager().GetPane("centre").window};
        },
        [](wxFrame& frame) { static_cast<MainFrame&>(frame).RestoreWindowPlacement(); });
    state.counters["toolkit_start_ms"] = StartToolkitOnce();
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
