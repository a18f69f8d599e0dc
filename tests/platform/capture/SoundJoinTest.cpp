// A video recording's picture and the sound recorded beside it joined into one file:
// both kept as written, the sound in step with the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/capture/CaptureWriter.h"
#include "platform/capture/SoundJoin.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/ToneMeasure.h"

namespace {

// Taken from the writer, so that kRate frames are one second of the file whatever rate it uses.
constexpr int kRate = CaptureWriter::kSoundRate;

// One second of a 440 Hz tone at half scale, stereo, written as the file holds it.
void WriteTone(const wxString& path, int channels)
{
    // The samples are stereo whatever channels says, which is passed on for the file alone.
    // WriteSound counts frames, so it gets kRate although the buffer holds twice as many values.
    std::vector<int16_t> frames(kRate * 2);
    for (int index = 0; index < kRate; ++index)
        frames[2 * index] = frames[2 * index + 1] =
            static_cast<int16_t>(16384 * std::sin(2 * std::numbers::pi * 440 * index / kRate));
    CaptureWriter writer;
    std::string error;
    ASSERT_TRUE(writer.OpenSound(path, &error, channels)) << error;
    ASSERT_TRUE(writer.WriteSound(frames.data(), kRate, &error)) << error;
    ASSERT_TRUE(writer.Finish(&error)) << error;
}

// One second of grey pictures at 25 a second.
void WritePictures(const wxString& path)
{
    CaptureWriter writer;
    std::string error;
    ASSERT_TRUE(writer.OpenVideo(path, 64, 48, {25, 1}, &error)) << error;
    AvFramePtr picture = MakeAvFrame();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = 64;
    picture->height = 48;
    // FFmpeg sizes the planes from the format, width and height, so these must be set before the
    // call.
    ASSERT_GE(av_frame_get_buffer(picture.get(), 0), 0);
    // The two colour planes of YUV 4:2:0 have half the rows, 24 for 48. Whole lines are filled,
    // padding included; 128 is a middle grey in the first plane and no colour in the others.
    for (int plane = 0; plane < 3; ++plane)
        std::fill_n(picture->data[plane], picture->linesize[plane] * (plane ? 24 : 48), uint8_t{128});
    // The index is the picture's time in steps of 1/25 s: the last one, 24, starts at 0.96 s and
    // ends at 1.0 s.
    for (int index = 0; index < 25; ++index)
        ASSERT_TRUE(writer.WritePicture(*picture, index, &error)) << error;
    ASSERT_TRUE(writer.Finish(&error)) << error;
}

// What a joined file really holds. Lengths are the end of the latest packet, in seconds;
// everything stays 0 when the file cannot be opened.
struct StreamFacts {
    int videoStreams = 0;
    int soundChannels = 0;
    double soundSeconds = 0;
    double videoSeconds = 0;
};

// Reads each packet instead of trusting the length in the header, so a stream cut short in the
// join shows up.
StreamFacts ReadFacts(const std::filesystem::path& path)
{
    StreamFacts facts;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0)
        return facts;
    AvFormatInputPtr file(raw);
    avformat_find_stream_info(raw, nullptr);
    AvPacketPtr packet = MakeAvPacket();
    while (av_read_frame(raw, packet.get()) >= 0) {
        const AVStream& stream = *raw->streams[packet->stream_index];
        // With a time base of 1/1000, a packet at 960 that lasts 40 ends at 1.0 s.
        const double end = (packet->pts + packet->duration) * av_q2d(stream.time_base);
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            facts.videoSeconds = std::max(facts.videoSeconds, end);
        else
            facts.soundSeconds = std::max(facts.soundSeconds, end);
        // Releases the packet's data before av_read_frame fills it again; otherwise each round
        // would leak a buffer.
        av_packet_unref(packet.get());
    }
    for (unsigned index = 0; index < raw->nb_streams; ++index) {
        const AVCodecParameters& stream = *raw->streams[index]->codecpar;
        if (stream.codec_type == AVMEDIA_TYPE_VIDEO)
            ++facts.videoStreams;
        else if (stream.codec_type == AVMEDIA_TYPE_AUDIO)
            facts.soundChannels = stream.ch_layout.nb_channels;
    }
    return facts;
}

// Joins a second of pictures with a second of tone, then checks the streams, their lengths and the
// decoded content, so that neither a lost picture nor altered sound goes unnoticed.
TEST(SoundJoinTest, ThePictureAndItsSoundEndUpInOneFileInStep)
{
    const TempDir folder;
    const wxString video = PathText(folder / "picture.mkv");
    const wxString sound = PathText(folder / "sound.wav");
    const std::filesystem::path joined = folder / "joined.mkv";
    WritePictures(video);
    // A mono sound format: the stereo frames are mixed down.
    WriteTone(sound, 1);
    std::string error;
    ASSERT_TRUE(JoinSoundToVideo(video, sound, PathText(joined), &error)) << error;

    const StreamFacts facts = ReadFacts(joined);
    EXPECT_EQ(facts.videoStreams, 1);
    EXPECT_EQ(facts.soundChannels, 1);
    EXPECT_NEAR(facts.videoSeconds, 1.0, 0.002); // Matroska counts milliseconds
    EXPECT_NEAR(facts.soundSeconds, 1.0, 0.002);
    EXPECT_EQ(testmedia::DecodePictures(joined).frames.size(), 25u);
    AudioStreamReader reader;
    // The file is mono, but the reader is asked for two channels, so the buffer and both measures
    // use stereo.
    ASSERT_EQ(reader.Open(PathText(joined), kRate, 2), S_OK);
    std::vector<float> samples(kRate * 2);
    reader.Read(0, kRate, samples.data());
    EXPECT_NEAR(testmedia::ToneFrequency(samples, 2, kRate), 440, 440 * 0.02);
    // The effective level of a sine is its amplitude divided by the root of 2, here about 0.354.
    // Mixing two equal channels into one must leave it unchanged.
    EXPECT_NEAR(testmedia::ToneLevel(samples, 2), 0.5 / std::sqrt(2.0), 0.02);
}

// The sound file does not exist. The join must fail with a message that mentions the sound, and
// the picture's file must still decode to all 25 pictures, since it is then the one recording
// left.
TEST(SoundJoinTest, AnUnreadableSoundFailsAndLeavesThePicture)
{
    const TempDir folder;
    const wxString video = PathText(folder / "picture.mkv");
    WritePictures(video);
    std::string error;
    EXPECT_FALSE(JoinSoundToVideo(video, PathText(folder / "missing.wav"), PathText(folder / "joined.mkv"), &error));
    EXPECT_NE(error.find("sound"), std::string::npos);
    EXPECT_EQ(testmedia::DecodePictures(folder / "picture.mkv").frames.size(), 25u);
}

} // namespace
