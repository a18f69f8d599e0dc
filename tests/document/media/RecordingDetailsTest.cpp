// The details text of a recording names the details of each of its parts.
#include "document/media/RecordingDetails.h"
#include "document/media/RecordingFileWriter.h"
#include "model/media/MediaFileDetails.h"
#include "model/ModelIds.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"

#include <gtest/gtest.h>

namespace {

// With zero frames the clip holds sound only, which the separate sound part below relies on. The
// check is an EXPECT because an ASSERT of GoogleTest cannot be used in a function that returns a
// value.
std::filesystem::path WriteClipWithTone(const TempDir& folder, const std::string& name, int frames)
{
    testmedia::ClipSpec spec;
    spec.frameCount = frames;
    spec.audioRate = 22050;
    spec.audioSeconds = 0.4;
    const auto path = folder / name;
    EXPECT_EQ(testmedia::WriteClip(path, spec), "");
    return path;
}

// Builds the heading from the same string resource and separator as the details text, so the tests
// hold for other wordings too.
wxString Heading(int id)
{
    return LoadResourceString(id) + RecordingHeadingSeparator;
}

TEST(RecordingDetails, ShowsEachPartThatIsThere)
{
    TempDir folder;
    RecordingContent content;
    // Only the screen part is set. The clip has sound of its own, so the audio heading appears
    // although there is no separate sound part, and the camera is listed as none.
    content.parts[0] = PathText(WriteClipWithTone(folder, "screen.mkv", 10));
    const wxString path = PathText(folder / "take.fwrec");
    ASSERT_EQ(RecordingFileWriter::Write(path, content), S_OK);

    wxString out;
    EXPECT_EQ(FormatRecordingDetails(path, &out), 0);
    // The recording is named by its full path, the part by its file name alone.
    EXPECT_TRUE(out.StartsWith(path + DetailsSeparator + Heading(IDS_DETAILS_RECORDING_SCREEN) + "screen.mkv"));
    EXPECT_TRUE(out.Contains(LoadResourceString(IDS_DETAILS_AUDIO_HEADING))); // its own sound
    EXPECT_FALSE(out.Contains(Heading(IDS_DETAILS_RECORDING_SOUND)));
    EXPECT_TRUE(out.EndsWith(Heading(IDS_DETAILS_RECORDING_CAMERA) + LoadResourceString(IDS_DETAILS_NONE)));

    // With a separate sound part the screen part is shown without sound, the sound
    // part without video.
    content.parts[2] = PathText(WriteClipWithTone(folder, "sound.wav", 0));
    ASSERT_EQ(RecordingFileWriter::Write(path, content), S_OK);
    EXPECT_EQ(FormatRecordingDetails(path, &out), 0);
    const size_t soundAt = out.find(Heading(IDS_DETAILS_RECORDING_SOUND));
    ASSERT_NE(soundAt, wxString::npos);
    // Splits the text at the sound heading, so that a line found in one half cannot satisfy a
    // check meant for the other.
    const wxString screenPart = out.Left(soundAt);
    const wxString soundPart = out.Mid(soundAt);
    EXPECT_FALSE(screenPart.Contains(LoadResourceString(IDS_DETAILS_AUDIO_HEADING)));
    // The screen's own sound is passed over in silence. It must not be reported as missing either,
    // since the recording does have sound.
    EXPECT_FALSE(screenPart.Contains(LoadResourceString(IDS_DETAILS_NO_AUDIO)));
    EXPECT_TRUE(soundPart.Contains(LoadResourceString(IDS_DETAILS_AUDIO_HEADING)));
    EXPECT_FALSE(soundPart.Contains(LoadResourceString(IDS_DETAILS_VIDEO_HEADING)));

    // A file that is no recording still gets the path and the camera heading.
    EXPECT_EQ(FormatRecordingDetails(PathText(folder / "none.fwrec"), &out), 0);
    EXPECT_EQ(out, PathText(folder / "none.fwrec") + DetailsSeparator + Heading(IDS_DETAILS_RECORDING_CAMERA) +
                       LoadResourceString(IDS_DETAILS_NONE));
}

} // namespace
