// The kind of a file: the program's own files by their extension, media by content.
#include <gtest/gtest.h>

#include "playback/thumbnails/MediaFileKind.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

// The take and logo files are never written, so their kinds must come from the extension, capitals
// making no difference. The clip and the tone are written because their content decides, and a
// missing one is unsupported.
TEST(GetMediaFileKind, OwnFilesByExtensionMediaByContent)
{
    TempDir dir;
    testmedia::ClipSpec video;
    testmedia::ClipSpec sound;
    // With no frames and half a second of sound the file has nothing to show, which makes it audio
    // rather than video.
    sound.frameCount = 0;
    sound.audioRate = 22050;
    sound.audioSeconds = 0.5;
    ASSERT_EQ(testmedia::WriteClip(dir / "clip.mp4", video), "");
    ASSERT_EQ(testmedia::WriteClip(dir / "tone.wav", sound), "");
    const auto at = [&](const char* name) { return wxString::FromUTF8((dir / name).string()); };
    const std::pair<wxString, MediaKind> cases[] = {
        {at("take.fwrec"), MediaKind::Recording},
        {at("take.FWR"), MediaKind::Recording}, // an older recording extension
        {at("logo.fwobj"), MediaKind::Other},
        {at("logo.FwObj"), MediaKind::Other},
        {at("clip.mp4"), MediaKind::Video},
        {at("tone.wav"), MediaKind::Audio},
        {at("missing.mp4"), MediaKind::Unsupported},
        {wxString(), MediaKind::Unsupported},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(GetMediaFileKind(path), kind) << path;
}
