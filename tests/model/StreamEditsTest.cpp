// The elementary edits: shifting streams (plain and packing), deleting with ripple,
// cuts, lengths, moves and ranges of items, and removing overlay objects.
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include "model/overlays/OverlayObjectA.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Span = std::pair<int64_t, int64_t>;

// Gives the start and end of each item in the order of the ids. The division drops fractions of a
// second, so it suits only tests that work in whole seconds.
std::vector<Span> SpansOf(const TimelineModel& model, const std::vector<int>& ids)
{
    std::vector<Span> spans;
    for (int id : ids)
        spans.emplace_back(ItemOf(model, id).start / Sec, ItemOf(model, id).end / Sec);
    return spans;
}

// Position, length and spans are in seconds and are multiplied by Sec when used. The expected
// spans stand in the same order as the items, and a pack of 1 lets gaps absorb inserted time.
struct ShiftCase {
    const char* name;
    int stream;
    std::vector<Span> items; // seconds
    int64_t position;
    int64_t length;
    int pack;
    std::vector<Span> expected;
};

TEST(ShiftStream, MovesTheItemsAtAndAfterThePosition)
{
    // The start alone decides whether an item moves: with 5 s inserted at 10 s, the item at 5 s to
    // 12 s stays although it reaches across. Shifting by -5 s would take a start of 3 s to -2 s,
    // so that item stays, while 8 s becomes 3 s. When packing 4 s, the 1 s gap between 12 s and 13
    // s absorbs 1 s, so the next item moves by the other 3 s, to 16 s, and the long gap behind it
    // takes up the rest.
    const std::vector<ShiftCase> cases = {
        {"plain insert leaves earlier items and those reaching across", StreamMainVideo,
         {{0, 10}, {5, 12}, {10, 15}, {20, 25}}, 10, 5, 0, {{0, 10}, {5, 12}, {15, 20}, {25, 30}}},
        {"a start that would turn negative keeps its place", StreamAudio, {{3, 6}, {8, 9}}, 3, -5, 0,
         {{3, 6}, {3, 4}}},
        {"a shift to the left moves start and end together", StreamAudio, {{10, 12}}, 10, -2, 0, {{8, 10}}},
        {"packing: gaps absorb inserted time", StreamAudio, {{10, 12}, {20, 25}}, 10, 4, 1, {{14, 16}, {20, 25}}},
        {"packing: what no gap absorbs moves on", StreamAudio, {{10, 12}, {13, 15}, {30, 31}}, 10, 4, 1,
         {{14, 16}, {16, 18}, {30, 31}}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own model, so no items are carried over from the case before.
        ModelWithRenderer fixture;
        fixture.renderer->stream2AudioTrackIndex = 1;
        std::vector<int> ids;
        for (const Span& span : c.items)
            ids.push_back(AddItem(*fixture.model, c.stream, span.first * Sec, span.second * Sec));
        EXPECT_TRUE(fixture.model->ShiftStream(c.stream, c.position * Sec, c.length * Sec, c.pack));
        EXPECT_EQ(SpansOf(*fixture.model, ids), c.expected);
    }
}

TEST(ShiftStream, MainVideoTakesTransitionsAlongAndLockedStreamsRefuse)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 10 * Sec, 20 * Sec);
    const int transition = AddItem(model, StreamTransition, 10 * Sec, 11 * Sec);
    const int audio = AddItem(model, StreamAudio, 10 * Sec, 20 * Sec);
    EXPECT_TRUE(model.ShiftStream(StreamMainVideo, 10 * Sec, 5 * Sec, 0));
    // The transition keeps its place relative to the clip, both moving by 5 s, while the audio
    // stream is not touched.
    EXPECT_EQ(SpansOf(model, {clip, transition, audio}), (std::vector<Span>{{15, 25}, {15, 16}, {10, 20}}));
    EXPECT_EQ(model.GetDuration(), 25 * Sec);

    model.SetStreamLocked(StreamMainVideo, 1);
    // Position 0 would include the clip, so its unchanged start shows that the lock stopped the
    // shift.
    EXPECT_FALSE(model.ShiftStream(StreamMainVideo, 0, Sec, 0));
    EXPECT_EQ(ItemOf(model, clip).start, 15 * Sec);
}

TEST(DeleteItem, RipplesStreamOneWithoutOverlaps)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 10 * Sec, 15 * Sec);
    const int after = AddItem(model, StreamMainVideo, 15 * Sec, 20 * Sec);
    const int first = AddItem(model, StreamMainAudio, 15 * Sec, 20 * Sec);
    // This item starts inside the one before it, so moving both by the same amount would leave
    // them overlapping.
    const int second = AddItem(model, StreamMainAudio, 16 * Sec, 30 * Sec);
    EXPECT_EQ(model.DeleteItem(0, clip, 1, nullptr, 1), S_OK);
    EXPECT_FALSE(model.HasItem(clip));
    // Deleting 5 s moves the clip behind and the first audio item from 15 s to 10 s. The second
    // audio item would land at 11 s, inside the first, so it is placed at that one's end, 15 s,
    // and keeps its 14 s length.
    EXPECT_EQ(SpansOf(model, {after, first, second}), (std::vector<Span>{{10, 15}, {10, 15}, {15, 29}}));
    // The id is gone after the first deletion, so deleting it again fails.
    EXPECT_EQ(model.DeleteItem(0, clip, 1, nullptr, 1), E_FAIL);
}

TEST(DeleteItem, RemovesWhatItReportsRemovedEvenWithoutRipple)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 10 * Sec, 15 * Sec);
    const int later = AddItem(model, StreamMainVideo, 15 * Sec, 20 * Sec);
    // Lists only the audio stream, which keeps the main video from closing the gap.
    const std::vector<int> noStreamOne = {StreamAudio};
    EXPECT_EQ(model.DeleteItem(0, clip, 1, &noStreamOne, 0), S_OK);
    EXPECT_FALSE(model.HasItem(clip));
    EXPECT_EQ(ItemOf(model, later).start, 15 * Sec); // nothing rippled

    // The third argument decides about removal: with 0 the call still returns S_OK but keeps the
    // item, so success alone does not mean that it is gone.
    EXPECT_EQ(model.DeleteItem(0, later, 0, &noStreamOne, 0), S_OK);
    EXPECT_TRUE(model.HasItem(later)); // not asked to remove
}

TEST(ItemEdits, CutsLengthsAndMoves)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    ItemOf(model, clip).outerIn = Sec;
    const int recording = AddItem(model, StreamMainVideo, 10 * Sec, 20 * Sec);
    ItemOf(model, recording).flags = ItemFlagRecording;
    const int audio = AddItem(model, StreamAudio, 12 * Sec, 14 * Sec);

    EXPECT_TRUE(model.AddItemCut(clip, 2 * Sec, 3 * Sec, 0));
    // The cut just added is the last segment. The cast relies on it being a CutSegment.
    const auto& cut = static_cast<const CutSegment&>(*ItemOf(model, clip).segments.back());
    EXPECT_EQ(std::make_pair(cut.start, cut.end), std::make_pair(3 * Sec, 4 * Sec)); // outer in added
    // Cutting 1 s shortens the 10 s clip to 9 s.
    EXPECT_EQ(ItemOf(model, clip).end, 9 * Sec);

    // For the recording the range is stored as given, 2 s to 3 s, and marked with FlagKeep.
    EXPECT_TRUE(model.AddItemCut(recording, 2 * Sec, 3 * Sec, 0));
    const auto& kept = static_cast<const CutSegment&>(*ItemOf(model, recording).segments.back());
    EXPECT_EQ(std::make_pair(kept.start, kept.end), std::make_pair(2 * Sec, 3 * Sec));
    EXPECT_EQ(kept.flags, CutSegment::FlagKeep);
    EXPECT_FALSE(model.AddItemCut(99, 0, Sec, 0));

    // Lengthening a clip moves what follows it in every stream.
    EXPECT_EQ(model.SetItemLength(clip, 11 * Sec, nullptr), S_OK);
    // The cut had left the clip at 9 s, so a length of 11 s pushes the others by 2 s. The
    // recording goes from 10 s to 12 s and ends at 21 s, since its own cut had taken 1 s off its
    // end; the audio goes from 12 s to 14 s.
    EXPECT_EQ(SpansOf(model, {clip, recording, audio}), (std::vector<Span>{{0, 11}, {12, 21}, {14, 16}}));

    model.MoveItemTo(audio, 30 * Sec);
    EXPECT_EQ(SpansOf(model, {audio}), (std::vector<Span>{{30, 32}}));
    // The duration follows the moved audio item, which now ends last.
    EXPECT_EQ(model.GetDuration(), 32 * Sec);
    // Setting the range an item already has is reported as S_FALSE, which is not a failure.
    EXPECT_EQ(model.SetItemRange(audio, 30 * Sec, 32 * Sec, 0), S_FALSE);
}

TEST(ItemEdits, ObjectItemsStayInsideTheirOwnerAndStopAtTheNextObject)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int owner = AddItem(model, StreamMainVideo, 10 * Sec, 20 * Sec);
    auto first = std::make_unique<OverlayObjectA>(&model, owner);
    // Both objects share lane 0, which makes the second one the neighbour that limits the first.
    first->lane = 0;
    // Set relative to the owner: 1 s in an owner starting at 10 s puts the item at 11 s. GetStart
    // further down answers in timeline time.
    first->SetStart(Sec);
    first->SetEnd(3 * Sec);
    auto second = std::make_unique<OverlayObjectA>(&model, owner);
    second->lane = 0;
    second->SetStart(6 * Sec);
    second->SetEnd(8 * Sec);
    // The model takes over ownership; the returned pointers are for looking at the objects only.
    OverlayObject* a = model.AddOverlayObjectWithItem(std::move(first));
    OverlayObject* b = model.AddOverlayObjectWithItem(std::move(second));
    const int item = model.FindObjectItem(a->id);
    EXPECT_EQ(SpansOf(model, {item}), (std::vector<Span>{{11, 13}}));

    // Dragged past the owner's end: clipped to the owner, then held at the next object.
    EXPECT_EQ(model.SetItemRange(item, 12 * Sec, 25 * Sec, 1), S_OK);
    EXPECT_EQ(SpansOf(model, {item}), (std::vector<Span>{{12, 20}}));
    EXPECT_EQ(model.SetItemRange(item, 12 * Sec, 25 * Sec, 0), S_OK);
    EXPECT_EQ(SpansOf(model, {item}), (std::vector<Span>{{12, 16}}));

    // Moving the object's item moves the object, never before its owner.
    model.MoveItemTo(item, 5 * Sec);
    // A target of 5 s lies before the owner, so the object starts at the owner's 10 s and keeps
    // its 4 s length.
    EXPECT_EQ(a->GetStart(), 10 * Sec);
    EXPECT_EQ(a->GetEnd(), 14 * Sec);

    EXPECT_EQ(model.RemoveOverlayObject(12345), E_FAIL);
    // The id is copied first, because b must not be read once the object has been removed.
    const int removed = b->id;
    EXPECT_EQ(model.RemoveOverlayObject(removed), S_OK);
    // The timeline item goes together with its object.
    EXPECT_EQ(model.FindObjectItem(removed), -1);
}

TEST(ItemEdits, ObjectsWithoutALengthAreNotAdded)
{
    // One span ends before it starts and one is empty; both must be refused.
    for (const Span& span : {Span{3, 2}, Span{3, 3}}) {
        ModelWithRenderer fixture;
        TimelineModel& model = *fixture.model;
        auto object = std::make_unique<OverlayObjectA>();
        object->coreStart = span.first * Sec;
        object->coreEnd = span.second * Sec;
        EXPECT_EQ(model.AddOverlayObjectWithItem(std::move(object)), nullptr) << span.first << "-" << span.second;
        // A refusal leaves nothing behind, neither an object in the renderer nor an item in the
        // stream.
        EXPECT_TRUE(fixture.renderer->overlayObjects.empty());
        EXPECT_EQ(model.GetItemCount(StreamOverlayObject), 0);
    }
}

} // namespace
