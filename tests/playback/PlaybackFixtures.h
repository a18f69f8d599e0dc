#pragma once
// Clips and models for the renderer tests. The clips are written once per test program
// with the FFmpeg libraries: two seconds of a solid colour at 25 frames per second.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"

inline constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

// A clip of one colour, made on first use: 64 × 48 unless sized otherwise, 2 s at 25 fps.
inline wxString SolidClip(uint32_t colour, int width = 64, int height = 48)
{
    static TempDir dir;
    const auto path = dir / (std::to_string(colour) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".mkv");
    if (!std::filesystem::exists(path)) {
        testmedia::ClipSpec spec;
        spec.width = width;
        spec.height = height;
        spec.frameCount = 50;
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = colour;
        spec.codec = testmedia::Codec::Ffv1;
        const std::string error = testmedia::WriteClip(path, spec);
        if (!error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

// A 2 s sine tone at 44.1 kHz in stereo, made on first use.
inline wxString ToneFile()
{
    static TempDir dir;
    const auto path = dir / "tone.wav";
    if (!std::filesystem::exists(path)) {
        testmedia::ClipSpec spec;
        spec.frameCount = 0;
        spec.audioRate = 44100;
        spec.audioChannels = 2;
        spec.audioSeconds = 2.0;
        const std::string error = testmedia::WriteClip(path, spec);
        if (!error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

// What NumberedClip holds: pictures that carry their frame numbers (ReadFrameNumber),
// 64 × 48, 3 s at 25 fps, lossless, with a stereo tone.
inline testmedia::ClipSpec NumberedClipSpec()
{
    testmedia::ClipSpec spec;
    spec.frameCount = 75;
    spec.codec = testmedia::Codec::Ffv1;
    spec.audioRate = 44100;
    spec.audioChannels = 2;
    return spec;
}

// A clip as NumberedClipSpec describes it, made on first use.
inline wxString NumberedClip()
{
    static TempDir dir;
    const auto path = dir / "numbered.mkv";
    if (!std::filesystem::exists(path)) {
        const std::string error = testmedia::WriteClip(path, NumberedClipSpec());
        if (!error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

inline int AddItem(TimelineModel& model, int stream, int64_t start, int64_t end, const wxString& path = {},
                   int reference = 0)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->start = start;
    item->end = end;
    item->path = path;
    item->reference = reference;
    return model.InsertItem(std::move(item));
}

inline TimelineItem& ItemOf(const TimelineModel& model, int id)
{
    TimelineItem* item = nullptr;
    model.FindItem(id, &item);
    return *item;
}

// A model with a TimelineRenderer attached.
struct RenderedModel {
    RenderedModel()
    {
        auto made = std::make_unique<TimelineRenderer>(&model, true, false);
        renderer = made.get();
        model.SetRenderer(std::move(made));
    }
    TimelineModel model{false};
    TimelineRenderer* renderer = nullptr;
};

// The sources of a track as (start, stop) pairs.
inline std::vector<std::pair<int64_t, int64_t>> Spans(const EditTrack& track)
{
    std::vector<std::pair<int64_t, int64_t>> spans;
    for (size_t i = 0; i < track.SourceCount(); ++i)
        spans.emplace_back(track.SourceAtIndex(i)->Start(), track.SourceAtIndex(i)->Stop());
    return spans;
}
