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

#include "app/MainFrame.h"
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

// Yields to the toolkit until painted is set (or 10 s have passed).
void WaitForPaint(const bool& painted)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!painted && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
}

void BM_PlainWindowToFirstPaint(benchmark::State& state)
{
    if (StartToolkitOnce() < 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    int painted = 0;
    for (auto _ : state) {
        bool paintedThisTime = false;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "plain", wxDefaultPosition, wxSize(800, 580));
        auto* panel = new wxPanel(frame);
        panel->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            paintedThisTime = true;
            event.Skip();
        });
        frame->Show();
        WaitForPaint(paintedThisTime);
        painted += paintedThisTime ? 1 : 0;
        state.PauseTiming();
        delete frame;
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
    if (painted != static_cast<int>(state.iterations()))
        state.SkipWithError("the plain window was not painted");
}
BENCHMARK(BM_PlainWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MainWindowToFirstPaint(benchmark::State& state)
{
    const double toolkitMs = StartToolkitOnce();
    if (toolkitMs < 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    auto profile = CreateMemoryProfile();
    int painted = 0;
    for (auto _ : state) {
        bool paintedThisTime = false;
        auto* frame = new MainFrame(*profile);
        frame->InitHotkeys();
        wxWindow* centre = frame->GetDockManager().GetPane("centre").window;
        centre->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            paintedThisTime = true;
            event.Skip();
        });
        frame->RestoreWindowPlacement();
        WaitForPaint(paintedThisTime);
        painted += paintedThisTime ? 1 : 0;
        state.PauseTiming();
        delete frame;
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
    if (painted != static_cast<int>(state.iterations()))
        state.SkipWithError("the main window was not painted");
    state.counters["toolkit_start_ms"] = toolkitMs;
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
