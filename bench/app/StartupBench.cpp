// Start-up of the editor window: the window part of start-up (settings, main window
// with its docking bars, hotkeys, placement) to the first paint of the main window and
// to the complete window (everything the first screen shows built and the idle turns
// until then run), beside the same for a furnished plain window of the toolkit: a frame
// with the main window's menus and their items, its toolbar's buttons, a status bar
// and plain panels where the main window has its panes. Both are timed in turn, with a
// plain frame with a panel and one with the menu titles and a status bar beside them,
// and the toolkit's own start (display connection, GTK) once. Needs a display: run it
// under xvfb-run -a -s "-screen 0 1280x1024x24".
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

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

// A window built for a run, not yet shown; its child whose first paint counts, and
// whether everything its first screen shows is in.
struct BuiltWindow {
    wxFrame* frame;
    wxWindow* painted;
    std::function<bool()> complete = [] { return true; };
};

using Clock = std::chrono::steady_clock;

struct WindowTimes {
    double firstPaintMs = -1;
    double completeMs = -1; // -1: not complete within the time allowed
};

double MsBetween(Clock::time_point begin, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

// Builds a window (build), shows it (show) and runs the event loop as a running
// program does (the display's events, the queued events, an idle turn) until the
// window's child has painted once, its first screen is complete and an idle turn asks
// for no other. The times from the start of building to the first paint (taken in the
// paint handler) and to the end of that last turn.
template <typename Build, typename ShowWindow>
WindowTimes TimeWindow(Build build, ShowWindow show)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const Clock::time_point begin = Clock::now();
    std::optional<Clock::time_point> paintedAt;
    const BuiltWindow window = build();
    window.painted->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        if (!paintedAt)
            paintedAt = Clock::now();
        event.Skip();
    });
    show(*window.frame);
    WindowTimes times;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (loop.Pending())
            loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        if (wxTheApp->ProcessIdle())
            continue; // another idle turn was asked for
        if (paintedAt && !loop.Pending() && !wxTheApp->HasPendingEvents() && window.complete()) {
            // What the last turns changed is on the screen too.
            window.frame->Update();
            times.completeMs = MsBetween(begin, Clock::now());
            break;
        }
        // Nothing to do until the display, a timer or a thread has something.
        loop.DispatchTimeout(10);
    }
    if (paintedAt)
        times.firstPaintMs = MsBetween(begin, *paintedAt);
    delete window.frame;
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    return times;
}

BuiltWindow PlainFrame(const char* title, wxSize size)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size);
    return BuiltWindow{frame, new wxPanel(frame)};
}

WindowTimes PlainWindowTimes()
{
    return TimeWindow([] { return PlainFrame("plain", wxSize(1024, 700)); }, [](wxFrame& frame) { frame.Show(); });
}

// The least any main window of this toolkit shows: a plain window with six menu titles
// and a status bar, no docking bars and nothing in them. Beside the plain window it
// shows what the menu bar and status bar alone cost.
WindowTimes MenuAndStatusWindowTimes()
{
    return TimeWindow(
        [] {
            BuiltWindow window = PlainFrame("bars", wxSize(1024, 700));
            auto* bar = new wxMenuBar;
            for (const char* title : {"File", "Edit", "View", "Options", "Project", "Produce"})
                bar->Append(new wxMenu, title);
            window.frame->SetMenuBar(bar);
            window.frame->CreateStatusBar(1);
            return window;
        },
        [](wxFrame& frame) { frame.Show(); });
}

// What the complete main window shows, taken from one once: its size, its menus with
// their items, its toolbar's buttons and the places of its panes below the toolbar.
struct Furnishing {
    struct MenuEntry {
        wxString label; // with its shortcut after a tab; empty for a separator
        wxItemKind kind = wxITEM_NORMAL;
        std::vector<MenuEntry> submenu;
    };
    struct Tool {
        wxString label; // empty for a separator
        wxBitmapBundle bitmap;
    };
    wxSize size;
    std::vector<std::pair<wxString, std::vector<MenuEntry>>> menus;
    std::vector<Tool> tools;
    std::vector<wxRect> panes;
};

std::vector<Furnishing::MenuEntry> EntriesOf(const wxMenu& menu)
{
    std::vector<Furnishing::MenuEntry> entries;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        Furnishing::MenuEntry entry{item->GetItemLabel(), item->GetKind(), {}};
        if (const wxMenu* sub = item->GetSubMenu())
            entry.submenu = EntriesOf(*sub);
        entries.push_back(std::move(entry));
    }
    return entries;
}

wxMenu* MenuOf(const std::vector<Furnishing::MenuEntry>& entries)
{
    auto* menu = new wxMenu;
    for (const Furnishing::MenuEntry& entry : entries) {
        if (entry.kind == wxITEM_SEPARATOR)
            menu->AppendSeparator();
        else if (!entry.submenu.empty())
            menu->AppendSubMenu(MenuOf(entry.submenu), entry.label);
        else
            menu->Append(wxID_ANY, entry.label, wxString(), entry.kind);
    }
    return menu;
}

Furnishing FurnishingOf(MainFrame& frame)
{
    for (const DockedPiece piece : kDockedPieces)
        frame.EnsureDockedPiece(piece);
    Furnishing furnishing;
    furnishing.size = frame.GetSize();
    const wxMenuBar& bar = *frame.GetMenuBar();
    for (size_t index = 0; index < bar.GetMenuCount(); ++index)
        furnishing.menus.emplace_back(bar.GetMenuLabel(index), EntriesOf(*bar.GetMenu(index)));
    const wxAuiToolBar& toolbar = *frame.GetToolbar();
    for (size_t index = 0; index < toolbar.GetToolCount(); ++index) {
        const wxAuiToolBarItem& tool = *toolbar.FindToolByIndex(static_cast<int>(index));
        furnishing.tools.push_back(tool.GetKind() == wxITEM_SEPARATOR
                                       ? Furnishing::Tool{}
                                       : Furnishing::Tool{tool.GetLabel(), tool.GetBitmapBundle()});
    }
    const int below = toolbar.GetSize().y;
    wxAuiPaneInfoArray& panes = frame.GetDockManager().GetAllPanes();
    for (size_t index = 0; index < panes.GetCount(); ++index) {
        const wxAuiPaneInfo& pane = panes[index];
        if (pane.IsShown() && pane.IsDocked() && !pane.IsToolbar()) {
            wxRect place = pane.window->GetRect();
            place.y = std::max(0, place.y - below);
            furnishing.panes.push_back(place);
        }
    }
    return furnishing;
}

// The main window's furniture in a plain window of the toolkit: the same menus with
// their items, a toolbar with the same buttons, a status bar and a plain panel at the
// place of each pane.
WindowTimes FurnishedWindowTimes(const Furnishing& furnishing)
{
    return TimeWindow(
        [&] {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "furnished", wxDefaultPosition, furnishing.size);
            auto* bar = new wxMenuBar;
            for (const auto& [title, entries] : furnishing.menus)
                bar->Append(MenuOf(entries), title);
            frame->SetMenuBar(bar);
            wxToolBar* toolbar = frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_TEXT);
            for (const Furnishing::Tool& tool : furnishing.tools) {
                if (tool.label.empty())
                    toolbar->AddSeparator();
                else
                    toolbar->AddTool(wxID_ANY, tool.label, tool.bitmap, tool.label);
            }
            toolbar->Realize();
            frame->CreateStatusBar(1);
            auto* area = new wxPanel(frame);
            wxWindow* painted = area;
            for (const wxRect& place : furnishing.panes)
                painted = new wxPanel(area, wxID_ANY, place.GetPosition(), place.GetSize());
            return BuiltWindow{frame, painted};
        },
        [](wxFrame& frame) { frame.Show(); });
}

WindowTimes MainWindowTimes(ProfileStore& profile)
{
    return TimeWindow(
        [&] {
            auto* frame = new MainFrame(profile);
            frame->InitHotkeys();
            return BuiltWindow{frame, frame->GetDockManager().GetPane("centre").window,
                               [frame] { return frame->AreFirstScreenPiecesBuilt(); }};
        },
        [](wxFrame& frame) { static_cast<MainFrame&>(frame).RestoreWindowPlacement(); });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The main window, the furnished window, the plain window and the plain window with
// menu titles and a status bar in turn, so that all see the same load. The iteration
// time is the main window's time to complete; the counters are medians of each time
// and of the per-round ratios to the furnished window's first paint.
void BM_MainWindowAgainstFurnishedWindow(benchmark::State& state)
{
    if (StartToolkitOnce() < 0) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    auto profile = CreateMemoryProfile();
    Furnishing furnishing;
    {
        // The first of each is not counted: it loads what the process then keeps.
        auto* frame = new MainFrame(*profile);
        furnishing = FurnishingOf(*frame);
        delete frame;
    }
    PlainWindowTimes();
    MenuAndStatusWindowTimes();
    FurnishedWindowTimes(furnishing);
    MainWindowTimes(*profile);
    std::vector<double> furnished, furnishedComplete, main, mainComplete, ratios, completeRatios, plain, barsRatios;
    for (auto _ : state) {
        const WindowTimes mainTimes = MainWindowTimes(*profile);
        const WindowTimes furnishedTimes = FurnishedWindowTimes(furnishing);
        const WindowTimes plainTimes = PlainWindowTimes();
        const WindowTimes barsTimes = MenuAndStatusWindowTimes();
        for (const WindowTimes& times : {mainTimes, furnishedTimes, plainTimes, barsTimes}) {
            if (times.firstPaintMs < 0 || times.completeMs < 0) {
                state.SkipWithError("a window was not painted or not complete");
                return;
            }
        }
        state.SetIterationTime(mainTimes.completeMs / 1000.0);
        main.push_back(mainTimes.firstPaintMs);
        mainComplete.push_back(mainTimes.completeMs);
        furnished.push_back(furnishedTimes.firstPaintMs);
        furnishedComplete.push_back(furnishedTimes.completeMs);
        ratios.push_back(mainTimes.firstPaintMs / furnishedTimes.firstPaintMs);
        completeRatios.push_back(mainTimes.completeMs / furnishedTimes.firstPaintMs);
        plain.push_back(plainTimes.firstPaintMs);
        barsRatios.push_back(barsTimes.firstPaintMs / plainTimes.firstPaintMs);
    }
    state.counters["main_ms"] = Median(main);
    state.counters["main_complete_ms"] = Median(mainComplete);
    state.counters["furnished_ms"] = Median(furnished);
    state.counters["furnished_complete_ms"] = Median(furnishedComplete);
    state.counters["ratio"] = Median(ratios);
    state.counters["complete_ratio"] = Median(completeRatios);
    state.counters["plain_ms"] = Median(plain);
    state.counters["menu_status_ratio"] = Median(barsRatios);
    state.counters["toolkit_start_ms"] = StartToolkitOnce();
}
BENCHMARK(BM_MainWindowAgainstFurnishedWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace
