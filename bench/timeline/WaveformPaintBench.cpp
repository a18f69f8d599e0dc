// A sound row with one clip of a 1-hour sound file, 1920 x 60, painted in full as a
// repaint of the row does. FirstPaintBeforeDecode: the paint while the file's levels
// are not decoded yet, which must not wait for them (the clip asks its row for them
// and shows its frame and name). ScrollStep: once decoded, one wheel step (a tenth of
// the width) and the full repaint that follows, at 10 ms, 100 ms and 1.875 s per pixel
// (the last shows the whole hour). frame_budget_ratio is the paint's time over the
// 16 ms of a frame at 60 Hz. Needs a display (run under xvfb-run): the row paints
// through wx. A run that drew no waveform, or a first paint that decoded, is an error.
#include "model/media/LevelEnvelope.h"
#include "model/media/MediaSourceCache.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackRow.h"

#include "bench/timeline/BenchWxApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 60;
constexpr int64_t kHour = 3600 * UnitsPerSecond;
constexpr double kFrameBudgetMs = 16.0;

// An hour of a tone at 8 kHz, made once for the whole run.
const wxString& HourOfSound()
{
    static const TempDir folder;
    static const wxString path = [] {
        const auto file = folder / "hour.wav";
        testmedia::ClipSpec spec;
        spec.frameCount = 0;
        spec.audioRate = 8000;
        spec.audioSeconds = 3600;
        spec.burstAmplitude = 0.9; // loud stretches over a quieter tone
        spec.burstPeriod = 7.0;
        if (const std::string error = testmedia::WriteClip(file, spec); !error.empty())
            throw std::runtime_error(error);
        return wxString::FromUTF8(file.string());
    }();
    return path;
}

// Counts the waveform's bars and the levels asked for.
class CountingPainter : public WxElementPainter {
public:
    CountingPainter(wxDC& dc, TrackColour waveform) : WxElementPainter(dc), m_waveform(waveform) {}
    void FillRect(const TrackRect& rect, TrackColour colour) override
    {
        bars += colour == m_waveform;
        WxElementPainter::FillRect(rect, colour);
    }
    int bars = 0;

private:
    TrackColour m_waveform;
};

class SoundRow : public TrackRow {
public:
    using TrackRow::TrackRow;
    void RequestSoundLevels(const ItemHandle&) override { ++levelRequests; }
    int levelRequests = 0;
};

struct HourRow {
    explicit HourRow(int64_t unitsPerPixel) : model(false)
    {
        scale.SetWidth(kWidth);
        scale.SetVisibleSpan(unitsPerPixel * kWidth);
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainAudio;
        item->start = 0;
        item->end = kHour;
        item->path = HourOfSound();
        item->hasAudio = true;
        item->mediaDuration = kHour;
        item->displayName = wxT("hour.wav");
        const int id = model.InsertItem(std::move(item));
        model.EnsureItemMedia(id, 0);
        row.AddElement(std::make_unique<CategoryClipElement>(&row, &scale, ItemHandle(&model, id, -1), 1000), 0,
                       kHour);
        scale.SetEndTime(kHour);
        row.SetPaneSize(kWidth, kHeight);
        scale.SetScroll(static_cast<int>(scale.TimeToAbsoluteX(kHour / 2)) - kWidth / 2);
    }

    TimelineModel model;
    TimeScale scale;
    SoundRow row{nullptr, &scale};
};

void FirstPaintBeforeDecode(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    wxBitmap buffer(kWidth, kHeight);
    wxMemoryDC dc(buffer);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const int entry = g_mediaSourceCache.Register(HourOfSound());
    int requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_mediaSourceCache.Close(entry); // not decoded yet
        auto painted = std::make_unique<HourRow>(TimeScale::kDefaultUnitsPerPixel);
        state.ResumeTiming();
        WxElementPainter painter(dc);
        painted->row.DrawRow(painter, {0, 0, kWidth, kHeight});
        requests += painted->row.levelRequests;
    }
    if (requests == 0 || g_mediaSourceCache.IsOpen(entry))
        state.SkipWithError("the first paint decoded or asked for no levels");
}

void ScrollStep(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    // Decoded once for the run, as the level worker does; the paints below only read them.
    const std::shared_ptr<const LevelEnvelope> levels = g_mediaSourceCache.GetLevels(HourOfSound());
    if (!levels || levels->Length() < kHour - LevelEnvelope::BlockUnits) {
        state.SkipWithError("the hour's levels were not decoded");
        return;
    }
    HourRow painted(state.range(0));
    wxBitmap buffer(kWidth, kHeight);
    wxMemoryDC dc(buffer);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const TrackColour waveform = painted.row.GetTrackPalette().waveform;
    int step = kWidth / 10;
    int bars = 0;
    const auto loopStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int offset = painted.scale.GetScrollOffset();
        if (offset + step < 0 || offset + step + kWidth > painted.scale.TimeToAbsoluteX(kHour))
            step = -step;
        painted.scale.SetScroll(offset + step);
        CountingPainter painter(dc, waveform);
        painted.row.DrawRow(painter, {0, 0, kWidth, kHeight});
        bars = painter.bars;
    }
    if (bars == 0 || painted.row.levelRequests != 0)
        state.SkipWithError("no waveform was drawn");
    state.counters["waveform_bars"] = bars;
    const double paintMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loopStart).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["frame_budget_ratio"] = paintMs / kFrameBudgetMs;
}

} // namespace

BENCHMARK(FirstPaintBeforeDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollStep)->Arg(100'000)->Arg(1'000'000)->Arg(18'750'000)->Unit(benchmark::kMillisecond);
