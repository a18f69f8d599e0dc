/*
 * Runs ReflowTimeline after edits and checks both sides of it: the item times, numbers and links
 * in the model, and the calls a fake renderer records as text. With queueUpdate off, the renderer
 * is updated inside the reflow call; otherwise the update waits for RunQueuedUpdates. An update
 * that finds the renderer's lock taken is deferred until ApplyDeferredUpdate. Tests that pass
 * compact as false look at reflow steps other than the closing of gaps. Results are read back by
 * item id, since an item's place in its stream changes as clips move.
 */
#include "FakeRenderer.h"
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"
#include "platform/thread/UiDispatcher.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Adds a main video clip that plays its whole media. The id is read before the add because the
// item passed in has none set here; the model is expected to give its copy the id it has just
// announced.
int AddClip(TimelineModel& model, const char* path, int64_t start, int64_t end)
{
    TimelineItem item;
    item.stream = StreamMainVideo;
    item.start = start;
    item.end = end;
    // Both are the clip's length, not its end on the timeline: a clip at 4-8 s plays media 0-4 s.
    item.mediaOut = item.mediaDuration = end - start;
    item.path = path;
    const int id = model.GetNextItemId();
    model.AddItemCopy(item);
    return id;
}

// The part of an item that a reflow may change, gathered so that one comparison checks the start,
// the end and the sequence number together.
struct Span {
    int64_t start, end;
    int reference;
    bool operator==(const Span&) const = default;
};

Span SpanOf(const TimelineModel& model, int id)
{
    const TimelineItem& item = ItemOf(model, id);
    return {item.start, item.end, item.reference};
}

// Used by the test framework to print a Span when a comparison fails. The division drops what is
// below a millisecond, so two spans a few units apart can print alike and still be unequal.
std::ostream& operator<<(std::ostream& out, const Span& span)
{
    return out << "{" << span.start / Ms << "ms-" << span.end / Ms << "ms #" << span.reference << "}";
}

} // namespace

// Add three clips, lay in a transition, split, remove and move a clip: each step ends
// in a reflow whose item times, sequence numbers, transition records and renderer
// calls are checked.
TEST(ReflowScenarioTest, EditingSessionKeepsStreamsAndRendererInStep)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    model.SetFrameRate(25.0);

    const int a = AddClip(model, "/m/a.avi", 0, 4 * Sec);
    const int b = AddClip(model, "/m/b.avi", 4 * Sec, 8 * Sec);
    const int c = AddClip(model, "/m/c.avi", 8 * Sec, 12 * Sec);
    // The clips already touch, so there is nothing to move and the result is 0. The renderer still
    // gets its sources.
    EXPECT_EQ(model.ReflowTimeline({.queueUpdate = false}), 0);
    EXPECT_EQ(SpanOf(model, c), (Span{8 * Sec, 12 * Sec, 2}));
    EXPECT_EQ(renderer.CallsStartingWith("AddVideoSource"),
              (std::vector<std::string>{"AddVideoSource 0 /m/a.avi 0-4000 media 0-4000",
                                        "AddVideoSource 0 /m/b.avi 4000-8000 media 0-4000",
                                        "AddVideoSource 0 /m/c.avi 8000-12000 media 0-4000"}));
    EXPECT_FALSE(model.IsUpdatePending());
    EXPECT_EQ(model.GetDuration(), 12 * Sec);

    // The call log is emptied before each step, so the counts below cover that step alone.
    renderer.calls.clear();
    int transition = -1;
    // The one-second transition takes 4-5 s, in front of b, and pushes b and c one second later.
    // The clips keep the numbers 1 and 2: a transition is not counted among them.
    EXPECT_EQ(model.InsertTransitionAt(&transition, b, 2, Sec, nullptr, 0), S_OK);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_EQ(SpanOf(model, transition).start, 4 * Sec);
    EXPECT_EQ(SpanOf(model, transition).end, 5 * Sec);
    EXPECT_EQ(SpanOf(model, b), (Span{5 * Sec, 9 * Sec, 1}));
    EXPECT_EQ(SpanOf(model, c), (Span{9 * Sec, 13 * Sec, 2}));
    ASSERT_EQ(renderer.CallsStartingWith("AddTransition").size(), 1u);
    // The first 35 characters end just after the time span; whatever the renderer writes after it
    // is not compared.
    EXPECT_EQ(renderer.CallsStartingWith("AddTransition")[0].substr(0, 35), "AddTransition 0 clips 0,1 4000-5000");
    ASSERT_EQ(renderer.transitions.size(), 1u);

    renderer.calls.clear();
    int d = -1;
    // Cutting c (9-13 s) at 11 s leaves it 9-11 s. The new item d takes 11-13 s and starts 2 s
    // into the media, since c has played that much of it.
    EXPECT_EQ(model.SplitItem(&d, c, 11 * Sec), 1);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_EQ(SpanOf(model, c), (Span{9 * Sec, 11 * Sec, 2}));
    EXPECT_EQ(SpanOf(model, d), (Span{11 * Sec, 13 * Sec, 3}));
    EXPECT_EQ(ItemOf(model, d).mediaIn, 2 * Sec);
    EXPECT_EQ(renderer.CallsStartingWith("AddVideoSource").size(), 4u);

    renderer.calls.clear();
    // Removing b takes its transition along. Together they filled 4-9 s, so c and d come forward
    // by 5 s, to 4 s and 6 s, and their numbers drop by one.
    EXPECT_EQ(model.RemoveItemWithTransitions(b, 0, nullptr, 0), 0);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_FALSE(model.HasItem(b));
    EXPECT_FALSE(model.HasItem(transition));
    EXPECT_EQ(SpanOf(model, a), (Span{0, 4 * Sec, 0}));
    EXPECT_EQ(SpanOf(model, c), (Span{4 * Sec, 6 * Sec, 1}));
    EXPECT_EQ(SpanOf(model, d), (Span{6 * Sec, 8 * Sec, 2}));
    EXPECT_TRUE(renderer.CallsStartingWith("AddTransition").empty());
    // The transition records are kept apart from the call log, so clearing the log did not empty
    // them. This shows that the update itself dropped the record.
    EXPECT_TRUE(renderer.transitions.empty());

    renderer.calls.clear();
    // The clip at index 2 is d, which goes to the front. It is 2 s long, so a now starts at 2 s
    // and c, after the 4 s of a, at 6 s.
    EXPECT_EQ(model.MoveClipToIndex(0, 2, 0), S_OK);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_EQ(SpanOf(model, d), (Span{0, 2 * Sec, 0}));
    EXPECT_EQ(SpanOf(model, a), (Span{2 * Sec, 6 * Sec, 1}));
    EXPECT_EQ(SpanOf(model, c), (Span{6 * Sec, 8 * Sec, 2}));
    EXPECT_EQ(renderer.CallsStartingWith("AddVideoSource")[0], "AddVideoSource 0 /m/c.avi 0-4000 media 0-4000");
}

// A cut of a clip is rounded to frames; how far it moved decides whether what hangs on
// the clip follows, and a cut reaching past the media moves the later clips.
TEST(ReflowTest, CutRoundingAndExcess)
{
    // The inputs come first, then the expected results. A cut that becomes shorter makes its clip
    // longer, so the end of the clip and the start of the next clip move later by what the cut
    // lost.
    struct Case {
        const char* name;
        int64_t cutStart, cutEnd, snap, mediaDuration;
        int64_t segmentEnd, itemEnd, nextStart, markerTime;
    };
    // Clip 0-9 s, a marker at 8 s and a next clip at 9 s.
    const Case cases[] = {
        {"snapped end one unit off counts as unmoved", 2 * Sec, 3 * Sec + 1, 2, 20 * Sec, 3 * Sec + 1, 9 * Sec,
         9 * Sec, 8 * Sec},
        {"snapped end moved", 2 * Sec, 3 * Sec + 5, 10, 20 * Sec, 3 * Sec + 1, 9 * Sec + 4, 9 * Sec + 4,
         8 * Sec + 5},
        {"cut past the media", 2 * Sec, 3 * Sec, 0, 2 * Sec + 5 * Sec / 10, 2 * Sec + 5 * Sec / 10,
         9 * Sec + 5 * Sec / 10, 9 * Sec + 5 * Sec / 10, 8 * Sec + 5 * Sec / 10 + 1},
    };
    // The marker's shift is measured to one unit before the new cut end. In the second case the
    // end goes from 3 s + 5 to 3 s + 1: the clip grows by 4, the marker moves by 5. In the first
    // that distance is 1, which counts as no move. In the third the cut stops at the 2.5 s of
    // media, so the clip grows by 0.5 s and the marker moves by 0.5 s + 1.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ModelWithRenderer fixture;
        TimelineModel& model = *fixture.model;
        fixture.renderer->frameSnap = test.snap;
        const int clip = AddItem(model, StreamMainVideo, 0, 9 * Sec);
        // This reference is read again after another item is added and the reflow has run, so the
        // model must keep items at the same address meanwhile.
        TimelineItem& item = ItemOf(model, clip);
        item.mediaDuration = test.mediaDuration;
        item.mediaOut = 10 * Sec;
        item.flags = ItemFlagAsIsUnbound; // the media-out adjustment is not under test here
        item.segments.push_back(std::make_unique<CutSegment>(test.cutStart, test.cutEnd));
        const int next = AddItem(model, StreamMainVideo, 9 * Sec, 10 * Sec);
        auto marker = std::make_unique<TimelineMarker>();
        // The owner id ties the marker to the clip; through it a change in the clip's cut reaches
        // the marker.
        marker->ownerItemId = clip;
        marker->host = &model;
        marker->id = 1;
        marker->time = 8 * Sec;
        // The model owns the marker from here on, so the check below fetches it back by index.
        model.AddMarker(std::move(marker));

        model.ReflowTimeline({.queueUpdate = false, .compact = false});
        EXPECT_EQ(item.segments[0]->end, test.segmentEnd);
        EXPECT_EQ(item.end, test.itemEnd);
        EXPECT_EQ(ItemOf(model, next).start, test.nextStart);
        EXPECT_EQ(model.GetMarkerAt(0)->GetTime(), test.markerTime);
    }
}

TEST(ReflowTest, MediaOutGrowsOnlyWhenTheClipIsExactlyOneUnitLonger)
{
    // The media is 4 s long. A clip of 4 s + 1 gets its media-out raised to 4 s + 1, one unit past
    // the media duration; at 4 s + 2 the media-out stays at 4 s.
    for (const int64_t extra : {int64_t{1}, int64_t{2}}) {
        TimelineModel model(false);
        const int clip = AddItem(model, StreamMainVideo, 0, 4 * Sec + extra);
        ItemOf(model, clip).mediaOut = ItemOf(model, clip).mediaDuration = 4 * Sec;
        model.ReflowTimeline({.queueUpdate = false, .compact = false});
        EXPECT_EQ(ItemOf(model, clip).mediaOut, extra == 1 ? 4 * Sec + 1 : 4 * Sec) << extra;
    }
}

TEST(ReflowTest, CompactionClosesGapsAndDropsOnlyItemsShorterThanAFrame)
{
    TimelineModel model(false);
    model.SetFrameRate(25.0);
    const int first = AddItem(model, StreamMainVideo, 0, 2 * Sec);
    // At 25 frames a second a frame lasts 40 ms, so this 10 ms clip is too short to keep.
    const int tiny = AddItem(model, StreamMainVideo, 2 * Sec, 2 * Sec + 10 * Ms);
    const int last = AddItem(model, StreamMainVideo, 5 * Sec, 7 * Sec);
    EXPECT_EQ(model.ReflowTimeline({.queueUpdate = false}), 1);
    EXPECT_TRUE(model.HasItem(first));
    EXPECT_FALSE(model.HasItem(tiny));
    // The short clip is dropped before its length can count: the last clip lands on 2 s, not on 2
    // s + 10 ms, and takes number 1.
    EXPECT_EQ(SpanOf(model, last), (Span{2 * Sec, 4 * Sec, 1}));
    // Nothing left to change.
    EXPECT_EQ(model.ReflowTimeline({.queueUpdate = false}), 0);
}

// A new model has the main pair linked: a clip brought back over a gap brings the
// sound linked to it; unlinked sound, and any sound once the link is off, stays.
TEST(ReflowTest, ClosingAGapBringsTheLinkedSoundOfEachClipAlong)
{
    // Both passes use the same items, and the video moves the same way in both; only the sound
    // differs.
    for (const bool switchedOff : {false, true}) {
        TimelineModel model(false);
        model.SetFrameRate(25.0);
        if (switchedOff)
            model.SetStream1AsVideo(false);
        AddItem(model, StreamMainVideo, 0, 2 * Sec);
        const int clip = AddItem(model, StreamMainVideo, 5 * Sec, 7 * Sec);
        const int last = AddItem(model, StreamMainVideo, 9 * Sec, 10 * Sec);
        const int sound = AddItem(model, StreamMainAudio, 5 * Sec, 7 * Sec);
        const int lastSound = AddItem(model, StreamMainAudio, 9 * Sec, 10 * Sec);
        const int music = AddItem(model, StreamMainAudio, 5 * Sec, 12 * Sec);
        // For a sound item, lane holds the id of the clip it is linked to. The music gets no such
        // id, which is why it stays at 5 s in both passes.
        ItemOf(model, sound).lane = clip;
        ItemOf(model, lastSound).lane = last;
        EXPECT_EQ(model.ReflowTimeline({.queueUpdate = false}), 1);
        EXPECT_EQ(ItemOf(model, clip).start, 2 * Sec);
        // Shifts add up along the stream: the first gap is 3 s and the second 2 s, so this clip
        // moves 5 s, from 9 s to 4 s, and its sound must move by the same 5 s.
        EXPECT_EQ(ItemOf(model, last).start, 4 * Sec);
        // As a factor, 0 keeps the sound at its old time and 1 takes off the full shift of its
        // clip.
        const int64_t follows = switchedOff ? 0 : 1;
        EXPECT_EQ(ItemOf(model, sound).start, 5 * Sec - follows * 3 * Sec) << switchedOff;
        EXPECT_EQ(ItemOf(model, sound).end, 7 * Sec - follows * 3 * Sec) << switchedOff;
        EXPECT_EQ(ItemOf(model, lastSound).start, 9 * Sec - follows * 5 * Sec) << switchedOff;
        EXPECT_EQ(ItemOf(model, music).start, 5 * Sec) << switchedOff;
    }
}

// A second-video clip cut to less than a frame goes with its linked sound and its
// placement record; the record of the clip that stays spans that clip after each reflow.
TEST(ReflowTest, AClipShorterThanAFrameGoesWithItsSoundAndPlacement)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    model.SetFrameRate(25.0);
    AddItem(model, StreamMainVideo, 0, 2 * Sec);
    const int kept = AddItem(model, StreamSecondVideo, 0, Sec);
    const int tiny = AddItem(model, StreamSecondVideo, Sec, Sec + 10 * Ms);
    const int keptSound = AddItem(model, StreamSecondAudio, 0, Sec);
    const int tinySound = AddItem(model, StreamSecondAudio, Sec, Sec + 10 * Ms);
    ItemOf(model, keptSound).lane = kept;
    ItemOf(model, tinySound).lane = tiny;
    // The size is set on the item only. The record below is added with default properties, so the
    // id, the span and the 64 by 48 checked at the end must be filled in by the model.
    ItemOf(model, kept).width = 64;
    ItemOf(model, kept).height = 48;
    for (const int clip : {kept, tiny})
        model.AddMediaRecord(clip, ItemVisualProperties{});
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_FALSE(model.HasItem(tiny));
    EXPECT_FALSE(model.HasItem(tinySound));
    EXPECT_TRUE(model.HasItem(keptSound));
    // An assertion that stops the test, because the first record is dereferenced next.
    ASSERT_EQ(fixture.renderer->mediaRecords.size(), 1u);
    const ItemVisualProperties& record = *fixture.renderer->mediaRecords[0];
    EXPECT_EQ(record.itemId, kept);
    EXPECT_EQ(std::make_pair(record.firstTime, record.secondTime), std::make_pair(int64_t{0}, Sec));
    EXPECT_EQ(std::make_pair(record.sourceWidth, record.sourceHeight), std::make_pair(64, 48));
}

// A rate of 0 gives no frame length to measure against, so no clip may count as too short, not
// even one a single unit long.
TEST(ReflowTest, FrameRateZeroDeletesNoClip)
{
    TimelineModel model(false);
    model.SetFrameRate(0.0);
    const int short1 = AddItem(model, StreamMainVideo, 0, 10 * Ms);
    const int short2 = AddItem(model, StreamSecondVideo, 0, 1);
    const int clip = AddItem(model, StreamMainVideo, 10 * Ms, 3 * Sec);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_TRUE(model.HasItem(short1));
    EXPECT_TRUE(model.HasItem(short2));
    EXPECT_TRUE(model.HasItem(clip));
}

// Both items start at 1 s. The one added last gets number 0 and the one added first gets 1, so
// code that reads the numbers must not expect equal starts to keep the order in which they were
// added.
TEST(ReflowTest, EqualStartsAreNumberedInReverseWalkOrderAndNestedReflowsDoNothing)
{
    TimelineModel model(false);
    const int first = AddItem(model, StreamMainAudio, Sec, 2 * Sec);
    const int second = AddItem(model, StreamMainAudio, Sec, 3 * Sec);
    model.ReflowTimeline({.queueUpdate = false, .compact = false});
    EXPECT_EQ(ItemOf(model, second).reference, 0);
    EXPECT_EQ(ItemOf(model, first).reference, 1);
    // Puts the model in the state it has while a reflow is running; a call made then returns 0.
    model.SetReflowBusy(true);
    EXPECT_EQ(model.ReflowTimeline({.queueUpdate = false}), 0);
    model.SetReflowBusy(false);
}

TEST(RendererUpdateTest, LockedStreamGetsNoSourcesButKeepsItsItems)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddClip(model, "/m/a.avi", 0, 2 * Sec);
    TimelineItem audio;
    audio.stream = StreamAudio;
    audio.hasAudio = 1;
    audio.end = audio.mediaDuration = 2 * Sec;
    audio.path = "/m/tone.wav";
    model.AddItemCopy(audio);
    // The lock belongs to the stream, not to the item: the clip stays in the model and is held
    // back only from the renderer, while the sound in the other stream is still handed over.
    model.SetStreamLocked(StreamMainVideo, 1);
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_TRUE(model.HasItem(clip));
    EXPECT_TRUE(fixture.renderer->CallsStartingWith("AddVideoSource").empty());
    EXPECT_EQ(fixture.renderer->CallsStartingWith("AddAudioSource").size(), 1u);
}

TEST(RendererUpdateTest, RecordingsAreAddedUnderTheirOwnPaths)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int asIs = AddClip(model, "/m/1.fwrec", 0, 2 * Sec);
    // The flag decides the path the renderer gets: an as-is item is added under its path with
    // .screen at the end, a recording under its plain path. The numbers that follow are the start
    // and the length, so 2-3 s reads 2000+1000.
    ItemOf(model, asIs).flags = ItemFlagAsIs;
    const int recording = AddClip(model, "/m/2.fwrec", 2 * Sec, 3 * Sec);
    ItemOf(model, recording).flags = ItemFlagRecording;
    model.ReflowTimeline({.queueUpdate = false});
    EXPECT_EQ(fixture.renderer->CallsStartingWith("AddRecordingSource"),
              (std::vector<std::string>{"AddRecordingSource /m/1.fwrec.screen 0+2000",
                                        "AddRecordingSource /m/2.fwrec 2000+1000"}));
}

// Playback holds the update lock: the update gives up without waiting, frees what it
// was given, and the deferred update brings the renderer up to date later.
TEST(RendererUpdateTest, BusyLockDefersTheUpdate)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    AddClip(model, "/m/a.avi", 0, 2 * Sec);
    AddClip(model, "/m/b.avi", 3 * Sec, 5 * Sec);
    const int transition = AddItem(model, StreamTransition, 2 * Sec, 3 * Sec);
    (void)transition;

    // Two signals keep the threads in step: the reflow runs only once the lock is surely held, and
    // the lock is let go only after the checks.
    std::atomic<bool> locked{false}, release{false};
    // The lock is held by a second thread because a timed mutex may not be tried again by the
    // thread that already owns it. Until the join, use only checks that let the test go on:
    // leaving early would destroy a running thread object, which ends the program.
    std::thread playback([&] {
        std::lock_guard<std::timed_mutex> hold(fixture.renderer->updateLock);
        locked = true;
        while (!release)
            std::this_thread::yield();
    });
    while (!locked)
        std::this_thread::yield();
    model.ReflowTimeline({.queueUpdate = false, .compact = false});
    // Deferred and pending are separate states: the update is kept for later, yet none counts as
    // pending.
    EXPECT_TRUE(model.HasDeferredUpdate());
    EXPECT_FALSE(model.IsUpdatePending());
    EXPECT_TRUE(fixture.renderer->CallsStartingWith("AddVideoSource").empty());
    release = true;
    // The join makes sure the lock is free before the deferred update tries to take it.
    playback.join();

    EXPECT_EQ(model.ApplyDeferredUpdate(), S_OK);
    EXPECT_FALSE(model.HasDeferredUpdate());
    EXPECT_EQ(fixture.renderer->CallsStartingWith("AddVideoSource").size(), 2u);
    EXPECT_EQ(fixture.renderer->CallsStartingWith("AddTransition").size(), 1u);
    EXPECT_TRUE(model.GetChangeEvent().IsSet());
    // The first call used up the deferred update, so a second one has nothing to do and answers
    // S_FALSE, which is not an error.
    EXPECT_EQ(model.ApplyDeferredUpdate(), S_FALSE);
}

TEST(RendererUpdateTest, QueuedUpdatesCoalesceAndAreCancelledWithTheModel)
{
    // Held by pointer so that the model can be destroyed in the middle of the test.
    auto fixture = std::make_unique<ModelWithRenderer>();
    TimelineModel& model = *fixture->model;
    AddClip(model, "/m/a.avi", 0, 2 * Sec);
    model.ReflowTimeline();
    // Without arguments a reflow queues its update. The second call finds one queued already and
    // adds no other, so one run later brings the clip to the renderer once.
    model.ReflowTimeline();
    EXPECT_TRUE(model.IsUpdatePending());
    EXPECT_EQ(model.QueuedUpdateCount(), 1u);
    EXPECT_TRUE(fixture->renderer->CallsStartingWith("AddVideoSource").empty());
    EXPECT_EQ(model.RunQueuedUpdates(), 1);
    EXPECT_EQ(fixture->renderer->CallsStartingWith("AddVideoSource").size(), 1u);
    EXPECT_FALSE(model.IsUpdatePending());

    // A model destroyed with an update queued: the posted work finds nothing to do.
    model.ReflowTimeline();
    // The model reference above is dead from here on. The loop then runs whatever is left in the
    // dispatcher, and that work must not touch the destroyed model.
    fixture.reset();
    while (GetUiDispatcher().RunOnePending()) {
    }
}

// A queued update plays the items as the reflow left them, though the model changes
// before the update runs; the next reflow's update plays the change.
TEST(RendererUpdateTest, QueuedUpdateReadsTheItemsOfItsReflow)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int clip = AddClip(model, "/m/a.avi", 0, 2 * Sec);
    model.ReflowTimeline();
    ItemOf(model, clip).path = wxT("/m/b.avi");
    model.RunQueuedUpdates();
    model.ReflowTimeline();
    model.RunQueuedUpdates();
    // The log is not cleared between the two updates, so it shows in order what each one played:
    // first the old path, then the new one.
    EXPECT_EQ(fixture.renderer->CallsStartingWith("AddVideoSource"),
              (std::vector<std::string>{"AddVideoSource 0 /m/a.avi 0-2000 media 0-2000",
                                        "AddVideoSource 0 /m/b.avi 0-2000 media 0-2000"}));
}
