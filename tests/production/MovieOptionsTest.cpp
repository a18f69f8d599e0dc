// The movie types take the exporter's stored settings: quality or data rate, key-frame
// spacing, frame rate, and whether and how sound goes in.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/settings/ProductionSettings.h"
#include "platform/movie/AtomContainer.h"
#include "platform/movie/MovieEncoderOptions.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/MediaFileEncoder.h"
#include "production/format/MovieExportSettingsAtoms.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"

namespace {

// Settings whose exporter container holds options.
ProductionSettings StoredMovieSettings(const MovieEncoderOptions& options)
{
    // The default atoms supply a complete container to parse; the options are then written over
    // it. Reading the serialized result back makes the options pass through the stored form before
    // an encoder is chosen from them.
    QuickTimeExportSettings defaults;
    defaults.BuildDefaultH264Atoms();
    AtomContainer atoms;
    // The helper returns a value, so it must use EXPECT: gtest's ASSERT macros return without one
    // and would not compile here. A failed step is recorded and the helper carries on.
    EXPECT_TRUE(Succeeded(AtomContainer::Parse(defaults.settingsContainer, atoms)));
    WriteMovieEncoderOptions(options, atoms);
    ProductionSettings settings;
    EXPECT_TRUE(MovieExportSettingsAtoms::Read(atoms.Serialize(), settings.quickTime));
    return settings;
}

EncoderSettings Chosen(uint32_t type, const ProductionSettings* settings)
{
    EncoderSettings encoder;
    // Sound is asked for beforehand, so a false withAudio afterwards can only come from
    // ChooseEncoder.
    encoder.withAudio = true;
    wxString error;
    EXPECT_TRUE(ChooseEncoder(type, settings, encoder, &error)) << error;
    return encoder;
}

EncoderSettings Chosen(uint32_t type, const MovieEncoderOptions& stored)
{
    // The settings stay in a local because the other overload takes a pointer, which must be valid
    // during the call.
    const ProductionSettings settings = StoredMovieSettings(stored);
    return Chosen(type, &settings);
}

// A small, quick H.264 MP4 at 10 fps.
EncoderSettings SmallMp4(const std::filesystem::path& path)
{
    EncoderSettings settings;
    settings.path = wxString::FromUTF8(path.string());
    settings.container = "mp4";
    settings.videoCodec = "libx264";
    settings.videoPreset = "ultrafast";
    settings.width = 64;
    settings.height = 48;
    settings.rateNumerator = 10;
    return settings;
}

} // namespace

TEST(MovieOptions, StoredSettingsChooseQualityRatesAndSound)
{
    // Without stored settings: the fixed H.264 quality and sound as rendered.
    const EncoderSettings plain = Chosen(12, nullptr);
    EXPECT_EQ(plain.videoQuality, 23);
    EXPECT_EQ(plain.keyFrameInterval, 0);
    EXPECT_TRUE(plain.withAudio);

    MovieEncoderOptions lossless;
    lossless.spatialQuality = 0x400;
    // The rate is 16.16 fixed point: 15 shifted left by 16 bits is exactly 15 fps, which comes out
    // as 15 / 1.
    lossless.frameRateFixed = 15u << 16;
    lossless.keyFrameRate = 5;
    const EncoderSettings best = Chosen(14, lossless);
    EXPECT_EQ(best.videoQuality, 0); // lossless, not the codec's default
    EXPECT_EQ(best.keyFrameInterval, 5);
    EXPECT_EQ(best.rateNumerator, 15);
    EXPECT_EQ(best.rateDenominator, 1);

    MovieEncoderOptions limited;
    limited.dataRate = 100'000; // bytes per second
    limited.soundEnabled = false;
    const EncoderSettings capped = Chosen(7, limited);
    EXPECT_EQ(capped.container, "mov");
    // A negative quality goes with a set bit rate. Zero would not do as the unset mark, because it
    // is a real quality, the lossless one above. The rate changes from bytes to bits: 100'000 * 8
    // = 800'000.
    EXPECT_LT(capped.videoQuality, 0);
    EXPECT_EQ(capped.videoBitRate, 800'000);
    EXPECT_FALSE(capped.withAudio);

    MovieEncoderOptions mono;
    // The sample rate is 16.16 fixed point too, so its whole part of 22050 must come back
    // unchanged.
    mono.sampleRateFixed = 22050u << 16;
    mono.channels = 1;
    const EncoderSettings sound = Chosen(7, mono);
    EXPECT_TRUE(sound.withAudio);
    EXPECT_EQ(sound.outputSampleRate, 22050);
    EXPECT_EQ(sound.outputChannels, 1);
    // The MPEG-4 output's sound is fixed whatever the movie exporter keeps.
    const EncoderSettings fixed = Chosen(12, mono);
    EXPECT_EQ(fixed.outputSampleRate, 44100);
    EXPECT_EQ(fixed.outputChannels, 2);
}

TEST(MovieOptions, TheFileHasTheChosenKeyFramesAndSoundFormat)
{
    TempDir dir;
    EncoderSettings settings = SmallMp4(dir / "out.mp4");
    settings.keyFrameInterval = 4;
    settings.withAudio = true;
    settings.audioCodec = "aac";
    // The sound goes in as 44.1 kHz stereo and must come out as 22.05 kHz mono, so the input and
    // output formats differ on purpose and the encoder has to convert both rate and channels.
    settings.sampleRate = 44100;
    settings.channels = 2;
    settings.outputSampleRate = 22050;
    settings.outputChannels = 1;
    MediaFileEncoder encoder;
    wxString error;
    ASSERT_TRUE(Succeeded(encoder.Open(settings, &error))) << error;
    // One picture at 10 fps lasts 0.1 s, which is 4410 samples per channel at 44.1 kHz. The buffer
    // holds both channels interleaved, hence twice that, while WriteAudio is given the count per
    // channel.
    std::vector<int16_t> samples(4410 * 2, 1000);
    for (int frame = 0; frame < 12; ++frame) {
        RgbFrame picture(64, 48);
        // The gradient shifts by 20 with each frame, so successive pictures differ; the mask keeps
        // the sum inside the low byte and away from the opaque alpha.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                picture.Row(y)[x] = 0xFF000000u | static_cast<uint32_t>((x * 4 + frame * 20) & 0xFF);
        ASSERT_TRUE(Succeeded(encoder.WriteVideo(picture)));
        ASSERT_TRUE(Succeeded(encoder.WriteAudio(samples.data(), 4410)));
    }
    // The file is read only after Finish has succeeded, since an MP4 cannot be opened before its
    // index is written.
    ASSERT_TRUE(Succeeded(encoder.Finish())) << encoder.ErrorText();

    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "out.mp4");
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.videoFrames, 12);
    EXPECT_EQ(facts.keyFrames, 3); // frames 0, 4 and 8
    EXPECT_EQ(facts.audioCodec, "aac");
    EXPECT_EQ(facts.sampleRate, 22050);
    EXPECT_EQ(facts.channels, 1);
}

// Decoded pictures come marked with their source's frame types (every picture of an
// all-intra source a key frame); the encoder makes its own choice all the same: twelve
// such pictures give one key frame, not twelve.
TEST(MovieOptions, TheEncoderChoosesItsOwnFrameTypes)
{
    TempDir dir;
    EncoderSettings settings = SmallMp4(dir / "out.mp4");
    MediaFileEncoder encoder;
    wxString error;
    ASSERT_TRUE(Succeeded(encoder.Open(settings, &error))) << error;
    // The format is asked for after Open and the frames are built to match it, so they can be
    // handed over as decoded pictures instead of RGB.
    const MediaFileEncoder::PictureFormat format = encoder.VideoPictureFormat();
    for (int frame = 0; frame < 12; ++frame) {
        AvFramePtr decoded = MakeAvFrame();
        decoded->format = format.format;
        decoded->width = format.width;
        decoded->height = format.height;
        // FFmpeg sizes the buffers from format, width and height, so these three must be set
        // first. Each turn makes a new frame, so no earlier picture is overwritten.
        ASSERT_GE(av_frame_get_buffer(decoded.get(), 0), 0);
        // The loops assume three 8-bit planes with the second and third at half size both ways, 32
        // x 24 for a 64 x 48 picture. Rows are stepped by linesize, which may be larger than the
        // width because of alignment.
        for (int plane = 0; plane < 3; ++plane)
            for (int y = 0; y < (plane == 0 ? 48 : 24); ++y)
                for (int x = 0; x < (plane == 0 ? 64 : 32); ++x)
                    decoded->data[plane][y * decoded->linesize[plane] + x] = static_cast<uint8_t>(x * 3 + frame * 7);
        format.colour.Tag(*decoded);
        // Both marks of a key frame are set on every picture, as a decoder does for an all-intra
        // source; if the encoder obeyed them, the count below would be 12.
        decoded->pict_type = AV_PICTURE_TYPE_I;
        decoded->key_frame = 1;
        ASSERT_TRUE(Succeeded(encoder.WriteVideo(*decoded)));
    }
    ASSERT_TRUE(Succeeded(encoder.Finish())) << encoder.ErrorText();
    const ProducedFileFacts facts = ReadProducedFileFacts(dir / "out.mp4");
    EXPECT_EQ(facts.videoFrames, 12);
    EXPECT_EQ(facts.keyFrames, 1);
}
