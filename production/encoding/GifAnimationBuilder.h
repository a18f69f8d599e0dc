#pragma once
// Builds the animated GIF of a production from its rendered frames as they come: of
// every frame it keeps only the rectangle that changed since the last kept frame
// (unchanged pixels inside it become transparent), gives each kept frame the time until
// the next change as its delay, chooses the colour depth from the number of colours
// used and maps all frames onto one palette. A video whose pictures never change gives
// a single frame lasting the whole duration.
//
// Threads: used by one thread at a time.
#include <cstdint>
#include <vector>

#include "platform/media/probe/RgbFrame.h"
#include "production/format/GifFile.h"
#include "production/format/GifPalette.h"

class GifAnimationBuilder {
public:
    // The next picture, shown from timeMs on (times rise from one call to the next).
    void Add(const RgbFrame& frame, int64_t timeMs);
    // Whether no picture was added yet.
    bool Empty() const { return m_kept.empty(); }
    // The animation, the last kept frame lasting until endMs. The kept frames are
    // handed over: the builder is empty afterwards.
    GifAnimation Build(int64_t endMs);

private:
    // A kept frame before the palette is known: its rectangle's colours and which of
    // its pixels are unchanged (see-through).
    struct KeptFrame {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint32_t> pixels;     // 0x00RRGGBB
        std::vector<uint8_t> transparent; // 1: unchanged since the last kept frame
        int64_t timeMs = 0;
        bool anyTransparent = false;
    };
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Empty() const { return left >= right || top >= bottom; }
    };
    static Rect ChangedRect(const RgbFrame& before, const RgbFrame& after);
    static KeptFrame Keep(const RgbFrame& frame, const RgbFrame* previous, const Rect& rect, int64_t timeMs);
    void CountColours(const KeptFrame& frame);

    std::vector<KeptFrame> m_kept;
    RgbFrame m_previous; // the last picture added
    GifColourCounts m_counts;
};
