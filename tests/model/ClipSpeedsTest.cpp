// Records of a timeline whose clips play faster or slower, moved to where they really
// appear for a production, and given back afterwards.
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include "model/overlays/OverlayObjectA.h"
#include "model/timeline/RendererRecordTimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

class Track : public RendererTrack {
public:
    HResult GetEntry(int, int* out) override
    {
        *out = 0;
        return S_OK;
    }
};

struct SpeedTimeline : ModelWithRenderer {
    // clipOrder decides the order in which the clips enter the item map.
    explicit SpeedTimeline(bool fastClipFirst)
    {
        renderer->videoTrack = std::make_shared<Track>();
        renderer->audioTrack = std::make_shared<Track>();
        const auto addFast = [this] {
            fast = AddItem(*model, StreamMainVideo, 5 * Sec, 15 * Sec, 1);
            ItemOf(*model, fast).speed = 2.0;
        };
        const auto addSlow = [this] {
            slow = AddItem(*model, StreamMainVideo, 25 * Sec, 29 * Sec, 3);
            ItemOf(*model, slow).speed = 0.5;
        };
        if (fastClipFirst) {
            addFast();
            addSlow();
        } else {
            addSlow();
            addFast();
        }
        plain = AddItem(*model, StreamMainVideo, 15 * Sec, 25 * Sec, 2);
        AddItem(*model, StreamMainVideo, 0, 5 * Sec, 0);
        last = AddItem(*model, StreamMainVideo, 29 * Sec, 40 * Sec, 4);
        const int transition = AddItem(*model, StreamTransition, 20 * Sec, 21 * Sec, 0);
        (void)transition;
        TransitionRecord record;
        record.start = 20 * Sec;
        record.end = 21 * Sec;
        renderer->transitions.push_back(record);
        model->UpdateDuration();

        AddMarker(1001, fast, 9 * Sec);
        AddMarker(1002, plain, 20 * Sec);
        AddMarker(1003, slow, 26 * Sec);
        AddMarker(1004, last, 35 * Sec);
        auto object = std::make_unique<OverlayObjectA>(model.get(), slow);
        object->SetStart(Sec);
        object->SetEnd(2 * Sec);
        model->AddOverlayObjectWithItem(std::move(object));
    }
    void AddMarker(int id, int owner, int64_t time)
    {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        marker->ownerItemId = owner;
        marker->host = model.get();
        marker->SetTime(time);
        renderer->markers.push_back(std::move(marker));
    }
    std::vector<int64_t> Times() const
    {
        std::vector<int64_t> times;
        for (const auto& marker : renderer->markers)
            times.push_back(marker->GetTime() / Ms);
        const auto& object = *renderer->overlayObjects[0];
        times.push_back(object.GetStart() / Ms);
        times.push_back(object.GetEnd() / Ms);
        times.push_back(renderer->transitions[0].start / Ms);
        return times;
    }

    int fast = -1, slow = -1, plain = -1, last = -1;
};

TEST(ClipSpeeds, RecordsMoveToWhereTheyAppearWhateverTheItemOrder)
{
    // The fast clip (10 s at 2x) loses 5 s; the slow one (4 s at 0.5x) gains 4 s.
    const std::vector<int64_t> expected = {
        7000,  // owned by the fast clip at 4 s in: 5 s + 4 s / 2
        15000, // after the fast clip: 5 s earlier
        22000, // owned by the slow clip at 1 s in: 25 s - 5 s + 1 s * 2
        34000, // after both: -5 s + 4 s
        22000, 24000, // the object on the slow clip: its start and length doubled
        15000, // the transition after the fast clip
    };
    for (bool fastFirst : {true, false}) {
        SCOPED_TRACE(fastFirst);
        SpeedTimeline timeline(fastFirst);
        EXPECT_EQ(ApplyClipSpeedsToRenderer(*timeline.renderer, *timeline.model, 0), S_OK);
        EXPECT_EQ(timeline.Times(), expected);
        EXPECT_TRUE(timeline.renderer->hasAudioGroup);
        EXPECT_EQ(timeline.renderer->audioGroupFormat, WaveFormat::Pcm16(44100, 2));
        ASSERT_EQ(timeline.renderer->sourceSpeeds.size(), 2u);
        for (const auto& marker : timeline.renderer->markers)
            EXPECT_EQ(marker->ownerItemId, -1);
    }
}

TEST(ClipSpeeds, RestoreGivesBackTimesAndOwners)
{
    SpeedTimeline timeline(true);
    const std::vector<int64_t> before = timeline.Times();
    TimelineModel::SaveRendererTimes(*timeline.renderer);
    ASSERT_EQ(ApplyClipSpeedsToRenderer(*timeline.renderer, *timeline.model, 0), S_OK);
    TimelineModel::RestoreRendererTimes(*timeline.renderer);
    EXPECT_EQ(timeline.Times(), before);
    EXPECT_EQ(timeline.renderer->markers[0]->ownerItemId, timeline.fast);
    EXPECT_EQ(timeline.renderer->overlayObjects[0]->ownerItemId, timeline.slow);
    // Owned again, the records follow their clips once more.
    timeline.model->MoveItemTo(timeline.fast, 6 * Sec);
    EXPECT_EQ(timeline.renderer->markers[0]->GetTime(), 10 * Sec);
}

TEST(ClipSpeeds, WithoutSpeedChangesRecordsAreOnlyDetached)
{
    ModelWithRenderer fixture;
    const int clip = AddItem(*fixture.model, StreamMainVideo, 0, 10 * Sec);
    fixture.model->UpdateDuration();
    auto marker = std::make_unique<TimelineMarker>();
    marker->ownerItemId = clip;
    marker->host = fixture.model.get();
    marker->time = 12 * Sec; // past the end: anchored at duration - 1
    fixture.renderer->markers.push_back(std::move(marker));
    fixture.renderer->transitions.push_back(TransitionRecord{});
    EXPECT_EQ(ApplyClipSpeedsToRenderer(*fixture.renderer, *fixture.model, 1), S_OK);
    EXPECT_EQ(fixture.renderer->markers[0]->ownerItemId, -1);
    EXPECT_EQ(fixture.renderer->markers[0]->GetTime(), 12 * Sec);
    EXPECT_FALSE(fixture.renderer->hasAudioGroup);
    EXPECT_EQ(std::count(fixture.renderer->calls.begin(), fixture.renderer->calls.end(), "RebuildTransition(0,0,0,1)"), 2);

    // A transition list held by another thread stops the whole operation.
    std::promise<void> locked, release;
    std::thread holder([&] {
        std::lock_guard<std::mutex> held(fixture.renderer->transitionLock);
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    EXPECT_EQ(ApplyClipSpeedsToRenderer(*fixture.renderer, *fixture.model, 1), E_FAIL);
    release.set_value();
    holder.join();
}

} // namespace
