// The in-place patches of produced AVI files: the stream rate and audio tag, and the
// file mark, each checked against the whole file's bytes.
#include <gtest/gtest.h>

#include "platform/avi/AviErrors.h"
#include "production/format/AviErrorText.h"
#include "production/format/AviFileMark.h"
#include "production/format/AviHeaderPatch.h"
#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"

using namespace riffbytes;

namespace {

Bytes AudioFormat(uint16_t tag)
{
    // The counting bytes give neighbouring positions different values, so a write to the wrong
    // place shows up. Only the tag is set on purpose, low byte first.
    Bytes format = Counting(18, 0x80);
    format[0] = static_cast<uint8_t>(tag);
    format[1] = static_cast<uint8_t>(tag >> 8);
    return format;
}

// An AVI header: the main header, a video stream list and, when audioTag is not 0,
// an audio stream list, then an empty "movi" list.
Bytes Avi(const Bytes& videoHeader, uint16_t audioTag, Bytes mainHeader = Counting(56, 0x10))
{
    const Bytes video = List("LIST", "strl", {Chunk("strh", videoHeader), Chunk("strf", Counting(40, 0x60))});
    const Bytes audio = List("LIST", "strl", {Chunk("strh", Counting(56, 0xA0)), Chunk("strf", AudioFormat(audioTag))});
    // A tag of 0 drops the whole audio stream list, which leaves the file without a second stream
    // to patch.
    const Bytes headers = audioTag ? List("LIST", "hdrl", {Chunk("avih", mainHeader), video, audio})
                                   : List("LIST", "hdrl", {Chunk("avih", mainHeader), video});
    return List("RIFF", "AVI ", {headers, List("LIST", "movi", {})});
}

Bytes VideoHeader(uint32_t scale = 0x33221100, uint32_t rate = 0x77665544, size_t size = 56)
{
    Bytes header = Counting(size, 0x40);
    // Scale sits at byte 20 and rate at byte 24, both low byte first. A header under 28 bytes
    // cannot hold both, so the two arguments are then ignored and the counting bytes stay.
    for (int i = 0; i < 4 && size >= 28; ++i) {
        header[static_cast<size_t>(20 + i)] = static_cast<uint8_t>(scale >> (8 * i));
        header[static_cast<size_t>(24 + i)] = static_cast<uint8_t>(rate >> (8 * i));
    }
    return header;
}

} // namespace

TEST(PatchAviHeaderTest, PatchesTheFirstStreamRateAndTheSecondStreamAudioTag)
{
    struct Case {
        const char* name;
        Bytes before;
        double rate;
        Bytes after;
    };
    // The expected files come from the same builders with the patched values put in, so chunk
    // sizes and all other bytes must match as well. The rate is stored as a whole number over a
    // scale of 1, its fraction cut off. A rate below 1 also leaves the audio tag alone, while a
    // stream header too short for the rate does not stop the tag from being patched.
    const Case cases[] = {
        {"29.97 is written as 29, tag 0x0700 becomes 0x0055", Avi(VideoHeader(), 0x0700), 29.97,
         Avi(VideoHeader(1, 29), 0x0055)},
        {"another audio tag stays", Avi(VideoHeader(), 0x0001), 15.0, Avi(VideoHeader(1, 15), 0x0001)},
        {"without a second stream list", Avi(VideoHeader(), 0), 1.0, Avi(VideoHeader(1, 1), 0)},
        {"a rate below 1 changes nothing", Avi(VideoHeader(), 0x0700), 0.5, Avi(VideoHeader(), 0x0700)},
        {"a stream header too short for the rate", Avi(VideoHeader(0, 0, 22), 0x0700), 25.0,
         Avi(VideoHeader(0, 0, 22), 0x0055)},
        {"not a RIFF file", Counting(300), 25.0, Counting(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir / "out.avi", c.before);
        PatchAviHeader((dir / "out.avi").string(), c.rate);
        EXPECT_EQ(ReadFile(dir / "out.avi"), c.after);
    }
}

TEST(MarkAviHeaderTest, WritesTheMarkAndKeepsEveryOtherByte)
{
    TempDir dir;
    const Bytes before = Avi(VideoHeader(), 0x0001);
    WriteFile(dir / "out.avi", before);
    ASSERT_EQ(MarkAviHeader((dir / "out.avi").string(), 10000), S_OK);
    Bytes expected = before;
    // The last four bytes are 10000, or 0x2710, low byte first. Bytes 78 and 79 are copied from
    // the file because the mark skips them.
    const Bytes mark = {'K', 'R', 'X', ' ', 1, 0, before[78], before[79], 0x10, 0x27, 0, 0};
    // The main header's data starts at byte 32, after 12 bytes of RIFF header, 12 of list header
    // and 8 of chunk header. Its reserved words begin 40 bytes further on, at 72.
    std::copy(mark.begin(), mark.end(), expected.begin() + 72);
    EXPECT_EQ(ReadFile(dir / "out.avi"), expected);
    EXPECT_EQ(before[78], 0x10 + 46); // bytes 78..79 are the main header's own bytes
}

TEST(MarkAviHeaderTest, LeavesFilesThatAreNotSuchAnAviUntouched)
{
    Bytes wave = Avi(VideoHeader(), 0);
    // The form type follows the 4-byte "RIFF" and the 4-byte size, so only the kind of file
    // changes.
    std::copy_n("WAVE", 4, wave.begin() + 8);
    // A main header of 40 bytes ends just where the reserved words would begin.
    Bytes shortMainHeader = Avi(VideoHeader(), 0, Counting(40));
    Bytes truncated = Avi(VideoHeader(), 0);
    // The mark would cover bytes 72 to 83, so a file of 80 bytes ends inside it.
    truncated.resize(80);
    const std::pair<const char*, Bytes> cases[] = {
        {"a WAVE file", wave},
        {"a main header without the reserved words", shortMainHeader},
        {"a file cut inside its header", truncated},
        {"a text", Bytes(200, 'a')},
        {"an empty file", {}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        WriteFile(dir / "out.avi", bytes);
        EXPECT_EQ(MarkAviHeader((dir / "out.avi").string(), 10000), kAviErrorBadFormat);
        // A refusal must come before any write, so the bytes are compared as well as the error
        // code.
        EXPECT_EQ(ReadFile(dir / "out.avi"), bytes);
    }
    // Nothing is written to this folder, so the missing file gets its own error code rather than
    // the bad format one.
    TempDir dir;
    EXPECT_EQ(MarkAviHeader((dir / "missing.avi").string(), 1), E_FILE_NOT_FOUND);
}

TEST(MapAviErrorTest, MapsTheKnownCodesToTheirMessages)
{
    // An id of 0 stands for a code without a message, as for E_FAIL, and MapAviError must then
    // return an empty text.
    const std::pair<HResult, int> cases[] = {
        {kAviErrorClassNotRegistered, 538}, {kAviErrorUnsupported, 540}, {kAviErrorBadFormat, 531},
        {kAviErrorMemory, 532},             {kAviErrorFileRead, 533},    {kAviErrorFileOpen, 535},
        {kAviErrorNoCompressor, 539},       {E_FAIL, 0},
    };
    for (const auto& [code, id] : cases) {
        EXPECT_EQ(AviErrorStringId(code), id);
        EXPECT_EQ(MapAviError(code).empty(), id == 0);
    }
}
