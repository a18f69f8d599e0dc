/*
 * Checks the model's calls that depend on a renderer, first on a TimelineModel built without one
 * and then on models with a FakeRenderer attached. The tests preset public fields of the fake to
 * choose its answers, call the model, and compare return codes, written output values and the text
 * log in renderer.calls. That log keeps call order and grows through a test until it is cleared,
 * so adding, dropping or reordering a logged call breaks the exact comparisons. Times in the log
 * are printed in raw units, where one Sec is 10000000. The last two tests cover frame rates:
 * passing them to the renderer's groups, and snapping ranges to frames.
 */
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include <gtest/gtest.h>

namespace {

class RecordingTrack : public RendererTrack {
public:
    // Answers ten times the index, so a result of 20 shows that index 2 reached the track
    // unchanged.
    HResult GetEntry(int index, int* out) override
    {
        *out = index * 10;
        return S_OK;
    }
};

using WithRenderer = ModelWithRenderer;

TEST(RendererBridge, WithoutRendererEveryAnswerIsNeutral)
{
    // The false argument builds the model without a renderer, where the fixture passes true.
    TimelineModel model(false);
    // Both items exist, so the failures for them below come from the missing renderer and not from
    // an unknown id.
    const int clip = AddItem(model, StreamMainVideo, 0, 5 * Sec);
    const int picture = AddItem(model, StreamSecondVideo, 0, 5 * Sec);

    EXPECT_EQ(model.ShowVideoWindow(), E_FAIL);
    EXPECT_EQ(model.SetVideoOwner(nullptr), E_FAIL);
    EXPECT_EQ(model.SetVideoWindowRect({}), E_FAIL);
    EXPECT_EQ(model.UpdateRendererAndPreview(1), E_FAIL);
    EXPECT_EQ(model.RefreshRendererSources(), E_FAIL);
    EXPECT_EQ(model.ApplyFrameRate(0), E_FAIL);
    EXPECT_EQ(model.CutItemRange(clip, 0, Sec, {}), E_FAIL);
    EXPECT_EQ(model.CallObjectLayer(1, 2), E_FAIL);
    EXPECT_EQ(model.GetRendererStatus(), 0);
    EXPECT_EQ(model.GetRendererSavedValue(), 0);
    EXPECT_FALSE(model.IsRendererFlagSet());
    EXPECT_EQ(model.GetFrameRateOrDefault(), TimelineModel::DefaultFrameRate);
    EXPECT_EQ(model.GetItemRecord(picture), nullptr);
    EXPECT_EQ(model.ApplyToRecordOfObject(picture, 1), -1);
    EXPECT_FALSE(model.SetPictureRange(picture, 0, Sec));
    EXPECT_EQ(model.QueryRendererInterface(), nullptr);
    EXPECT_EQ(model.HitTestOverlayObjects(nullptr, 0), nullptr);
    // Here 1 means that the track is missing; the same query gives 0 once a track is there.
    EXPECT_EQ(model.IsStreamTrackMissing(StreamSecondVideo), 1);
    std::shared_ptr<RendererTrack> track;
    EXPECT_EQ(model.GetStreamTrack(StreamSecondVideo, &track), E_FAIL);

    // Lists are empty.
    EXPECT_EQ(model.GetMarkerCount(), 0);
    EXPECT_EQ(model.GetMarkerAt(0), nullptr);
    EXPECT_EQ(model.FindMarkerIndex(1), -1);
    EXPECT_EQ(model.GetAnnotationElementCount(), 0);
    EXPECT_EQ(model.GetCaptionCount(), 0);
    EXPECT_EQ(model.ShiftCaptions(0, Sec), 0);
    // Starts at 5 so that the 0 checked below must have been written by the failing call. The id
    // further down does the same with -1.
    int count = 5;
    EXPECT_EQ(model.GetZoomKeyframeCount(&count), E_FAIL);
    EXPECT_EQ(count, 0);
    int id = 5;
    EXPECT_EQ(model.FindZoomKeyframeAt(0, &id), E_FAIL);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(model.AddZoomKeyframe({}), E_FAIL);
    EXPECT_EQ(model.FindZoomKeyframeIndex(0), -1);
    EXPECT_EQ(model.CountZoomKeyframesOfItem(clip), 0);
    std::vector<AnnotationElement*> elements;
    EXPECT_EQ(model.ListAnnotationElementsAt(0, &elements), E_FAIL);
    // With no element to find, the answer is the second argument, 7 s, which acts as the fallback
    // time.
    EXPECT_EQ(model.GetNextAnnotationElementTime(0, 7 * Sec), 7 * Sec);
    int64_t start = 1, end = 1;
    // The result is 1 and the start is cleared from 1 to 0, so a caller must look at the result
    // before using the times.
    EXPECT_EQ(model.GetTransitionTimesAt(0, &start, &end), 1);
    EXPECT_EQ(start, 0);
    // Unlike the keyframe count above, this call reports success and leaves the output alone, so
    // callers have to initialise the count themselves.
    count = 42;
    EXPECT_EQ(model.CountOverlayObjects(&count, 0xFFFF), S_OK);
    EXPECT_EQ(count, 42); // nothing written
    EXPECT_EQ(model.CountOverlayObjectsAt(0, &count, 0xFFFF), E_FAIL);
    EXPECT_EQ(model.AppendOverlayObject(std::make_unique<OverlayObject>()), -1);
    EXPECT_FALSE(model.IsItemReferenced(clip));
    EXPECT_EQ(model.RemoveOrphanRecords(), 0);
}

TEST(RendererBridge, ForwardsToTheRenderer)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    // The true argument shows up in the log as the 1 in GetCachedVideoFormat(1).
    EXPECT_EQ(model.GetVideoFormat(true), S_OK);
    EXPECT_EQ(model.ShowVideoWindow(), S_OK);
    model.ScrapRenderGraph();
    EXPECT_EQ(model.GetRendererStatus(), 7);
    EXPECT_EQ(model.TestRenderer(1), S_OK);
    EXPECT_EQ(model.TestRenderer(0), E_FAIL);
    // The option ends up in the fake's second saved value; nothing is logged for it.
    model.SetRendererOption(99);
    EXPECT_EQ(renderer.secondSavedValue, 99);
    // Both source fields are filled first, so that clearing them can be seen.
    renderer.sourcePath = wxT("/m/source.mp4");
    renderer.sourceValues[1] = 5;
    model.ClearRendererSource();
    EXPECT_TRUE(renderer.sourcePath.empty());
    EXPECT_EQ(renderer.sourceValues[1], 0);
    // A rate reported by the renderer wins over DefaultFrameRate, which is the answer without a
    // renderer.
    renderer.frameRate = 25.0;
    EXPECT_EQ(model.GetFrameRateOrDefault(), 25.0);
    // The exact comparison also shows that the status, test, option and source calls above leave
    // no entry in the log.
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"GetCachedVideoFormat(1)", "ShowVideoWindow", "ScrapRenderGraph"}));

    // The owner of the video window is refused while nothing plays in it.
    renderer.unavailable = true;
    EXPECT_EQ(model.SetVideoOwner(nullptr), E_FAIL);
    // The renderer stays unavailable; the added second video item alone turns the refusal into
    // success.
    AddItem(model, StreamSecondVideo, 0, Sec);
    EXPECT_EQ(model.SetVideoOwner(nullptr), S_OK);
}

TEST(RendererBridge, TracksOfTheSecondVideoAndAudio)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    // The two indexes differ so that the log can tell which of them was used.
    renderer.secondVideoTrackIndex = 3;
    renderer.stream7AudioTrackIndex = 4;
    // A track index alone is not enough: the stream counts as missing until the renderer also
    // hands out a track object.
    EXPECT_EQ(model.IsStreamTrackMissing(StreamSecondVideo), 1);
    renderer.videoTrack = std::make_shared<RecordingTrack>();
    EXPECT_EQ(model.IsStreamTrackMissing(StreamSecondVideo), 0);
    int entry = -1;
    EXPECT_EQ(model.GetStreamTrackEntry(StreamSecondVideo, 2, &entry), S_OK);
    EXPECT_EQ(entry, 20);
    // No audio track was set, so the call fails, and it overwrites the 20 left by the video query
    // with 0.
    EXPECT_EQ(model.GetStreamTrackEntry(StreamSecondAudio, 2, &entry), E_FAIL);
    EXPECT_EQ(entry, 0);

    std::shared_ptr<RendererTrack> track;
    EXPECT_EQ(model.GetStreamTrack(StreamSecondVideo, &track), S_OK);
    // Locking must hide a track that was available one line earlier. The refused call also resets
    // the pointer, so no caller keeps the old track by mistake.
    model.SetStreamLocked(StreamSecondVideo, 1);
    EXPECT_EQ(model.GetStreamTrack(StreamSecondVideo, &track), E_FAIL);
    EXPECT_EQ(track, nullptr);
    // The 3 is the preset second video index, which shows that the model asks the renderer for the
    // index first and then for the track.
    EXPECT_EQ(renderer.calls.back(), "GetVideoTrack(3)");
}

TEST(RendererBridge, UpdateShowsThePreviewOfTheSecondVideo)
{
    // Logs the preview callbacks in order, since showing has to come before refreshing.
    struct Notifier : PreviewNotifier {
        std::vector<std::string> calls;
        void Show() override { calls.push_back("Show"); }
        void Refresh() override { calls.push_back("Refresh"); }
    } notifier;
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    model.SetPreviewNotifier(&notifier);
    // With a preview window but no second video item the update still succeeds; it just leaves the
    // notifier alone.
    renderer.hasPreviewWindow = true;

    EXPECT_EQ(model.UpdateRendererAndPreview(1), S_OK);
    EXPECT_TRUE(notifier.calls.empty()); // no second video yet
    AddItem(model, StreamSecondVideo, 0, Sec);
    // The address of a local int serves as a window owner that is not null.
    int owner = 0;
    renderer.videoWindowOwner = &owner;
    // Drops the entries of the first update, so the comparison below covers the second one only.
    renderer.calls.clear();
    EXPECT_EQ(model.UpdateRendererAndPreview(1), S_OK);
    // The renderer is updated first, then the window gets its owner, and only then is it shown.
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"Update", "SetVideoWindowOwner", "ShowVideoWindow"}));
    EXPECT_EQ(notifier.calls, (std::vector<std::string>{"Show", "Refresh"}));
}

TEST(RendererBridge, SegmentsWriteThemselvesIntoTheRenderer)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    renderer.stream2AudioTrackIndex = 5;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    const int audio = AddItem(model, StreamAudio, 0, 10 * Sec);
    // The audio item gets an outer in of 1 s, yet the level ramp below is still logged at its own
    // 2 s to 3 s.
    ItemOf(model, audio).flags = ItemFlagAsIsUnbound;
    ItemOf(model, audio).outerIn = Sec;

    // The cut is logged with its own range, 1 s to 2 s; the 7 s passed along does not appear in
    // the entry.
    CutSegment(Sec, 2 * Sec, CutSegment::FlagKeep).ApplyToItem(clip, 7 * Sec, model);
    LevelRampSegment(2 * Sec, 3 * Sec, 0.0f, 1.0f).ApplyToItem(audio, Sec, model);
    // The segment covers 1 s to 3 s, so it is 2 s long, while media in and media out are both 5 s.
    // The renderer therefore gets 5 - 2 = 3 s as media in and 5 s as media out.
    MediaSegment media(Sec, 3 * Sec, wxT("/m/x.wav"), 5 * Sec, 5 * Sec);
    media.ApplyToItem(clip, 0, model);
    // An empty media range plays from before its end (3 s below); writing the segment
    // into the renderer leaves the segment itself as it was.
    EXPECT_EQ(media.mediaIn, 5 * Sec);
    // Trimming 2 s off a 10 s clip is written as a cut from 8 s to 10 s, the last entry below.
    model.TrimItemEnd(clip, 2 * Sec, 0);
    model.TrimItemEnd(clip, 11 * Sec, 0); // longer than the item: nothing

    EXPECT_EQ(renderer.calls,
              (std::vector<std::string>{
                  "CutItemRange(0,10000000,20000000,1,1,2)",
                  "WriteAudioLevel(5,20000000,30000000)",
                  "AddMediaSegment(1,0,10000000,30000000,30000000,50000000)",
                  "CutItemRange(0,80000000,100000000,0,1,0)",
              }));
}

TEST(RendererBridge, PictureRecordsOfSecondVideoItems)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    const int picture = AddItem(model, StreamSecondVideo, 0, 5 * Sec);
    // The frame size has to be set before the record is added, because the new record's rectangle
    // is expected to cover this frame.
    model.SetFrameSize(320, 240);
    ItemVisualProperties source;
    source.firstTime = Sec;
    source.secondTime = 2 * Sec;
    source.sourceWidth = 64;
    model.AddMediaRecord(picture, source);

    ItemVisualProperties* record = model.GetItemRecord(picture);
    ASSERT_NE(record, nullptr);
    // The length comes from the default and not from the source's 1 s and 2 s times, while the
    // source width is carried over.
    EXPECT_EQ(record->GetFirstLength(), ItemMediaRecord::DefaultLength);
    EXPECT_EQ(record->rect, (PixelRect{0, 0, 320, 240}));
    EXPECT_EQ(record->sourceWidth, 64);
    model.SetPictureTime(picture, 4 * Sec);
    // The pointer fetched earlier sees the new time, so the record is changed in place and not
    // replaced.
    EXPECT_EQ(record->secondTime, 4 * Sec);
    EXPECT_TRUE(model.SetPictureRange(picture, Sec, 3 * Sec));
    EXPECT_EQ(renderer.calls.back(), "RetimeMediaRecord");
    int64_t a = 0, b = 0;
    model.GetItemRecordTimes(picture, 0, &a, &b, 0);
    EXPECT_EQ(a, Sec);
    EXPECT_EQ(b, 3 * Sec);
    // A shift keeps the span's length.
    EXPECT_TRUE(model.ShiftPictureRange(picture, 500 * Ms));
    model.GetItemRecordTimes(picture, 0, &a, &b, 0);
    // Both ends move by 500 ms: 1 s to 3 s becomes 1.5 s to 3.5 s, still 2 s long.
    EXPECT_EQ(a, 1500 * Ms);
    EXPECT_EQ(b, 3500 * Ms);
    const int mainClip = AddItem(model, StreamMainVideo, 0, 5 * Sec);
    // This clip was given no media record, so there is nothing to shift and the call is refused.
    EXPECT_FALSE(model.ShiftPictureRange(mainClip, 500 * Ms));
    EXPECT_EQ(model.ApplyToRecordOfObject(picture, 1), 0);
}

TEST(FrameRate, ApplyFrameRateSetsTheGroupsAndReportsTheirFailures)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    model.SetFrameRate(25.0);
    EXPECT_EQ(model.ApplyFrameRate(0), S_OK);
    // One rate goes to three groups in a fixed order, and the log checks that order as well as the
    // value.
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"SetGroupOutputFrameRate(Editing,25)",
                                                        "SetGroupOutputFrameRate(SecondTimeline,25)",
                                                        "SetGroupOutputFrameRate(Video,25)"}));
    renderer.videoGroupResult = S_FALSE; // no video group is no failure
    EXPECT_EQ(model.ApplyFrameRate(0), S_OK);
    // S_FALSE is the tolerated answer of the video group; a real error code from it is passed on
    // unchanged.
    renderer.videoGroupResult = E_INVALIDARG;
    EXPECT_EQ(model.ApplyFrameRate(0), E_INVALIDARG);
    // The editing group has no such tolerance: its S_FALSE becomes E_FAIL. The video group still
    // answers E_INVALIDARG here, so the editing group's result takes precedence.
    renderer.editingGroupResult = S_FALSE;
    EXPECT_EQ(model.ApplyFrameRate(0), E_FAIL);
}

TEST(FrameRate, SnapRangeToFramesSnapsVideoOnlyAndNeverWithoutARate)
{
    WithRenderer fixture;
    TimelineModel& model = *fixture.model;
    FakeRenderer& renderer = *fixture.renderer;
    renderer.frameSnap = Sec / 10;
    // With a snap step of 1000000 units, 1234567 lies between two steps, so a snapped start must
    // differ from it.
    const int64_t odd = 1'234'567;
    // One row for each combination of stream and rate. StreamMainAudio appears twice because the
    // stream1AsVideo switch decides whether it is snapped like video; the last row has a rate of
    // 0, which turns snapping off even for video.
    struct Case {
        int stream;
        double rate;
        bool stream1AsVideo;
        bool snapped;
    } const cases[] = {
        {StreamMainVideo, 30.0, false, true}, {StreamSecondVideo, 30.0, false, true},
        {StreamAudio, 30.0, false, false},    {StreamExtraAudio, 30.0, false, false},
        {StreamMainAudio, 30.0, false, false}, {StreamMainAudio, 30.0, true, true},
        {StreamMainVideo, 0.0, false, false},
    };
    for (const Case& c : cases) {
        model.SetFrameRate(c.rate);
        model.SetStream1AsVideo(c.stream1AsVideo);
        auto item = MakeItem(c.stream, 0, Sec);
        int64_t from = odd, to = 3 * odd;
        model.SnapRangeToFrames(item.get(), &from, &to);
        // Only the start is compared; a changed value counts as snapped.
        EXPECT_EQ(from != odd, c.snapped) << c.stream << " at " << c.rate;
    }
    int64_t from = odd, to = odd;
    // A null item is accepted and leaves the start as it was.
    model.SnapRangeToFrames(nullptr, &from, &to);
    EXPECT_EQ(from, odd);
}

} // namespace
