/*
 * Reads and patches small RIFF trees to show that searches stay inside the parent chunk and writes
 * inside the named one. The fixture writes the bytes to a file and opens it. From there FindChild
 * goes down level by level, taking the chunk found before as the parent, or null for the top
 * level.
 */
#include "platform/avi/RiffFile.h"

#include <gtest/gtest.h>

#include "platform/avi/AviInfoList.h"
#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"

using namespace riffbytes;

namespace {

// The tests depend on this layout: strh with 5 bytes and idx1 with 3 are odd-sized and need
// padding, and hdrl is the first list inside RIFF.
Bytes SampleTree()
{
    return List("RIFF", "AVI ",
                {List("LIST", "hdrl", {Chunk("avih", Counting(56)), List("LIST", "strl", {Chunk("strh", Counting(5))})}),
                 List("LIST", "INFO", {Chunk("INAM", {'T', 'i', 't', 'l', 'e', 0}), Chunk("ISFT", {'x', 0})}),
                 Chunk("idx1", Counting(3))});
}

struct RiffFileTest : ::testing::Test {
    TempDir dir;
    // Uses dir, so it has to be declared after it: members are initialised in the order of their
    // declaration.
    std::filesystem::path path = dir / "tree.avi";
    RiffFile file;

    void Open(const Bytes& bytes, RiffFile::Access access = RiffFile::Access::Read)
    {
        WriteFile(path, bytes);
        // A failed assertion here ends just this helper, not the test that called it.
        ASSERT_EQ(file.Open(path.string(), access), S_OK);
    }
};

} // namespace

TEST_F(RiffFileTest, WalksTheTreeWithListTypesAndPadding)
{
    Open(SampleTree());
    RiffChunk riff, headers, stream, header, index;
    ASSERT_TRUE(file.FindChild(nullptr, FourCC("RIFF"), FourCC("AVI "), riff));
    ASSERT_TRUE(file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers));
    ASSERT_TRUE(file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), stream));
    ASSERT_TRUE(file.FindChild(&stream, FourCC("strh"), 0, header));
    EXPECT_EQ(header.size, 5u);
    // The odd-sized "strh" is padded, so the walk continues on an even offset.
    ASSERT_TRUE(file.FindChild(&riff, FourCC("idx1"), 0, index));
    uint8_t bytes[8] = {};
    // Asks for 8 bytes of a 3-byte chunk. The read stops at the end of the chunk and returns the
    // number of bytes it got.
    EXPECT_EQ(file.ReadData(index, 0, bytes, sizeof bytes), 3u);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_FALSE(file.FindChild(&riff, FourCC("LIST"), FourCC("movi"), stream));
    // A search can start after a chunk, to find the next of its kind.
    EXPECT_FALSE(file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), stream, stream.NextOffset()));
}

TEST_F(RiffFileTest, ChunksThatOverrunTheirParentOrTheFileEndTheWalk)
{
    // A child that claims more than its list holds, and a file cut short.
    Bytes overrun = SampleTree();
    // LIST hdrl starts at byte 12, after "RIFF", the size and "AVI ", and its size follows its own
    // four-byte id. The new low byte makes it claim at least 240 bytes, more than the whole file
    // holds.
    overrun[12 + 4] = 0xF0; // size of LIST hdrl
    Bytes truncated = SampleTree();
    // The cut falls inside the data of avih, which runs from byte 32 to 88, so the lists around it
    // claim more than is there.
    truncated.resize(60);
    for (const Bytes& bytes : {overrun, truncated}) {
        Open(bytes);
        RiffChunk riff, headers;
        // Either search may be the one that fails. What counts is that hdrl isn't found.
        EXPECT_FALSE(file.FindChild(nullptr, FourCC("RIFF"), 0, riff) &&
                     file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers));
    }
}

TEST_F(RiffFileTest, WritesStayInsideTheChunkTheyName)
{
    const Bytes original = SampleTree();
    Open(original, RiffFile::Access::ReadWrite);
    RiffChunk riff, headers, mainHeader;
    ASSERT_TRUE(file.FindChild(nullptr, FourCC("RIFF"), 0, riff));
    ASSERT_TRUE(file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers));
    ASSERT_TRUE(file.FindChild(&headers, FourCC("avih"), 0, mainHeader));
    const uint8_t patch[4] = {0xAA, 0xBB, 0xCC, 0xDD};
    // avih holds 56 bytes. Four bytes from 54 would end at 58 and are refused, while four from 52
    // end exactly at 56.
    EXPECT_FALSE(file.WriteData(mainHeader, 54, patch, 4));
    EXPECT_TRUE(file.WriteData(mainHeader, 52, patch, 4));
    file.Close();
    Bytes expected = original;
    std::copy(patch, patch + 4, expected.begin() + static_cast<long>(mainHeader.DataOffset() + 52));
    // Comparing the whole file also shows that the refused write changed nothing.
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(RiffFileTest, ReadsTheInfoList)
{
    Open(SampleTree());
    const std::vector<AviInfoEntry> info = ReadAviInfoList(file);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].id, FourCC("INAM"));
    // The stored text ends in a zero byte, which isn't part of the value.
    EXPECT_EQ(info[0].value, "Title");
    EXPECT_EQ(info[1].value, "x");
}

TEST_F(RiffFileTest, RefusesMissingFilesAndFolders)
{
    EXPECT_EQ(file.Open((dir / "missing.avi").string(), RiffFile::Access::Read), E_FILE_NOT_FOUND);
    // For a folder just the failure is checked, not a particular code.
    EXPECT_TRUE(Failed(file.Open(dir.Path().string(), RiffFile::Access::Read)));
}
