#include "ui/timeline/core/editing/LibraryDragData.h"

#include <gtest/gtest.h>

using LibraryDragData::Decode;
using LibraryDragData::Encode;
using LibraryDragData::Item;

TEST(LibraryDragData, PathsAndIdsRoundTripInTheArchiveStringLayout)
{
    const std::vector<Item> items = {{wxT("/media/a.mp4"), 7}, {wxString::FromUTF8("/m/b\xC3\xA9.wav"), 0xFFFFFFFF}};
    const std::vector<uint8_t> bytes = Encode(items);
    // Count, then marker 0xFF FE FF, a one-byte length, the units and the id.
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ((std::vector<uint8_t>{2, 0, 0, 0, 0xFF, 0xFE, 0xFF, 12, '/', 0}),
              std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10));
    EXPECT_EQ(Decode(bytes), items);

    // A path of 300 units takes the three-byte length.
    const std::vector<Item> longPath = {{wxT("/") + wxString('x', 299), 1}};
    const std::vector<uint8_t> longBytes = Encode(longPath);
    EXPECT_EQ(longBytes[7], 0xFF);
    EXPECT_EQ(longBytes[8] | (longBytes[9] << 8), 300);
    EXPECT_EQ(Decode(longBytes), longPath);
    EXPECT_EQ(Decode(Encode({})), std::vector<Item>());
}

TEST(LibraryDragData, RefusesBytesFromElsewhereThatDoNotAddUp)
{
    const std::vector<uint8_t> good = Encode({{wxT("/a.mp4"), 3}});
    std::vector<std::vector<uint8_t>> bad = {
        {},                                         // no count
        {1, 0, 0},                                  // short count
        {1, 0, 0, 0},                               // an item promised, none there
        {0xFF, 0xFF, 0xFF, 0x7F},                   // a count far beyond the bytes
        std::vector<uint8_t>(good.begin(), good.end() - 1), // the id cut short
        {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0, 1, 0, 0, 0},      // an empty path
        {1, 0, 0, 0, 0xFE, 0xFE, 0xFF, 1, 'a', 0, 1, 0, 0, 0}, // no marker
        {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // a length beyond the bytes
        {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 2, '/', 0, 0, 0xDC, 1, 0, 0, 0},  // a lone surrogate
        {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 2, '/', 0, 0, 0, 1, 0, 0, 0},     // a zero unit in the path
    };
    std::vector<uint8_t> longer = good;
    longer[7] = 0xFE; // a length beyond the bytes left
    bad.push_back(longer);
    for (size_t index = 0; index < bad.size(); ++index)
        EXPECT_FALSE(Decode(bad[index])) << "case " << index;
}
