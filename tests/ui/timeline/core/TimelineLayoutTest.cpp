// The timeline control's stored layout: defaults for missing values and a round trip.
#include "document/markup/MarkupDocument.h"
#include "ui/timeline/core/layout/TimelineLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TimelineLayoutTest, EmptyDocumentShowsTheMainPairWithEveryGroupOpenAndLinked)
{
    const TimelineLayout layout = TimelineLayout::Read(MarkupDocument());
    // Track ids double as array indexes, and the tracks shown by default are the run from 0 to
    // TrackIdMainAudio, so renumbering the ids changes what this expects.
    for (int id = 0; id < kTimelineTrackCount; ++id)
        EXPECT_EQ(layout.trackShown[static_cast<size_t>(id)], id <= TrackIdMainAudio) << id;
    for (const int group : TimelineLayout::kGroups)
        EXPECT_TRUE(layout.IsGroupOpen(group)) << group;
    EXPECT_TRUE(layout.mainPairLinked);
    EXPECT_TRUE(layout.secondPairLinked);
}

TEST(TimelineLayoutTest, WrittenLayoutReadsBackAndKeepsTheMainVideoShown)
{
    TimelineLayout written;
    // This hides the main video as well, the one value that must not come back as written.
    written.trackShown.fill(false);
    written.trackShown[TrackIdSecondVideo] = true;
    written.trackShown[TrackIdExtraAudio] = true;
    written.SetGroupOpen(4, false);
    written.SetGroupOpen(7, false);
    written.secondPairLinked = false;
    MarkupDocument document;
    written.Write(document);

    // Parsing the written text again proves that the values survive as text, not just inside the
    // same document object.
    const TimelineLayout read = TimelineLayout::Read(MarkupDocument::FromText(document.Text()));
    TimelineLayout expected = written;
    expected.trackShown[TrackIdMainVideo] = true;
    EXPECT_EQ(read.trackShown, expected.trackShown);
    EXPECT_EQ(read.groupOpen, expected.groupOpen);
    EXPECT_FALSE(read.IsGroupOpen(4));
    // Group 5 lies between the closed groups 4 and 7, so each group's state must be stored on its
    // own.
    EXPECT_TRUE(read.IsGroupOpen(5));
    EXPECT_TRUE(read.mainPairLinked);
    EXPECT_FALSE(read.secondPairLinked);
}

} // namespace
