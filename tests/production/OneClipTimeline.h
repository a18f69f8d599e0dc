#pragma once
// A timeline of one clip for the production suites: a 64 × 48 FFV1 clip at 25 fps
// made by the test, placed on the main video of a model with its own renderer, which
// the export job renders.
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "tests/support/media/TestClip.h"

// Writes a clip of frameCount frames at path unless it exists; its path as text.
inline wxString WriteOneClip(const std::filesystem::path& path, int frameCount)
{
    if (!std::filesystem::exists(path)) {
        testmedia::ClipSpec spec;
        spec.frameCount = frameCount;
        spec.codec = testmedia::Codec::Ffv1;
        const std::string error = testmedia::WriteClip(path, spec);
        if (!error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

// Puts clip (frames long) on the main video of model and gives job its renderer.
inline void MakeOneClipTimeline(TimelineModel& model, ProductionExportJob& job, const wxString& clip, int frames)
{
    constexpr int64_t kSecond = 10'000'000;
    model.SetFrameRate(25.0);
    auto renderer = std::make_unique<TimelineRenderer>(&model, true, false);
    TimelineRenderer* bound = renderer.get();
    model.SetRenderer(std::move(renderer));
    auto item = std::make_unique<TimelineItem>();
    item->stream = StreamMainVideo;
    item->end = frames * kSecond / 25;
    item->path = clip;
    item->width = 64;
    item->height = 48;
    item->frameRate = 25.0;
    model.InsertItem(std::move(item));
    bound->Update(0);
    job.SetRenderer(bound);
}
