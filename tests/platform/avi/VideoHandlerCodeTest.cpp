// The handler of an AVI file's video stream, on hand-made headers: found past an
// audio stream, missing in a file without video, and refused in a damaged tree.
#include <gtest/gtest.h>

#include "platform/avi/FourCC.h"
#include "platform/avi/VideoHandlerCode.h"
#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

using namespace riffbytes;

Bytes StreamHeader(std::string_view type, std::string_view handler)
{
    Bytes header;
    AppendText(header, type);
    AppendText(header, handler);
    return List("LIST", "strl", {Chunk("strh", header)});
}

} // namespace

TEST(VideoHandlerCodeTest, ReadsTheVideoStreamsHandler)
{
    TempDir dir;
    WriteFile(dir / "video.avi",
              List("RIFF", "AVI ", {List("LIST", "hdrl", {StreamHeader("auds", "none"), StreamHeader("vids", "rkvd")})}));
    WriteFile(dir / "sound.avi", List("RIFF", "AVI ", {List("LIST", "hdrl", {StreamHeader("auds", "none")})}));
    Bytes damaged = List("RIFF", "AVI ", {List("LIST", "hdrl", {StreamHeader("vids", "rkvd")})});
    damaged.resize(damaged.size() - 6); // the stream header reaches past the file
    WriteFile(dir / "damaged.avi", damaged);
    WriteFile(dir / "wave.wav", List("RIFF", "WAVE", {Chunk("fmt ", Counting(16))}));

    uint32_t handler = 0;
    EXPECT_TRUE(GetVideoHandlerCode(PathText(dir / "video.avi"), &handler));
    EXPECT_EQ(handler, FourCC("rkvd"));
    for (const char* name : {"sound.avi", "damaged.avi", "wave.wav", "missing.avi"})
        EXPECT_FALSE(GetVideoHandlerCode(PathText(dir / name), &handler)) << name;
}
