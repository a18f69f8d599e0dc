/*
 * Assembles recording content call by call. Each builder method appends to one or more activity
 * streams and returns the builder for chaining. The pointer position is carried from call to call,
 * so the order of calls decides where each path begins, whatever the times say. Build sorts the
 * streams by time in a copy. The ready-made traces are chains of such calls, and WriteTrace hands
 * finished content to the recording writer.
 */
#include "SyntheticTraces.h"

#include "analysis/ActivityEventBuilder.h"
#include "document/media/RecordingFileWriter.h"
#include "model/media/RecordingNumber.h"

#include <algorithm>

#include <wx/filename.h>

namespace {

template <typename Element>
void SortByTime(std::vector<Element>& elements)
{
    // Stable, so entries with the same time stay in the order in which they were added.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.timeMs < b.timeMs; });
}

} // namespace

// The pointer starts in the middle of the frame, but no sample is written until something moves
// it.
TraceBuilder::TraceBuilder(int width, int height) : m_x(width / 2), m_y(height / 2)
{
    m_content.width = width;
    m_content.height = height;
    m_content.parts[0] = wxT("screen.avi");
    // Stays set when no stream is filled, so an empty trace still differs from one made by
    // WithoutActivityData.
    m_content.activity.flags = {1};
}

// Samples are stored in 16 bits, so coordinates must not exceed 32767.
void TraceBuilder::Sample(int32_t timeMs, int x, int y)
{
    m_content.activity.pointer.push_back({timeMs, static_cast<int16_t>(x), static_cast<int16_t>(y)});
    m_x = x;
    m_y = y;
}

// Walks in a straight line with a sample every 33 ms and ends with one exactly at the target. With
// the default 300 ms that is ten samples and the final one: from x = 960 to 600, the second lies
// at 960 - 39 = 921. A move of 0 ms skips the loop and so its division. timeMs should be at least
// moveMs, or the first samples get negative times.
TraceBuilder& TraceBuilder::MoveTo(int32_t timeMs, int x, int y, int32_t moveMs)
{
    // Kept aside, because each Sample overwrites the current position.
    const int x0 = m_x, y0 = m_y;
    const int32_t from = timeMs - moveMs;
    for (int32_t t = from; t < timeMs; t += SampleMs) {
        const double f = static_cast<double>(t - from) / moveMs;
        Sample(t, x0 + static_cast<int>((x - x0) * f), y0 + static_cast<int>((y - y0) * f));
    }
    Sample(timeMs, x, y);
    return *this;
}

TraceBuilder& TraceBuilder::Click(int32_t timeMs, int x, int y, int32_t holdMs)
{
    MoveTo(timeMs, x, y);
    m_content.activity.buttons.push_back({timeMs, x, y, LeftButtonDown, 0});
    m_content.activity.buttons.push_back({timeMs + holdMs, x, y, LeftButtonUp, 0});
    m_clicks.push_back({timeMs, x, y});
    return *this;
}

TraceBuilder& TraceBuilder::UnjudgedClick(int32_t timeMs, int x, int y)
{
    Click(timeMs, x, y);
    // Click has just appended its entry, so the last one is the click to mark.
    m_clicks.back().judged = false;
    return *this;
}

TraceBuilder& TraceBuilder::Press(int32_t timeMs, int x, int y)
{
    MoveTo(timeMs, x, y);
    m_content.activity.buttons.push_back({timeMs, x, y, LeftButtonDown, 0});
    m_clicks.push_back({timeMs, x, y});
    return *this;
}

TraceBuilder& TraceBuilder::Drag(int32_t timeMs, int x0, int y0, int x1, int y1, int32_t durationMs)
{
    MoveTo(timeMs, x0, y0);
    m_content.activity.buttons.push_back({timeMs, x0, y0, LeftButtonDown, 0});
    m_clicks.push_back({timeMs, x0, y0});
    // Lasting durationMs, this move starts at timeMs, the moment of the press, from the point
    // where the button went down. Only that starting point is listed as a click.
    MoveTo(timeMs + durationMs, x1, y1, durationMs);
    m_content.activity.buttons.push_back({timeMs + durationMs, x1, y1, LeftButtonUp, 0});
    return *this;
}

TraceBuilder& TraceBuilder::Type(int32_t timeMs, int x, int y, int chars, int32_t msPerChar)
{
    constexpr int CellWidth = 9, LineHeight = 18, LineLength = 60;
    for (int i = 0; i < chars; ++i) {
        const int left = x + (i % LineLength) * CellWidth, top = y + (i / LineLength) * LineHeight;
        m_content.activity.spots.push_back({timeMs + i * msPerChar, left, top, left + 2, top + LineHeight});
    }
    return *this;
}

TraceBuilder& TraceBuilder::Jitter(int32_t timeMs, int x, int y, int32_t durationMs, int amplitude)
{
    for (int32_t t = timeMs; t < timeMs + durationMs; t += SampleMs) {
        // The state lives in the builder, so a second stretch of jitter goes on with new values,
        // and a rebuilt trace repeats the same ones. Unsigned arithmetic wraps without harm.
        m_noise = m_noise * 1103515245u + 12345u;
        // With amplitude 3 the remainder is 0 to 6 and the offset -3 to 3. The cast comes before
        // the subtraction, which would otherwise wrap below zero.
        const int dx = static_cast<int>((m_noise >> 16) % (2 * amplitude + 1)) - amplitude;
        const int dy = static_cast<int>((m_noise >> 8) % (2 * amplitude + 1)) - amplitude;
        Sample(t, x + dx, y + dy);
    }
    return *this;
}

TraceBuilder& TraceBuilder::WindowRect(int32_t timeMs, int left, int top, int right, int bottom)
{
    m_content.activity.rectangles.push_back({timeMs, left, top, right, bottom});
    return *this;
}

TraceBuilder& TraceBuilder::CaptureChange(int32_t timeMs, int left, int top, int right, int bottom)
{
    m_content.activity.captureChanges.push_back({timeMs, left, top, right, bottom});
    return *this;
}

TraceBuilder& TraceBuilder::WithoutActivityData()
{
    // Clears the flags as well as every stream. Anything added by a later call would stand without
    // flags.
    m_content.activity = {};
    return *this;
}

RecordingContent TraceBuilder::Build() const
{
    // Leaves the builder as it is, so it can be extended and built again.
    RecordingContent content = m_content;
    RecordedActivity& a = content.activity;
    SortByTime(a.pointer);
    SortByTime(a.buttons);
    SortByTime(a.rectangles);
    SortByTime(a.captureChanges);
    SortByTime(a.spots);
    return content;
}

std::vector<NamedTrace> StandardTraces()
{
    // Build and Clicks are copied into the result here, while a builder made inside the argument
    // still exists.
    const auto named = [](const char* name, const TraceBuilder& trace, int32_t durationMs) {
        return NamedTrace{name, trace.Build(), trace.Clicks(), durationMs};
    };
    const int w = TraceWidth, h = TraceHeight;
    std::vector<NamedTrace> traces;
    traces.push_back(named("single click", TraceBuilder(w, h).Click(5000, 600, 400), 20000));
    {
        TraceBuilder burst(w, h);
        for (int i = 0; i < 6; ++i)
            burst.Click(5000 + i * 350, 1200 + (i % 3) * 25, 300 + (i % 2) * 30);
        traces.push_back(named("click burst", burst, 20000));
    }
    // Five pixels from the edges, so a view centred on the click would reach past the frame.
    traces.push_back(named("corner clicks", TraceBuilder(w, h).Click(5000, 5, 5).Click(12000, w - 5, h - 5), 20000));
    traces.push_back(named("typing", TraceBuilder(w, h).Click(3000, 400, 700).Type(4000, 400, 700, 80), 25000));
    traces.push_back(named("drag", TraceBuilder(w, h).Drag(4000, 300, 300, 1500, 800, 2000), 20000));
    traces.push_back(named("jitter only", TraceBuilder(w, h).Jitter(0, 960, 540, 20000), 20000));
    traces.push_back(named("stop click at end", TraceBuilder(w, h).Click(5000, 500, 500).UnjudgedClick(19800, w - 40, 20), 20000));
    traces.push_back(named("long idle", TraceBuilder(w, h).Click(2000, 700, 300).Click(125000, 1300, 800), 130000));
    {
        TraceBuilder change(w, h);
        change.CaptureChange(0, 0, 0, w, h).Click(4000, 500, 300).Click(8000, 560, 340);
        // From 12 s to 20 s only the upper left quarter is captured. The click at (200, 200) lies
        // inside it.
        change.CaptureChange(12000, 0, 0, w / 2, h / 2).UnjudgedClick(15000, 200, 200);
        change.CaptureChange(20000, 0, 0, w, h).Click(26000, 1500, 900).Click(29000, 1450, 880);
        // Must stay the last trace: a keyframe test takes it with back().
        traces.push_back(named("capture-area change", change, 36000));
    }
    return traces;
}

NamedTrace HourLongTrace()
{
    TraceBuilder trace(TraceWidth, TraceHeight);
    uint32_t noise = 777;
    // Gives 0 to range - 1, so range must be positive.
    const auto next = [&noise](int range) {
        noise = noise * 1664525u + 1013904223u;
        return static_cast<int>((noise >> 8) % static_cast<uint32_t>(range));
    };
    constexpr int32_t Hour = 3600 * 1000;
    // Stops ten seconds early, so the last action still ends within the hour. The longest is
    // typing 59 characters, whose last one comes 9.2 s after t.
    for (int32_t t = 2000; t < Hour - 10000;) {
        // Keeps 20 pixels clear of the frame's edges.
        const int x = 20 + next(TraceWidth - 40), y = 20 + next(TraceHeight - 40);
        switch (next(4)) {
        case 0:
            trace.Click(t, x, y);
            t += 1500 + next(4000);
            break;
        case 1:
            trace.Click(t, x, y).Type(t + 500, x, y, 20 + next(40));
            // Each case advances t by more than its action lasts plus the 300 ms approach of the
            // next, so actions do not run into each other.
            t += 12000;
            break;
        case 2:
            trace.Drag(t, x, y, 20 + next(TraceWidth - 40), 20 + next(TraceHeight - 40), 800 + next(1500));
            t += 4000;
            break;
        default:
            trace.Jitter(t, x, y, 3000);
            t += 3500;
            break;
        }
    }
    return {"one hour", trace.Build(), trace.Clicks(), Hour};
}

wxString WriteTrace(const wxString& folder, const wxString& name, const RecordingContent& content)
{
    // name comes without an extension; the dot and the recording extension are added here.
    const wxString path = wxFileName(folder, name + wxT(".") + RecordingExtension).GetFullPath();
    RecordingFileWriter::Write(path, content);
    return path;
}
