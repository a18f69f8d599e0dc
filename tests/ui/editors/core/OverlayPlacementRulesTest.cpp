// Placement and fade rules of overlay objects, as tables over a model without a window:
// where a new object goes on its clip, where a dropped object goes and how its fades
// shrink to fit, which moves an object's lane allows, and how the fades are kept
// inside the clip and clear of the neighbours.
#include <gtest/gtest.h>

#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "ui/editors/core/FadeStep.h"
#include "ui/editors/core/OverlayPlacementHelper.h"
#include "ui/editors/core/OverlayPlacementRules.h"

namespace {

// Sets clips and overlay objects in an in-memory model and compares what OverlayPlacementRules and
// OverlayPlacementHelper make of them with worked tables. Clips stand at timeline times, while an
// object is entered by times relative to its clip, so a test adds the clip first and passes its id
// to AddObject. The rules then either answer with an ObjectPlacement, whose times are relative
// too, or change the object held by the model, which the test reads back through its pointer.
// Messages to the user end up in the fixture's scripted prompt.
class PlacementTest : public ::testing::Test, protected ModelWithRenderer {
protected:
    PlacementTest() { SetUserPrompt(&m_prompt); }
    // Takes the prompt back out before m_prompt is destroyed; without this the installed pointer
    // would outlive the fixture.
    ~PlacementTest() override { SetUserPrompt(nullptr); }

    // A listed object of clip over [start, end] (relative to the clip) with its fades and lane.
    OverlayObject* AddObject(int clip, int64_t start, int64_t end, int64_t fadeIn = 0, int64_t fadeOut = 0,
                             int lane = -1)
    {
        // The model takes ownership with the move below, so the pointer handed back is borrowed
        // and is good only until the object is removed from the model. A lane of -1 means that the
        // object has none.
        auto object = std::make_unique<OverlayObjectA>(model.get(), clip);
        object->SetStart(start);
        object->SetEnd(end);
        object->leadIn = fadeIn;
        object->tailLength = fadeOut;
        object->lane = lane;
        return model->AddOverlayObjectWithItem(std::move(object));
    }

    OverlayPlacementRules Rules() { return OverlayPlacementRules(*model); }

    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(PlacementTest, NewObjectsStayInsideTheirClip)
{
    struct Case {
        const char* name;
        // The clip bounds and time are timeline times, the expected placement is relative to the
        // clip start: in the fourth case a time of 5.45 s on a clip from 5 s gives a start of 450
        // ms.
        int64_t clipStart, clipEnd, time, length, fadeIn, fadeOut;
        ObjectPlacement expected; // clip id filled in
    };
    // The start comes first: at the latest 100 ms before the clip end, so 9.98 s becomes 9.9 s.
    // The end then leaves the fade-out its room if it can: 8 s plus 3 s would be 11 s, and with a
    // 1 s fade-out it becomes 9 s. Fades take what remains in whole 100 ms steps, so 450 ms before
    // the start allow a fade-in of 400 ms. In the last case the time of 50 ms moves to 0, and the
    // 60 ms left behind the object are less than a step, hence no fade-out.
    const Case cases[] = {
        {"room everywhere", 0, 10 * Sec, 2 * Sec, 3 * Sec, Sec, Sec, {0, 2 * Sec, 5 * Sec, Sec, Sec}},
        {"near the end the start is pulled back to 100 ms before it", 0, 10 * Sec, 10 * Sec - 20 * Ms, 3 * Sec, Sec,
         Sec, {0, 10 * Sec - 100 * Ms, 10 * Sec, Sec, 0}},
        {"the end leaves the fade-out its room before the clip end", 0, 10 * Sec, 8 * Sec, 3 * Sec, Sec, Sec,
         {0, 8 * Sec, 9 * Sec, Sec, Sec}},
        {"a fade-in longer than the way to the clip start is cut, in 100 ms steps", 5 * Sec, 15 * Sec,
         5 * Sec + 450 * Ms, 2 * Sec, Sec, 0, {0, 450 * Ms, 2450 * Ms, 400 * Ms, 0}},
        {"a clip of exactly 100 ms", 0, 100 * Ms, 0, 3 * Sec, Sec, Sec, {0, 0, 100 * Ms, 0, 0}},
        {"a clip of exactly 100 ms and a shorter object", 0, 100 * Ms, 50 * Ms, 40 * Ms, Sec, Sec, {0, 0, 40 * Ms, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ObjectPlacement placed = OverlayPlacementRules::PlaceNew(
            test.time, ClipSpan{7, test.clipStart, test.clipEnd}, test.length, test.fadeIn, test.fadeOut);
        ObjectPlacement expected = test.expected;
        // The id has no part in the arithmetic; PlaceNew has to hand on the one from the ClipSpan,
        // and 7 makes a forgotten id show.
        expected.clipId = 7;
        EXPECT_EQ(placed, expected);
        // Holds for the whole table: the object together with its fades lies within the clip. In
        // the third case 9 s plus 1 s is just the clip's 10 s, in the fourth 450 ms less 400 ms
        // leaves 50 ms.
        EXPECT_LE(placed.end + placed.fadeOut, test.clipEnd - test.clipStart);
        EXPECT_GE(placed.start - placed.fadeIn, 0);
    }
}

TEST_F(PlacementTest, DroppedObjectsFitTheirClipWithShortenedFades)
{
    struct Case {
        const char* name;
        // dropOffset counts from the clip start, as do start and end; the loop adds the clip's
        // timeline start to it for the call.
        int64_t clipLength, objectLength, fadeIn, fadeOut, dropOffset;
        int64_t start, end, expectedIn, expectedOut;
    };
    // The object keeps its length and the fades give way. With 3 s of clip and 2 s of object, 1 s
    // is left: two fades get 500 ms apiece, a lone fade-in of 2 s gets the whole second and pushes
    // the start to 1 s. With an object of 2050 ms, 950 ms are left, half of that is 475 ms, and
    // whole steps make it 400 ms. In the pulled-back case the end stops at 9 s so that the 1 s
    // fade-out closes at 10 s.
    const Case cases[] = {
        {"room for everything", 10 * Sec, 2 * Sec, Sec, Sec, 3 * Sec, 3 * Sec, 5 * Sec, Sec, Sec},
        {"a drop before the fade-in's room starts after the fade-in", 10 * Sec, 2 * Sec, Sec, Sec, 0, Sec, 3 * Sec, Sec,
         Sec},
        {"running past the clip end is pulled back to end there", 10 * Sec, 2 * Sec, 0, Sec, 9 * Sec, 7 * Sec, 9 * Sec,
         0, Sec},
        {"a clip shorter than the object starts it at the clip start", Sec, 3 * Sec, 0, 0, 500 * Ms, 0, 3 * Sec, 0, 0},
        {"a clip of exactly 100 ms gives no fades", 100 * Ms, 100 * Ms, Sec, Sec, 0, 0, 100 * Ms, 0, 0},
        {"no fades: the spare room is nobody's", 3 * Sec, 2 * Sec, 0, 0, 0, 0, 2 * Sec, 0, 0},
        {"both fades share what is left, halved", 3 * Sec, 2 * Sec, Sec, Sec, 0, 0, 2 * Sec, 500 * Ms, 500 * Ms},
        {"a fade-in alone takes what is left", 3 * Sec, 2 * Sec, 2 * Sec, 0, 0, Sec, 3 * Sec, Sec, 0},
        {"fades are whole steps", 3 * Sec, 2 * Sec + 50 * Ms, Sec, Sec, 0, 0, 2050 * Ms, 400 * Ms, 400 * Ms},
    };
    int64_t clipStart = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All the clips stay in the one model, so they must not touch: the longest is 10 s and
        // they start 100 s apart, which leaves one clip for the drop time to find.
        clipStart += 100 * Sec; // each case a clip of its own
        const int clip = AddItem(*model, StreamMainVideo, clipStart, clipStart + test.clipLength);
        auto object = std::make_unique<OverlayObjectA>(); // not placed: plain times
        object->SetStart(0);
        object->SetEnd(test.objectLength);
        object->leadIn = test.fadeIn;
        object->tailLength = test.fadeOut;
        // ComputePlacement looks up the clip from the timeline time alone; the object names no
        // clip and supplies just its length and fades.
        const std::optional<ObjectPlacement> placed = Rules().ComputePlacement(clipStart + test.dropOffset, *object);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->clipId, clip);
        EXPECT_EQ(placed->start, test.start);
        EXPECT_EQ(placed->end, test.end);
        EXPECT_EQ(placed->fadeIn, test.expectedIn);
        EXPECT_EQ(placed->fadeOut, test.expectedOut);
    }
    // The last clip starts at 900 s and is 3 s long, so 950 s falls into empty timeline and the
    // optional comes back empty.
    EXPECT_FALSE(Rules().ComputePlacement(clipStart + 50 * Sec, OverlayObjectA())) << "no clip there";
}

TEST_F(PlacementTest, MovesKeepLanesFreeOfOverlaps)
{
    const int first = AddItem(*model, StreamMainVideo, 0, 10 * Sec);
    const int second = AddItem(*model, StreamMainVideo, 10 * Sec, 20 * Sec);
    AddItem(*model, StreamMainVideo, 20 * Sec, 20 * Sec + 50 * Ms); // shorter than 100 ms
    // The object to be moved is 2 s long and has no fades, so its outer span equals its body and
    // the times below can be added up directly.
    OverlayObject* moving = AddObject(first, Sec, 3 * Sec, 0, 0, 0);
    AddObject(second, 4 * Sec, 6 * Sec, Sec, Sec, 0); // outer span 13 s to 17 s
    // Covers 10 s to 19 s in lane 1. Were lanes ignored, it would block the first and last moves
    // of the table, which have to succeed.
    AddObject(second, 0, 9 * Sec, 0, 0, 1);          // another lane

    struct MoveCase {
        const char* name;
        int64_t time;
        bool canPlace;
    };
    // With 2 s of length, a move to 12.5 s would end at 14.5 s, past the 13 s where the other's
    // span begins. A move to 19 s would end at 21 s, so it is pulled back to 18 s to 20 s, and
    // that clears the span's end at 17 s.
    const MoveCase moves[] = {
        {"clear of the other object", 10 * Sec, true},
        {"its start inside the span", 13 * Sec, false},
        {"reaching into it from before", 12 * Sec + 500 * Ms, false},
        {"running to the clip end is pulled back clear", 19 * Sec, true},
    };
    for (const MoveCase& test : moves) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Rules().CanPlace(moving->id, test.time, test.time), test.canPlace);
    }
    // 20 s is both the end of the second clip and the start of the 50 ms one, and it counts for
    // the later clip. Taken as part of the second, the object would be pulled back to 18 s and be
    // allowed.
    EXPECT_FALSE(Rules().CanPlace(moving->id, 20 * Sec, 20 * Sec)) << "a clip shorter than 100 ms";

    // By outer spans: the other's fade-in reaches back to 13 s.
    const std::unique_ptr<OverlayObject> clone = moving->Clone();
    EXPECT_FALSE(Rules().IsPlacementBlocked(*clone, moving->id, 10 * Sec + 500 * Ms, 0));
    // From 11.5 s the object ends at 13.5 s. The other's body starts only at 14 s, so it is the
    // fade-in alone that blocks here; from 10.5 s the end at 12.5 s stays clear of it.
    EXPECT_TRUE(Rules().IsPlacementBlocked(*clone, moving->id, 11 * Sec + 500 * Ms, 0));
    EXPECT_FALSE(Rules().IsPlacementBlocked(*clone, moving->id, 11 * Sec + 500 * Ms, 3)) << "another lane";
    EXPECT_TRUE(Rules().IsPlacementBlocked(*clone, moving->id, 500 * Sec, 0)) << "no clip there";

    // Placed regardless over an overlap, the object loses its lane and says so.
    bool laneReset = false;
    // PlaceObject does not refuse an overlap as CanPlace does: 12 s to 14 s runs into the span
    // from 13 s, yet the object is placed and gives up its lane. The flag is how the caller learns
    // of it.
    ASSERT_TRUE(Rules().PlaceObject(*moving, 12 * Sec, &laneReset));
    EXPECT_TRUE(laneReset);
    EXPECT_EQ(moving->lane, -1);
    EXPECT_EQ(moving->ownerItemId, second);
    EXPECT_EQ(moving->GetStart(), 12 * Sec);
    // The object's times and those of its timeline item are read separately, so a placement has to
    // update both.
    int64_t itemStart = 0, itemEnd = 0;
    model->GetItemTimes(model->FindObjectItem(moving->id), &itemStart, &itemEnd);
    EXPECT_EQ(itemStart, 12 * Sec) << "the object's timeline item follows it";
}

TEST_F(PlacementTest, PlacingPastTheClipsOrOutsideTheProjectIsRefusedWithAMessage)
{
    const int clip = AddItem(*model, StreamMainVideo, 0, 10 * Sec);
    OverlayObject* object = AddObject(clip, Sec, 2 * Sec);
    // The clip's end no longer belongs to it: 10 s on a clip from 0 to 10 s finds no clip. The
    // second call fails for lying before time zero. The prompt must hold one message for each
    // refusal, and the object keeps its place.
    EXPECT_FALSE(Rules().PlaceObject(*object, 10 * Sec));
    EXPECT_FALSE(Rules().PlaceObject(*object, -Sec));
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_EQ(object->GetStart(), Sec) << "nothing moved";
}

TEST_F(PlacementTest, FadesStayInsideTheClipAndClearOfNeighbours)
{
    // The clip starts at 10 s and not at 0, so a mix-up of relative and timeline times changes the
    // results below.
    const int clip = AddItem(*model, StreamMainVideo, 10 * Sec, 20 * Sec);
    struct Case {
        const char* name;
        int64_t start, end, fadeIn, fadeOut;       // of the object, relative to the clip
        int64_t neighbourStart, neighbourEnd;      // another object of the lane; 0, 0 for none
        int64_t neighbourIn, neighbourOut;
        int64_t expectedIn, expectedOut;
    };
    // The room is measured to the nearest obstacle and cut to whole steps. An end at 9750 ms
    // leaves 250 ms of the 10 s clip, so 200 ms of fade-out. The neighbour ending at 3.5 s with a
    // 300 ms fade-out reaches 3.8 s, which leaves 1200 ms before a start at 5 s. The one starting
    // at 6 s with a 1.5 s fade-in reaches back to 4.5 s, 500 ms after an end at 4 s.
    const Case cases[] = {
        {"inside: unchanged", 2 * Sec, 4 * Sec, Sec, Sec, 0, 0, 0, 0, Sec, Sec},
        {"a fade-in before the clip start ends there, in 100 ms", 450 * Ms, 4 * Sec, Sec, 0, 0, 0, 0, 0, 400 * Ms, 0},
        {"a fade-out past the clip end", 2 * Sec, 9750 * Ms, 0, Sec, 0, 0, 0, 0, 0, 200 * Ms},
        {"a fade-in into a neighbour's outer end", 5 * Sec, 7 * Sec, 2 * Sec, 0, Sec, 3 * Sec + 500 * Ms, 0, 300 * Ms,
         1200 * Ms, 0},
        {"a fade-out into a neighbour's fade-in", 2 * Sec, 4 * Sec, 0, 2 * Sec, 6 * Sec, 8 * Sec, 1500 * Ms, 0, 0,
         500 * Ms},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OverlayObject* object = AddObject(clip, test.start, test.end, test.fadeIn, test.fadeOut, 0);
        OverlayObject* neighbour = test.neighbourEnd > 0 ? AddObject(clip, test.neighbourStart, test.neighbourEnd,
                                                                     test.neighbourIn, test.neighbourOut, 0)
                                                         : nullptr;
        const OverlayPlacementRules rules = Rules();
        // The four clamps work on the object in place, two for each fade, and the checks see their
        // combined result: the tighter of clip and neighbour wins.
        rules.ClampFadeInToClip(*object);
        rules.ClampFadeInToNeighbours(*object);
        rules.ClampFadeOutToClip(*object);
        rules.ClampFadeOutToNeighbours(*object);
        EXPECT_EQ(object->leadIn, test.expectedIn);
        EXPECT_EQ(object->tailLength, test.expectedOut);
        // Empties the lane again; an object left over would be a neighbour to the next case, whose
        // row may say there is none. The pointers must not be used after this.
        model->RemoveOverlayObject(object->id);
        if (neighbour)
            model->RemoveOverlayObject(neighbour->id);
    }
}

TEST_F(PlacementTest, OlderProjectsGetWholeFadeSteps)
{
    const int clip = AddItem(*model, StreamMainVideo, 0, 10 * Sec);
    OverlayObject* object = AddObject(clip, 2 * Sec, 4 * Sec, 1234 * Ms, 99 * Ms);
    // Steps are cut off, not rounded: 1234 ms become 1200 ms, and 99 ms, less than one step,
    // become no fade. ToSteps below follows the same rule, with 19 steps for 1999 ms and not 20.
    Rules().SnapAllFades();
    EXPECT_EQ(object->leadIn, 1200 * Ms);
    EXPECT_EQ(object->tailLength, 0);
    EXPECT_EQ(FadeStep::ToSteps(1999 * Ms), 19);
}

namespace {

// Counts the placements reported by the helper and keeps the lane flag of the latest, so a test
// can tell a refused move, which must stay silent, from a completed one.
class CountingListener : public PlacementListener {
public:
    void OnObjectPlaced(OverlayObject&, bool reset) override
    {
        ++placed;
        laneReset = reset;
    }
    int placed = 0;
    bool laneReset = false;
};

} // namespace

TEST_F(PlacementTest, HelperMovesOnlyToAnotherClipWhereTheObjectFits)
{
    const int first = AddItem(*model, StreamMainVideo, 0, 10 * Sec);
    const int second = AddItem(*model, StreamMainVideo, 10 * Sec, 20 * Sec);
    OverlayObject* object = AddObject(first, Sec, 3 * Sec, 0, 0, 0);
    AddObject(second, 4 * Sec, 6 * Sec, 0, 0, 0);
    CountingListener listener;
    // The helper asks for the model through the function it is given. The listener is declared
    // before it and so outlives it.
    OverlayPlacementHelper helper([this] { return model.get(); }, listener);

    // 11 s to 13 s is free, as the other object starts at 14 s, so the missing copy is the only
    // ground for this refusal. CloneObject has to come before MoveObject.
    EXPECT_FALSE(helper.MoveObject(object->id, 11 * Sec, 11 * Sec)) << "no copy kept yet";
    helper.CloneObject(object->id);
    EXPECT_FALSE(helper.MoveObject(object->id, 2 * Sec, 2 * Sec)) << "its own clip";
    EXPECT_FALSE(helper.MoveObject(object->id, 13 * Sec, 13 * Sec)) << "over the other object";
    EXPECT_FALSE(helper.MoveObject(object->id, 30 * Sec, 30 * Sec)) << "no clip";
    EXPECT_EQ(listener.placed, 0);
    // 17 s to 19 s lies after the other object's end at 16 s and within the clip, so the object
    // keeps its 2 s and its lane, and the listener hears of it once.
    ASSERT_TRUE(helper.MoveObject(object->id, 17 * Sec, 17 * Sec));
    EXPECT_EQ(object->ownerItemId, second);
    EXPECT_EQ(object->GetStart(), 17 * Sec);
    EXPECT_EQ(object->GetEnd(), 19 * Sec);
    EXPECT_EQ(listener.placed, 1);
    EXPECT_FALSE(listener.laneReset);
}
