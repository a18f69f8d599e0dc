#pragma once
// Writes synthetic screen-recording activity in the program's recording format: pointer
// paths, clicks, drags, typing, jitter, idle stretches and capture-area changes, at
// the times a test asks for. Each named trace also lists its clicks, so that the
// quality benchmark can check where the view was when the user clicked.
#include "model/media/RecordingContent.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

struct TraceClick {
    int32_t timeMs = 0;
    int x = 0;
    int y = 0;
    // False where the view need not hold the click: the recorder's own stop button in
    // the last second, or a click while only part of the screen is captured.
    bool judged = true;
};

class TraceBuilder {
public:
    static constexpr int SampleMs = 33; // pointer samples at about 30 per second

    TraceBuilder(int width, int height);

    // Moves the pointer from where it is to (x, y), arriving at timeMs after moveMs.
    TraceBuilder& MoveTo(int32_t timeMs, int x, int y, int32_t moveMs = 300);
    // Moves there, then presses and releases the left button after holdMs.
    TraceBuilder& Click(int32_t timeMs, int x, int y, int32_t holdMs = 100);
    // A click the view need not follow (TraceClick::judged).
    TraceBuilder& UnjudgedClick(int32_t timeMs, int x, int y);
    // A press without its release.
    TraceBuilder& Press(int32_t timeMs, int x, int y);
    TraceBuilder& Drag(int32_t timeMs, int x0, int y0, int x1, int y1, int32_t durationMs);
    // A caret that advances by one character cell every msPerChar.
    TraceBuilder& Type(int32_t timeMs, int x, int y, int chars, int32_t msPerChar = 150);
    // The pointer trembling by a few pixels around (x, y).
    TraceBuilder& Jitter(int32_t timeMs, int x, int y, int32_t durationMs, int amplitude = 3);
    TraceBuilder& WindowRect(int32_t timeMs, int left, int top, int right, int bottom);
    TraceBuilder& CaptureChange(int32_t timeMs, int left, int top, int right, int bottom);
    TraceBuilder& WithoutActivityData();

    const std::vector<TraceClick>& Clicks() const { return m_clicks; }
    // The content with every stream in time order.
    RecordingContent Build() const;

private:
    void Sample(int32_t timeMs, int x, int y);

    RecordingContent m_content;
    std::vector<TraceClick> m_clicks;
    int m_x;
    int m_y;
    uint32_t m_noise = 12345;
};

struct NamedTrace {
    const char* name;
    RecordingContent content;
    std::vector<TraceClick> clicks;
    int32_t durationMs = 0;
};

inline constexpr int TraceWidth = 1920;
inline constexpr int TraceHeight = 1080;

// Single click, click burst, corner clicks, typing, a drag, pointer jitter only, a
// stop click at the end, a long idle stretch and a capture-area change.
std::vector<NamedTrace> StandardTraces();
// An hour of mixed activity: clicks, typing and pointer travel all over the screen.
NamedTrace HourLongTrace();

// Writes content as a recording file named name in folder; the file's path.
wxString WriteTrace(const wxString& folder, const wxString& name, const RecordingContent& content);
