// The details texts of media files and of the media library's details records.
#include "MediaTestFiles.h"

#include "model/media/MediaDetails.h"
#include "model/media/MediaFileDetails.h"
#include "model/ModelIds.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

namespace {

// A record with sound only. The tests vary the sample size code and the codec text, the two values
// that choose between the wordings of the audio section.
MediaDetails WithAudio(int sampleSizeCode, const wxString& codec = wxT("pcm_s16le"))
{
    MediaDetails details;
    details.fileName = wxT("take.wav");
    details.hasAudio = true;
    details.sampleRate = 44100;
    // The stored count may be negative; the text shows it without the sign, as the check for 2
    // channels confirms.
    details.channelValue = -2;
    details.sampleSizeCode = sampleSizeCode;
    details.audioSeconds = 2.0;
    details.audioRateValue = 1000;
    details.audioCodecText = codec;
    return details;
}

// Skips the video section unless told otherwise, so audio checks see only audio text. It uses
// EXPECT because a fatal ASSERT can't be used in a function that returns a value.
wxString Format(const MediaDetails& details, bool skipVideo = true)
{
    wxString out;
    EXPECT_EQ(FormatMediaDetails(details, &out, skipVideo, false, 30.0), 0);
    return out;
}

TEST(MediaDetails, AudioSectionNamesLevelsByTheSampleSizeCode)
{
    // 16 bits give 2^16 = 65536 levels. Both spellings are accepted because the thousands
    // separator can depend on the locale.
    EXPECT_TRUE(Format(WithAudio(16)).Contains(FormatResourceString(IDS_DETAILS_LEVELS, "65,536")) ||
                Format(WithAudio(16)).Contains(FormatResourceString(IDS_DETAILS_LEVELS, "65536")));
    EXPECT_TRUE(Format(WithAudio(24)).Contains(LoadResourceString(IDS_DETAILS_LEVELS_24)));
    EXPECT_TRUE(Format(WithAudio(32)).Contains(LoadResourceString(IDS_DETAILS_LEVELS_32)));
    // A code with no wording of its own leaves the levels out altogether instead of showing a
    // computed number.
    EXPECT_FALSE(Format(WithAudio(28)).Contains(wxT("Levels")));
    EXPECT_TRUE(Format(WithAudio(16)).Contains(FormatResourceString(IDS_DETAILS_CHANNELS, 2)));

    // Without a codec text the audio section is that one line.
    const wxString noCodec = Format(WithAudio(16, wxString()));
    EXPECT_TRUE(noCodec.EndsWith(LoadResourceString(IDS_DETAILS_CODEC_UNKNOWN)));
    EXPECT_FALSE(noCodec.Contains(LoadResourceString(IDS_DETAILS_AUDIO_HEADING)));

    // Neither hasVideo nor hasAudio is set, and video isn't skipped, so the text must end with
    // both refusals, video first.
    MediaDetails silent;
    silent.fileName = wxT("x");
    EXPECT_TRUE(Format(silent, false).EndsWith(LoadResourceString(IDS_DETAILS_NO_VIDEO) +
                                               LoadResourceString(IDS_DETAILS_NO_AUDIO)));
}

TEST(MediaDetails, VideoSectionPrefersTheRecordsTexts)
{
    MediaDetails details;
    details.hasVideo = true;
    // The rate is stored in thousandths: 29970 is shown as 29.97.
    details.rateValue = 29970;
    // A size number of 0 with no size text is shown as unknown.
    details.sizeNumber = 0;
    const wxString plain = Format(details, false);
    EXPECT_TRUE(plain.Contains(FormatResourceString(IDS_DETAILS_FRAME_RATE, 29.97)));
    EXPECT_TRUE(plain.Contains(
        FormatResourceString(IDS_DETAILS_FRAME_SIZE_TEXT, LoadResourceString(IDS_DETAILS_FRAME_SIZE_UNKNOWN))));
    // The same record now gets texts while rateValue stays at 29970, so the next checks show that
    // a text wins over the number.
    details.rateText = wxT("variable");
    details.sizeText = wxT("64 x 48");
    details.kindValue = 1;
    const wxString texts = Format(details, false);
    EXPECT_TRUE(texts.Contains(FormatResourceString(IDS_DETAILS_FRAME_RATE_TEXT, "variable")));
    EXPECT_TRUE(texts.Contains(FormatResourceString(IDS_DETAILS_FRAME_SIZE_TEXT, "64 x 48")));
    EXPECT_TRUE(texts.Contains(FormatResourceString(IDS_DETAILS_PICTURE, LoadResourceString(IDS_DETAILS_PICTURE_STILL))));
}

TEST(MediaFileDetails, ColourAndTypeValues)
{
    // Up to 16 bits the number of colours is written out, as 2^8 = 256 and 2^16 = 65536. 24 and 32
    // use resource texts behind a prefix, and a depth such as 30 gives an empty text.
    EXPECT_EQ(ColourValueText(8), "256");
    EXPECT_EQ(ColourValueText(16), "65536");
    EXPECT_EQ(ColourValueText(24), DetailsColourPrefix + LoadResourceString(IDS_DETAILS_COLOURS_24));
    EXPECT_EQ(ColourValueText(32), DetailsColourPrefix + LoadResourceString(IDS_DETAILS_COLOURS_32));
    EXPECT_EQ(ColourValueText(30), "");
    // The extension matches in capitals as well as in small letters. One without a description of
    // its own, such as mkv, is shown in capitals.
    EXPECT_EQ(MediaTypeText("AVI"), LoadResourceString(IDS_DETAILS_TYPE_AVI));
    EXPECT_EQ(MediaTypeText("mp4"), LoadResourceString(IDS_DETAILS_TYPE_MOVIE));
    EXPECT_EQ(MediaTypeText("mkv"), "MKV");
}

TEST(MediaFileDetails, DescribesRealFilesAndTellsOfMissingOnes)
{
    ScriptedPrompt prompt;
    // The prompt is a local object, so the global pointer is cleared again at the end of the test.
    SetUserPrompt(&prompt);
    TempDir folder;
    // A GIF uses a palette of at most 256 colours, which is where the colour count expected below
    // comes from.
    const auto picture = folder / "still.gif";
    ASSERT_EQ(testmedia::WritePicture(picture, 20, 10, 0xFF336699), "");
    const auto sound = WriteToneClip(folder, "sound.wav", 0.5, 0.5);
    const auto text = folder / "notes.avi";
    WriteBytes(text, {'n', 'o', 't', ' ', 'a', 'v', 'i'});

    wxString out;
    ASSERT_EQ(FormatMediaFileDetails(PathText(picture), &out), S_OK);
    EXPECT_TRUE(out.StartsWith(PathText(picture) + DetailsSeparator));
    EXPECT_TRUE(out.Contains(LoadResourceString(IDS_DETAILS_WIDTH) + "20"));
    EXPECT_TRUE(out.Contains(LoadResourceString(IDS_DETAILS_HEIGHT) + "10"));
    EXPECT_TRUE(out.Contains(LoadResourceString(IDS_DETAILS_COLOURS) + "256"));
    EXPECT_TRUE(out.EndsWith(LoadResourceString(IDS_DETAILS_TYPE) + DetailsValueSeparator + "GIF"));

    ASSERT_EQ(FormatMediaFileDetails(PathText(sound), &out), S_OK);
    EXPECT_FALSE(out.Contains(LoadResourceString(IDS_DETAILS_VIDEO))); // no pictures, no video text
    // A file that exists but isn't media still succeeds and gets a closing line without video
    // details. Only the missing file below fails.
    ASSERT_EQ(FormatMediaFileDetails(PathText(text), &out), S_OK);
    EXPECT_TRUE(out.EndsWith(LoadResourceString(IDS_NO_VIDEO_DETAILS)));

    // A known text beforehand shows that a failed call leaves the output alone.
    out = wxT("unchanged");
    EXPECT_EQ(FormatMediaFileDetails(PathText(folder / "gone.avi"), &out), E_FAIL);
    EXPECT_EQ(out, "unchanged");
    // The prompt has been in place since the start, so a count of one also shows that the three
    // earlier calls, the text file included, told the user nothing.
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_EQ(prompt.Questions()[0].text, LoadResourceString(IDS_FILE_NOT_FOUND));
    SetUserPrompt(nullptr);
}

} // namespace
