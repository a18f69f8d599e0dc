// The profile format: what it reads, what it refuses and why, and profile files that
// are not regular files or are too large.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/wm/EncoderProfileFolders.h"
#include "platform/wm/EncoderProfileText.h"
#include "tests/support/TempDir.h"

namespace {

// The blanks around the name are there to be trimmed, and the audio stream stands before the video
// one, so FirstOf has to search by kind and cannot just take the first entry.
const char* const kProfile = R"(<?xml version="1.0"?>
<encoder-profile version="1" name="  Web video " description="For pages">
  <audio bitrate="48000" samplerate="44100" channels="2"/>
  <video bitrate="452000" framerate="25" keyframes="5"/>
</encoder-profile>)";

} // namespace

TEST(EncoderProfileText, ReadsAProfileAndWritesItBack)
{
    const std::optional<EncoderProfile> profile = ReadEncoderProfile(kProfile);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, "Web video");
    EXPECT_EQ(profile->description, "For pages");
    ASSERT_EQ(profile->streams.size(), 2u);
    const EncoderProfileStream* video = profile->FirstOf(EncoderProfileStream::Kind::Video);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->bitsPerSecond, 452000);
    EXPECT_EQ(video->framesPerSecond, 25);
    EXPECT_EQ(profile->FirstOf(EncoderProfileStream::Kind::Audio)->channels, 2);
    // Both sides are optionals: a written text that the reader refused would give an empty one and
    // fail here too.
    EXPECT_EQ(ReadEncoderProfile(WriteEncoderProfile(*profile)), profile);
    for (const EncoderProfile& builtIn : BuiltInEncoderProfiles())
        EXPECT_EQ(ReadEncoderProfile(WriteEncoderProfile(builtIn)), builtIn) << builtIn.name;
}

TEST(EncoderProfileText, RefusesWhatItDoesNotKnowWithTheReason)
{
    // Each text has one defect, so the refusal can be pinned to it. The why column is a fragment
    // the reason must contain, not its full wording. The 20-digit bitrate is too large for a
    // 64-bit integer, and 1e3 shows that exponent notation is not taken as a number.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"<encoder-profile version=\"1\" name=\"x\"><video bitrate=\"1000", "not well-formed"},
        {"<profile version=\"1\" name=\"x\"><video bitrate=\"1000\"/></profile>", "not an encoder profile"},
        {"<encoder-profile version=\"2\" name=\"x\"><video bitrate=\"1000\"/></encoder-profile>", "version"},
        {"<encoder-profile version=\"1\" name=\"\"><video bitrate=\"1000\"/></encoder-profile>", "name"},
        {"<encoder-profile version=\"1\" name=\"x\"></encoder-profile>", "no stream"},
        {"<encoder-profile version=\"1\" name=\"x\"><script bitrate=\"1000\"/></encoder-profile>", "script"},
        {"<encoder-profile version=\"1\" name=\"x\"><video bitrate=\"-5\"/></encoder-profile>", "bitrate"},
        {"<encoder-profile version=\"1\" name=\"x\"><video bitrate=\"99999999999999999999\"/></encoder-profile>",
         "bitrate"},
        {"<encoder-profile version=\"1\" name=\"x\"><video bitrate=\"1000\" framerate=\"1e3\"/></encoder-profile>",
         "framerate"},
        {"<encoder-profile version=\"1\" name=\"x\"><audio bitrate=\"32000\" samplerate=\"44100\" channels=\"6\"/>"
         "</encoder-profile>",
         "channels"},
    };
    for (const auto& row : cases) {
        // Made anew for each row, so a reason left by the row before cannot satisfy the check.
        wxString why;
        EXPECT_FALSE(ReadEncoderProfile(row.text, &why)) << row.text;
        EXPECT_TRUE(why.Contains(row.why)) << row.text << ": " << why;
    }
    // Every stream is valid by itself, so only their number can cause the refusal. Nine is over
    // the limit; the test does not say where the limit lies.
    std::string many = "<encoder-profile version=\"1\" name=\"x\">";
    for (int i = 0; i < 9; ++i)
        many += "<video bitrate=\"1000\"/>";
    EXPECT_FALSE(ReadEncoderProfile(many + "</encoder-profile>"));
    EXPECT_FALSE(ReadEncoderProfile(std::string(kMaxEncoderProfileBytes + 1, ' ')));
}

TEST(EncoderProfileFolders, ReadsRegularProfileFilesOnly)
{
    TempDir dir;
    // One good file and three that must be passed over, each for a different cause. The link
    // points to the good file, so it can only be left out for being a link.
    dir.MakeFile("b.fwprofile", kProfile);
    dir.MakeFile("a.fwprofile", "not a profile");
    dir.MakeFile("c.txt", kProfile);
    std::filesystem::create_symlink(dir / "b.fwprofile", dir / "d.fwprofile");
    // The slash at the end matters: the path expected below is this folder with the file name
    // simply appended.
    const wxString folder = wxString::FromUTF8(dir.Path().string()) + "/";
    const std::vector<EncoderProfileFile> files = ReadProfileFolder(folder);
    ASSERT_EQ(files.size(), 1u) << "no broken file, other extension or link";
    EXPECT_EQ(files[0].profile.name, "Web video");
    // The search goes by the name written inside the profile, not by the file name, and gives an
    // empty string when no profile has it.
    EXPECT_EQ(FindProfileFile(folder, "Web video"), folder + "b.fwprofile");
    EXPECT_EQ(FindProfileFile(folder, "Missing"), "");
}
