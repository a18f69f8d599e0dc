// Where the main stream's clips, their audio and the transitions play.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/StreamType.h"
#include "playback/MainStreamOverlaps.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// One item of a case: where it is put in the model and where Place is expected to move it. Equal
// pairs mean that the item stays.
struct Placed {
    int stream;
    int64_t start, end;               // in the model
    int64_t playedStart, playedEnd;   // as the renderer plays it
};

TEST(MainStreamOverlaps, SlotTransitionsOverlapTheirClipsAndOtherFormsStay)
{
    struct Case {
        const char* name;
        std::vector<Placed> items;
    };
    // In the first case the 1 s slot moves the next clip back by 1 s for the slot and 1 s for the
    // overlap, from 5 s to 3 s. The 2 s slot adds 4 s more, so the last clip and its audio go from
    // 11 s to 5 s. In the last case a 2 s transition leaves a 1 s clip: the overlap is 1 s, and 3
    // − 2 − 1 puts the next clip at 0.
    const Case cases[] = {
        {"two slots: each pulls what follows back by its slot and its overlap",
         {{StreamMainVideo, 0, 4 * Sec, 0, 4 * Sec},
          {StreamTransition, 4 * Sec, 5 * Sec, 3 * Sec, 4 * Sec},
          {StreamMainVideo, 5 * Sec, 9 * Sec, 3 * Sec, 7 * Sec},
          {StreamTransition, 9 * Sec, 11 * Sec, 5 * Sec, 7 * Sec},
          {StreamMainVideo, 11 * Sec, 15 * Sec, 5 * Sec, 9 * Sec},
          {StreamMainAudio, 11 * Sec, 15 * Sec, 5 * Sec, 9 * Sec}}},
        {"already overlapping",
         {{StreamMainVideo, 0, 4 * Sec, 0, 4 * Sec},
          {StreamTransition, 3 * Sec, 4 * Sec, 3 * Sec, 4 * Sec},
          {StreamMainVideo, 3 * Sec, 7 * Sec, 3 * Sec, 7 * Sec}}},
        {"no clip before",
         {{StreamTransition, 0, Sec, 0, Sec}, {StreamMainVideo, Sec, 5 * Sec, Sec, 5 * Sec}}},
        {"no clip after",
         {{StreamMainVideo, 0, 4 * Sec, 0, 4 * Sec}, {StreamTransition, 4 * Sec, 5 * Sec, 4 * Sec, 5 * Sec}}},
        {"longer than the clip it leaves: the overlap is that clip",
         {{StreamMainVideo, 0, Sec, 0, Sec},
          {StreamTransition, Sec, 3 * Sec, 0, Sec},
          {StreamMainVideo, 3 * Sec, 7 * Sec, 0, 4 * Sec}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineModel model(false);
        std::vector<int> ids;
        for (const Placed& item : c.items)
            ids.push_back(AddItem(model, item.stream, item.start, item.end));
        // Built after the last item is added, because where an item plays depends on the clips and
        // transitions around it.
        const MainStreamOverlaps overlaps(model);
        for (size_t i = 0; i < ids.size(); ++i) {
            int64_t start = 0, end = 0;
            overlaps.Place(ItemOf(model, ids[i]), &start, &end);
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.items[i].playedStart, c.items[i].playedEnd))
                << "item " << i;
        }
    }
}

} // namespace
