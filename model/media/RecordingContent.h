#pragma once
// What a recording file of the program holds: the media files of its parts, its
// information, its markers and captions, and the input activity recorded with the
// screen (pointer samples, button messages, rectangles and changes of the captured
// area). The file format itself is the document library's (RecordingFileReader).
#include <cstdint>
#include <vector>

#include <wx/string.h>

struct RecordingEntry {
    int32_t timeMs = 0;
    wxString text;
    bool operator==(const RecordingEntry&) const = default;
};

struct PointerSample {
    int32_t timeMs = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const PointerSample&) const = default;
};

struct RectangleEntry {
    int32_t timeMs = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RectangleEntry&) const = default;
};

struct ButtonMessage {
    int32_t timeMs = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t message = 0; // the button event: press or release of a button
    uint32_t extra = 0;
    bool operator==(const ButtonMessage&) const = default;
};

struct RecordedActivity {
    std::vector<uint8_t> flags; // empty: the recording has no activity data
    std::vector<PointerSample> pointer;
    std::vector<RectangleEntry> rectangles;
    std::vector<ButtonMessage> buttons;
    std::vector<RectangleEntry> captureChanges;
    std::vector<RectangleEntry> spots;
    bool operator==(const RecordedActivity&) const = default;
};

struct RecordingContent {
    // Main video, second video, separate audio; empty when absent.
    wxString parts[3];
    wxString infoText;
    int32_t infoMode = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<RecordingEntry> markers;
    std::vector<RecordingEntry> captions;
    RecordedActivity activity;
};
