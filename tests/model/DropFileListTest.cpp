#include "model/DropFileList.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

uint32_t Word(const uint8_t* block, size_t offset)
{
    return block[offset] | block[offset + 1] << 8 | block[offset + 2] << 16 | static_cast<uint32_t>(block[offset + 3]) << 24;
}

TEST(DropFileList, EmptyListGivesAHeaderOnlyBlock)
{
    DropFileList list;
    EXPECT_EQ(list.GetBuffer(), nullptr);
    const uint8_t* block = list.BuildDropFiles();
    ASSERT_EQ(list.GetBlockSize(), 32);
    EXPECT_EQ(Word(block, 0), 20u); // offset of the names
    EXPECT_EQ(Word(block, 4), 0u);  // drop point
    EXPECT_EQ(Word(block, 8), 0u);
    EXPECT_EQ(Word(block, 12), 0u); // not in the non-client area
    EXPECT_EQ(Word(block, 16), 1u); // wide characters
    for (int i = 20; i < 32; ++i)
        EXPECT_EQ(block[i], 0) << i;
}

TEST(DropFileList, NamesFollowTheHeaderAsUtf16)
{
    DropFileList list;
    list.Add(wxT("/tmp/a.mp4"));
    list.Add(wxT("/tmp/b.wav"));
    const uint8_t* block = list.BuildDropFiles();
    ASSERT_EQ(list.GetBlockSize(), 96); // 2 x (10 + 1) characters

    const char expected[] = "/tmp/a.mp4\0/tmp/b.wav\0\0";
    for (size_t i = 0; i < sizeof expected - 1; ++i) {
        EXPECT_EQ(block[20 + 2 * i], static_cast<uint8_t>(expected[i])) << i;
        EXPECT_EQ(block[21 + 2 * i], 0) << i;
    }
    for (int i = 20 + 2 * 23; i < 96; ++i)
        EXPECT_EQ(block[i], 0) << i;
}

TEST(DropFileList, CharactersOutsideTheBasicPlaneTakeTwoUnits)
{
    DropFileList list;
    list.Add(wxString::FromUTF8("/t/\xC3\xA9\xF0\x9F\x8E\xAC")); // é and a clapper board
    const uint8_t* block = list.BuildDropFiles();
    const uint8_t expected[] = {'/', 0, 't', 0, '/', 0, 0xE9, 0x00, 0x3C, 0xD8, 0xAC, 0xDF, 0, 0, 0, 0};
    ASSERT_GE(list.GetBlockSize(), static_cast<int>(20 + sizeof expected));
    EXPECT_EQ(std::memcmp(block + 20, expected, sizeof expected), 0);
    EXPECT_EQ(list.GetBlockSize() % 32, 0);
}

} // namespace
