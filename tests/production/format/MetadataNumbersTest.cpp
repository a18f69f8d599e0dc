/*
 * Checks that RescaleMetadataNumbers divides the numbers behind two names in a file and touches no
 * other byte, and that FindNumberAfterName reports the right offset inside one window. The file
 * tests plant records in letter filler with PutNumber, write them into a fresh temporary folder,
 * run the call and compare the whole file with a copy patched by the same helper. Several
 * positions are computed from kMetadataStepBytes, so they stay on the window edges if that
 * constant changes.
 */
#include "production/format/MetadataNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "tests/support/RiffBytes.h"
#include "tests/support/TempDir.h"

using riffbytes::Bytes;
using riffbytes::ReadFile;
using riffbytes::WriteFile;

namespace {

constexpr double kDivisor = 1000.0;

// Writes name, the type byte and the big-endian double at offset.
void PutNumber(Bytes& bytes, size_t offset, std::string_view name, double value, uint8_t type = 0)
{
    // The caller must leave room for name.size() + 9 bytes from offset on, since nothing here
    // grows the buffer.
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<long>(offset));
    bytes[offset + name.size()] = type;
    const auto raw = std::bit_cast<uint64_t>(value);
    // The shift runs from 56 down to 0, so the most significant byte lands first whatever the byte
    // order of the host.
    for (int i = 0; i < 8; ++i)
        bytes[offset + name.size() + 1 + static_cast<size_t>(i)] = static_cast<uint8_t>(raw >> (56 - 8 * i));
}

Bytes Filler(size_t size)
{
    Bytes bytes(size);
    // The filler runs from 'a' to 'w' in alphabetical order and starts over, so neither "duration"
    // nor "framerate" can turn up in it by chance.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>('a' + i % 23);
    return bytes;
}

} // namespace

TEST(MetadataNumbersTest, RescalesBothNumbersAndKeepsEveryOtherByte)
{
    struct Case {
        const char* name;
        size_t fileSize;
        size_t firstAt;
        size_t secondAt;
    };
    // The second case follows from the record size: "duration", its type byte and its value take 8
    // + 1 + 8 = 17 bytes, so a start 17 below two steps puts the last byte just before that
    // boundary.
    const Case cases[] = {
        {"the first name across a window boundary", 100000, kMetadataStepBytes - 4, 70000},
        {"a value whose last byte ends the window", 100000, kMetadataStepBytes * 2 - 9 - 8, 90000},
        {"a file shorter than one step", 5000, 10, 4970},
        {"a length that is not a multiple of the step", 65001, 64000, 40},
        // "framerate", its type byte and its value take 18 bytes.
        {"a value that ends the file", 65001, 40, 65001 - 18},
        {"a value that ends a file of whole steps", 3 * kMetadataStepBytes, 40, 3 * kMetadataStepBytes - 18},
        {"a value that ends a file shorter than one step", 5000, 10, 5000 - 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Bytes before = Filler(c.fileSize);
        PutNumber(before, c.firstAt, "duration", 12000.0);
        PutNumber(before, c.secondAt, "framerate", 30000.0);
        WriteFile(dir / "out.flv", before);
        ASSERT_TRUE(RescaleMetadataNumbers((dir / "out.flv").string(), "duration", "framerate", kDivisor));
        Bytes expected = before;
        PutNumber(expected, c.firstAt, "duration", 12.0);
        PutNumber(expected, c.secondAt, "framerate", 30.0);
        EXPECT_EQ(ReadFile(dir / "out.flv"), expected);
    }
}

TEST(MetadataNumbersTest, AMatchWithAnotherTypeByteIsPassedOverForALaterOne)
{
    TempDir dir;
    Bytes before = Filler(50000);
    // Type 2 marks this first match as something other than a number, so its 5.0 has to survive
    // while the record at 300 goes from 5000 to 5.
    PutNumber(before, 100, "duration", 5.0, 2);
    PutNumber(before, 300, "duration", 5000.0);
    WriteFile(dir / "out.flv", before);
    ASSERT_TRUE(RescaleMetadataNumbers((dir / "out.flv").string(), "duration", "framerate", kDivisor));
    Bytes expected = before;
    PutNumber(expected, 300, "duration", 5.0);
    EXPECT_EQ(ReadFile(dir / "out.flv"), expected);
}

TEST(MetadataNumbersTest, AFileWithoutTheNamesIsLeftUnchanged)
{
    TempDir dir;
    const Bytes before = Filler(70000);
    WriteFile(dir / "out.flv", before);
    // Absent names still count as success; failure is reported for a file that does not exist.
    EXPECT_TRUE(RescaleMetadataNumbers((dir / "out.flv").string(), "duration", "framerate", kDivisor));
    EXPECT_EQ(ReadFile(dir / "out.flv"), before);
    EXPECT_FALSE(RescaleMetadataNumbers((dir / "missing.flv").string(), "duration", "framerate", kDivisor));
}

TEST(MetadataNumbersTest, FindsOnlyValuesThatEndBeforeTheWindowEnd)
{
    Bytes window(40, 'x');
    PutNumber(window, 20, "rate", 1.0); // the value's last byte is byte 32
    EXPECT_EQ(FindNumberAfterName(window, "rate"), 25);
    // With 33 bytes the value ends on the window's last byte, 32, and is refused unless the third
    // argument says the file ends there; one more byte makes it acceptable.
    EXPECT_EQ(FindNumberAfterName(std::span(window.data(), 33), "rate"), -1);
    EXPECT_EQ(FindNumberAfterName(std::span(window.data(), 33), "rate", true), 25) << "the window ends the file";
    EXPECT_EQ(FindNumberAfterName(std::span(window.data(), 34), "rate"), 25);
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    SwapBytes8(bytes);
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(bytes[7], 1);
}
