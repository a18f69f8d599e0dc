// A track row of 10,000 one-second clips, painted in full into a 1920 x 60 back
// buffer as a repaint of the whole row does (background, selection band, the clips
// in view with frames and captions, the position line), and hit tested at points
// spread over the view. Zoom levels: 10 ms, 100 ms and 1 s per pixel (the last shows
// 1,920 clips at once). A wheel step (one line of scrolling) and a wheel zoom step
// are timed with the full repaint that follows them, the most a step can cost. A run
// that drew no clip, or a hit test that found none, is an error.
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackRow.h"

#include "bench/timeline/BenchWxApp.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace {

constexpr int kItemCount = 10'000;
constexpr int kWidth = 1920;
constexpr int kHeight = 60;

// Counts the frames drawn, so a run can tell that the clips were painted.
class CountingPainter : public WxElementPainter {
public:
    using WxElementPainter::WxElementPainter;
    void FrameRect(const TrackRect& rect, int width, TrackColour colour) override
    {
        ++frames;
        WxElementPainter::FrameRect(rect, width, colour);
    }
    int frames = 0;
};

struct PaintedRow {
    explicit PaintedRow(int64_t unitsPerPixel) : model(false)
    {
        scale.SetWidth(kWidth);
        scale.SetVisibleSpan(unitsPerPixel * kWidth);
        for (int i = 0; i < kItemCount; ++i) {
            auto item = std::make_unique<TimelineItem>();
            item->stream = StreamMainVideo;
            item->start = int64_t{i} * UnitsPerSecond;
            item->end = item->start + UnitsPerSecond;
            item->displayName = wxString::Format("Clip %d", i);
            const int id = model.InsertItem(std::move(item));
            row.AddElement(std::make_unique<ItemClipElement>(&row, &scale, ItemHandle(&model, id, -1)),
                           int64_t{i} * UnitsPerSecond, int64_t{i + 1} * UnitsPerSecond);
        }
        scale.SetEndTime(row.GetContentEnd());
        row.SetPaneSize(kWidth, kHeight);
        row.SetPlayPosition(scale.XToTime(kWidth / 3));
        row.SetSelectionRange(scale.XToTime(100), scale.XToTime(400), false);
        // Scrolled into the middle of the timeline.
        scale.SetScroll(static_cast<int>(scale.TimeToAbsoluteX(row.GetContentEnd() / 2)) - kWidth / 2);
    }

    TimelineModel model;
    TimeScale scale;
    TrackRow row{nullptr, &scale};
};

// Times beforePaint followed by a full repaint of a row at unitsPerPixel into a
// 1920 x 60 back buffer; an error when no clip was drawn.
template <typename BeforePaint>
void TimeRepaints(benchmark::State& state, int64_t unitsPerPixel, BeforePaint beforePaint)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    PaintedRow painted(unitsPerPixel);
    wxBitmap buffer(kWidth, kHeight);
    wxMemoryDC dc(buffer);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    int frames = 0;
    for (auto _ : state) {
        beforePaint(painted.scale);
        CountingPainter painter(dc);
        painted.row.DrawRow(painter, {0, 0, kWidth, kHeight});
        frames = painter.frames;
    }
    if (frames == 0)
        state.SkipWithError("no clip was drawn");
    state.counters["clips_drawn"] = frames;
}

void FullRepaint(benchmark::State& state)
{
    TimeRepaints(state, state.range(0), [](TimeScale&) {});
}

// One wheel step: the view moves a line (a tenth of the width); it turns back at
// the ends.
void WheelScrollStep(benchmark::State& state)
{
    int step = kWidth / 10;
    TimeRepaints(state, state.range(0), [&](TimeScale& scale) {
        const int offset = scale.GetScrollOffset();
        if (offset + step < 0 || offset + step + kWidth > scale.TimeToAbsoluteX(scale.GetEndTime()))
            step = -step;
        scale.SetScroll(offset + step);
    });
}

// One Ctrl-wheel step: a zoom step in or out between 10 ms and 1 s per pixel.
void WheelZoomStep(benchmark::State& state)
{
    bool zoomingOut = true;
    TimeRepaints(state, 100'000, [&](TimeScale& scale) {
        if (scale.GetUnitsPerPixel() >= 10'000'000)
            zoomingOut = false;
        else if (scale.GetUnitsPerPixel() <= 100'000)
            zoomingOut = true;
        zoomingOut ? scale.ZoomOut() : scale.ZoomIn();
        scale.SetScroll(0);
    });
}

void HitTest(benchmark::State& state)
{
    PaintedRow painted(state.range(0));
    int x = 0;
    int found = 0;
    for (auto _ : state) {
        int index = -1;
        found += painted.row.HitTestElement({x, kHeight / 2}, &index, false) != nullptr;
        x = (x + 97) % kWidth;
    }
    if (found == 0)
        state.SkipWithError("no hit test found a clip");
}

} // namespace

BENCHMARK(FullRepaint)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelScrollStep)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTest)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kNanosecond);
