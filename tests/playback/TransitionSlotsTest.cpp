// Which clip a main-stream transition brings in, and the pictures held for a transition
// that stands in a slot of its own.
#include <gtest/gtest.h>

#include <vector>

#include "model/StreamType.h"
#include "playback/TransitionSlots.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

struct Placed {
    int stream;
    int64_t start, end;
};

struct Held {
    int clip; // index into the case's items
    int64_t start, end;
    bool lastPicture;
};

TEST(TransitionSlots, SlotsHoldTheirClipsEdgePicturesAndOtherFormsHoldNone)
{
    struct Case {
        const char* name;
        std::vector<Placed> items;
        int transition, incoming; // indexes; incoming -1: none
        std::vector<Held> holds;
    };
    const Case cases[] = {
        {"a slot: A's last picture and B's first over it",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}, {StreamMainVideo, 5 * Sec, 9 * Sec}},
         1, 2,
         {{0, 4 * Sec, 5 * Sec, true}, {2, 4 * Sec, 5 * Sec, false}}},
        {"the second of two slots holds only its own neighbours",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec}, {StreamMainVideo, 5 * Sec, 9 * Sec},
          {StreamTransition, 9 * Sec, 11 * Sec}, {StreamMainVideo, 11 * Sec, 15 * Sec}},
         3, 4,
         {{0, 4 * Sec, 5 * Sec, true}, {2, 4 * Sec, 5 * Sec, false}, {2, 9 * Sec, 11 * Sec, true},
          {4, 9 * Sec, 11 * Sec, false}}},
        {"edges within a millisecond still meet",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 4 * Sec + Ms / 2, 5 * Sec},
          {StreamMainVideo, 5 * Sec + Ms / 2, 9 * Sec}},
         1, 2,
         {{0, 4 * Sec, 5 * Sec + Ms / 2, true}, {2, 4 * Sec, 5 * Sec + Ms / 2, false}}},
        {"already over both clips: B comes in, nothing held",
         {{StreamMainVideo, 0, 4 * Sec}, {StreamTransition, 3 * Sec, 4 * Sec}, {StreamMainVideo, 3 * Sec, 7 * Sec}},
         1, 2, {}},
        {"no clip before: B comes in, nothing held",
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
        const TransitionSlots slots(model);
        const TimelineItem* incoming = slots.IncomingClip(ItemOf(model, ids[static_cast<size_t>(c.transition)]));
        EXPECT_EQ(incoming, c.incoming < 0 ? nullptr : &ItemOf(model, ids[static_cast<size_t>(c.incoming)]));
        std::vector<Held> holds;
        for (size_t i = 0; i < ids.size(); ++i)
            for (const TransitionSlots::Hold& hold : slots.HoldsOf(ItemOf(model, ids[i])))
                holds.push_back({static_cast<int>(i), hold.start, hold.end, hold.lastPicture});
        ASSERT_EQ(holds.size(), c.holds.size());
        for (size_t i = 0; i < holds.size(); ++i) {
            EXPECT_EQ(holds[i].clip, c.holds[i].clip) << i;
            EXPECT_EQ(holds[i].start, c.holds[i].start) << i;
            EXPECT_EQ(holds[i].end, c.holds[i].end) << i;
            EXPECT_EQ(holds[i].lastPicture, c.holds[i].lastPicture) << i;
        }
    }
}

} // namespace
