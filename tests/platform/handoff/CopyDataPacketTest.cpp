/*
 * Pins the byte layout of the packets that one program instance hands to another, and the refusal
 * of malformed ones. A packet is a 20-byte header, 16 bytes for the kind and a 4-byte
 * little-endian length, followed by at most 1024 bytes of data. The tests build packets, compare
 * the bytes from ToBytes, and pass them back through Parse. Parse checks the frame; GetRecord then
 * checks the content, so a packet can parse and still hold no record.
 */
#include <gtest/gtest.h>

#include "platform/handoff/CopyDataPacket.h"

namespace {

// Takes ints so that byte values can be listed without casts; each one is narrowed to a byte as it
// is copied.
std::vector<uint8_t> Hex(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

TEST(CopyDataPacketTest, OpenFilePacketHasItsExactBytes)
{
    HandOffRecord record;
    record.switchS = true;
    record.followUpHelper = true;
    record.followUpProduce = true;
    record.path = wxString::FromUTF8("/tmp/\xC3\xA9.fwp");
    bool fits = false;
    const std::vector<uint8_t> bytes = CopyDataPacket::OpenFile(record, &fits).ToBytes();
    ASSERT_TRUE(fits);
    // 20 bytes of header, 20 of flags and 260 two-byte path units: 20 + 20 + 520 = 560. The length
    // in the header leaves itself out: 0x021C is 540.
    ASSERT_EQ(bytes.size(), 560u);
    const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 20);
    EXPECT_EQ(header, Hex({0xB8, 0xC9, 0x47, 0xC7, 0x81, 0xD5, 0x34, 0x4C, 0x8A, 0x5E, 0xDF, 0xAA, 0x48, 0x42,
                           0x50, 0x20, 0x1C, 0x02, 0x00, 0x00}));
    const std::vector<uint8_t> flags(bytes.begin() + 20, bytes.begin() + 40);
    // Five 32-bit flags. The first, fourth and fifth are the ones set above; the second and third
    // are the two switches left off.
    EXPECT_EQ(flags, Hex({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    const std::vector<uint8_t> path(bytes.begin() + 40, bytes.begin() + 64);
    // Ten UTF-16 units and two zero units. The two UTF-8 bytes of the accented letter become the
    // single unit 0x00E9.
    EXPECT_EQ(path, Hex({'/', 0, 't', 0, 'm', 0, 'p', 0, '/', 0, 0xE9, 0, '.', 0, 'f', 0, 'w', 0, 'p', 0, 0, 0, 0, 0}));
    // The unused part of the path field has to be zero, so equal records give equal bytes.
    EXPECT_TRUE(std::all_of(bytes.begin() + 64, bytes.end(), [](uint8_t byte) { return byte == 0; }));

    const auto parsed = CopyDataPacket::Parse(bytes);
    ASSERT_TRUE(parsed);
    const auto back = parsed->GetRecord();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, record.path);
    EXPECT_TRUE(back->switchS && back->followUpHelper && back->followUpProduce);
    EXPECT_FALSE(back->switchP || back->switchR);
}

TEST(CopyDataPacketTest, PathOf260UnitsIsRefusedNotCut)
{
    HandOffRecord record;
    // 259 units and the terminator fill the 260 exactly; the letter added below leaves no room for
    // the terminator.
    record.path = "/" + wxString('a', 258);
    bool fits = false;
    EXPECT_EQ(CopyDataPacket::OpenFile(record, &fits).ToBytes().size(), 560u);
    EXPECT_TRUE(fits);
    record.path += "b";
    CopyDataPacket::OpenFile(record, &fits);
    EXPECT_FALSE(fits);
    // A character outside the basic plane takes two units.
    record.path = "/" + wxString('a', 257) + wxUniChar(0x1F600);
    // 1 + 257 + 2 makes 260 units from 259 characters, so counting characters would wrongly let
    // this path through.
    CopyDataPacket::OpenFile(record, &fits);
    EXPECT_FALSE(fits);
}

TEST(CopyDataPacketTest, TextPacketCarriesItsTerminatorAndLongTextsAreRefused)
{
    bool fits = false;
    const std::vector<uint8_t> bytes = CopyDataPacket::TextCommand("E/a.mp4", &fits).ToBytes();
    ASSERT_TRUE(fits);
    // Seven characters and the terminator are eight units, or 16 bytes, after the header.
    ASSERT_EQ(bytes.size(), 20u + 16u);
    EXPECT_EQ(bytes[0], 0xC1);
    EXPECT_EQ(bytes[16], 16);
    EXPECT_EQ(*CopyDataPacket::Parse(bytes)->GetText(), "E/a.mp4");

    // 511 units and a terminator are 1024 bytes, the most a packet's data may take.
    EXPECT_TRUE(CopyDataPacket::TextFits(wxString('x', 511)));
    const CopyDataPacket refused = CopyDataPacket::TextCommand(wxString('x', 512), &fits);
    EXPECT_FALSE(fits);
    EXPECT_EQ(refused.ToBytes().size(), 1044u);
    // A refused text is dropped whole rather than cut, leaving a packet without data.
    EXPECT_TRUE(refused.GetData().empty());
}

TEST(CopyDataPacketTest, EmptyPacketsFillTheWholeBuffer)
{
    const std::vector<uint8_t> bytes = CopyDataPacket(HandOffKind::Activate).ToBytes();
    // A packet without data is still sent as 20 + 1024 bytes, not as a bare header.
    ASSERT_EQ(bytes.size(), 1044u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), Hex({0xD8, 0x38, 0x51, 0xB4}));
    EXPECT_EQ(CopyDataPacket::Parse(bytes)->GetKind(), HandOffKind::Activate);
    EXPECT_EQ(CopyDataPacket::Parse(CopyDataPacket(HandOffKind::Notify).ToBytes())->GetKind(), HandOffKind::Notify);
}

TEST(CopyDataPacketTest, MalformedPacketsAreRefused)
{
    HandOffRecord record;
    record.path = "/a.fwp";
    bool fits = false;
    const std::vector<uint8_t> good = CopyDataPacket::OpenFile(record, &fits).ToBytes();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 19)},
        {"shorter than its length", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"longer than a buffer", std::vector<uint8_t>(1045, 0)},
    };
    std::vector<uint8_t> negative = good;
    // Byte 19 is the top byte of the little-endian length, so 0x80 sets its sign bit.
    negative[19] = 0x80;
    cases.push_back({"negative length", negative});
    std::vector<uint8_t> tooLong(1044, 0);
    tooLong[16] = 0x01;
    tooLong[17] = 0x04; // 1025
    cases.push_back({"length over 1024", tooLong});
    for (const Case& entry : cases)
        EXPECT_FALSE(CopyDataPacket::Parse(entry.bytes)) << entry.what;

    // A record whose path has no terminator within its 260 units is not read.
    std::vector<uint8_t> unterminated = good;
    // The path starts at byte 40, after header and flags. The length is untouched, so Parse
    // accepts the packet and GetRecord has to notice.
    std::fill(unterminated.begin() + 40, unterminated.end(), 'a');
    EXPECT_FALSE(CopyDataPacket::Parse(unterminated)->GetRecord());
    // An open-file packet too short for a record has none.
    std::vector<uint8_t> shortRecord(good.begin(), good.begin() + 100);
    // 80 is what follows the header in these 100 bytes. With both low length bytes rewritten the
    // frame is consistent, and the refusal comes from GetRecord.
    shortRecord[16] = 80;
    shortRecord[17] = 0;
    EXPECT_FALSE(CopyDataPacket::Parse(shortRecord)->GetRecord());
}

} // namespace
