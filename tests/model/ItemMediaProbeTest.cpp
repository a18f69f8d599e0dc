// Probing media files into items: the facts of generated clips and pictures, and a
// clear refusal, never a crash, for files that are not usable media.
#include "MediaTestFiles.h"
#include "ModelFixtures.h"

#include "model/media/MediaFileInfo.h"
#include "model/ModelIds.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The constructor body runs once the members exist, and the destructor body runs before they are
// destroyed, so the global prompt pointer is set only while prompt is alive. Every refusal the
// model reports in a test lands in prompt.Questions().
struct ProbeFixture : ::testing::Test {
    ProbeFixture() { SetUserPrompt(&prompt); }
    ~ProbeFixture() override { SetUserPrompt(nullptr); }

    HResult Probe(const std::filesystem::path& path, TimelineItem& item)
    {
        return model.ProbeItemMedia(PathText(path), item, 0);
    }

    ScriptedPrompt prompt;
    TempDir folder;
    TimelineModel model{false};
};

TEST_F(ProbeFixture, ClipWithToneGivesItsSizeRateLengthAndSound)
{
    testmedia::ClipSpec spec;
    spec.width = 64;
    spec.height = 48;
    // At the expected 25 frames per second, 25 frames last one second, which is why mediaDuration
    // is compared with Sec below, to within 50 ms.
    spec.frameCount = 25;
    spec.audioRate = 22050;
    spec.audioChannels = 2;
    const auto path = folder / "tone.mp4";
    ASSERT_EQ(testmedia::WriteClip(path, spec), "");

    TimelineItem item;
    ASSERT_EQ(Probe(path, item), S_OK);
    EXPECT_EQ(item.width, 64);
    EXPECT_EQ(item.height, 48);
    EXPECT_NEAR(item.frameRate, 25.0, 0.01);
    EXPECT_NEAR(static_cast<double>(item.mediaDuration), static_cast<double>(Sec), 0.05 * Sec);
    EXPECT_EQ(item.hasAudio, 1);
    EXPECT_EQ(item.audioFormat, WaveFormat::Pcm16(22050, 2));
    EXPECT_EQ(item.mediaKind, 24);
    // A successful probe must not tell the user anything.
    EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(ProbeFixture, SilentClipAndPictureHaveNoSound)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 5;
    const auto clip = folder / "silent.mkv";
    ASSERT_EQ(testmedia::WriteClip(clip, spec), "");
    const auto picture = folder / "still.png";
    ASSERT_EQ(testmedia::WritePicture(picture, 32, 16, 0xFF204080), "");

    TimelineItem video, still;
    ASSERT_EQ(Probe(clip, video), S_OK);
    EXPECT_EQ(video.hasAudio, 0);
    EXPECT_EQ(video.audioFormat, WaveFormat::Unset());
    ASSERT_EQ(Probe(picture, still), S_OK);
    EXPECT_EQ(still.width, 32);
    EXPECT_EQ(still.height, 16);
    // A picture has a size but no length of its own, so its duration is 0 rather than that of one
    // frame.
    EXPECT_EQ(still.mediaDuration, 0);
}

TEST_F(ProbeFixture, FilesThatAreNotMediaAreRefusedWithThePath)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 10;
    const auto whole = folder / "whole.mp4";
    ASSERT_EQ(testmedia::WriteClip(whole, spec), "");
    const auto truncated = folder / "truncated.mp4";
    std::filesystem::copy_file(whole, truncated);
    // Only the first third of the bytes stays. The name still ends in .mp4, as it does for the
    // other bad files, so the refusal can't come from the extension.
    std::filesystem::resize_file(truncated, std::filesystem::file_size(whole) / 3);
    const auto text = folder / "notes.mp4";
    WriteBytes(text, {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '\n'});
    const auto empty = folder / "empty.mp4";
    WriteBytes(empty, {});
    const auto missing = folder / "missing.mp4";

    for (const auto& path : {truncated, text, empty, missing}) {
        SCOPED_TRACE(path.filename().string());
        TimelineItem item;
        // An arbitrary width set beforehand shows whether a failed probe writes to the item.
        item.width = 7;
        // The prompt keeps its questions across the loop, so each pass checks for exactly one more
        // than before.
        const size_t told = prompt.Questions().size();
        EXPECT_EQ(Probe(path, item), E_FAIL);
        EXPECT_EQ(item.width, 7); // left unchanged
        ASSERT_EQ(prompt.Questions().size(), told + 1);
        EXPECT_EQ(prompt.Questions().back().text, FormatResourceString(IDS_MEDIA_NOT_USABLE, PathText(path)));
    }
    TimelineItem item;
    // An empty path is refused with the same result code as an unusable file.
    EXPECT_EQ(model.ProbeItemMedia(wxString(), item, 0), E_FAIL);
}

TEST_F(ProbeFixture, PicturesOfOneOrFourBitsAreRefused)
{
    for (int bits : {1, 4}) {
        SCOPED_TRACE(bits);
        const auto path = folder / ("palette" + std::to_string(bits) + ".bmp");
        WriteBytes(path, PaletteBitmap(bits));
        MediaFileFacts facts;
        // Reading the file's facts succeeds and gives the bit depth as mediaKind. The refusal
        // therefore comes from the item probe, with a message about depth instead of the one for
        // unusable files.
        ASSERT_EQ(GetMediaFileInfo(PathText(path), &facts), S_OK);
        EXPECT_EQ(facts.mediaKind, bits);
        TimelineItem item;
        EXPECT_EQ(Probe(path, item), E_FAIL);
        EXPECT_EQ(prompt.Questions().back().text, LoadResourceString(IDS_MEDIA_DEPTH_UNSUPPORTED));
    }
}

} // namespace
