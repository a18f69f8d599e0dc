/*
 * Runs real conversions from a small generated clip to MPEG-4 or QuickTime and inspects what lands
 * on disk. The source and a preset of options come from shared helpers, and a test changes just
 * the options it is about. Results are judged by opening the finished movie again and reading its
 * streams, down to the settings text the video encoder leaves in its first packet. The refused and
 * the cancelled conversion must leave no file behind.
 */
#include "platform/movie/MovieConverter.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/avi/AviErrors.h"
#include "platform/media/probe/MediaInput.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

// A two-second source like the render writes: lossless video and a stereo tone.
std::filesystem::path WriteSource(const TempDir& dir)
{
    testmedia::ClipSpec spec;
    spec.width = 64;
    spec.height = 48;
    // 50 frames in two seconds make 25 frames/s, the rate expected when the options name none.
    spec.frameCount = 50;
    spec.codec = testmedia::Codec::Ffv1;
    spec.audioRate = 48000;
    spec.audioChannels = 2;
    const auto path = dir / "rendered.mkv";
    // An empty text means the clip was written; otherwise the failure shows the text returned.
    // ASSERT_EQ cannot be used here because it needs a function returning void.
    EXPECT_EQ(testmedia::WriteClip(path, spec), "");
    return path;
}

// The options of the MPEG-4 preset of the middle data rate, as its container holds them.
MovieEncoderOptions PresetOptions()
{
    MovieEncoderOptions options;
    options.spatialQuality = options.temporalQuality = 0x300;
    options.dataRate = 62500;
    options.soundCodec = AtomType("mp4a");
    // 16.16 fixed point: the upper half 0xAC44 is 44100 Hz. Together with one channel this differs
    // from the 48000 Hz stereo source, so the sound has to be resampled and mixed down.
    options.sampleRateFixed = 0xAC440000;
    options.channels = 1;
    options.audioKbps = 128;
    return options;
}

// The encoder's own settings text, which libx264 writes into the first video packet.
std::string FirstVideoPacketText(MediaInput& input, int stream)
{
    // Reads forward from the input's current position, so it has to run before anything else
    // consumes packets. An input that ends without a packet of that stream gives an empty text.
    AvPacketPtr packet = MakeAvPacket();
    while (av_read_frame(input.Format(), packet.get()) >= 0) {
        if (packet->stream_index == stream)
            return std::string(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size));
        // av_read_frame hands over a new reference each time, so the skipped packet must be
        // released before the next read.
        av_packet_unref(packet.get());
    }
    return {};
}

} // namespace

TEST(MovieConverterTest, TheMovieHasTheRatesAndQualityTheOptionsName)
{
    TempDir dir;
    const auto source = WriteSource(dir);
    struct Case {
        const char* name;
        MovieContainer container;
        uint32_t frameRateFixed;
        uint32_t dataRate;
        const char* encoderSetting;
        AVRational expectedRate;
    };
    // 62500 bytes/s * 8 is 500 kbit/s, and the space after "bitrate=500" keeps 5000 from matching.
    // In the second case a zero frame rate keeps the source's 25 frames/s, and a zero data rate
    // hands control to the spatial quality, where 0x300 becomes a rate factor of 13.
    const Case cases[] = {
        {"MPEG-4 at the data rate, 15 frames/s", MovieContainer::Mpeg4, 15u << 16, 62500, "bitrate=500 ", {15, 1}},
        {"QuickTime at high quality, the source rate", MovieContainer::QuickTime, 0, 0, "crf=13.0", {25, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovieEncoderOptions options = PresetOptions();
        options.frameRateFixed = c.frameRateFixed;
        options.dataRate = c.dataRate;
        const auto target = dir / (c.container == MovieContainer::Mpeg4 ? "movie.mp4" : "movie.mov");
        MovieConverter converter;
        // Starts below zero so that a first report of 0 passes the check that progress never goes
        // back.
        double lastFraction = -1;
        ASSERT_EQ(converter.Convert(source.string(), target.string(), c.container, options,
                                    [&](double fraction) {
                                        EXPECT_GE(fraction, lastFraction);
                                        lastFraction = fraction;
                                        // Returning true lets the conversion go on; false cancels
                                        // it.
                                        return true;
                                    }),
                  S_OK)
            << converter.ErrorText();
        // The last report has to be exactly 1, not merely close to it.
        EXPECT_EQ(lastFraction, 1.0);

        MediaInput input;
        ASSERT_EQ(input.Open(target.string()), S_OK);
        const int videoIndex = input.BestStream(AVMEDIA_TYPE_VIDEO);
        const int soundIndex = input.BestStream(AVMEDIA_TYPE_AUDIO);
        // The indexes are used to subscript the stream array below, so a missing stream must end
        // the test here.
        ASSERT_GE(videoIndex, 0);
        ASSERT_GE(soundIndex, 0);
        const AVStream* videoStream = input.Format()->streams[videoIndex];
        const AVCodecParameters* sound = input.Format()->streams[soundIndex]->codecpar;
        EXPECT_EQ(videoStream->codecpar->codec_id, AV_CODEC_ID_H264);
        EXPECT_EQ(videoStream->codecpar->width, 64);
        EXPECT_EQ(av_cmp_q(videoStream->avg_frame_rate, c.expectedRate), 0)
            << videoStream->avg_frame_rate.num << "/" << videoStream->avg_frame_rate.den;
        // Two seconds give about 30 frames at 15 frames/s and 50 at 25, with one frame of slack at
        // the ends.
        EXPECT_NEAR(static_cast<double>(videoStream->nb_frames), 2.0 * av_q2d(c.expectedRate), 1.0);
        EXPECT_EQ(sound->codec_id, AV_CODEC_ID_AAC);
        EXPECT_EQ(sound->sample_rate, 44100);
        EXPECT_EQ(sound->ch_layout.nb_channels, 1);
        // An encoder only approximates its target, so an eighth of 128 kbit/s is allowed either
        // way.
        EXPECT_NEAR(static_cast<double>(sound->bit_rate), 128000.0, 16000.0);
        EXPECT_NE(FirstVideoPacketText(input, videoIndex).find(c.encoderSetting), std::string::npos);
    }
}

TEST(MovieConverterTest, WithoutSoundOrCompressorNothingIsMadeUp)
{
    TempDir dir;
    const auto source = WriteSource(dir);
    MovieEncoderOptions options = PresetOptions();
    options.soundEnabled = false;
    MovieConverter converter;
    ASSERT_EQ(converter.Convert(source.string(), (dir / "silent.mp4").string(), MovieContainer::Mpeg4, options), S_OK);
    MediaInput input;
    ASSERT_EQ(input.Open((dir / "silent.mp4").string()), S_OK);
    // A negative index means that no such stream exists, so the movie has no sound track at all
    // rather than a silent one.
    EXPECT_LT(input.BestStream(AVMEDIA_TYPE_AUDIO), 0);

    // The same converter is used again after a success, now with a codec that it cannot supply.
    // The error must come without an empty or partial movie in the folder.
    options.videoCodec = AtomType("rkvd");
    EXPECT_EQ(converter.Convert(source.string(), (dir / "none.mov").string(), MovieContainer::QuickTime, options),
              kAviErrorNoCompressor);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.mov"));
}

TEST(MovieConverterTest, ACancelledConversionLeavesNoFile)
{
    TempDir dir;
    const auto source = WriteSource(dir);
    MovieConverter converter;
    EXPECT_EQ(converter.Convert(source.string(), (dir / "cut.mp4").string(), MovieContainer::Mpeg4, PresetOptions(),
                                [](double fraction) { return fraction < 0.3; }),
              E_ABORT);
    EXPECT_FALSE(std::filesystem::exists(dir / "cut.mp4"));
}
