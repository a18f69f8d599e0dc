/*
 * Checks how byte counts become text and how size and time are read from a real file.
 * FormatSizeWithUnit takes the number of digits to show, and the file tests expect the same texts
 * for a file's size as for a plain number.
 */
#include "ui/toolkit/core/FileSizeText.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

constexpr uint64_t KB = 1024;

} // namespace

TEST(FileSizeTextTest, UnitsAndDigitsOfSizes)
{
    // The digits cover the whole number and the fraction together. 1600 / 1024 is 1.5625, so four
    // digits leave three for the fraction, cut to 1.562. A whole number that fills the room, such
    // as 1023, gets no fraction or point.
    const struct {
        uint64_t size;
        int digits;
        const char* text;
    } cases[] = {
        {0, 4, "0 bytes"},
        {1023, 4, "1023 bytes"},           // stays in bytes, and bytes have no fraction
        {1024, 4, "1.000 KB"},             // the second unit from 1024 on
        {1536, 4, "1.500 KB"},             // 50 hundredths in a field of three
        {1536, 1, "1 KB"},                 // no room: whole number alone
        {1536, 2, "1.5 KB"},
        {1600, 4, "1.562 KB"},             // truncated, not rounded
        {1024 * KB - 1, 4, "1023 KB"},     // the whole number fills the room
        {10 * KB * KB + KB * KB / 16, 4, "10.06 MB"}, // leading zero of the fraction kept
        {3 * KB * KB * KB, 3, "3.00 GB"},
        {5 * KB * KB * KB * KB, 4, "5120 GB"}, // gigabytes are the last unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSizeWithUnit(c.size, c.digits), c.text) << c.size << " bytes, " << c.digits << " digits";
}

TEST(FileSizeTextTest, EverydaySizeTextHasThreeSignificantDigits)
{
    EXPECT_EQ(FormatSizeText(1536), "1.50 KB");
    // 600 / 1024 is 0.585, and two digits go to 16, so the one left is a truncated 5.
    EXPECT_EQ(FormatByteSize(16 * KB * KB + 600 * KB), "16.5 MB");
    // Too few digits never shorten the whole number: 700 is shown in full.
    EXPECT_EQ(FormatByteSize(700 * KB, 1), "700 KB");
    EXPECT_EQ(FormatSizeText(12), "12 bytes");
}

TEST(FileSizeTextTest, KilobytesAreTruncated)
{
    EXPECT_EQ(FormatKilobytes(1023), "0 KB");
    EXPECT_EQ(FormatKilobytes(2047), "1 KB");
    EXPECT_EQ(FormatKilobyteSize(1024 * 999), "999 KB");
}

TEST(FileSizeTextTest, FileSizesAndTimesComeFromTheFileAndAMissingFileIsZero)
{
    TempDir temp;
    const auto path = temp / "a clip with spaces.avi";
    // The temporary stream is closed at the end of this statement, so all 1536 bytes are in the
    // file before its size is read.
    std::ofstream(path, std::ios::binary) << std::string(1536, 'x');

    uint64_t size = 99;
    int64_t time = -1;
    EXPECT_TRUE(GetFileSizeAndTime(PathText(path), size, time));
    EXPECT_EQ(size, 1536u);
    const auto written = std::filesystem::last_write_time(path);
    const int64_t expected = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::file_clock::to_sys(written).time_since_epoch())
                                 .count();
    // The time counts units of 100 ns since the Unix epoch, ten million to a second; the
    // comparison is in whole seconds.
    EXPECT_EQ(time / 10'000'000, expected);
    EXPECT_EQ(FormatFileSizeUnits(PathText(path), 4), "1.500 KB");
    EXPECT_EQ(FormatFileSize(PathText(path)), "1.50 KB");

    size = 99;
    time = 1234;
    // On failure the size is cleared but the time keeps the caller's value, which the odd starting
    // values make visible.
    EXPECT_FALSE(GetFileSizeAndTime(PathText(temp / "missing.avi"), size, time));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(time, 1234);
    EXPECT_FALSE(GetFileSizeAndTime(PathText(temp.Path()), size, time)); // a folder is no file
    EXPECT_EQ(FormatFileSizeUnits(PathText(temp / "missing.avi"), 4), "0 bytes");
    EXPECT_EQ(FormatFileSize(PathText(temp / "missing.avi")), "0 bytes");
}

TEST(FileSizeTextTest, NumbersWithoutAThousandsSeparatorInTheCLocale)
{
    EXPECT_EQ(FormatNumberText(0), "0");
    EXPECT_EQ(FormatNumberText(1234567), "1234567");
}
