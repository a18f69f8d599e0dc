// The renderer-side steps of the model: transition overlaps, the audio levels of media
// segments, the shared media sources released, frame sizes of as-is items and the
// lead-in of a clip behind a transition.
#include "MediaTestFiles.h"
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/media/AudioMediaObject.h"
#include "model/media/MediaSourceCache.h"
#include "model/items/StreamType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands for a track that merely has to exist; its entries are all 0.
class Track : public RendererTrack {
public:
    HResult GetEntry(int, int* out) override
    {
        *out = 0;
        return S_OK;
    }
};

// Picks the log entries that begin with the prefix, in call order, so a test can ignore unrelated
// calls. Searching backwards from position 0 can match only at the very start of an entry.
std::vector<std::string> CallsStartingWith(const FakeRenderer& renderer, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& call : renderer.calls)
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call);
    return found;
}

TEST(RendererSteps, CollapseTransitionOverlapsTakesEachTransitionOut)
{
    ModelWithRenderer fixture;
    fixture.renderer->videoTrack = std::make_shared<Track>();
    // Two transitions of different length, 1 s and 2 s, so the log shows which one each removal
    // belongs to.
    TransitionRecord first, second;
    first.start = 10 * Sec;
    first.end = 11 * Sec;
    second.start = 20 * Sec;
    second.end = 22 * Sec;
    fixture.renderer->transitions = {first, second};
    EXPECT_EQ(fixture.model->CollapseTransitionOverlaps(0), 0x3); // both groups' results
    // The later transition is taken out first. Removing a span moves what lies behind it, so
    // working from the end keeps the start of the earlier transition valid for its own removal.
    EXPECT_EQ(CallsStartingWith(*fixture.renderer, "RemoveVideoSpan"),
              (std::vector<std::string>{"RemoveVideoSpan(200000000,-20000000)", "RemoveVideoSpan(100000000,-10000000)"}));
    // The first transition moves back by its own length, 10 - 1 = 9 s. The second moves by its own
    // and by the first one's, 20 - 2 - 1 = 17 s.
    EXPECT_EQ(fixture.renderer->transitions[0].start, 9 * Sec);
    EXPECT_EQ(fixture.renderer->transitions[1].start, 17 * Sec);
}

TEST(RendererSteps, MediaSegmentsPlayAtTheirFilesLevel)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    fixture.renderer->stream2AudioTrackIndex = 5;
    const int id = AddItem(model, StreamAudio, 10 * Sec, 20 * Sec);
    TimelineItem& item = ItemOf(model, id);
    // Segment times count from the item's start: 2 s to 4 s in an item starting at 10 s is 12 s to
    // 14 s on the timeline.
    item.segments.push_back(std::make_unique<MediaSegment>(2 * Sec, 4 * Sec, wxT("quiet-insert.wav"), 0, 2 * Sec));
    // The inserted file's factor is kept in the global cache under its path, while the item's own
    // level sits on its media object below.
    g_mediaSourceCache.SetLevelFactor(wxT("quiet-insert.wav"), 0.5);
    auto media = std::make_shared<AudioMediaObject>(wxT("main.wav"), 0);
    media->SetLevel(2.0);
    item.media = media;
    EXPECT_EQ(model.ApplyItemAudioLevels(id), S_OK);
    // The item is written in three pieces: first the inserted file's 12 s to 14 s, then the rest
    // of the item before it, 10 s to 12 s, and after it, 14 s to 20 s. Together they cover the
    // item without overlap. The log holds the ranges but not the levels.
    EXPECT_EQ(CallsStartingWith(*fixture.renderer, "WriteAudioLevel"),
              (std::vector<std::string>{"WriteAudioLevel(5,120000000,140000000)",
                                        "WriteAudioLevel(5,100000000,120000000)",
                                        "WriteAudioLevel(5,140000000,200000000)"}));
    EXPECT_EQ(model.ApplyItemAudioLevels(99), E_FAIL);
}

TEST(RendererSteps, ReleasingMediaClosesOrForgetsTheSharedSources)
{
    TempDir folder;
    const wxString path = PathText(WriteToneClip(folder, "shared.wav", 0.2, 0.5));
    ModelWithRenderer fixture;
    const int id = AddItem(*fixture.model, StreamAudio, 0, Sec);
    ItemOf(*fixture.model, id).media = std::make_shared<CountedMedia>();
    const int index = g_mediaSourceCache.Register(path);
    // Registering gives the file an index; asking for its levels is what makes sure the source is
    // open before the release is tested.
    g_mediaSourceCache.GetLevels(path);
    ASSERT_TRUE(g_mediaSourceCache.IsOpen(index));

    // Releasing item media drops the item's own object and closes the shared source, but the
    // source stays registered under the same index and is marked for reopening.
    fixture.model->ReleaseItemMedia(true);
    EXPECT_EQ(ItemOf(*fixture.model, id).media, nullptr);
    EXPECT_FALSE(g_mediaSourceCache.IsOpen(index));
    EXPECT_TRUE(g_mediaSourceCache.IsMarkedForReopen(index));
    g_mediaSourceCache.GetLevels(path); // opened again on use
    EXPECT_TRUE(g_mediaSourceCache.IsOpen(index));

    // Releasing all media goes further and empties the cache, so indexes handed out before must
    // not be used afterwards.
    fixture.model->ReleaseAllMedia(true);
    // The count covers the whole global cache, including entries that other tests in the same
    // process have registered.
    EXPECT_EQ(g_mediaSourceCache.GetCount(), 0);
}

TEST(RendererSteps, AsIsItemsTakeTheirFilesShownSize)
{
    TempDir folder;
    const auto picture = folder / "odd.png";
    // Both sides are odd on purpose: 33 x 17 has to come out as 32 x 16, rounded down to even
    // numbers. An empty text from WritePicture means that it succeeded.
    ASSERT_EQ(testmedia::WritePicture(picture, 33, 17, 0xFF102030), "");
    ModelWithRenderer fixture;
    const int asIs = AddItem(*fixture.model, StreamMainVideo, 0, Sec);
    ItemOf(*fixture.model, asIs).flags = ItemFlagAsIs;
    ItemOf(*fixture.model, asIs).path = PathText(picture);
    const int missing = AddItem(*fixture.model, StreamMainVideo, Sec, 2 * Sec);
    ItemOf(*fixture.model, missing).flags = ItemFlagAsIs;
    ItemOf(*fixture.model, missing).path = PathText(folder / "gone.png");
    // A width no refresh would produce here, so it shows that an item whose file cannot be read
    // keeps its old size.
    ItemOf(*fixture.model, missing).width = 7;
    fixture.model->RefreshAsIsItemFrameSizes();
    EXPECT_EQ(ItemOf(*fixture.model, asIs).width, 32); // the renderer shows even sizes
    EXPECT_EQ(ItemOf(*fixture.model, asIs).height, 16);
    EXPECT_EQ(ItemOf(*fixture.model, missing).width, 7);
}

TEST(RendererSteps, ClipBehindATransitionLeadsInByItsOverlap)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int first = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    // The second clip starts 1 s before the first one ends, so the two overlap from 9 s to 10 s.
    const int second = AddItem(model, StreamMainVideo, 9 * Sec, 20 * Sec);
    // The transition is 2 s long, longer than the overlap. The expected lead-in of 1 s therefore
    // cannot be the transition's whole length.
    AddItem(model, StreamTransition, 8 * Sec, 10 * Sec);
    int64_t leadIn = -1;
    EXPECT_EQ(model.GetItemLeadIn(second, &leadIn), 0);
    EXPECT_EQ(leadIn, Sec);
    // The first clip has no clip before it to overlap. The call reports that with a result other
    // than 0 and also resets the lead-in from the earlier 1 s to 0.
    EXPECT_NE(model.GetItemLeadIn(first, &leadIn), 0);
    EXPECT_EQ(leadIn, 0);
}

TEST(RendererSteps, TrackObjectsAndTimelineSteps)
{
    ModelWithRenderer fixture;
    fixture.renderer->audioTrack = std::make_shared<Track>();
    fixture.renderer->stream7AudioTrackIndex = 4;
    std::shared_ptr<RendererTrack> track;
    EXPECT_EQ(fixture.model->GetStreamTrackObject(StreamSecondAudio, &track), S_OK);
    EXPECT_EQ(fixture.renderer->calls.back(), "GetAudioTrackObject(4)");
    // As with the plain track query, a lock makes the call fail and clears the pointer that the
    // earlier call had filled.
    fixture.model->SetStreamLocked(StreamSecondAudio, 1);
    EXPECT_EQ(fixture.model->GetStreamTrackObject(StreamSecondAudio, &track), E_FAIL);
    EXPECT_EQ(track, nullptr);

    // Missing step data is refused before anything is done.
    EXPECT_EQ(fixture.model->RunTimelineStep(nullptr, nullptr), E_FAIL);
    TimelineStepData* step = reinterpret_cast<TimelineStepData*>(&track);
    // The group starts at 25, and the step is expected to bring the editing group to 30, as the
    // single log entry below shows.
    fixture.renderer->groupFrameRate = 25.0;
    EXPECT_EQ(fixture.model->RunTimelineStep(step, step), S_OK);
    EXPECT_EQ(CallsStartingWith(*fixture.renderer, "SetGroupOutputFrameRate"),
              std::vector<std::string>{"SetGroupOutputFrameRate(Editing,30)"});
}

} // namespace
