// Caption, marker and annotation element edits and the record id space.
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the renderer's list as it is stored, without sorting, so the order the model keeps can be
// checked.
std::vector<int64_t> CaptionTimes(const FakeRenderer& renderer)
{
    std::vector<int64_t> times;
    for (const CaptionRecord& caption : renderer.captions)
        times.push_back(caption.time);
    return times;
}

CaptionRecord Caption(int64_t time, const wxString& text)
{
    CaptionRecord caption;
    caption.time = time;
    caption.text = text;
    return caption;
}

TEST(Captions, AddKeepsTimeOrderAndEqualTimesGoAfter)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    // Added out of order on purpose: "a" has to move in front of "b", while "c", at the same time
    // as "b", goes behind it.
    model.AddCaption(Caption(2 * Sec, "b"));
    model.AddCaption(Caption(Sec, "a"));
    model.AddCaption(Caption(2 * Sec, "c"));
    ASSERT_EQ(CaptionTimes(*fixture.renderer), (std::vector<int64_t>{Sec, 2 * Sec, 2 * Sec}));
    EXPECT_EQ(fixture.renderer->captions[2].text, "c");

    model.DeleteCaption(0, 1); // nothing before it to merge into
    EXPECT_EQ(fixture.renderer->captions[0].text, "b");
    // Deleting a caption that has one before it does not lose its text: it is joined to the
    // previous caption with the joining text in between.
    model.DeleteCaption(1, 1);
    ASSERT_EQ(fixture.renderer->captions.size(), 1u);
    EXPECT_EQ(fixture.renderer->captions[0].text, "b" + TimelineModel::CaptionJoiningText + "c");
}

TEST(Captions, DeletedRangeRemovesInsideAndPullsLaterOnesIn)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    AddItem(model, StreamMainVideo, 0, 20 * Sec);
    model.UpdateDuration();
    for (int64_t t : {Sec, 3 * Sec, 4 * Sec, 7 * Sec, 12 * Sec})
        model.AddCaption(Caption(t, wxString::Format("%lld", static_cast<long long>(t / Sec))));
    // The captions at 3 s and 4 s end inside [3 s, 7 s) and go; later ones move up by 4 s.
    EXPECT_EQ(model.DeleteCaptionRange(3 * Sec, 7 * Sec), 1);
    // A caption lasts until the next one begins, so those at 3 s and 4 s end at 4 s and 7 s and
    // are removed. The ones at 7 s and 12 s move up by 4 s to 3 s and 8 s.
    EXPECT_EQ(CaptionTimes(*fixture.renderer), (std::vector<int64_t>{Sec, 3 * Sec, 8 * Sec}));

    // A caption that begins inside a range and reaches past it starts at the range start.
    EXPECT_EQ(model.DeleteCaptionRange(7 * Sec, 9 * Sec), 0);
    // The caption now at 8 s begins inside the range from 7 s to 9 s and lasts beyond it, so it is
    // pulled to 7 s and kept. The one at 3 s begins before the range and does not move.
    EXPECT_EQ(CaptionTimes(*fixture.renderer), (std::vector<int64_t>{Sec, 3 * Sec, 7 * Sec}));
    EXPECT_EQ(fixture.renderer->captions[2].text, "12");
}

TEST(Markers, NeighboursCloserThan100MsAreRefused)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    const int audio = AddItem(model, StreamAudio, 0, 10 * Sec);
    // Builds a new marker for each attempt, because AddMarker is handed the owning pointer.
    const auto marker = [](int owner, int64_t time) {
        auto m = std::make_unique<TimelineMarker>();
        m->ownerItemId = owner;
        m->time = time;
        return m;
    };
    EXPECT_EQ(model.AddMarker(marker(clip, 5 * Sec)), S_OK);
    // The distance is checked on both sides: 99 ms after or before an existing marker is too
    // close, exactly 100 ms is accepted.
    EXPECT_EQ(model.AddMarker(marker(clip, 5 * Sec + 99 * Ms)), E_FAIL);
    EXPECT_EQ(model.AddMarker(marker(clip, 5 * Sec - 99 * Ms)), E_FAIL);
    EXPECT_EQ(model.AddMarker(marker(clip, 5 * Sec - 100 * Ms)), S_OK);
    EXPECT_EQ(model.AddMarker(marker(audio, 8 * Sec)), E_FAIL); // not a main-video clip
    ASSERT_EQ(model.GetMarkerCount(), 2);
    // The marker at 4.9 s was added second but comes first, so the list is kept in time order.
    EXPECT_EQ(model.GetMarkerAt(0)->GetTime(), 5 * Sec - 100 * Ms);
    EXPECT_EQ(model.GetMarkerAt(0)->flag, 1);
    EXPECT_EQ(model.GetMarkPositions().size(), 2u);

    EXPECT_EQ(model.RemoveMarkerAt(5), E_FAIL);
    EXPECT_EQ(model.ClearMarkers(), S_OK);
    EXPECT_EQ(model.GetMarkerCount(), 0);
}

// Markers and annotation elements draw from one id space, so an id used in either list is taken
// for both.
TEST(RecordIds, NextFreeIdFillsTheFirstGapAbove1000)
{
    struct Case {
        std::vector<int> markers, elements;
        int expected;
    };
    // In the first row 1001, 1002 and 1004 are in use, so the search from 1001 upwards stops at
    // 1003. Ids below 1001 neither count nor raise the result, as the row with 5 and 999 shows.
    const std::vector<Case> cases = {
        {{1001, 1004}, {1002}, 1003},
        {{}, {}, 1001},
        {{5, 999}, {}, 1001},
        {{1002}, {}, 1001},
        {{1001}, {1002, 1003}, 1004},
        {{1001, 1001}, {1002}, 1003}, // a repeated id is in use once
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps ids from leaking into the next. The records go straight
        // into the renderer's lists, past the owner and distance checks that adding through the
        // model would apply.
        ModelWithRenderer fixture;
        for (int id : c.markers) {
            fixture.renderer->markers.push_back(std::make_unique<TimelineMarker>());
            fixture.renderer->markers.back()->id = id;
        }
        for (int id : c.elements) {
            fixture.renderer->annotationElements.push_back(std::make_unique<AnnotationElement>());
            fixture.renderer->annotationElements.back()->id = id;
        }
        EXPECT_EQ(fixture.model->NextFreeRecordId(), c.expected);
    }
    // A model created without the fixture's renderer has no record lists to search, and says so
    // with -1.
    EXPECT_EQ(TimelineModel(false).NextFreeRecordId(), -1);
}

TEST(AnnotationElements, AddSortIterateAndRemove)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    AnnotationElement element;
    element.ownerItemId = 99;
    EXPECT_EQ(model.AddAnnotationElement(element), E_FAIL); // no such owner
    element.ownerItemId = clip;
    // The first entry names std::tuple and so fixes the element type; the braces after it are
    // converted to it. The same element is changed and added on each pass, and the distinct ids
    // found later show that the model keeps a copy of each state.
    for (auto [id, time, subRecords] : {std::tuple{1, 3 * Sec, 0}, {2, Sec, 1}, {3, Sec, 2}}) {
        element.id = id;
        element.time = time;
        element.subRecords.assign(static_cast<size_t>(subRecords), AnnotationSubRecord());
        EXPECT_EQ(model.AddAnnotationElement(element), S_OK);
    }
    // The elements at 1 s move in front of the one at 3 s; ids 2 and 3 share a time and keep the
    // order in which they were added.
    EXPECT_EQ(model.SortAnnotationElements(), S_OK);
    AnnotationElementIterator walk;
    ASSERT_EQ(model.GetAnnotationElementList(&walk), S_OK);
    std::vector<int> seen;
    for (; !walk.AtEnd(); walk.Next())
        seen.push_back(walk.Current()->id);
    EXPECT_EQ(seen, (std::vector<int>{2, 3})); // by time, stable; the empty element passed over

    model.RemoveAnnotationSubRecord(3, 0, 1); // leaves one
    EXPECT_NE(model.FindAnnotationElement(3), nullptr);
    model.RemoveAnnotationSubRecord(3, 0, 1); // the last one: the element goes too
    EXPECT_EQ(model.FindAnnotationElement(3), nullptr);

    // While the flag is set the removal is refused; the same call with the same index succeeds
    // once it is cleared.
    model.SetViewReloadFlag(1);
    EXPECT_EQ(model.RemoveAnnotationElementAt(0), E_FAIL);
    model.SetViewReloadFlag(0);
    EXPECT_EQ(model.RemoveAnnotationElementAt(0), S_OK);

    // A locked element ignores the new text. Its own text is therefore still empty, and the
    // "shown" expected below can only come from the display record.
    AnnotationElement locked;
    locked.locked = 1;
    locked.SetTextIfAllowed("new");
    EXPECT_EQ(locked.text, "");
    locked.displayRecord = std::make_shared<AnnotationDisplayRecord>(AnnotationDisplayRecord{"shown"});
    wxString text;
    EXPECT_EQ(GetAnnotationText(locked, &text), "shown");
}

} // namespace
