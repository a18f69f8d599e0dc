// Annotation positions in the project file: written and read back as they are; files
// from before placement, and values no frame can hold, give centred or clamped places.
#include "document/markup/MarkupDocument.h"
#include "document/sections/ModelListSections.h"
#include "model/overlays/AnnotationElement.h"

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

// One row of the table below. An expected value of -1 is the centred place, on either axis.
struct StoredPosition {
    const char* what;
    std::optional<int64_t> x, y; // absent from the file without a value
    int expectedX, expectedY;
};

TEST(AnnotationPositionFile, StoredPositionsAreReadCentredOrClampedWhenTheyCannotBeReal)
{
    // Each axis is judged on its own: with only x stored, 50 is kept while y becomes -1. Negative
    // values, -7 as well as INT32_MIN, come back as -1, and values above kMaxAnnotationPosition
    // come back as that maximum.
    const StoredPosition cases[] = {
        {"an older file", std::nullopt, std::nullopt, -1, -1},
        {"only the x", 50, std::nullopt, 50, -1},
        {"a place", 120, 40, 120, 40},
        {"the corner", 0, 0, 0, 0},
        {"centred", -1, -1, -1, -1},
        {"below zero", -7, INT32_MIN, -1, -1},
        {"past any frame", 99999, kMaxAnnotationPosition + 1, kMaxAnnotationPosition, kMaxAnnotationPosition},
    };
    for (const StoredPosition& c : cases) {
        MarkupDocument stored;
        stored.WriteValue("id", MarkupValueType::Int32, 4);
        if (c.x)
            stored.WriteValue("positionX", MarkupValueType::Int32, *c.x);
        if (c.y)
            stored.WriteValue("positionY", MarkupValueType::Int32, *c.y);
        // Written after the positions, so a reader that loses its place when one or both are
        // absent would miss this text.
        stored.WriteText("field", "Question");
        AnnotationElement element;
        int cursor = 0;
        ModelListSections::ReadAnnotationValues(stored, cursor, element);
        EXPECT_EQ(element.positionX, c.expectedX) << c.what;
        EXPECT_EQ(element.positionY, c.expectedY) << c.what;
        EXPECT_EQ(element.text, "Question") << c.what << ": the texts after the positions are still read";
    }
}

TEST(AnnotationPositionFile, APlacedElementComesBackWhereItWasPlaced)
{
    // The first pair spells out its type because the element type of the braced list is deduced
    // from it.
    for (const auto& [x, y] : {std::pair{-1, -1}, {0, 0}, {333, 27}, {kMaxAnnotationPosition, 5}}) {
        AnnotationElement placed;
        placed.positionX = x;
        placed.positionY = y;
        placed.title = "Quiz";
        MarkupDocument stored;
        ModelListSections::WriteAnnotationValues(stored, placed);
        AnnotationElement read;
        int cursor = 0;
        // Reading starts from the text of the written document, not from the document object
        // itself, so the values must survive being turned into text and parsed again.
        ModelListSections::ReadAnnotationValues(MarkupDocument::FromText(stored.Text()), cursor, read);
        EXPECT_EQ(std::pair(read.positionX, read.positionY), std::pair(x, y));
        EXPECT_EQ(read.title, "Quiz");
    }
}

} // namespace
