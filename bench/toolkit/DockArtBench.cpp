// The main window's tool bar (twelve buttons with pictures and labels, four with a
// drop-down arrow, three disabled, and the gripper) and its three bar captions, drawn
// into a back buffer the size of the window's top and measured as the bar's layout
// measures them: with the toolkit's arts, and with ours. "First" makes a new art for
// each run, as each new window does; "Again" paints with one art, as each later paint
// of the same window does. A run that left the buffer blank is an error.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "bench/timeline/BenchWxApp.h"
#include "ui/toolkit/panels/DockPaneArt.h"
#include "ui/toolkit/panels/DockToolBarArt.h"

namespace {

const wxSize kBuffer(1100, 90);
const char* const kLabels[] = {"Sound recording", "Video recording", "Import media", "Transitions",
                               "Captions",        "Undo",            "Redo",         "Save project",
                               "Open project",    "Produce",         "Zoom in",      "Zoom out"};
const wxString kCaptions[] = {"Commands", "Preview", "Timeline"};

wxBitmap Picture()
{
    wxImage image(24, 24);
    image.SetRGB(wxRect(0, 0, 24, 24), 40, 90, 200);
    image.SetAlpha();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            image.SetAlpha(x, y, (x + y) % 7 == 0 ? 0 : 255);
    return wxBitmap(image);
}

struct Scene {
    Scene()
    {
        const wxBitmap picture = Picture();
        for (size_t index = 0; index < std::size(kLabels); ++index) {
            wxAuiToolBarItem& item = items.emplace_back();
            item.SetLabel(kLabels[index]);
            item.SetBitmap(picture);
            item.SetHasDropDown(index >= 5 && index <= 9 && index != 7);
            item.SetState(index == 3 || index == 4 || index == 6 ? wxAUI_BUTTON_STATE_DISABLED : 0);
        }
        panes.resize(std::size(kCaptions));
        for (wxAuiPaneInfo& pane : panes)
            pane.CloseButton(true);
    }

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "arts", wxDefaultPosition, wxSize(1100, 200));
    wxBitmap buffer{kBuffer};
    std::vector<wxAuiToolBarItem> items;
    std::vector<wxAuiPaneInfo> panes;
};

void Paint(Scene& scene, wxAuiToolBarArt& bar, wxAuiDockArt& captions);

// The scene, painted once with each art so that the first timed runs do not pay for
// loading the fonts.
Scene& TheScene()
{
    static Scene scene = [] {
        Scene warm;
        wxAuiGenericToolBarArt toolkitBar;
        wxAuiDefaultDockArt toolkitCaptions;
        Paint(warm, toolkitBar, toolkitCaptions);
        DockToolBarArt ourBar;
        DockPaneArt ourCaptions;
        Paint(warm, ourBar, ourCaptions);
        return warm;
    }();
    return scene;
}

// Measures and paints the bar and the captions once.
void Paint(Scene& scene, wxAuiToolBarArt& bar, wxAuiDockArt& captions)
{
    wxMemoryDC dc(scene.buffer);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    bar.SetFlags(wxAUI_TB_TEXT | wxAUI_TB_HORIZONTAL);
    bar.DrawBackground(dc, scene.frame, wxRect(0, 0, kBuffer.x, 60));
    bar.DrawGripper(dc, scene.frame, wxRect(0, 0, 7, 60));
    int x = 10;
    for (const wxAuiToolBarItem& item : scene.items) {
        const wxSize size = bar.GetToolSize(dc, scene.frame, item);
        const wxRect rect(x, 2, size.x, size.y);
        if (item.HasDropDown())
            bar.DrawDropDownButton(dc, scene.frame, item, rect);
        else
            bar.DrawButton(dc, scene.frame, item, rect);
        x += size.x + 2;
    }
    for (size_t index = 0; index < scene.panes.size(); ++index)
        captions.DrawCaption(dc, scene.frame, kCaptions[index], wxRect(360 * static_cast<int>(index), 64, 350, 17),
                             scene.panes[index]);
}

// The captions are shaded and the first label has dark letters.
bool Painted(Scene& scene)
{
    const wxImage image = scene.buffer.ConvertToImage();
    bool letters = false;
    for (int y = 30; y < 60 && !letters; ++y)
        for (int x = 10; x < 120 && !letters; ++x)
            letters = image.GetRed(x, y) < 100;
    return letters && image.GetRed(100, 72) != 255;
}

template <typename BarArt, typename CaptionArt>
void BM_FirstPaint(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    Scene& scene = TheScene();
    for (auto _ : state) {
        BarArt bar;
        CaptionArt captions;
        Paint(scene, bar, captions);
    }
    if (!Painted(scene))
        state.SkipWithError("nothing painted");
}

template <typename BarArt, typename CaptionArt>
void BM_PaintAgain(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    Scene& scene = TheScene();
    BarArt bar;
    CaptionArt captions;
    Paint(scene, bar, captions);
    for (auto _ : state)
        Paint(scene, bar, captions);
    if (!Painted(scene))
        state.SkipWithError("nothing painted");
}

BENCHMARK(BM_FirstPaint<wxAuiGenericToolBarArt, wxAuiDefaultDockArt>)->Name("FirstPaint/Toolkit")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPaint<DockToolBarArt, DockPaneArt>)->Name("FirstPaint/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintAgain<wxAuiGenericToolBarArt, wxAuiDefaultDockArt>)->Name("PaintAgain/Toolkit")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintAgain<DockToolBarArt, DockPaneArt>)->Name("PaintAgain/Ours")->Unit(benchmark::kMicrosecond);

} // namespace
