/*
 * Checks the memory block that carries dropped file names, both written and read back.
 * BuildDropFiles lays out a 20-byte header, the names as zero-terminated UTF-16 and one more zero
 * that ends the list, then pads the block to a multiple of 32 bytes. GetBuffer and GetBlockSize
 * give access to the result, and Parse turns such a block into names again or refuses it as a
 * whole.
 */
#include "model/media/DropFileList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads four bytes, lowest first. The top byte is cast before its shift because a byte promotes to
// a signed int, where 0x80 or more would run into the sign bit.
uint32_t Word(const uint8_t* block, size_t offset)
{
    return block[offset] | block[offset + 1] << 8 | block[offset + 2] << 16 | static_cast<uint32_t>(block[offset + 3]) << 24;
}

TEST(DropFileList, EmptyListGivesAHeaderOnlyBlock)
{
    DropFileList list;
    // There is no buffer until BuildDropFiles has run.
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
    // The header's 20 bytes, 44 bytes of names and 2 for the closing zero make 66, padded to 96.
    ASSERT_EQ(list.GetBlockSize(), 96); // 2 x (10 + 1) characters

    const char expected[] = "/tmp/a.mp4\0/tmp/b.wav\0\0";
    // The literal's own hidden zero is left out, which leaves 23 units: two names of 11 with their
    // zeros, and the closing zero.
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
    // The é fits one unit, 0x00E9. The clapper board, U+1F3AC, becomes the pair 0xD83C 0xDFAC,
    // each stored low byte first. The last four bytes are the name's zero and the list's.
    const uint8_t expected[] = {'/', 0, 't', 0, '/', 0, 0xE9, 0x00, 0x3C, 0xD8, 0xAC, 0xDF, 0, 0, 0, 0};
    ASSERT_GE(list.GetBlockSize(), static_cast<int>(20 + sizeof expected));
    EXPECT_EQ(std::memcmp(block + 20, expected, sizeof expected), 0);
    EXPECT_EQ(list.GetBlockSize() % 32, 0);
}

TEST(DropFileList, ABuiltBlockParsesBackToItsNames)
{
    DropFileList list;
    const std::vector<wxString> paths = {wxT("/tmp/a.mp4"), wxString::FromUTF8("/t/\xC3\xA9\xF0\x9F\x8E\xAC.png")};
    for (const wxString& path : paths)
        list.Add(path);
    list.BuildDropFiles();
    const auto parsed = DropFileList::Parse({list.GetBuffer(), static_cast<size_t>(list.GetBlockSize())});
    ASSERT_TRUE(parsed);
    // Equality also shows that the padding after the list does not come back as empty names.
    EXPECT_EQ(*parsed, paths);
}

// Blocks from another program are refused whole when anything in them is off.
TEST(DropFileList, MalformedBlocksParseToNothing)
{
    DropFileList one;
    one.Add(wxT("/a"));
    one.BuildDropFiles();
    const std::vector<uint8_t> good(one.GetBuffer(), one.GetBuffer() + one.GetBlockSize());
    // Every case alters its own copy, so a refusal comes from that one change.
    const auto changed = [&](auto change) {
        std::vector<uint8_t> block = good;
        change(block);
        return block;
    };
    // In the good block '/' lies at bytes 20-21 and 'a' at 22-23. Cutting at 23 bytes therefore
    // splits the 'a', and the surrogate cases replace that letter.
    const struct {
        const char* what;
        std::vector<uint8_t> block;
    } cases[] = {
        {"empty", {}},
        {"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 19)},
        {"list offset inside the header", changed([](auto& b) { b[0] = 8; })},
        {"list offset past the end", changed([](auto& b) { b[0] = 0xFF; b[1] = 0xFF; })},
        {"narrow names", changed([](auto& b) { b[16] = 0; })},
        {"no closing zero", changed([](auto& b) { std::fill(b.begin() + 20, b.end(), 'x'); })},
        {"cut inside a name", std::vector<uint8_t>(good.begin(), good.begin() + 23)},
        {"an empty list", changed([](auto& b) { std::fill(b.begin() + 20, b.end(), 0); })},
        {"a lone high surrogate", changed([](auto& b) { b[22] = 0x00; b[23] = 0xD8; })},
        {"a lone low surrogate", changed([](auto& b) { b[22] = 0x00; b[23] = 0xDC; })},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DropFileList::Parse(c.block)) << c.what;

    // A name longer than any path is refused too.
    std::vector<uint8_t> overlong(20 + 2 * (DropFileList::kMaxPathUnits + 3), 0);
    overlong[0] = 20;
    overlong[16] = 1;
    // The loop writes one letter more than the limit. Two zero units remain after it, so the list
    // is properly closed and its length is the only thing wrong.
    for (size_t i = 0; i <= DropFileList::kMaxPathUnits; ++i)
        overlong[20 + 2 * i] = 'a';
    EXPECT_FALSE(DropFileList::Parse(overlong));
}

} // namespace
