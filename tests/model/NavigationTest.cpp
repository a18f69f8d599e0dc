/*
 * Checks how the model answers questions about times and positions: chapter lists, conversion
 * between timeline and item time, steps from clip to clip, and lookups by time, index or path. The
 * chapter tests fill the named points of a fake renderer and read the chapters that are built back
 * into it. The other tests need no renderer: they add items to a plain model and query it. Many
 * cases sit exactly on a boundary, since the start of an item belongs to it and its end does not.
 */
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/markers/ChapterEntries.h"
#include "model/ModelIds.h"
#include "model/items/StreamType.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(Chapters, TheListAlwaysHasAChapterAtTheStart)
{
    struct Case {
        const char* name;
        std::vector<NamedTimePoint> points;
        std::vector<std::pair<wxString, int64_t>> expected;
    };
    const wxString start = LoadResourceString(IDS_CHAPTER_START);
    // Expected entries are compared by index, so their order matters: with points at 5 s and 10 s
    // the added start chapter comes last, although its time is 0. A point already at 0 makes the
    // extra chapter unnecessary. The point without a title in the last row gets a title formatted
    // with the number 2.
    const Case cases[] = {
        {"no points", {}, {{start, 0}}},
        {"points after 0", {{"Intro", 1, "", 5 * Sec}, {"Demo", 2, "", 10 * Sec}},
         {{"Intro", 5 * Sec}, {"Demo", 10 * Sec}, {start, 0}}},
        {"a point at 0", {{"Opening", 1, "", 0}, {"Later", 2, "", Sec}}, {{"Opening", 0}, {"Later", Sec}}},
        {"untitled points", {{"A", 0, "", 0}, {"B", 0, "", Sec}, {"", 0, "", 2 * Sec}},
         {{"A", 0}, {"B", Sec}, {FormatResourceString(IDS_CHAPTER_UNTITLED, 2), 2 * Sec}}},
    };
    for (const Case& c : cases) {
        ModelWithRenderer fixture;
        FakeRenderer& renderer = *fixture.renderer;
        // An entry left from an earlier build must vanish; if the builder only appended, the size
        // check would fail for each case.
        renderer.chapters.push_back({"stale", "", 0, 0});
        renderer.namedPoints = c.points;
        EXPECT_EQ(BuildChapterEntries(renderer, 3), 0);
        // Has to stop the test on a mismatch, because the loop below indexes both lists up to the
        // expected size.
        ASSERT_EQ(renderer.chapters.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(renderer.chapters[i].title, c.expected[i].first) << c.name;
            EXPECT_EQ(renderer.chapters[i].time, c.expected[i].second) << c.name;
        }
    }
    // The table compares loaded strings with loaded strings, so a missing resource would match
    // itself. These two checks make sure that the texts exist and that the number really reaches
    // the untitled one.
    EXPECT_FALSE(LoadResourceString(IDS_CHAPTER_START).empty());
    EXPECT_NE(FormatResourceString(IDS_CHAPTER_UNTITLED, 2).Find("2"), wxNOT_FOUND);
}

TEST(Chapters, TargetsKeepTheFileNameAndValuesAreZeroExtended)
{
    ModelWithRenderer fixture;
    FakeRenderer& renderer = *fixture.renderer;
    // All 32 bits are set in the first value: widened as a signed number it would become -1, while
    // zero extension gives 4294967295. Only the last part of the path is expected as the target.
    renderer.namedPoints = {{"Link", 0xFFFFFFFFu, "/home/me/docs/notes.pdf", 0}, {"Plain", 1, "", Sec}};
    BuildChapterEntries(renderer, 1);
    ASSERT_EQ(renderer.chapters.size(), 2u);
    EXPECT_EQ(renderer.chapters[0].target, wxT("notes.pdf"));
    EXPECT_EQ(renderer.chapters[0].value, 0xFFFFFFFFll);
    EXPECT_TRUE(renderer.chapters[1].target.empty());
}

TEST(TimeConversions, CutsAreAddedBackAndTakenOut)
{
    TimelineModel model(false);
    const int id = AddItem(model, StreamMainVideo, 10 * Sec, 20 * Sec);
    ItemOf(model, id).segments.push_back(std::make_unique<CutSegment>(3 * Sec, 5 * Sec));
    // The cut from 3 s to 5 s removes 2 s, so item time 4 s becomes 2 s. The result counts from
    // the start of the item and does not include its 10 s timeline start.
    EXPECT_EQ(model.ItemTimeToTimeline(4 * Sec, id), 2 * Sec);
    // 14 s is 4 s into the item, which lies past the cut at 3 s, so its 2 s are added back: 6 s.
    EXPECT_EQ(model.TimelineToItemTime(14 * Sec, id), 6 * Sec);
    EXPECT_EQ(model.TimelineToItemTime(12 * Sec, id), 2 * Sec); // before the cut
    // A time before the item and an unknown id both give 0, not a negative number or an error.
    EXPECT_EQ(model.TimelineToItemTime(0, id), 0);
    EXPECT_EQ(model.ItemTimeToTimeline(4 * Sec, 99), 0);

    // A second cut recorded after the first, in the item's coordinates of its time.
    ItemOf(model, id).segments.push_back(std::make_unique<CutSegment>(4 * Sec, 5 * Sec));
    // 15 s is 5 s into the item and past both cuts, so 2 s and 1 s are added: 8 s. The next check
    // takes the same 3 s out again and returns to 5 s.
    EXPECT_EQ(model.TimelineToItemTime(15 * Sec, id), 8 * Sec);
    EXPECT_EQ(model.ItemTimeToTimeline(8 * Sec, id), 5 * Sec);
}

TEST(ClipNavigation, NextAndPreviousClipStarts)
{
    TimelineModel model(false);
    AddItem(model, StreamMainVideo, 0, 5 * Sec);
    AddItem(model, StreamTransition, 5 * Sec, 6 * Sec);
    AddItem(model, StreamMainVideo, 6 * Sec, 9 * Sec);
    AddItem(model, StreamAudio, 7 * Sec, 8 * Sec);
    model.SetDuration(9 * Sec);

    // The start of a transition counts as a stop, so 5 s comes before the clip at 6 s. The audio
    // item at 7 s does not count, which is why a step from 6 s goes on to the end.
    EXPECT_EQ(model.GetNextClipStart(0), 5 * Sec);
    EXPECT_EQ(model.GetNextClipStart(5 * Sec), 6 * Sec);
    EXPECT_EQ(model.GetNextClipStart(6 * Sec), 9 * Sec - 333'333); // the last frame at 30 fps
    // With a rate of 0 there is no frame length to subtract, so the end of the timeline itself is
    // the answer.
    model.SetFrameRate(0.0);
    EXPECT_EQ(model.GetNextClipStart(6 * Sec), 9 * Sec);
    // The search is strict: standing on the clip start at 6 s leads to 5 s, not to 6 s again. At 0
    // there is nothing earlier and the answer stays 0.
    EXPECT_EQ(model.GetPreviousClipStart(6 * Sec), 5 * Sec);
    EXPECT_EQ(model.GetPreviousClipStart(Sec), 0);
    EXPECT_EQ(model.GetPreviousClipStart(0), 0);
}

TEST(ModelQueries, NamesTransitionsAndReferencesAtTimes)
{
    TimelineModel model(false);
    wxString name = wxT("unchanged");
    // No item lies at this time: the call returns 1 and must not touch the name.
    EXPECT_EQ(model.GetItemNameAtTime(0, StreamMainVideo, &name), 1);
    EXPECT_EQ(name, wxT("unchanged"));

    const int clip = AddItem(model, StreamMainVideo, 0, 5 * Sec, 1);
    AddItem(model, StreamTransition, 5 * Sec, 6 * Sec);
    AddItem(model, StreamMainVideo, 6 * Sec, 9 * Sec, 0);
    ItemOf(model, clip).displayName = wxT("Intro");
    EXPECT_EQ(model.GetItemNameAtTime(Sec, StreamMainVideo, &name), 0);
    EXPECT_EQ(name, wxT("Intro"));

    EXPECT_FALSE(model.IsTransitionInRange(6 * Sec, 8 * Sec)); // touching is outside
    EXPECT_FALSE(model.IsTransitionInRange(0, 5 * Sec));
    // The range begins at 5.5 s, inside the transition from 5 s to 6 s, so they overlap by half a
    // second.
    EXPECT_TRUE(model.IsTransitionInRange(5500 * Ms, 8 * Sec));
    EXPECT_TRUE(model.IsTransitionAt(5 * Sec));
    EXPECT_FALSE(model.IsTransitionAt(6 * Sec));

    int out = -1;
    EXPECT_EQ(model.GetNthItemReference(StreamMainVideo, 0, &out), S_OK);
    EXPECT_EQ(out, 1);
    // An index with no item behind it is not an error here: the index itself comes back as the
    // reference, with S_OK.
    EXPECT_EQ(model.GetNthItemReference(StreamMainVideo, 7, &out), S_OK);
    EXPECT_EQ(out, 7);
    EXPECT_EQ(model.GetNthItemReference(StreamMainVideo, 0, nullptr), E_FAIL);
    EXPECT_EQ(model.GetTimeOrderIndex(StreamMainVideo, 0, &out), S_OK);
    EXPECT_EQ(out, 1);
    // The out value is again the number passed in, but this call reports the missing entry with
    // E_FAIL, so callers have to look at the status.
    EXPECT_EQ(model.GetTimeOrderIndex(StreamMainVideo, 4, &out), E_FAIL);
    EXPECT_EQ(out, 4);
}

TEST(ModelQueries, PathsAndRecordings)
{
    TimelineModel model(false);
    const int a = AddItem(model, StreamMainVideo, 0, Sec);
    const int b = AddItem(model, StreamAudio, 0, Sec);
    AddItem(model, StreamSecondVideo, 0, Sec);
    ItemOf(model, a).path = wxT("/m/a.mp4");
    ItemOf(model, a).width = 640;
    ItemOf(model, a).height = 480;
    ItemOf(model, a).alternativePath = wxT("/old/a.mp4");
    ItemOf(model, b).path = wxT("/m/b.wav");
    ItemOf(model, b).hasAudio = 1;
    ItemOf(model, b).flags = ItemFlagRecording;
    ItemOf(model, b).alternativePath = wxT("/old/a.mp4");

    std::vector<wxString> paths{"stale"};
    EXPECT_TRUE(model.CollectAlternativePaths(&paths));
    // The old entry is cleared, the item without an alternative path adds nothing, and a path
    // shared by two items is listed twice, in item order.
    EXPECT_EQ(paths, (std::vector<wxString>{"/old/a.mp4", "/old/a.mp4"}));
    EXPECT_TRUE(model.HasAlternativePaths());
    EXPECT_EQ(model.GetPathAudioFlag(wxT("/m/b.wav")), 1);
    EXPECT_EQ(model.GetPathAudioFlag(wxT("/m/none")), 0);
    EXPECT_TRUE(model.HasPathFrameSize(wxT("/m/a.mp4")));
    // The path is known, but its item has no width or height, so it does not count as having a
    // frame size.
    EXPECT_FALSE(model.HasPathFrameSize(wxT("/m/b.wav")));
    EXPECT_EQ(model.CountNumberedRecordings(), 1);
}

} // namespace
