// Rendering 20 s of a 1920×1080 30 fps H.264 clip through the engine to frames (no
// encoding), beside decoding the same clip alone through libavcodec; then two clips
// with a cross-fade over the whole span, and a picture-in-picture (a second group at a
// quarter size set into the main picture). Each reports frames per second ("fps").
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

#include "platform/media/edit/EditTrack.h"
#include "platform/media/probe/MediaInput.h"
#include "platform/media/render/RenderEngine.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kRate = 30, kSeconds = 20;
// Times are in units of 100 ns, ten million to the second, so kSpan is 20 × 10,000,000 =
// 200,000,000.
constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kSpan = kSeconds * kSecond;

// The clip, written once for every benchmark of the run.
const std::filesystem::path& Clip()
{
    // Declared before path, so it is made first and destroyed last: the folder is there while the
    // clip is written and for as long as path can be used.
    static TempDir dir;
    // Runs on the first call only; later calls return the stored path. If it throws, path stays
    // uninitialised and the next call tries again.
    static const std::filesystem::path path = [] {
        testmedia::ClipSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.rateNumerator = kRate;
        // 30 × 20 = 600 frames, which fill kSpan exactly.
        spec.frameCount = kRate * kSeconds;
        spec.codec = testmedia::Codec::H264;
        spec.keyframeInterval = 60;
        spec.bt709 = true;
        const auto clip = dir / "clip1080.mp4";
        const std::string error = testmedia::WriteClip(clip, spec);
        if (!error.empty())
            throw std::runtime_error(error);
        return clip;
    }();
    return path;
}

// Counts the pictures and reads one pixel of each, so that the compiler must treat the picture as
// used. RunEngine sets frames back to 0 before each run.
class CountingSink : public RenderSink {
public:
    HResult OnVideoFrame(int, int64_t, const RgbFrame& frame) override
    {
        ++frames;
        benchmark::DoNotOptimize(frame.Data()[frame.Width() * frame.Height() / 2]);
        return S_OK;
    }
    HResult OnAudioBuffer(int, int64_t, const AudioBuffer&) override { return S_OK; }
    int64_t frames = 0;
};

// Sets each picture of group 1 into the last picture of group 0, at the lower right.
class PictureInPictureSink : public CountingSink {
public:
    // Needs the picture of group 0 before that of group 1: the first is only remembered, the
    // second is copied into it and the result counted. A pair therefore counts as one frame, and a
    // group 1 picture with no main picture before it fails with E_UNEXPECTED.
    HResult OnVideoFrame(int group, int64_t time, const RgbFrame& frame) override
    {
        if (group == 0) {
            m_main = &frame;
            return S_OK;
        }
        if (!m_main)
            return E_UNEXPECTED;
        // The main picture is the engine's own frame until the next one is rendered.
        RgbFrame& main = const_cast<RgbFrame&>(*m_main);
        // Leaves a margin of 32 pixels at the right and bottom: for 480×270 in 1920×1080, left is
        // 1408 and top 778. The small picture must be at least 32 pixels smaller both ways, or
        // these go negative.
        const int left = main.Width() - frame.Width() - 32, top = main.Height() - frame.Height() - 32;
        for (int y = 0; y < frame.Height(); ++y)
            std::memcpy(main.Row(top + y) + left, frame.Row(y), static_cast<size_t>(frame.Width()) * 4);
        return CountingSink::OnVideoFrame(group, time, main);
    }

private:
    const RgbFrame* m_main = nullptr;
};

void RunEngine(benchmark::State& state, const EditTimeline& timeline, CountingSink& sink)
{
    // Declared before the engine that is given it, so it is destroyed after it.
    QueueDispatcher dispatcher;
    RenderEngine engine(dispatcher);
    engine.SetTimeline(timeline);
    for (auto _ : state) {
        sink.frames = 0;
        engine.Run(sink, nullptr);
        if (Failed(engine.Wait()))
            state.SkipWithError(engine.ErrorText().utf8_string().c_str());
    }
    // frames holds the last run's count alone, so it is multiplied by the number of iterations;
    // kIsRate then divides by the elapsed time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(sink.frames) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

EditGroup* AddVideoGroup(EditTimeline& timeline, int width, int height)
{
    EditGroup* group = timeline.AddGroup(EditGroup::MediaType::Video);
    group->SetVideoSize(width, height);
    group->SetOutputFrameRate(kRate);
    return group;
}

// The source fills the timeline from 0 to kSpan. The clip is just kSpan long, so only a mediaStart
// of 0 keeps the media range inside it.
void AddWholeClip(EditTrack* track, int64_t mediaStart)
{
    track->AddSource(std::make_unique<EditSource>(Clip().string(), 0, kSpan, mediaStart, mediaStart + kSpan));
}

void BM_DecodeAlone(benchmark::State& state)
{
    Clip(); // written before timing starts
    // Adds up over all iterations, unlike the sink's count, so the rate below needs no
    // multiplying.
    int64_t frames = 0;
    for (auto _ : state) {
        // Opening the file and its decoder is inside the timed loop and counts towards the result.
        MediaInput input;
        AvCodecContextPtr decoder;
        if (Failed(input.Open(Clip().string())) ||
            Failed(input.OpenDecoder(input.BestStream(AVMEDIA_TYPE_VIDEO), 0, decoder))) {
            state.SkipWithError("cannot open the clip");
            return;
        }
        AvPacketPtr packet = MakeAvPacket();
        AvFramePtr frame = MakeAvFrame();
        // Takes every frame that is ready, as one packet may yield none or several. Emptying the
        // decoder after each packet leaves it able to accept the next.
        auto receive = [&] {
            while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
                ++frames;
                av_frame_unref(frame.get());
            }
        };
        while (av_read_frame(input.Format(), packet.get()) >= 0) {
            avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
            receive();
        }
        // A null packet tells the decoder that the input has ended, so it hands out the frames it
        // still holds back; without it the last ones would be missing from the count.
        avcodec_send_packet(decoder.get(), nullptr);
        receive();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_EngineOneClip(benchmark::State& state)
{
    EditTimeline timeline;
    AddWholeClip(AddVideoGroup(timeline, kWidth, kHeight)->InsertTrack(), 0);
    CountingSink sink;
    RunEngine(state, timeline, sink);
}

void BM_EngineCrossFade(benchmark::State& state)
{
    EditTimeline timeline;
    EditGroup* group = AddVideoGroup(timeline, kWidth, kHeight);
    AddWholeClip(group->InsertTrack(), 0);
    EditTrack* upper = group->InsertTrack();
    AddWholeClip(upper, 0); // a second decoder of its own
    // The transition covers the whole span, so both tracks contribute throughout and not just
    // around a cut.
    upper->AddTransition(TransitionType::CrossFade, 0, kSpan);
    CountingSink sink;
    RunEngine(state, timeline, sink);
}

void BM_EnginePictureInPicture(benchmark::State& state)
{
    EditTimeline timeline;
    // The full-size group is added first because the sink takes group 0 as the main picture and
    // group 1, here 480×270, as the inset.
    AddWholeClip(AddVideoGroup(timeline, kWidth, kHeight)->InsertTrack(), 0);
    AddWholeClip(AddVideoGroup(timeline, kWidth / 4, kHeight / 4)->InsertTrack(), 0);
    PictureInPictureSink sink;
    RunEngine(state, timeline, sink);
}

} // namespace

// One iteration is already a pass over the whole 20 s. Real time is used because CPU time would
// leave out work done on threads other than the benchmark's own.
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EngineOneClip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EngineCrossFade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EnginePictureInPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
