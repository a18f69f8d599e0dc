#pragma once
// The time-to-pixel mapping of one timeline: every row, element, the ruler and the
// strip of a container share one, so they scroll and zoom together. Times are signed
// 100 ns units; pixel results are held within a range where sums of a few of them
// cannot overflow an int, however large the time.
#include <cstdint>

enum class PixelRounding : int {
    Down = 0,    // TimeToX: the pixel that holds the time; XToTime: the pixel's first time
    Nearest = 1, // TimeToX: the nearest pixel boundary; XToTime: the pixel's middle time
};

class TimeScale {
public:
    // Finest and coarsest zoom and the zoom a new timeline starts with.
    static constexpr int64_t kMinUnitsPerPixel = 1'000;       // 0.1 ms per pixel
    static constexpr int64_t kMaxUnitsPerPixel = 600'000'000; // one minute per pixel
    static constexpr int64_t kDefaultUnitsPerPixel = 100'000; // 10 ms per pixel
    // Pixel results stay within +-kPixelLimit.
    static constexpr int64_t kPixelLimit = int64_t{1} << 29;

    int64_t GetEndTime() const { return m_endTime; }
    void SetEndTime(int64_t endTime) { m_endTime = endTime; }
    int64_t GetUnitsPerPixel() const { return m_unitsPerPixel; }
    int GetScrollOffset() const { return m_scrollOffset; }
    void SetScroll(int pixels) { m_scrollOffset = pixels; }
    int GetWidth() const { return m_width; }
    void SetWidth(int pixels) { m_width = pixels; }

    // Zoom so that span fills the visible width.
    void SetVisibleSpan(int64_t span);
    void ZoomIn();
    void ZoomOut();
    // One step finer, or back to the default zoom from the finest.
    void StepZoom();
    void ResetZoom() { m_unitsPerPixel = kDefaultUnitsPerPixel; }
    // Zoom so that [start, end] fills the visible width.
    void ZoomToRange(int64_t start, int64_t end);
    bool CanZoomIn() const { return m_unitsPerPixel > kMinUnitsPerPixel; }
    bool CanZoomOut() const { return m_unitsPerPixel < kMaxUnitsPerPixel; }
    // 0 at the default zoom, 1 when finer, 2 when coarser.
    int QueryZoomState() const;

    // Client x of time (the scroll offset taken off).
    int TimeToX(int64_t time, PixelRounding rounding = PixelRounding::Down) const;
    // x of time from the timeline start, without the scroll offset.
    int64_t TimeToAbsoluteX(int64_t time, PixelRounding rounding = PixelRounding::Down) const;
    // Time at client x.
    int64_t XToTime(int x, PixelRounding rounding = PixelRounding::Down) const;

    // Spacing of the ruler's labelled ticks: a 1-2-5 step at least 80 pixels wide.
    int64_t GetTickInterval() const;
    // Pointer distances up to this many pixels count as no movement.
    int GetPixelLimit() const { return 2; }

private:
    void SetUnitsPerPixel(int64_t unitsPerPixel);

    int64_t m_endTime = 0;
    int64_t m_unitsPerPixel = kDefaultUnitsPerPixel;
    int m_scrollOffset = 0;
    int m_width = 0;
};
