/*
 * Builds small edit timelines over generated clips and checks the pictures and sound that
 * RenderEngine makes of them. A test writes its clips, adds groups, tracks and sources to an
 * EditTimeline, hands it to SetTimeline, and then asks for single results through RenderFrame and
 * RenderAudio or has a range delivered to a RenderSink with Run and Wait. Numbered clips show
 * which media frame was chosen, solid ones where a picture lies. Outcomes for a listener wait in
 * the QueueDispatcher until Drain is called, so that call has to come before they are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/media/edit/EditTrack.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "platform/media/render/RenderEngine.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"
#include "tests/platform/media/ArgbColours.h"

namespace {

// 400,000 units of 100 ns, the length of one frame at 25 fps.
constexpr int64_t kFrame25 = Sec / 25;

testmedia::ClipSpec NumberedClip(int frames)
{
    testmedia::ClipSpec spec;
    spec.width = 96;
    spec.height = 64;
    spec.frameCount = frames;
    return spec;
}

testmedia::ClipSpec SolidClip(uint32_t colour, int width, int height, int frames = 75)
{
    testmedia::ClipSpec spec;
    spec.width = width;
    spec.height = height;
    spec.frameCount = frames;
    spec.pattern = testmedia::Pattern::Solid;
    spec.colour = colour;
    return spec;
}

EditGroup* AddVideoGroup(EditTimeline& timeline, int width, int height, double rate = 25.0)
{
    EditGroup* group = timeline.AddGroup(EditGroup::MediaType::Video);
    group->SetVideoSize(width, height);
    group->SetOutputFrameRate(rate);
    return group;
}

// Places the media from mediaStart to mediaStop at start to stop on the timeline; the ratio of the
// two lengths is the speed. The track takes ownership, so the raw pointer is taken before the
// move, after which source is null.
EditSource* AddClip(EditTrack* track, const std::filesystem::path& path, int64_t start, int64_t stop,
                    int64_t mediaStart, int64_t mediaStop, StretchMode mode = StretchMode::Stretch)
{
    auto source = std::make_unique<EditSource>(path.string(), start, stop, mediaStart, mediaStop);
    source->SetStretch(mode);
    EditSource* raw = source.get();
    EXPECT_EQ(S_OK, track->AddSource(std::move(source)));
    return raw;
}

class RenderEngineTest : public testing::Test {
protected:
    // Renders group 0 at the time and reads the number drawn in the picture. A failed render gives
    // -2, which no test expects, so it shows up as a mismatch.
    int FrameNumber(int64_t time)
    {
        RgbFrame frame;
        if (Failed(m_engine.RenderFrame(0, time, frame)))
            return -2;
        return testmedia::ReadFrameNumber(frame);
    }
    // Two seconds of solid red and of solid blue, lossless, 64 x 32 at 25 fps.
    std::pair<std::filesystem::path, std::filesystem::path> WriteRedAndBlue()
    {
        const auto red = m_dir / "red.mkv", blue = m_dir / "blue.mkv";
        for (auto [path, colour] : {std::pair{red, kRed}, std::pair{blue, kBlue}}) {
            testmedia::ClipSpec spec = SolidClip(colour, 64, 32);
            spec.codec = testmedia::Codec::Ffv1;
            spec.yuv444 = true;
            // ASSERT cannot be used in a function that returns a value, so callers check
            // HasFailure before they use the clips.
            EXPECT_EQ("", testmedia::WriteClip(path, spec));
        }
        return {red, blue};
    }
    // Members are destroyed in reverse order, so the engine goes first, while the dispatcher it
    // was built with and the directory of its clips still exist.
    TempDir m_dir;
    QueueDispatcher m_dispatcher;
    RenderEngine m_engine{m_dispatcher};
};

// Any time, in any order, gives the very picture that decoding from the start shows.
TEST_F(RenderEngineTest, FrameAtTimeEqualsSequentialDecode)
{
    const auto clip = m_dir / "clip.mp4";
    ASSERT_EQ("", testmedia::WriteClip(clip, NumberedClip(100)));
    std::vector<RgbFrame> decoded;
    {
        // Makes the reference pictures by asking for frames 0 to 99 in order. Each is converted
        // before the next FrameAt call, since the frame pointer handed out is not owned here.
        VideoStreamReader reader;
        ASSERT_EQ(S_OK, reader.Open(clip.string()));
        FrameConverter converter;
        for (int i = 0; i < 100; ++i) {
            const AVFrame* frame = nullptr;
            ASSERT_EQ(S_OK, reader.FrameAt(i * kFrame25, frame));
            decoded.emplace_back();
            converter.ConvertWhole(*frame, decoded.back());
        }
    }
    EditTimeline timeline;
    AddClip(AddVideoGroup(timeline, 96, 64)->InsertTrack(), clip, 0, 4 * Sec, 0, 4 * Sec);
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    // A time shows the frame whose interval holds it; one a unit short of a boundary, the
    // frame that starts there.
    const std::pair<int64_t, int> cases[] = {
        {77 * kFrame25, 77},         {3 * kFrame25 + kFrame25 / 2, 3}, {99 * kFrame25 + 1, 99}, {0, 0},
        {40 * kFrame25 - 1, 40},     {12 * kFrame25, 12},              {13 * kFrame25 + 7, 13},
        {60 * kFrame25, 60},         {5 * kFrame25 + kFrame25 / 2 - 1, 5},
    };
    for (const auto& [time, index] : cases) {
        SCOPED_TRACE(time);
        RgbFrame frame;
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, time, frame));
        const RgbFrame& expected = decoded[static_cast<size_t>(index)];
        EXPECT_EQ(index, testmedia::ReadFrameNumber(frame));
        // The number alone could still be readable in a picture damaged by a jump; comparing all
        // 24,576 bytes (96 × 64 × 4) leaves no such gap.
        EXPECT_EQ(0, std::memcmp(expected.Data(), frame.Data(), 96 * 64 * 4));
    }
}

TEST_F(RenderEngineTest, SpeedPicksTheMediaFrames)
{
    const auto clip = m_dir / "clip.mp4";
    ASSERT_EQ("", testmedia::WriteClip(clip, NumberedClip(100)));
    EditTimeline timeline;
    EditGroup* group = AddVideoGroup(timeline, 96, 64);
    // Speed 2 from 0 to 1 s, speed 0.5 from 1 to 3 s, speed 1 from media 3 s at 3 s.
    AddClip(group->InsertTrack(), clip, 0, Sec, 0, 2 * Sec);
    AddClip(group->Track(0), clip, Sec, 3 * Sec, Sec, 2 * Sec);
    AddClip(group->Track(0), clip, 3 * Sec, 4 * Sec, 3 * Sec, 4 * Sec);
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    // In the second clip, 31 frames after 1 s is 15.5 media frames past frame 25, so 40.5 and
    // frame 40. At exactly 1 s the second clip already holds (25) and not the first, whose media
    // would have reached frame 50: a clip's stop is exclusive.
    const struct {
        int64_t time;
        int frame;
    } cases[] = {{0, 0}, {kFrame25, 2}, {10 * kFrame25, 20}, {24 * kFrame25, 48}, {Sec, 25},
                 {Sec + kFrame25, 25}, {Sec + 2 * kFrame25, 26}, {Sec + 31 * kFrame25, 40},
                 {3 * Sec, 75}, {3 * Sec + 5 * kFrame25, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(c.frame, FrameNumber(c.time));
    }
}

TEST_F(RenderEngineTest, StretchModesPlaceThePicture)
{
    const auto clip = m_dir / "wide.mkv";
    testmedia::ClipSpec spec = SolidClip(kRed, 32, 16, 5);
    spec.codec = testmedia::Codec::Ffv1;
    spec.yuv444 = true;
    ASSERT_EQ("", testmedia::WriteClip(clip, spec));
    // The clip is 32 × 16 and the output 64 × 64. Letterbox doubles it to 64 × 32 and centres it
    // on rows 16 to 47; Crop keeps its size, on columns 16 to 47 and rows 24 to 39. The spots sit
    // on both sides of those edges, so a shift by one pixel fails. KeepAspect is expected to reach
    // both corners, as Stretch does.
    const struct {
        StretchMode mode;
        std::vector<std::pair<int, int>> red, black;
    } cases[] = {
        {StretchMode::Stretch, {{0, 0}, {63, 63}}, {}},
        {StretchMode::KeepAspect, {{0, 0}, {63, 63}}, {}},
        {StretchMode::Letterbox, {{0, 16}, {63, 47}, {32, 32}}, {{32, 15}, {32, 48}}},
        {StretchMode::Crop, {{16, 24}, {47, 39}}, {{15, 30}, {48, 30}, {30, 23}, {30, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EditTimeline timeline;
        AddClip(AddVideoGroup(timeline, 64, 64)->InsertTrack(), clip, 0, Sec / 5, 0, Sec / 5, c.mode);
        ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
        RgbFrame frame;
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, 0, frame));
        for (auto [x, y] : c.red)
            EXPECT_TRUE(testmedia::ColourNear(kRed, frame.Pixel(x, y), 3)) << x << "," << y;
        for (auto [x, y] : c.black)
            EXPECT_EQ(VideoCompositor::kBackground, frame.Pixel(x, y)) << x << "," << y;
    }
}

// A red clip below, a blue clip above that comes in by a transition from 1 s to 2 s.
TEST_F(RenderEngineTest, TransitionsBetweenTwoClips)
{
    const auto [red, blue] = WriteRedAndBlue();
    ASSERT_FALSE(HasFailure());
    // At half way the edge of the wipes and of the slide lies in the middle: between columns 31
    // and 32 of 64, or rows 15 and 16 of 32. The spots touch that edge from both sides and so pin
    // the direction as well as the progress.
    const struct {
        TransitionType type;
        std::vector<std::pair<int, int>> redSpots, blueSpots;
    } cases[] = {
        {TransitionType::WipeLeft, {{31, 10}}, {{32, 10}}},
        {TransitionType::WipeDown, {{5, 16}}, {{5, 15}}},
        {TransitionType::IrisBox, {{1, 1}, {62, 30}}, {{32, 16}}},
        {TransitionType::SlideRight, {{32, 5}}, {{31, 5}}},
        {TransitionType::Checkerboard, {{8, 0}}, {{7, 0}}}, // half way: every other cell open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TransitionTypeName(static_cast<int>(c.type)));
        EditTimeline timeline;
        // At 10 fps 1.5 s is frame 15; at 25 fps it would be 37.5, between two frames, and the
        // progress shown would not be one half.
        EditGroup* group = AddVideoGroup(timeline, 64, 32, 10.0); // a grid that holds the half-way time
        AddClip(group->InsertTrack(), red, 0, 2 * Sec, 0, 2 * Sec);
        EditTrack* upper = group->InsertTrack();
        AddClip(upper, blue, Sec, 3 * Sec, 0, 2 * Sec);
        ASSERT_EQ(S_OK, upper->AddTransition(c.type, Sec, 2 * Sec));
        ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
        RgbFrame frame;
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, Sec + Sec / 2, frame));
        for (auto [x, y] : c.redSpots)
            EXPECT_TRUE(testmedia::ColourNear(kRed, frame.Pixel(x, y), 3)) << x << "," << y;
        for (auto [x, y] : c.blueSpots)
            EXPECT_TRUE(testmedia::ColourNear(kBlue, frame.Pixel(x, y), 3)) << x << "," << y;
        // Before the transition only red shows, after it only blue.
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, Sec - 1, frame));
        EXPECT_TRUE(testmedia::ColourNear(kRed, frame.Pixel(32, 16), 3));
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, 2 * Sec, frame));
        EXPECT_TRUE(testmedia::ColourNear(kBlue, frame.Pixel(32, 16), 3));
    }
}

// A transition stored a fraction of a frame after a boundary runs on the frame grid:
// its first frame is still all A and its last frame is all B, for every type.
TEST_F(RenderEngineTest, TransitionsStartAndEndOnWholeFrames)
{
    const auto [red, blue] = WriteRedAndBlue();
    ASSERT_FALSE(HasFailure());
    // A quarter frame is 100,000 units, so the transition is stored as 1.01 s to 2.01 s. Taken
    // literally, the frame at 1 s would lie before it, though the blue clip has started, and the
    // frame at 2 s would be 99 % through.
    const int64_t offGrid = kFrame25 / 4;
    // Counting by number takes in every type, provided the values run from 0 without gaps.
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        SCOPED_TRACE(TransitionTypeName(type));
        EditTimeline timeline;
        EditGroup* group = AddVideoGroup(timeline, 64, 32);
        AddClip(group->InsertTrack(), red, 0, 2 * Sec, 0, 2 * Sec);
        EditTrack* upper = group->InsertTrack();
        AddClip(upper, blue, Sec, 3 * Sec, 0, 2 * Sec);
        ASSERT_EQ(S_OK, upper->AddTransition(static_cast<TransitionType>(type), Sec + offGrid,
                                             2 * Sec + offGrid));
        ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
        RgbFrame onlyRed, onlyBlue, first, afterLast;
        // At 0.5 s and 2.5 s one clip is there alone. Comparing with these renders instead of the
        // plain colour allows exact equality, since any conversion error is the same on both
        // sides.
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, Sec / 2, onlyRed));
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, 5 * Sec / 2, onlyBlue));
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, Sec, first));
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, 2 * Sec, afterLast));
        EXPECT_EQ(0, std::memcmp(onlyRed.Data(), first.Data(), 64 * 32 * 4)) << "a cut on the first frame";
        EXPECT_EQ(0, std::memcmp(onlyBlue.Data(), afterLast.Data(), 64 * 32 * 4)) << "unfinished at the end";
    }
}

// Untouched pixels keep their colours through decoding, conversion and composing.
TEST_F(RenderEngineTest, PicturesPassThroughUnchanged)
{
    for (bool bt709 : {false, true}) {
        SCOPED_TRACE(bt709);
        testmedia::ClipSpec spec = NumberedClip(4);
        spec.codec = testmedia::Codec::Ffv1;
        spec.yuv444 = true; // no loss from chroma subsampling at the source
        spec.bt709 = bt709;
        const auto clip = m_dir / (bt709 ? "hd.mkv" : "sd.mkv");
        ASSERT_EQ("", testmedia::WriteClip(clip, spec));
        EditTimeline timeline;
        EditGroup* group = AddVideoGroup(timeline, 96, 64);
        // The clip sits inside a nested composition, so the extra compositing level has to leave
        // the pixels alone as well.
        EditComposition* nested = group->InsertComposition();
        AddClip(nested->InsertTrack(), clip, 0, 4 * kFrame25, 0, 4 * kFrame25);
        ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
        RgbFrame frame;
        ASSERT_EQ(S_OK, m_engine.RenderFrame(0, 2 * kFrame25, frame));
        EXPECT_GE(testmedia::Psnr(testmedia::PatternFrame(spec, 2), frame), 45.0);
    }
}

// Keeps what a run delivers, in order of arrival, and adds to it from run to run. Nothing here is
// locked, so the tests read the fields and set failVideo after Wait has returned.
class RecordingSink : public RenderSink {
public:
    HResult OnVideoFrame(int group, int64_t time, const RgbFrame& frame) override
    {
        videoTimes.push_back(time);
        lastGroup = group;
        lastNumber = testmedia::ReadFrameNumber(frame);
        numbers.push_back(lastNumber);
        // The picture is recorded before the error goes back; the error ends the run and becomes
        // the result of Wait.
        return failVideo ? E_FAIL : S_OK;
    }
    HResult OnAudioBuffer(int, int64_t time, const AudioBuffer& buffer) override
    {
        audioTimes.push_back(time);
        samples.insert(samples.end(), buffer.samples.begin(), buffer.samples.end());
        return S_OK;
    }
    std::vector<int64_t> videoTimes, audioTimes;
    std::vector<int16_t> samples;
    std::vector<int> numbers; // of the pictures, in order
    int lastGroup = -1, lastNumber = -1;
    bool failVideo = false;
};

class RecordingListener : public RenderEventListener {
public:
    void OnRenderEvent(Outcome outcome, HResult code, const wxString& detail) override
    {
        outcomes.push_back(outcome);
        lastCode = code;
        lastDetail = detail;
    }
    std::vector<Outcome> outcomes;
    HResult lastCode = S_OK;
    wxString lastDetail;
};

TEST_F(RenderEngineTest, RunDeliversTheRangeAndReportsTheOutcome)
{
    const auto clip = m_dir / "clip.mp4";
    testmedia::ClipSpec spec = NumberedClip(50);
    spec.audioRate = 44100;
    ASSERT_EQ("", testmedia::WriteClip(clip, spec));
    EditTimeline timeline;
    AddClip(AddVideoGroup(timeline, 96, 64)->InsertTrack(), clip, 0, 2 * Sec, 0, 2 * Sec);
    EditGroup* audio = timeline.AddGroup(EditGroup::MediaType::Audio);
    audio->SetAudioFormat(22050, 1);
    // Ten steps a second cut the one-second range into 10 buffers of 22050 / 10 = 2205 samples.
    // The clip's sound is 44100 Hz, so it is resampled too, and a lost or doubled sample at a
    // buffer edge would change the total.
    audio->SetOutputFrameRate(10.0);
    AddClip(audio->InsertTrack(), clip, 0, 2 * Sec, 0, 2 * Sec);
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    ASSERT_EQ(S_OK, m_engine.SetRenderRange(Sec / 2, 3 * Sec / 2));

    RecordingSink sink;
    RecordingListener listener;
    ASSERT_EQ(S_OK, m_engine.Run(sink, &listener));
    EXPECT_EQ(S_OK, m_engine.Wait());
    EXPECT_TRUE(listener.outcomes.empty()); // only on the UI thread
    m_dispatcher.Drain();
    ASSERT_EQ(1u, listener.outcomes.size());
    EXPECT_EQ(RenderEventListener::Outcome::Complete, listener.outcomes[0]);
    // Times count from the start of the range and are not moved onto the frame grid: 0.5 s is 12.5
    // frames. The 25 pictures run from 0.5 s to 1.46 s, as the end at 1.5 s is excluded.
    ASSERT_EQ(25u, sink.videoTimes.size());
    EXPECT_EQ(Sec / 2, sink.videoTimes.front());
    EXPECT_EQ(Sec / 2 + 24 * kFrame25, sink.videoTimes.back());
    EXPECT_EQ(36, sink.lastNumber); // 1.46 s lies inside frame 36 (1.44 s to 1.48 s)
    EXPECT_EQ(10u, sink.audioTimes.size());
    EXPECT_EQ(22050u, sink.samples.size()); // exactly one second, no gap or overlap

    // A user abort, then an error from the sink.
    sink.failVideo = true;
    ASSERT_EQ(S_OK, m_engine.Run(sink, &listener));
    EXPECT_EQ(E_FAIL, m_engine.Wait());
    // No run is active here, since Wait has returned; the three outcomes counted below show that
    // this call reports none.
    m_engine.Abort();
    RecordingSink slow;
    ASSERT_EQ(S_OK, m_engine.Run(slow, &listener));
    m_engine.Abort();
    const HResult aborted = m_engine.Wait();
    m_dispatcher.Drain();
    ASSERT_EQ(3u, listener.outcomes.size());
    EXPECT_EQ(RenderEventListener::Outcome::ErrorAbort, listener.outcomes[1]);
    // The run may have finished before the abort arrived.
    EXPECT_EQ(aborted == E_ABORT ? RenderEventListener::Outcome::UserAbort : RenderEventListener::Outcome::Complete,
              listener.outcomes[2]);
}

// Whole-number frame lengths at 29.97 fps (333,666 units) fall short of each frame
// boundary; the picture is still the frame that starts there, alone and in a run.
TEST_F(RenderEngineTest, TimesJustShortOfABoundaryShowTheFrameStartingThere)
{
    const auto clip = m_dir / "ntsc.mp4";
    testmedia::ClipSpec spec = NumberedClip(12);
    spec.rateNumerator = 30000;
    spec.rateDenominator = 1001;
    ASSERT_EQ("", testmedia::WriteClip(clip, spec));
    // The exact length is 333,666.67 units, so the shortfall grows with n: frame 3 starts at
    // 1,001,000 but is asked for at 1,000,998, and frame 11 is asked for 7 units early.
    constexpr int64_t kWholeFrame = 333'666;
    const int64_t length = 12 * 1001 * Sec / 30000;
    EditTimeline timeline;
    AddClip(AddVideoGroup(timeline, 96, 64, 30000.0 / 1001.0)->InsertTrack(), clip, 0, length, 0, length);
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(n, FrameNumber(n * kWholeFrame)) << n;

    // A range of one shortened frame must deliver that one frame, neither none nor its neighbour
    // as well.
    ASSERT_EQ(S_OK, m_engine.SetRenderRange(3 * kWholeFrame, 4 * kWholeFrame));
    RecordingSink sink;
    ASSERT_EQ(S_OK, m_engine.Run(sink, nullptr));
    EXPECT_EQ(S_OK, m_engine.Wait());
    ASSERT_EQ(1u, sink.videoTimes.size());
    EXPECT_EQ(3, sink.lastNumber);
}

// Matroska keeps whole milliseconds: frame 2 of a 30 fps clip is stamped 67 ms, after
// its boundary at 66.67 ms. Every time still shows the frame whose boundary it lies on
// or after, as the file's own frame times place them.
TEST_F(RenderEngineTest, MillisecondTimestampsShowTheFrameOfTheBoundary)
{
    const auto clip = m_dir / "screen.mkv";
    testmedia::ClipSpec spec = NumberedClip(12);
    spec.rateNumerator = 30;
    ASSERT_EQ("", testmedia::WriteClip(clip, spec));
    const int64_t length = 12 * Sec / 30;
    EditTimeline timeline;
    AddClip(AddVideoGroup(timeline, 96, 64, 30.0)->InsertTrack(), clip, 0, length, 0, length);
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    for (int n = 0; n < 12; ++n) {
        // For n = 5 the time is 1,666,666 units, while the file stamps the frame 167 ms, or
        // 1,670,000: the time is earlier than the stamp and still has to show frame 5.
        EXPECT_EQ(n, FrameNumber(n * Sec / 30)) << n;
        EXPECT_EQ(n, FrameNumber(n * Sec / 30 + Sec / 100)) << n; // a third of the frame on
    }

    // The same in a run: each delivered picture is the frame of its time.
    ASSERT_EQ(S_OK, m_engine.SetRenderRange(0, length));
    RecordingSink sink;
    ASSERT_EQ(S_OK, m_engine.Run(sink, nullptr));
    EXPECT_EQ(S_OK, m_engine.Wait());
    EXPECT_EQ(sink.numbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(RenderEngineTest, MissingMediaIsAnErrorAbort)
{
    EditTimeline timeline;
    AddClip(AddVideoGroup(timeline, 32, 32)->InsertTrack(), m_dir / "gone.mp4", 0, Sec, 0, Sec);
    // The missing file is no error yet; it shows when a picture is first asked for, both by
    // RenderFrame and in a run.
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    RgbFrame frame;
    EXPECT_TRUE(Failed(m_engine.RenderFrame(0, 0, frame)));
    EXPECT_TRUE(m_engine.ErrorText().Contains("gone.mp4"));
    RecordingSink sink;
    RecordingListener listener;
    ASSERT_EQ(S_OK, m_engine.Run(sink, &listener));
    EXPECT_TRUE(Failed(m_engine.Wait()));
    m_dispatcher.Drain();
    ASSERT_EQ(1u, listener.outcomes.size());
    EXPECT_EQ(RenderEventListener::Outcome::ErrorAbort, listener.outcomes[0]);
    EXPECT_TRUE(listener.lastDetail.Contains("gone.mp4"));
    EXPECT_TRUE(sink.videoTimes.empty());
}

// The same tone on two tracks; the second under an envelope.
TEST_F(RenderEngineTest, AudioTracksMixWithTheirEnvelopes)
{
    const auto tone = m_dir / "tone.wav";
    testmedia::ClipSpec spec;
    spec.frameCount = 0;
    spec.audioRate = 48000;
    spec.audioSeconds = 2.0;
    spec.toneHz = 500.0;
    spec.toneAmplitude = 0.25;
    ASSERT_EQ("", testmedia::WriteClip(tone, spec));
    EditTimeline timeline;
    EditGroup* group = timeline.AddGroup(EditGroup::MediaType::Audio);
    group->SetAudioFormat(48000, 1);
    AddClip(group->InsertTrack(), tone, 0, 2 * Sec, 0, 2 * Sec);
    EditTrack* second = group->InsertTrack();
    AddClip(second, tone, 0, 2 * Sec, 0, 2 * Sec);
    // Half level for the first second, then silent.
    ASSERT_EQ(S_OK, second->Envelope().AddRamp(0, Sec, 0.5f, 0.5f));
    ASSERT_EQ(S_OK, second->Envelope().AddRamp(Sec, 2 * Sec, 0.0f, 0.0f));
    ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));

    // Gives the largest absolute sample of a stretch as a share of full scale; first and count are
    // in samples, not time units. At 48000 Hz a 500 Hz period has 96 samples, so 4800 samples hold
    // 50 whole periods and the crest is met.
    auto peakOf = [&](int64_t first, int count) {
        std::vector<int16_t> samples;
        EXPECT_EQ(S_OK, m_engine.RenderAudio(0, first, count, samples));
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(int(s)));
        return peak / 32767.0;
    };
    // Both tracks play the same tone in phase, so their peaks add. Sample 4800 is at 0.1 s, under
    // the half-level ramp, and 60000 at 1.25 s, under the silent one.
    EXPECT_NEAR(0.375, peakOf(4800, 4800), 0.01);  // 0.25 + 0.5 × 0.25
    EXPECT_NEAR(0.25, peakOf(60000, 4800), 0.01);  // the second track silent
    EXPECT_NEAR(0.0, peakOf(2 * 48000, 4800), 0.001); // past both sources
}

} // namespace
