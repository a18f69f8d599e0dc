#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

int FrameNumberAt(VideoStreamReader& reader, int64_t time)
{
    const AVFrame* frame = nullptr;
    if (Failed(reader.FrameAt(time, frame)))
        return -2;
    RgbFrame rgb;
    FrameConverter converter;
    converter.ConvertWhole(*frame, rgb);
    return testmedia::ReadFrameNumber(rgb);
}

class VideoStreamReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_spec.width = 96;
        m_spec.height = 64;
        m_spec.rateNumerator = 25;
        m_spec.frameCount = 120; // 4.8 s, keyframes every 12
        ASSERT_EQ("", testmedia::WriteClip(m_dir / "clip.mp4", m_spec));
    }
    TempDir m_dir;
    testmedia::ClipSpec m_spec;
};

// Random access lands on exactly the frame that decoding from the start shows at t,
// on frame boundaries and between them.
TEST_F(VideoStreamReaderTest, SeekIsFrameExact)
{
    VideoStreamReader reader;
    ASSERT_EQ(S_OK, reader.Open((m_dir / "clip.mp4").string()));
    const int64_t frame = 400'000; // 25 fps
    const int64_t times[] = {90 * frame, 3 * frame, 3 * frame + frame / 2, 119 * frame, 0, 60 * frame - 1,
                             61 * frame, 25 * frame + 1, 200 * frame};
    for (int64_t t : times) {
        SCOPED_TRACE(t);
        const int expected = static_cast<int>(std::min<int64_t>(t / frame, 119));
        EXPECT_EQ(expected, FrameNumberAt(reader, t));
    }
    EXPECT_GT(reader.SeekCount(), 0);
}

TEST_F(VideoStreamReaderTest, SequentialReadingNeverSeeks)
{
    VideoStreamReader reader;
    ASSERT_EQ(S_OK, reader.Open((m_dir / "clip.mp4").string()));
    for (int i = 0; i < 120; i += 1)
        ASSERT_EQ(i, FrameNumberAt(reader, i * 400'000LL + 1000)) << i;
    // Half speed asks for every frame twice.
    VideoStreamReader slow;
    ASSERT_EQ(S_OK, slow.Open((m_dir / "clip.mp4").string()));
    for (int i = 0; i < 80; ++i)
        ASSERT_EQ(i / 2, FrameNumberAt(slow, i * 200'000LL)) << i;
    EXPECT_EQ(0, reader.SeekCount());
    EXPECT_EQ(0, slow.SeekCount());
}

// A short jump forward seeks only when a keyframe lies between the picture shown and
// the target, and then still lands on the exact picture; so does a step back.
TEST_F(VideoStreamReaderTest, ShortJumpsSeekOnlyAcrossKeyframes)
{
    struct Jump {
        int from, to;
        bool seeks;
    };
    const Jump jumps[] = {
        {2, 11, false},  // keyframe 12 lies past the target: decode on
        {2, 12, true},   // lands on the keyframe itself
        {2, 13, true},   // one after it
        {13, 23, false}, // the last keyframe is behind
        {13, 37, true},  // two keyframes ahead
        {37, 25, true},  // back to one after a keyframe
        {25, 24, true},  // back onto the keyframe
    };
    VideoStreamReader reader;
    ASSERT_EQ(S_OK, reader.Open((m_dir / "clip.mp4").string()));
    const int64_t frame = 400'000;
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(testing::Message() << jump.from << " -> " << jump.to);
        ASSERT_EQ(jump.from, FrameNumberAt(reader, jump.from * frame));
        const int seeks = reader.SeekCount();
        EXPECT_EQ(jump.to, FrameNumberAt(reader, jump.to * frame + frame / 2));
        EXPECT_EQ(jump.seeks, reader.SeekCount() > seeks);
    }
}

// The YUV planes of a decoded picture, row by row without padding.
std::vector<uint8_t> PlanesOf(const AVFrame& picture)
{
    std::vector<uint8_t> bytes;
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? picture.height : (picture.height + 1) / 2;
        const int width = plane == 0 ? picture.width : (picture.width + 1) / 2;
        for (int y = 0; y < rows; ++y) {
            const uint8_t* row = picture.data[plane] + static_cast<ptrdiff_t>(y) * picture.linesize[plane];
            bytes.insert(bytes.end(), row, row + width);
        }
    }
    return bytes;
}

// A seek decodes towards its target without the pictures that nothing refers to; the
// picture it lands on is bit for bit the one that decoding from the start shows, on
// streams with referenced and unreferenced B-pictures, late in a long keyframe interval.
TEST_F(VideoStreamReaderTest, SeekShowsExactlyThePictureOfADecodeFromTheStart)
{
    for (const testmedia::Codec codec : {testmedia::Codec::H264, testmedia::Codec::Mpeg4}) {
        if (codec == testmedia::Codec::H264 && !testmedia::HasH264Encoder())
            continue;
        SCOPED_TRACE(static_cast<int>(codec));
        testmedia::ClipSpec spec = m_spec;
        spec.codec = codec;
        spec.pattern = testmedia::Pattern::Detailed;
        spec.frameCount = 60;
        spec.keyframeInterval = 30;
        const auto path = (m_dir / "b-pictures.mp4").string();
        ASSERT_EQ("", testmedia::WriteClip(path, spec));
        const int64_t frame = 400'000;
        std::vector<std::vector<uint8_t>> fromStart;
        VideoStreamReader sequential;
        ASSERT_EQ(S_OK, sequential.Open(path));
        for (int i = 0; i < spec.frameCount; ++i) {
            const AVFrame* picture = nullptr;
            ASSERT_EQ(S_OK, sequential.FrameAt(i * frame, picture));
            fromStart.push_back(PlanesOf(*picture));
        }
        VideoStreamReader seeking;
        ASSERT_EQ(S_OK, seeking.Open(path));
        for (const int target : {29, 58, 45, 31, 27, 59, 40}) {
            SCOPED_TRACE(target);
            const AVFrame* picture = nullptr;
            ASSERT_EQ(S_OK, seeking.FrameAt(target * frame + frame / 2, picture));
            EXPECT_TRUE(PlanesOf(*picture) == fromStart[target]);
        }
        EXPECT_GT(seeking.SeekCount(), 0);
    }
}

// A request abandoned on its way stops decoding; the next one goes on from where it
// stopped and still lands on its exact picture, forwards and back.
TEST_F(VideoStreamReaderTest, AnAbandonedRequestLeavesTheReaderUsable)
{
    VideoStreamReader reader;
    ASSERT_EQ(S_OK, reader.Open((m_dir / "clip.mp4").string()));
    std::atomic<bool> abandon{false};
    reader.SetAbandonFlag(&abandon);
    const int64_t frame = 400'000;
    ASSERT_EQ(2, FrameNumberAt(reader, 2 * frame));
    abandon = true;
    const AVFrame* picture = nullptr;
    EXPECT_EQ(E_ABORT, reader.FrameAt(45 * frame + frame / 2, picture));
    EXPECT_LT(reader.CurrentFrameTime(), 45 * frame);
    abandon = false;
    EXPECT_EQ(45, FrameNumberAt(reader, 45 * frame + frame / 2));
    EXPECT_EQ(10, FrameNumberAt(reader, 10 * frame));
}

// Thumbnails take the keyframe at or before the time, in any order of requests; times
// that stay behind the next keyframe reuse the picture, and FrameAt afterwards is still
// exact. Also on a container whose index lists fewer keyframes than the stream has.
TEST_F(VideoStreamReaderTest, KeyFramesAtOrBeforeTheTime)
{
    testmedia::ClipSpec sparse = m_spec;
    sparse.keyframeInterval = 5;
    sparse.codec = testmedia::Codec::Ffv1;
    ASSERT_EQ("", testmedia::WriteClip(m_dir / "sparse.mkv", sparse));
    struct Request {
        int frame; // the time asked for, in frames plus a half
        int keyframe;
    };
    const int64_t frame = 400'000;
    for (const auto& [name, interval] : {std::pair{"clip.mp4", 12}, std::pair{"sparse.mkv", 5}}) {
        SCOPED_TRACE(name);
        VideoStreamReader reader;
        ASSERT_EQ(S_OK, reader.Open((m_dir / name).string()));
        const int asked[] = {0, 3, 13, 14, 40, 119, 300, 7, 61, 62, 26};
        for (int at : asked) {
            SCOPED_TRACE(at);
            const AVFrame* picture = nullptr;
            ASSERT_EQ(S_OK, reader.KeyFrameAt(at * frame + frame / 2, picture));
            RgbFrame rgb;
            FrameConverter converter;
            converter.ConvertWhole(*picture, rgb);
            const int keyframe = std::min(at, 119) / interval * interval;
            EXPECT_EQ(keyframe, testmedia::ReadFrameNumber(rgb));
            EXPECT_EQ(keyframe * frame, reader.CurrentFrameTime());
        }
        EXPECT_EQ(9, FrameNumberAt(reader, 9 * frame));
        EXPECT_EQ(10, FrameNumberAt(reader, 10 * frame));
    }
}

// A sound-only clip: the same sine tone on both channels.
testmedia::ClipSpec StereoTone(int rate, double seconds, double amplitude)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 0;
    spec.audioRate = rate;
    spec.audioChannels = 2;
    spec.audioSeconds = seconds;
    spec.toneAmplitude = amplitude;
    return spec;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(AudioStreamReaderTest, ReadsResampledToneByPosition)
{
    TempDir dir;
    testmedia::ClipSpec spec = StereoTone(44100, 3.0, 0.5);
    spec.toneHz = 1000.0;
    ASSERT_EQ("", testmedia::WriteClip(dir / "tone.wav", spec));
    AudioStreamReader reader;
    ASSERT_EQ(S_OK, reader.Open((dir / "tone.wav").string(), 48000, 2));
    std::vector<float> samples(4800 * 2);
    // Sequential blocks, then a jump back; the tone's peak stays near 0.5.
    for (int64_t first : {0LL, 4800LL, 9600LL, 96000LL, 2400LL}) {
        SCOPED_TRACE(first);
        ASSERT_EQ(S_OK, reader.Read(first, 4800, samples.data()));
        EXPECT_NEAR(0.5, Peak(samples), 0.03);
    }
    // Past the end is silence.
    ASSERT_EQ(S_OK, reader.Read(48000 * 4, 4800, samples.data()));
    for (float s : samples)
        ASSERT_EQ(0.0f, s);
}

// Compressed sound read from a point reached by a seek is the sound read there in one
// go from the start: the decoder is given the packets before the point, so the sound
// does not fade in after the seek (a dip at every transition, cut or seek).
TEST(AudioStreamReaderTest, SoundAfterASeekIsWholeFromItsFirstSample)
{
    TempDir dir;
    testmedia::ClipSpec spec = StereoTone(44100, 6.0, 0.5);
    spec.toneHz = 440.0;
    ASSERT_EQ("", testmedia::WriteClip(dir / "tone.m4a", spec));
    constexpr int kCount = 4410;
    for (const int64_t first : {int64_t{44100 * 4}, int64_t{44100 * 3 + 777}}) {
        SCOPED_TRACE(first);
        std::vector<float> sequential(static_cast<size_t>(kCount) * 2), sought(sequential.size());
        AudioStreamReader inOneGo;
        ASSERT_EQ(S_OK, inOneGo.Open((dir / "tone.m4a").string(), 44100, 2));
        for (int64_t at = 0; at < first; at += kCount)
            ASSERT_EQ(S_OK, inOneGo.Read(at, static_cast<int>(std::min<int64_t>(kCount, first - at)), sequential.data()));
        ASSERT_EQ(S_OK, inOneGo.Read(first, kCount, sequential.data()));
        ASSERT_EQ(inOneGo.SeekCount(), 0);
        AudioStreamReader jumping;
        ASSERT_EQ(S_OK, jumping.Open((dir / "tone.m4a").string(), 44100, 2));
        ASSERT_EQ(S_OK, jumping.Read(first, kCount, sought.data()));
        ASSERT_EQ(jumping.SeekCount(), 1);
        float worst = 0.0f;
        for (size_t i = 0; i < sought.size(); ++i)
            worst = std::max(worst, std::abs(sought[i] - sequential[i]));
        EXPECT_LT(worst, 0.01f) << "the first samples after the seek differ from the sound there";
    }
}

// Mixing down to fewer channels keeps the level: the same tone on both channels of a
// loud stereo file is as loud in one channel, never pushed past full scale.
TEST(AudioStreamReaderTest, MixingDownKeepsTheLevel)
{
    TempDir dir;
    ASSERT_EQ("", testmedia::WriteClip(dir / "loud.wav", StereoTone(48000, 1.0, 0.9)));
    for (const int channels : {2, 1}) {
        SCOPED_TRACE(channels);
        AudioStreamReader reader;
        ASSERT_EQ(S_OK, reader.Open((dir / "loud.wav").string(), 48000, channels));
        std::vector<float> samples(4800 * static_cast<size_t>(channels));
        ASSERT_EQ(S_OK, reader.Read(4800, 4800, samples.data()));
        EXPECT_NEAR(0.9, Peak(samples), 0.03);
    }
}

} // namespace
