// What the production wizard's choices do to the encoding: the AVI compressor's
// quality, key frames and data rate and the chosen sound format, the encoded video's
// profile, the sound-only output's audio row, and the size modes.
#include <gtest/gtest.h>

#include "document/settings/AudioRowTable.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "platform/avi/FourCC.h"
#include "platform/wm/EncoderProfile.h"
#include "platform/wm/EncoderProfileText.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/MediaFileEncoder.h"

namespace {

// Runs ChooseEncoder on a fresh EncoderSettings with sound on and 25 frames a second, so no value
// carries over from an earlier call. A false expectOk makes a refusal the passing result. The
// encoder is returned either way, since a failed EXPECT does not end the function.
EncoderSettings ChosenForWizard(uint32_t type, const ProductionSettings& settings, bool expectOk = true)
{
    EncoderSettings encoder;
    encoder.withAudio = true;
    encoder.rateNumerator = 25;
    wxString error;
    EXPECT_EQ(ChooseEncoder(type, &settings, encoder, &error), expectOk) << error;
    return encoder;
}

} // namespace

TEST(WizardChoicesEncoding, AviTakesTheCompressorsOptionsWhereItHasThem)
{
    ProductionSettings settings;
    // A reference into settings, so each later change to format reaches the next ChosenForWizard
    // call without being copied back.
    OutputFormatRecord& format = settings.output.format;
    format.videoCodecHandler = FourCC("XVID");
    format.videoCodecQuality = 10000;
    format.videoCodecKeyFrameRate = 12;
    EncoderSettings encoder = ChosenForWizard(0, settings);
    EXPECT_EQ(encoder.videoCodec, "mpeg4");
    EXPECT_EQ(encoder.videoQScale, 1) << "best quality";
    EXPECT_EQ(encoder.keyFrameInterval, 12);

    // The quality of 10000 is still set here, so this shows that the data rate wins over it. The
    // setting counts in thousands of bits: 800 becomes 800'000.
    format.videoCodecDataRate = 800;
    encoder = ChosenForWizard(0, settings);
    EXPECT_EQ(encoder.videoBitRate, 800'000);
    EXPECT_EQ(encoder.videoQScale, 0) << "a data rate rules out a fixed quality";

    // The key frame rate of 12 and the data rate of 800 stay in the settings. The zeros below
    // therefore come from the choice of codec, not from missing input.
    format.videoCodecHandler = FourCC("MJPG");
    encoder = ChosenForWizard(0, settings);
    EXPECT_EQ(encoder.keyFrameInterval, 0) << "Motion JPEG has no key frames to set";
    EXPECT_EQ(encoder.videoBitRate, 0);

    format.videoCodecHandler = 0;
    format.videoCodecQuality = -1;
    EXPECT_EQ(ChosenForWizard(0, settings).videoCodec, "zmbv") << "0 is the screen codec";
}

TEST(WizardChoicesEncoding, AviSoundIsTheChosenPcmOrTheProjects)
{
    ProductionSettings settings;
    // One channel, 22050 Hz, 8 bits. The format has no effect until audioFormatName is set too, so
    // the first call leaves the output rate at 0.
    settings.output.pcmFormat = MakePcmFormat(1, 22050, 8);
    EncoderSettings encoder = ChosenForWizard(0, settings);
    EXPECT_EQ(encoder.outputSampleRate, 0) << "no format chosen yet: the project's sound";
    settings.output.format.audioFormatName = "PCM";
    encoder = ChosenForWizard(0, settings);
    EXPECT_EQ(encoder.outputSampleRate, 22050);
    EXPECT_EQ(encoder.outputChannels, 1);
    EXPECT_EQ(encoder.audioCodec, "pcm_u8");
    // The name still says "PCM", but 10 bytes are too few for a format. The choice still succeeds
    // and falls back to a rate of 0, as if no format had been chosen.
    settings.output.pcmFormat.resize(10); // damaged
    EXPECT_EQ(ChosenForWizard(0, settings).outputSampleRate, 0);
}

TEST(WizardChoicesEncoding, TheProfileSetsRatesOrRefusesWithTheReason)
{
    ProductionSettings settings;
    EXPECT_EQ(ChosenForWizard(4, settings).videoBitRate, 1'500'000) << "no profile: the defaults";
    // The expected video rate is read from this profile, but the frame rate, channels and audio
    // rate below are fixed numbers, so a change to the first built-in profile can break them. The
    // 15 also shows that the profile replaces the 25 that ChosenForWizard sets.
    const EncoderProfile& profile = BuiltInEncoderProfiles()[0];
    settings.smallOptions.settingsBlockText = wxString::FromUTF8(WriteEncoderProfile(profile));
    const EncoderSettings encoder = ChosenForWizard(4, settings);
    EXPECT_EQ(encoder.videoBitRate, profile.FirstOf(EncoderProfileStream::Kind::Video)->bitsPerSecond);
    EXPECT_EQ(encoder.rateNumerator, 15);
    EXPECT_EQ(encoder.outputChannels, 1);
    EXPECT_EQ(encoder.audioBitRate, 24'000);

    // The built-in profile is const, so the lowered rate goes into a copy.
    EncoderProfile low = profile;
    low.streams[0].bitsPerSecond = 8000;
    settings.smallOptions.settingsBlockText = wxString::FromUTF8(WriteEncoderProfile(low));
    EXPECT_EQ(ChosenForWizard(4, settings).audioBitRate, 24'000) << "never below what the sound encoder takes";
    // Well-formed text with an audio stream but no video stream, which output type 4 refuses. The
    // helper checks the refusal, so the returned settings are not needed.
    settings.smallOptions.settingsBlockText = "<encoder-profile version=\"1\" name=\"x\"><audio bitrate=\"8000\" "
                                              "samplerate=\"8000\" channels=\"1\"/></encoder-profile>";
    ChosenForWizard(4, settings, false);
    settings.smallOptions.settingsBlockText = "not a profile";
    ChosenForWizard(4, settings, false);
}

TEST(WizardChoicesEncoding, SoundOnlyTakesTheAudioRow)
{
    ProductionSettings settings;
    // The row number must match the one given to GetAudioRow below, which supplies the expected
    // sample rate.
    settings.output.compressedFormat = BuildExtraAudioFormat(2);
    const EncoderSettings encoder = ChosenForWizard(13, settings);
    EXPECT_EQ(encoder.audioCodec, "libmp3lame");
    EXPECT_EQ(encoder.outputSampleRate, GetAudioRow(2).sampleRate);
    EXPECT_EQ(encoder.outputChannels, 2);
    EXPECT_EQ(encoder.audioBitRate, 24'000);
}

TEST(WizardChoicesEncoding, EverySizeModeSizesTheOutput)
{
    // Each row starts from a 64 by 48 picture. Mode 0 keeps that size, and so does preset index
    // 99, which is out of range. Mode 2 takes the custom 320 by 200; with the aspect ratio kept,
    // the height of 200 gives a width of 200 * 64 / 48 = 266.7, rounded to 267.
    const struct {
        int mode;
        int index;
        bool keepAspect;
        int width, height;
    } cases[] = {
        {0, 0, true, 64, 48},  {1, 1, false, 640, 480}, {1, 99, false, 64, 48}, {2, 0, false, 320, 200},
        {2, 0, true, 267, 200}, {3, 3, false, 720, 480},
    };
    for (const auto& row : cases) {
        ProductionSettings settings;
        OutputFormatRecord& format = settings.output.format;
        format.sizeMode = row.mode;
        // Both index fields get the same number, so a row need not say which of them its mode
        // reads.
        format.sizePresetIndex = format.sizeTemplateIndex = row.index;
        format.customWidth = 320;
        format.customHeight = 200;
        format.keepAspectRatio = row.keepAspect;
        // Passed in as the source size and overwritten with the output size, so they must be set
        // anew for each row.
        int width = 64, height = 48;
        FitOutputSize(&settings, &width, &height);
        EXPECT_EQ(width, row.width) << row.mode << "/" << row.index;
        EXPECT_EQ(height, row.height) << row.mode << "/" << row.index;
    }
    // With the aspect ratio not kept, each side is cut to its own limit, so a square request comes
    // out as 3200 by 2400.
    ProductionSettings huge;
    huge.output.format.sizeMode = 2;
    huge.output.format.customWidth = 10000;
    huge.output.format.customHeight = 10000;
    huge.output.format.keepAspectRatio = 0;
    int width = 64, height = 48;
    FitOutputSize(&huge, &width, &height);
    EXPECT_EQ(width, 3200);
    EXPECT_EQ(height, 2400);
}
