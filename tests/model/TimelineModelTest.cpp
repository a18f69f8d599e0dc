/*
 * Exercises the timeline model as owner of its items: handing out ids, sharing media, splitting
 * clips, keeping sound linked to its clip, locking streams and listing files. Most tests build a
 * model without a renderer, add items through AddItem and then refer to them by the returned id. A
 * sound is tied to a clip by storing the clip's id in its lane, and splits and syncs are judged by
 * that field. The renderer factory is global, so the tests that install one clear it again.
 */
#include "FakeRenderer.h"
#include "ModelFixtures.h"

#include "model/items/ItemMapIterator.h"
#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/items/TransitionTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TimelineModel, NewModelIsEmpty)
{
    TimelineModel model(false);
    EXPECT_TRUE(model.GetItemMap().empty());
    EXPECT_EQ(model.GetNextItemId(), 0);
    EXPECT_EQ(model.GetDuration(), 0);
    EXPECT_EQ(model.GetRenderer(), nullptr);
    for (int stream : {0, 1, 2, 6, 7, 12})
        EXPECT_FALSE(model.IsStreamLocked(stream));
}

TEST(TimelineModel, CreatesItsRendererThroughTheInstalledFactory)
{
    // The factory is consulted while a model is constructed, so it has to be installed before the
    // first model and cleared before the third. The first model keeps its renderer after the
    // clearing.
    SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
    TimelineModel withRenderer(true);
    TimelineModel without(false);
    SetRendererFactory(nullptr);
    TimelineModel noFactory(true);
    // A renderer needs both the constructor flag and an installed factory; if either is lacking
    // the pointer stays null.
    EXPECT_NE(withRenderer.GetRenderer(), nullptr);
    EXPECT_EQ(without.GetRenderer(), nullptr);
    EXPECT_EQ(noFactory.GetRenderer(), nullptr);
}

TEST(TimelineModel, IdsAreNeverReusedAndRemovedIdsAreNotFound)
{
    TimelineModel model(false);
    const int first = AddItem(model, StreamMainVideo, 0, Sec);
    const int second = AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Taking out the item with the highest id is the telling case: an id computed from the items
    // still present would give 1 again, where the next one must be 2.
    EXPECT_TRUE(model.TakeItem(second));
    const int third = AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    EXPECT_EQ(third, 2);

    // An address that is not null and is not read through, so the check below can tell that a
    // failed lookup resets the pointer.
    TimelineItem* item = reinterpret_cast<TimelineItem*>(1);
    EXPECT_FALSE(model.FindItem(second, &item));
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(model.FindItem(3, &item)); // at the next id
    EXPECT_FALSE(model.FindItem(-1, &item));
    EXPECT_TRUE(model.FindItem(third, &item));
    EXPECT_FALSE(model.IsValidItemId(second));
    // For an id without an item the two getters differ: one reports -1, the other 0, which is also
    // a valid reference.
    EXPECT_EQ(model.GetItemReference(second), -1);
    EXPECT_EQ(model.GetItemReferenceOrZero(second), 0);
    EXPECT_EQ(model.GetItemLength(second), 0);
}

TEST(TimelineModel, MediaObjectsAreFreedExactlyOnce)
{
    // The counter is shared by all tests, so the counts below mean something only if nothing is
    // left alive from before.
    ASSERT_EQ(CountedMedia::alive, 0);
    {
        auto model = std::make_unique<TimelineModel>(false);
        auto shared = std::make_shared<CountedMedia>();
        auto original = MakeItem(StreamAudio, 0, Sec);
        original->media = shared;
        // Copying the item shares its media object, so one object now has three holders: the local
        // pointer and two items.
        auto copy = std::make_unique<TimelineItem>(*original);
        model->InsertItem(std::move(original));
        model->InsertItem(std::move(copy));

        // A snapshot model holding a third copy, and a separate map of copies.
        auto snapshot = std::make_unique<TimelineModel>(false);
        auto snapshotItem = std::make_unique<TimelineItem>(ItemOf(*model, 0));
        snapshot->InsertItem(std::move(snapshotItem));
        // The model takes over the snapshot and with it a further item that holds the media.
        model->SetWorkingSnapshot(std::move(snapshot));
        ItemMap copies;
        copies.Insert(0, std::make_unique<TimelineItem>(ItemOf(*model, 0)));
        // From here only items keep the object alive, so the counts below depend on the model, the
        // snapshot and the map alone.
        shared.reset();

        EXPECT_EQ(CountedMedia::alive, 1);
        // Deleting the copies drops one holder. The object must survive, as the model and its
        // snapshot still use it.
        TimelineModel::DeleteItemCopies(std::move(copies));
        EXPECT_EQ(CountedMedia::alive, 1);
        // Destroying the model has to destroy its snapshot as well, or the snapshot's item would
        // keep the count at 1.
        model.reset();
        EXPECT_EQ(CountedMedia::alive, 0);
    }
    {
        TimelineModel model(false);
        const int id = AddItem(model, StreamAudio, 0, Sec);
        ItemOf(model, id).media = std::make_shared<CountedMedia>();
        // The item stays in the model and only its media pointer is cleared, which frees the
        // object since the item was its sole holder.
        model.ReleaseItemMedia(false);
        EXPECT_EQ(CountedMedia::alive, 0);
        EXPECT_FALSE(ItemOf(model, id).media);
    }
}

// A new model has the second pair linked: a transition that splits a second-video clip
// and its sound links the two new parts.
TEST(TimelineModel, ANewModelLinksTheSecondVideosSoundPartsOfASplit)
{
    TimelineModel model(false);
    AddItem(model, StreamMainVideo, 0, 5 * Sec);
    const int clip = AddItem(model, StreamMainVideo, 5 * Sec, 10 * Sec);
    const int second = AddItem(model, StreamSecondVideo, 0, 20 * Sec);
    const int sound = AddItem(model, StreamSecondAudio, 0, 20 * Sec);
    // The link is set by hand: the sound's lane now holds the id of the second-video clip.
    ItemOf(model, sound).lane = second;
    int transition = -1;
    ASSERT_EQ(model.InsertTransitionAt(&transition, clip, 0, Sec, nullptr, 0), S_OK);
    // The clip on the main video starts at 5 s, so the split falls there and a lookup at 6 s lands
    // in the later part on both streams.
    const int secondPart = model.FindItemAtTime(StreamSecondVideo, 6 * Sec);
    const int soundPart = model.FindItemAtTime(StreamSecondAudio, 6 * Sec);
    // These must hold before the lane is compared. If nothing had been split, the lane would still
    // equal the clip's id and the last check would pass without proving anything.
    ASSERT_NE(secondPart, second);
    ASSERT_NE(soundPart, sound);
    EXPECT_EQ(ItemOf(model, soundPart).lane, secondPart);
}

// A clip and its linked sound split at the same time, the clip first or its sound
// first: each part of the sound is linked to the part of the clip it plays under.
TEST(TimelineModel, ASplitClipAndItsSoundKeepEachPartLinkedInEitherOrder)
{
    struct Case {
        const char* name;
        int video, sound;
        bool soundFirst;
    };
    const Case cases[] = {
        {"main pair, clip first", StreamMainVideo, StreamMainAudio, false},
        {"main pair, sound first", StreamMainVideo, StreamMainAudio, true},
        {"second pair, clip first", StreamSecondVideo, StreamSecondAudio, false},
        {"second pair, sound first", StreamSecondVideo, StreamSecondAudio, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineModel model(false);
        const int clip = AddItem(model, c.video, 0, 10 * Sec);
        const int sound = AddItem(model, c.sound, 0, 10 * Sec);
        ItemOf(model, sound).lane = clip;
        int clipPart = -1, soundPart = -1;
        // A split returns 1 on success and puts the new part's id in its first argument. Both
        // calls are wrapped so that the order can be chosen per case.
        const auto splitSound = [&] { return model.SplitItem(&soundPart, sound, 5 * Sec); };
        const auto splitClip = [&] { return model.SplitItem(&clipPart, clip, 5 * Sec); };
        // With the sound first, its new part cannot yet name a clip part, since that one does not
        // exist. Splitting the clip afterwards has to find that sound and move its link.
        ASSERT_EQ(c.soundFirst ? splitSound() : splitClip(), 1);
        ASSERT_EQ(c.soundFirst ? splitClip() : splitSound(), 1);
        // The original ids stay with the earlier parts, so the old link remains right there and
        // only the later pair needs a new one.
        EXPECT_EQ(ItemOf(model, sound).lane, clip);
        EXPECT_EQ(ItemOf(model, soundPart).lane, clipPart);
    }
}

// A sound linked to a clip takes the clip's times and media range; a sound whose lane
// names no clip of its video stream, and any sound of a pair whose link is off, stays.
TEST(TimelineModel, SyncingLinkedSoundGivesEachSoundItsClipsTimesAndRangeOnly)
{
    struct Case {
        const char* name;
        int video, sound;
        bool linkOff;
        bool follows;
    };
    // In the last row the lane holds a valid id, but the clip is on the second video while the
    // sound belongs to the main pair. Finding an item by that id is not enough; its stream must
    // match too.
    const Case cases[] = {
        {"main pair", StreamMainVideo, StreamMainAudio, false, true},
        {"second pair", StreamSecondVideo, StreamSecondAudio, false, true},
        {"main pair switched off", StreamMainVideo, StreamMainAudio, true, false},
        {"second pair switched off", StreamSecondVideo, StreamSecondAudio, true, false},
        {"lane names a clip of the other pair", StreamSecondVideo, StreamMainAudio, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineModel model(false);
        // Both links are switched off whichever pair is tested, so the one that matters to the
        // case is off in either row.
        if (c.linkOff) {
            model.SetStream1AsVideo(false);
            model.SetStream7Linked(false);
        }
        const int clip = AddItem(model, c.video, 3 * Sec, 5 * Sec);
        ItemOf(model, clip).outerIn = Sec;
        ItemOf(model, clip).outerOut = 2 * Sec;
        const int sound = AddItem(model, c.sound, 6 * Sec, 9 * Sec);
        ItemOf(model, sound).lane = clip;
        ItemOf(model, sound).mediaIn = 0;
        ItemOf(model, sound).mediaOut = 3 * Sec;
        // This sound is given no link, so it must keep its place even when its neighbour on the
        // same stream moves.
        const int music = AddItem(model, c.sound, 12 * Sec, 20 * Sec);

        // The return value tells whether any sound was changed, which is why a second sync without
        // edits gives false.
        EXPECT_EQ(model.SyncLinkedSound(c.sound), c.follows);
        const TimelineItem& synced = ItemOf(model, sound);
        if (c.follows) {
            EXPECT_EQ(std::make_pair(synced.start, synced.end), std::make_pair(3 * Sec, 5 * Sec));
            EXPECT_EQ(std::make_pair(synced.outerIn, synced.outerOut), std::make_pair(Sec, 2 * Sec));
            // The outer range goes from nothing to 1 s in and 2 s out, and the media range moves
            // by as much: its start from 0 up to 1 s, its end from 3 s down to 1 s.
            EXPECT_EQ(std::make_pair(synced.mediaIn, synced.mediaOut), std::make_pair(Sec, Sec))
                << "the media range narrows with the outer range";
        } else {
            EXPECT_EQ(std::make_pair(synced.start, synced.end), std::make_pair(6 * Sec, 9 * Sec));
        }
        EXPECT_EQ(ItemOf(model, music).start, 12 * Sec);
        EXPECT_FALSE(model.SyncLinkedSound(c.sound)) << "a second sync finds nothing to do";
    }
}

// Where a sound of no clip may go in: past every clip's sound covering the time, back
// to back ones included; sound no clip carries is no obstacle.
TEST(TimelineModel, TheEndOfLinkedSoundSkipsOnlySoundsThatClipsCarry)
{
    TimelineModel model(false);
    const int first = AddItem(model, StreamMainVideo, 2 * Sec, 4 * Sec);
    const int second = AddItem(model, StreamMainVideo, 4 * Sec, 5 * Sec);
    ItemOf(model, AddItem(model, StreamMainAudio, 2 * Sec, 4 * Sec)).lane = first;
    ItemOf(model, AddItem(model, StreamMainAudio, 4 * Sec, 5 * Sec)).lane = second;
    AddItem(model, StreamMainAudio, 5 * Sec, 9 * Sec); // music
    // From 2 s the search passes the sound ending at 4 s, then the one starting there, and stops
    // at 5 s. An end is not part of its sound, so 5 s stays 5 s. At 6 s only the music is in the
    // way, and it is not linked, so the time is returned unchanged.
    const struct {
        int64_t time, expected;
    } cases[] = {{0, 0}, {2 * Sec, 5 * Sec}, {3 * Sec, 5 * Sec}, {5 * Sec, 5 * Sec}, {6 * Sec, 6 * Sec}};
    for (const auto& c : cases)
        EXPECT_EQ(model.EndOfLinkedSoundAt(StreamMainAudio, c.time), c.expected) << c.time;
    EXPECT_EQ(model.EndOfLinkedSoundAt(StreamSecondAudio, 3 * Sec), 3 * Sec) << "another stream";
}

TEST(TimelineModel, OnlyMediaStreamsHaveLocks)
{
    TimelineModel model(false);
    // Locking is tried on streams without a lock too, even on 99, which must be ignored without
    // disturbing the others.
    for (int stream : {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 99})
        model.SetStreamLocked(stream, 1);
    for (int stream : {0, 1, 2, 6, 7, 12})
        EXPECT_TRUE(model.IsStreamLocked(stream)) << stream;
    for (int stream : {3, 4, 5, 11, 99})
        EXPECT_FALSE(model.IsStreamLocked(stream)) << stream;
}

TEST(TimelineModel, SetItemSpeedRefusesSpeedsThatCannotDivide)
{
    TimelineModel model(false);
    const int id = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    // NaN and infinity need their own check: NaN fails every comparison, and infinity is greater
    // than zero, so testing for a positive speed would let infinity through.
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(model.SetItemSpeed(id, bad), E_FAIL) << bad;
    EXPECT_EQ(model.SetItemSpeed(id + 1, 2.0), E_FAIL); // the next id is let through, then not found
    EXPECT_EQ(model.SetItemSpeed(-1, 2.0), E_FAIL);
    double speed = 0;
    // After all the refusals the stored speed must still be the initial 1.0.
    EXPECT_EQ(model.GetItemSpeed(id, &speed), S_OK);
    EXPECT_EQ(speed, 1.0);

    EXPECT_EQ(model.SetItemSpeed(id, 2.0), S_OK);
    EXPECT_EQ(model.GetMainVideoLength(), 10 * Sec) << "the speed alone leaves the clip's timeline length";
}

TEST(TimelineModel, CollectMediaPathsListsEachFileOnce)
{
    TimelineModel model(false);
    const auto add = [&](int stream, const wxString& path, int flags = 0) {
        auto item = MakeItem(stream, 0, Sec);
        item->path = path;
        item->flags = flags;
        model.InsertItem(std::move(item));
    };
    // The rows cover a repeated file, an empty path, a transition and a recording; only the first
    // is listed, and only once.
    add(StreamMainVideo, "/m/a.mp4");
    add(StreamMainAudio, "/m/a.mp4");
    add(StreamAudio, "");
    add(StreamExtraAudio, "/m/b.wav");
    add(StreamTransition, "/m/t.png");
    add(StreamSecondVideo, "/m/1.fwrec", ItemFlagRecording);
    // A marked path wraps the file's path together with a part name, and the flag tells the model
    // to unwrap it. So c.mp4 is listed under its plain path, and the wrapped a.mp4 is recognised
    // as a file already listed.
    add(StreamAudio, MakeMediaSourcePath("/m/c.mp4", "part"), ItemFlagMarkedPath);
    add(StreamAudio, MakeMediaSourcePath("/m/a.mp4", "part"), ItemFlagMarkedPath);
    std::vector<wxString> paths;
    model.CollectMediaPaths(&paths);
    EXPECT_EQ(paths, (std::vector<wxString>{"/m/a.mp4", "/m/b.wav", "/m/c.mp4"}));
}

TEST(TimelineModel, TransitionTypesResolveByNameAndUnknownNamesGiveType0)
{
    SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
    TimelineModel model(true);
    SetRendererFactory(nullptr);
    // The last argument of AddItem below is an index into this list, so the first item refers to
    // IrisCircle and the second to a name that no type has.
    model.GetRenderer()->transitions = {{0, 0, 0, 0, "IrisCircle"}, {0, 0, 0, 0, "NoSuchTransition"}};
    const int known = AddItem(model, StreamTransition, 0, Sec, 0);
    const int unknown = AddItem(model, StreamTransition, 2 * Sec, 3 * Sec, 1);
    // A type left from earlier, so the 0 expected below shows that an unknown name overwrites the
    // field and does not just leave it alone.
    ItemOf(model, unknown).transitionType = 7;
    model.ResolveTransitionTypes();
    EXPECT_EQ(ItemOf(model, known).transitionType, 9);
    EXPECT_EQ(ItemOf(model, unknown).transitionType, 0);
    wxString name;
    EXPECT_EQ(model.GetItemTransitionTypeName(known, &name), S_OK);
    EXPECT_EQ(name, wxT("IrisCircle"));
    model.GetTransitionName(&name, known);
    EXPECT_EQ(name, wxT("IrisCircle"));
}

TEST(ItemMapIterator, VisitsItemsInAscendingIdOrder)
{
    TimelineModel model(false);
    // Start times fall as ids rise, from 40 s for id 0 to 1 s for id 39, and the streams
    // alternate. Visiting by time or by stream would therefore not give ascending ids.
    for (int i = 0; i < 40; ++i)
        AddItem(model, i % 3, (40 - i) * Sec, (41 - i) * Sec);
    // Leaves a gap in the ids that the iterator has to step over, so 39 of the 40 items remain.
    model.TakeItem(17);
    std::vector<int> seen;
    for (ItemMapIterator it(model.GetItemMap()); it.IsValid(); it.Next())
        seen.push_back(it.Key());
    ASSERT_EQ(seen.size(), 39u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // An iterator made without a map must report that it is at its end, so a loop over it runs
    // zero times.
    ItemMapIterator empty;
    EXPECT_FALSE(empty.IsValid());
}

} // namespace
