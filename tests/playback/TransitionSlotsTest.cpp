// Which clip a main-stream transition brings in, the clips beside a transition that
// stands in a slot of its own, and what each side plays over its slot.
#include <gtest/gtest.h>

#include <vector>

#include "model/items/StreamType.h"
#include "playback/renderer/TransitionSlots.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

struct Placed {
    int stream;
    int64_t start, end;
};

// An expected side: a clip, the slot next to it, and whether the clip comes in after the slot or
// goes out before it.
struct Beside {
    int clip; // index into the case's items
    int64_t start, end;
    bool incoming;
};

TEST(TransitionSlots, SlotsHaveTheirClipsBesideThemAndOtherFormsNone)
{
    struct Case {
        const char* name;
        std::vector<Placed> items;
        int transition, incoming; // indexes; incoming -1: none
        std::vector<Beside> sides;
    };
    // A slot needs a clip that ends where the transition starts and another that starts where it
    // ends, each within a millisecond. Its limits come from the clips, not from the transition: in
    // the half-millisecond case it runs from A's end at 4 s to B's start at 5 s + Ms / 2. An
    // incoming clip can exist without a slot, as when the transition already lies over both clips
    // or opens the timeline.
    const Case cases[] = {
        {"a slot: A before it, B after it",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}, {StreamMainVideo, 5 * Sec, 9 * Sec}},
         1, 2,
         {{0, 4 * Sec, 5 * Sec, false}, {2, 4 * Sec, 5 * Sec, true}}},
        {"each of two slots has only its own neighbours",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}, {StreamMainVideo, 5 * Sec, 9 * Sec},
          {StreamTransition, 9 * Sec, 11 * Sec}, {StreamMainVideo, 11 * Sec, 15 * Sec}},
         3, 4,
         {{0, 4 * Sec, 5 * Sec, false}, {2, 4 * Sec, 5 * Sec, true}, {2, 9 * Sec, 11 * Sec, false},
          {4, 9 * Sec, 11 * Sec, true}}},
        {"edges within a millisecond still meet",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec + Ms / 2, 5 * Sec},
          {StreamMainVideo, 5 * Sec + Ms / 2, 9 * Sec}},
         1, 2,
         {{0, 4 * Sec, 5 * Sec + Ms / 2, false}, {2, 4 * Sec, 5 * Sec + Ms / 2, true}}},
        {"already over both clips: B comes in, no slot",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 3 * Sec, 4 * Sec}, {StreamMainVideo, 3 * Sec, 7 * Sec}},
         1, 2, {}},
        {"no clip before: B comes in, no slot",
         {{StreamTransition, 0, Sec}, {StreamMainVideo, Sec, 5 * Sec}}, 0, 1, {}},
        {"no clip after", {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}}, 1, -1, {}},
        {"a gap after the slot: no slot",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}, {StreamMainVideo, 6 * Sec, 9 * Sec}},
         1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineModel model(false);
        std::vector<int> ids;
        for (const Placed& item : c.items)
            ids.push_back(AddItem(model, item.stream, item.start, item.end));
        // Created after the last item has been added, so that the whole arrangement is in the
        // model.
        const TransitionSlots slots(model);
        const TimelineItem* incoming = slots.IncomingClip(ItemOf(model, ids[static_cast<size_t>(c.transition)]));
        // Compares addresses: the result must be the very item held by the model, or null where no
        // clip comes in.
        EXPECT_EQ(incoming, c.incoming < 0 ? nullptr : &ItemOf(model, ids[static_cast<size_t>(c.incoming)]));
        std::vector<Beside> sides;
        // Sides are collected in the order of the items, and for a clip between two slots the
        // earlier slot comes first. The expected lists rely on this order, since they are compared
        // entry by entry.
        for (size_t i = 0; i < ids.size(); ++i)
            for (const TransitionSlots::Side& side : slots.SidesOf(ItemOf(model, ids[i])))
                sides.push_back({static_cast<int>(i), side.slot.start, side.slot.end, side.incoming});
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(sides.size(), c.sides.size());
        for (size_t i = 0; i < sides.size(); ++i) {
            EXPECT_EQ(sides[i].clip, c.sides[i].clip) << i;
            EXPECT_EQ(sides[i].start, c.sides[i].start) << i;
            EXPECT_EQ(sides[i].end, c.sides[i].end) << i;
            EXPECT_EQ(sides[i].incoming, c.sides[i].incoming) << i;
        }
    }
}

TEST(TransitionSlots, EachSidePlaysOnIntoTheSlotAtItsSpeedAsFarAsItsFileReaches)
{
    using Overhang = TransitionSlots::Overhang;
    struct Case {
        const char* what;
        bool incoming;
        int64_t mediaStart, mediaStop;
        double speed;
        // start and stop are times on the timeline; mediaFrom and mediaTo are the times in the
        // clip's file that play there.
        Overhang expected;
    };
    // The slot lasts 1 s, so a side needs 1 s × speed of its file to fill it.
    const TransitionSlots::Slot slot{4 * Sec, 5 * Sec};
    // The outgoing clip plays on from its out point: at double speed from 10 s to 10 + 2 = 12 s.
    // The incoming one plays up to its in point: at half speed from 3 - 0.5 = 2.5 s to 3 s. With
    // only 250 ms before its in point, it can fill just the last 250 ms of the slot and starts at
    // 4.75 s; with nothing before it, the range is empty at 5 s.
    const Case cases[] = {
        {"outgoing: on from its out point", false, 2 * Sec, 6 * Sec, 1.0, {4 * Sec, 5 * Sec, 6 * Sec, 7 * Sec}},
        {"outgoing at twice the speed", false, 2 * Sec, 10 * Sec, 2.0, {4 * Sec, 5 * Sec, 10 * Sec, 12 * Sec}},
        {"incoming: up to its in point", true, 3 * Sec, 7 * Sec, 1.0, {4 * Sec, 5 * Sec, 2 * Sec, 3 * Sec}},
        {"incoming at half the speed", true, 3 * Sec, 5 * Sec, 0.5, {4 * Sec, 5 * Sec, 2500 * Ms, 3 * Sec}},
        {"incoming near its file's start: later", true, 250 * Ms, 4 * Sec, 1.0, {4750 * Ms, 5 * Sec, 0, 250 * Ms}},
        {"incoming at its file's start: nothing before", true, 0, 4 * Sec, 1.0, {5 * Sec, 5 * Sec, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call is given no file length, so in these cases only the start of the file, at 0,
        // can shorten a range.
        const Overhang over = TransitionSlots::OverhangOf({slot, c.incoming}, c.mediaStart, c.mediaStop, c.speed);
        EXPECT_EQ(over.start, c.expected.start);
        EXPECT_EQ(over.stop, c.expected.stop);
        EXPECT_EQ(over.mediaFrom, c.expected.mediaFrom);
        EXPECT_EQ(over.mediaTo, c.expected.mediaTo);
    }
}

} // namespace
