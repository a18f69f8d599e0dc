#pragma once
// A project over one generated source clip (64 x 48 at 25 fps, FFV1, whose pictures
// carry their frame numbers) with a stereo 44.1 kHz sound, and its production into a
// file through the same road the program takes. The clip's spec may be adjusted
// before it is written (its sound: hiss, bursts, a late tone).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/production/SoundRate.h"
#include "tests/production/QuietProduction.h"
#include "ui/toolkit/core/ProgressTaskList.h"

struct NumberedProject {
    static constexpr int64_t Sec = 10'000'000;
    static constexpr int kRate = kSoundRate;

    explicit NumberedProject(const std::function<void(testmedia::ClipSpec&)>& adjust = {})
    {
        spec.frameCount = 75;
        spec.codec = testmedia::Codec::Ffv1;
        spec.audioRate = kRate;
        spec.audioChannels = 2;
        spec.toneHz = 440.0;
        if (adjust)
            adjust(spec);
        if (const std::string error = testmedia::WriteClip(clipPath, spec); !error.empty())
            throw std::runtime_error(error);
        model.SetFrameRate(25.0);
        model.SetRenderer(std::make_unique<TimelineRenderer>(&model, true, false));
    }

    static wxString Text(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

    // A clip of the source over [start, end) playing it from mediaIn, with its sound.
    int AddClip(int64_t start, int64_t end, int64_t mediaIn, int reference)
    {
        int clip = -1;
        for (const int stream : {StreamMainVideo, StreamMainAudio}) {
            auto item = std::make_unique<TimelineItem>();
            item->stream = stream;
            item->reference = reference;
            item->start = start;
            item->end = end;
            item->mediaIn = mediaIn;
            item->mediaOut = mediaIn + end - start;
            item->path = Text(clipPath);
            item->width = stream == StreamMainVideo ? 64 : 0;
            item->height = stream == StreamMainVideo ? 48 : 0;
            item->frameRate = 25.0;
            item->hasAudio = stream == StreamMainAudio ? 1 : 0;
            item->audioFormat = WaveFormat::Pcm16(kRate, 2);
            item->lane = clip;
            const int id = model.InsertItem(std::move(item));
            clip = clip < 0 ? id : clip;
        }
        return clip;
    }

    TimelineRenderer& Renderer() { return *static_cast<TimelineRenderer*>(model.GetRenderer()); }

    // Produces the project into a file of the type its extension asks for.
    std::filesystem::path Produce(const char* name)
    {
        const auto path = dir / name;
        const ModelProductionResult result = ProduceQuietlyByExtension(&model, ProductionSettings(), Text(path));
        EXPECT_TRUE(result.Produced()) << result.failureText;
        return path;
    }

    TempDir dir;
    std::filesystem::path clipPath = dir / "numbered.mkv";
    testmedia::ClipSpec spec;
    TimelineModel model{false};
};
