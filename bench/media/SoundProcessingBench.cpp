// What the project's sound processing costs a production's render: 10 s of a 640×360
// 30 fps H.264 clip with a hissy stereo tone, rendered through the engine (pictures
// and sound, no encoding) with the processing off, with the noise filter, and with the
// noise filter and the compressor. Compare the times of the three runs; each checks
// that every buffer of sound arrived.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/media/edit/EditTrack.h"
#include "platform/media/render/RenderEngine.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr int kRate = 30, kSeconds = 10, kSampleRate = 44100;
constexpr int64_t kSpan = kSeconds * 10'000'000LL;

const std::filesystem::path& SoundClip()
{
    static TempDir dir;
    static const std::filesystem::path path = [] {
        testmedia::ClipSpec spec;
        spec.width = 640;
        spec.height = 360;
        spec.rateNumerator = kRate;
        spec.frameCount = kRate * kSeconds;
        spec.codec = testmedia::Codec::H264;
        spec.audioRate = kSampleRate;
        spec.audioChannels = 2;
        spec.toneAmplitude = 0.1;
        spec.hissAmplitude = 0.02;
        const auto clip = dir / "hiss.mp4";
        if (const std::string error = testmedia::WriteClip(clip, spec); !error.empty())
            throw std::runtime_error(error);
        return clip;
    }();
    return path;
}

class SampleCountingSink : public RenderSink {
public:
    HResult OnVideoFrame(int, int64_t, const RgbFrame&) override { return S_OK; }
    HResult OnAudioBuffer(int, int64_t, const AudioBuffer& buffer) override
    {
        samples += static_cast<int64_t>(buffer.samples.size());
        return S_OK;
    }
    int64_t samples = 0;
};

void BM_ProduceSound(benchmark::State& state)
{
    SoundProcessing processing;
    processing.denoise = processing.floorLearned = state.range(0) >= 1;
    processing.noiseFloorDb = -38.0;
    processing.compress = state.range(0) >= 2;
    EditTimeline timeline;
    EditGroup* video = timeline.AddGroup(EditGroup::MediaType::Video);
    video->SetVideoSize(640, 360);
    video->SetOutputFrameRate(kRate);
    const std::string clip = SoundClip().string();
    video->InsertTrack()->AddSource(std::make_unique<EditSource>(clip, 0, kSpan, 0, kSpan));
    EditGroup* audio = timeline.AddGroup(EditGroup::MediaType::Audio);
    audio->SetAudioFormat(kSampleRate, 2);
    audio->SetOutputFrameRate(kRate);
    audio->SetProcessing(processing);
    audio->InsertTrack()->AddSource(std::make_unique<EditSource>(clip, 0, kSpan, 0, kSpan));

    QueueDispatcher dispatcher;
    RenderEngine engine(dispatcher);
    engine.SetTimeline(timeline);
    for (auto _ : state) {
        SampleCountingSink sink;
        engine.Run(sink, nullptr);
        if (Failed(engine.Wait()))
            state.SkipWithError(engine.ErrorText().utf8_string().c_str());
        else if (sink.samples < int64_t{kSampleRate} * kSeconds * 2 * 99 / 100)
            state.SkipWithError("sound missing from the run");
    }
}
BENCHMARK(BM_ProduceSound)->Arg(0)->Arg(1)->Arg(2)->ArgName("processing")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
