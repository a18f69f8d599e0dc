/*
 * Checks font sizes as text, their parsing, their place in a sorted list, and the labels of font
 * faces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/toolkit/core/FontSizeText.h"

TEST(FontSizeTextTest, SizesShowInPointsRoundedToHalfPoints)
{
    // A point is 20 twips. 205 is 10.25 points and rounds up to 10.5; a negative size gives empty
    // text.
    const struct {
        int twips;
        const char* text;
    } cases[] = {{200, "10"}, {210, "10.5"}, {205, "10.5"}, {195, "10"}, {0, "0"}, {-1, ""}, {1440, "72"}};
    for (const auto& c : cases)
        EXPECT_EQ(FontSizeText::Format(c.twips), c.text) << c.twips;
}

TEST(FontSizeTextTest, TypedSizesParseToTwips)
{
    // The whole trimmed text must be a number, so 12pt fails; negative numbers become 0.
    const struct {
        const char* text;
        int twips;
    } cases[] = {
        {" 12 ", 240}, {"\t12\t", 240}, {"10.5", 210}, {"12pt", FontSizeText::NotANumber},
        {"abc", FontSizeText::NotANumber}, {"", FontSizeText::NoText}, {"   ", FontSizeText::NoText},
        {"-3", 0}, {"nan", FontSizeText::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontSizeText::Parse(c.text), c.twips) << c.text;
}

TEST(FontSizeTextTest, SizesAreInsertedInOrderAndOnlyOnce)
{
    const std::vector<int> items = {160, 200, 240};
    EXPECT_EQ(FontSizeText::InsertIndex(items, 180), 1);
    EXPECT_EQ(FontSizeText::InsertIndex(items, 200), -1);
    // Duplicates are judged by the displayed size: 199 twips is 9.95 points, which rounds to 10.
    EXPECT_EQ(FontSizeText::InsertIndex(items, 199), -1); // shows as 10 too
    EXPECT_EQ(FontSizeText::InsertIndex(items, 300), 3);
    EXPECT_EQ(FontSizeText::InsertIndex(items, 100), 0);
    EXPECT_EQ(FontSizeText::InsertIndex({}, 100), 0);
}

TEST(FontSizeTextTest, OnlyFacesListedTwiceCarryTheirScript)
{
    // Sans is listed twice, so both entries need their script to tell them apart.
    const std::vector<FontFace> faces = {{"Sans", "Western"}, {"Serif", "Western"}, {"Sans", "Greek"}, {"Mono", ""}};
    const std::vector<wxString> expected = {"Sans (Western)", "Serif", "Sans (Greek)", "Mono"};
    EXPECT_EQ(FontListTexts(faces), expected);
}
