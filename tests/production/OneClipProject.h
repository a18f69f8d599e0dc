#pragma once
// A project of one generated clip (64 x 48 at 25 fps, FFV1) in a temporary folder,
// with its renderer bound and an export job over a copy of it; and the file helpers
// the production tests share.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace testfiles {

inline wxString Text(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

// The whole file's bytes; empty when it cannot be read.
inline std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testfiles

struct OneClipProject {
    static constexpr int64_t Sec = 10'000'000;

    explicit OneClipProject(int frames)
    {
        const std::filesystem::path clip = dir / "clip.mkv";
        testmedia::ClipSpec spec;
        spec.frameCount = frames;
        spec.codec = testmedia::Codec::Ffv1;
        if (const std::string error = testmedia::WriteClip(clip, spec); !error.empty())
            throw std::runtime_error(error);
        model.SetFrameRate(25.0);
        auto owned = std::make_unique<TimelineRenderer>(&model, true, false);
        renderer = owned.get();
        model.SetRenderer(std::move(owned));
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->end = frames * Sec / 25;
        item->path = testfiles::Text(clip);
        item->width = 64;
        item->height = 48;
        item->frameRate = 25.0;
        itemId = model.InsertItem(std::move(item));
    }

    // A sound-only file of a sine tone at 44.1 kHz beside the clip; its path.
    std::filesystem::path WriteTone(double seconds, int channels, double amplitude = 0.5) const
    {
        const std::filesystem::path tone = dir / "tone.wav";
        testmedia::ClipSpec spec;
        spec.frameCount = 0;
        spec.audioRate = 44100;
        spec.audioChannels = channels;
        spec.audioSeconds = seconds;
        spec.toneAmplitude = amplitude;
        if (const std::string error = testmedia::WriteClip(tone, spec); !error.empty())
            throw std::runtime_error(error);
        return tone;
    }

    // Brings the renderer up to date and gives the job its copy.
    void Bind()
    {
        renderer->Update(0);
        job.SetRenderer(renderer);
    }

    TempDir dir;
    TimelineModel model{false};
    TimelineRenderer* renderer = nullptr;
    int itemId = -1;
    ProductionExportJob job;
};
