/*
 * Checks the editing model: sources, transitions and volume ramps on tracks, tracks and
 * compositions nested as layers in groups, and groups in a timeline. Times are whole numbers of
 * 100 ns, and a span includes its start but not its stop. A source ties a span of the timeline to
 * a span of its media, and the ratio of the two is its speed. Most tests edit a track and compare
 * all its spans at once, so an unwanted change to a neighbour shows up too.
 */
#include <gtest/gtest.h>

#include "platform/media/edit/EditTimeline.h"
#include "platform/media/edit/EditTimes.h"
#include "platform/media/edit/EditTrack.h"
#include "tests/support/TimeUnits.h"

namespace {

// Times come first here, while EditSource takes the name first. Equal timeline and media lengths
// mean speed 1.
std::unique_ptr<EditSource> Clip(int64_t start, int64_t stop, int64_t mediaStart, int64_t mediaStop,
                                 const char* name = "clip.mp4")
{
    return std::make_unique<EditSource>(name, start, stop, mediaStart, mediaStop);
}

struct Span {
    int64_t start, stop, mediaStart, mediaStop;
    bool operator==(const Span&) const = default;
};

// Copies the times in track order, so one comparison covers the number of sources, their order and
// their times.
std::vector<Span> Spans(const EditTrack& track)
{
    std::vector<Span> spans;
    for (size_t i = 0; i < track.SourceCount(); ++i) {
        const EditSource* s = track.SourceAtIndex(i);
        spans.push_back({s->Start(), s->Stop(), s->MediaStart(), s->MediaStop()});
    }
    return spans;
}

TEST(EditTrackTest, SplitDividesMediaTimesInProportion)
{
    EditTrack track;
    // Ten seconds of timeline play twenty seconds of media (speed 2).
    ASSERT_EQ(S_OK, track.AddSource(Clip(0, 10 * Sec, 2 * Sec, 22 * Sec)));
    // The cut is 4/10 into the clip, so it falls 4/10 into the 20 seconds of media: 2 + 8 = 10
    // seconds. Both halves keep speed 2.
    EXPECT_EQ(S_OK, track.SplitAt(4 * Sec));
    // S_FALSE says that nothing was cut, which is not an error; a test for failure alone would not
    // notice it.
    EXPECT_EQ(S_FALSE, track.SplitAt(4 * Sec)); // on a boundary
    EXPECT_EQ(S_FALSE, track.SplitAt(12 * Sec)); // in no source
    EXPECT_EQ((std::vector<Span>{{0, 4 * Sec, 2 * Sec, 10 * Sec},
                                 {4 * Sec, 10 * Sec, 10 * Sec, 22 * Sec}}),
              Spans(track));
}

TEST(EditTrackTest, SourceAtTimeAndNextSource)
{
    EditTrack track;
    track.AddSource(Clip(0, 10, 0, 10, "a"));
    track.AddSource(Clip(30, 40, 0, 10, "c"));
    // Added last but lying between the others: the track orders sources by time, not by insertion.
    track.AddSource(Clip(10, 20, 0, 10, "b"));
    const struct {
        int64_t time;
        const char* at;
        const char* next;
    } cases[] = {{-1, nullptr, "a"}, {0, "a", "a"}, {9, "a", "b"}, {10, "b", "b"}, {19, "b", "c"},
                 {20, nullptr, "c"}, {25, nullptr, "c"}, {39, "c", nullptr}, {40, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const EditSource* at = track.SourceAt(c.time);
        const EditSource* next = track.NextSource(c.time);
        EXPECT_EQ(c.at ? wxString(c.at) : wxString("-"), at ? at->MediaName() : wxString("-"));
        EXPECT_EQ(c.next ? wxString(c.next) : wxString("-"), next ? next->MediaName() : wxString("-"));
    }
}

TEST(EditTrackTest, AddedSourceReplacesWhatItCovers)
{
    EditTrack track;
    track.AddSource(Clip(0, 100, 0, 100));
    track.AddSource(Clip(40, 60, 500, 520, "over"));
    // The long clip is cut around the new one. Its right part starts at media time 60, not 40, so
    // what remains still plays in its old place.
    EXPECT_EQ((std::vector<Span>{{0, 40, 0, 40}, {40, 60, 500, 520}, {60, 100, 60, 100}}), Spans(track));

    // Remove one, then all.
    auto taken = track.RemoveSource(track.SourceAt(50));
    ASSERT_TRUE(taken);
    EXPECT_EQ("over", taken->MediaName());
    // The source now belongs to the caller, so the track no longer knows it and returns null.
    EXPECT_EQ(nullptr, track.RemoveSource(taken.get()));
    // The two outer pieces remain; removing the middle one does not join them.
    EXPECT_EQ(2u, track.SourceCount());
    track.RemoveAllSources();
    EXPECT_EQ(0u, track.SourceCount());
    EXPECT_EQ(0, track.Stop());
    // A source of no length is refused, although an EditSource with such times can be built, as a
    // later test does.
    EXPECT_EQ(E_INVALIDARG, track.AddSource(Clip(5, 5, 0, 0)));
}

TEST(EditSourceTest, MediaTimeFollowsTheSpeed)
{
    const struct {
        int64_t mediaStop;
        int64_t at;
        int64_t expected;
    } cases[] = {
        {20 * Sec, 5 * Sec, 10 * Sec},     // speed 2
        {5 * Sec, 5 * Sec, 25'000'000},        // speed 0.5
        {10 * Sec, 3 * Sec, 3 * Sec},      // speed 1
    };
    for (const auto& c : cases) {
        EditSource source("m", 0, 10 * Sec, 0, c.mediaStop);
        // Media time is the media start plus the offset scaled by the speed. For the second case,
        // 5 seconds at speed 0.5 are 2.5 seconds, or 25'000'000 units.
        EXPECT_EQ(c.expected, source.MediaTimeAt(c.at));
    }
    EditSource empty("m", 5, 5, 7, 9);
    EXPECT_EQ(7, empty.MediaTimeAt(5)); // no division by an empty span
    EXPECT_DOUBLE_EQ(1.0, empty.Speed());
}

TEST(EditCompositionTest, MoveEverythingAfterATime)
{
    EditGroup group(EditGroup::MediaType::Video);
    EditTrack* lower = group.InsertTrack();
    EditComposition* nested = group.InsertComposition();
    EditTrack* inner = nested->InsertTrack();
    lower->AddSource(Clip(0, 10, 0, 10));
    lower->AddSource(Clip(20, 30, 0, 10));
    inner->AddSource(Clip(25, 35, 0, 10));
    ASSERT_EQ(S_OK, inner->AddTransition(TransitionType::CrossFade, 25, 28));
    ASSERT_EQ(S_OK, lower->Envelope().AddRamp(22, 26, 0.0f, 1.0f));

    // Sources starting at 20 or later move by 100, in nested layers too, and their transitions and
    // volume ramps go with them. The clip at 0 to 10 stays.
    group.MoveEverythingFrom(20, 100);
    EXPECT_EQ((std::vector<Span>{{0, 10, 0, 10}, {120, 130, 0, 10}}), Spans(*lower));
    EXPECT_EQ((std::vector<Span>{{125, 135, 0, 10}}), Spans(*inner));
    EXPECT_EQ(125, inner->Transitions()[0].start);
    EXPECT_EQ(126, lower->Envelope().Ramps()[0].stop);
    // The group ends with its latest layer, here the nested track at 135 rather than the lower one
    // at 130.
    EXPECT_EQ(135, group.Stop());

    // Moving back closes the gap.
    group.MoveEverythingFrom(21, -110);
    // 120 - 110 = 10, so the moved clip now begins exactly where the first one stops.
    EXPECT_EQ((std::vector<Span>{{0, 10, 0, 10}, {10, 20, 0, 10}}), Spans(*lower));
}

TEST(EditCompositionTest, LayersKeepPriorityOrder)
{
    EditComposition composition;
    EditTrack* a = composition.InsertTrack();
    EditTrack* b = composition.InsertTrack();
    EditComposition* c = composition.InsertComposition(0); // below both
    EditTrack* d = composition.InsertTrack(99);            // past the end: on top
    // Priority is the position among all layers, tracks and compositions together. Inserting at 0
    // pushed both tracks up by one, and 99 was cut down to the next free position, 3.
    EXPECT_EQ(0, c->Priority());
    EXPECT_EQ(1, a->Priority());
    EXPECT_EQ(2, b->Priority());
    EXPECT_EQ(3, d->Priority());
    EXPECT_EQ(nullptr, composition.Track(0)); // a composition there
    EXPECT_EQ(c, composition.Composition(0));
    auto removed = composition.RemoveLayer(1);
    EXPECT_EQ(a, removed.get());
    // A removed layer belongs to no composition and reports -1, while the layers above it close
    // the gap.
    EXPECT_EQ(-1, removed->Priority());
    EXPECT_EQ(1, b->Priority());
    EXPECT_EQ(nullptr, composition.RemoveLayer(7));
}

TEST(EditTimelineTest, CopiesAreDeep)
{
    EditTimeline timeline;
    EditGroup* video = timeline.AddGroup(EditGroup::MediaType::Video);
    video->InsertComposition()->InsertTrack()->AddSource(Clip(0, 50, 0, 50));
    EditTimeline copy = timeline;
    // Changes a source three levels down in the copy; a shared layer anywhere on the way would
    // change the original's duration too.
    copy.Group(0)->Composition(0)->Track(0)->SourceAtIndex(0)->SetStartStop(0, 500);
    EXPECT_EQ(50, timeline.Duration());
    EXPECT_EQ(500, copy.Duration());
    // Parent pointers have to be set anew in a copy, or they would still lead into the original
    // timeline.
    EXPECT_EQ(copy.Group(0)->Composition(0), copy.Group(0)->Composition(0)->Track(0)->Parent());
}

TEST(EditGroupTest, FormatsAreChecked)
{
    EditGroup video(EditGroup::MediaType::Video);
    EXPECT_EQ(E_INVALIDARG, video.SetVideoSize(0, 480));
    EXPECT_EQ(E_INVALIDARG, video.SetOutputFrameRate(0.0));
    // The values are fine in themselves; they are refused because this is a video group.
    EXPECT_EQ(E_INVALIDARG, video.SetAudioFormat(44100, 2));
    EXPECT_EQ(S_OK, video.SetVideoSize(640, 480));
    EditGroup audio(EditGroup::MediaType::Audio);
    EXPECT_EQ(E_INVALIDARG, audio.SetAudioFormat(44100, 0));
    EXPECT_EQ(S_OK, audio.SetAudioFormat(22050, 1));
}

TEST(EditTimesTest, FixTimesSnapsToTheFrameGrid)
{
    // At 25 frames a second a frame lasts 400'000 units. At 29.97 it lasts about 333'667, and 60
    // seconds are 1798.2 frames, so the time snaps to the start of frame 1798.
    const struct {
        double rate;
        int64_t time;
        int64_t expected;
    } cases[] = {
        {25.0, 0, 0},
        {25.0, 400'000, 400'000},
        {25.0, 599'999, 400'000},
        {25.0, 600'000, 800'000}, // half way rounds up
        {25.0, 10 * Sec + 1, 10 * Sec},
        {29.97, Sec, 10'010'010},   // frame 30
        {29.97, 333'667, 333'667},      // frame 1
        {29.97, 500'000, 333'667},
        {29.97, 60 * Sec, 599'933'267}, // frame 1798
        {0.0, 12345, 12345},            // no rate: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.time);
        EXPECT_EQ(c.expected, SnapToFrame(c.time, c.rate));
    }
    EditGroup group(EditGroup::MediaType::Video);
    group.SetOutputFrameRate(25.0);
    EditTrack* track = group.InsertTrack();
    track->AddSource(Clip(599'999, 1'300'000, 0, 700'001));
    // Both ends are 3.25 frames or just above, so both snap to 1'200'000 and the source is
    // dropped.
    track->AddSource(Clip(1'300'000, 1'300'100, 0, 100)); // snaps to nothing
    group.FixTimes();
    // The start goes from 599'999 down to 400'000 and the stop to frame 3; the media times are
    // left as they were.
    EXPECT_EQ((std::vector<Span>{{400'000, 1'200'000, 0, 700'001}}), Spans(*track));
}

TEST(EditTimesTest, FrameIndexAndStartAgree)
{
    for (double rate : {25.0, 29.97, 30.0, 23.976})
        for (int64_t frame : {0, 1, 29, 30, 1000, 107892}) {
            SCOPED_TRACE(testing::Message() << rate << " " << frame);
            const int64_t start = FrameStart(frame, rate);
            EXPECT_EQ(frame, FrameIndexAt(start, rate));
            // The last unit before the next frame must still belong to this one. Frame 107892 lies
            // an hour in at 29.97, where a rounding error that adds up would show.
            EXPECT_EQ(frame, FrameIndexAt(FrameStart(frame + 1, rate) - 1, rate));
        }
}

TEST(EditLayerTest, TransitionsDoNotOverlap)
{
    EditTrack track;
    EXPECT_EQ(S_OK, track.AddTransition(TransitionType::WipeLeft, 10, 20));
    EXPECT_EQ(E_INVALIDARG, track.AddTransition(TransitionType::Fade, 15, 25));
    EXPECT_EQ(E_INVALIDARG, track.AddTransition(TransitionType::Fade, 30, 30));
    // 24 is the last valid type, so a number cast from elsewhere is checked and not just stored.
    EXPECT_EQ(E_INVALIDARG, track.AddTransition(static_cast<TransitionType>(25), 30, 40));
    // Stops exactly where the wipe starts; touching is no overlap. It becomes the first entry,
    // since transitions are kept in order of time.
    EXPECT_EQ(S_OK, track.AddTransition(TransitionType::Fade, 0, 10));
    EXPECT_EQ(TransitionType::Fade, track.Transitions()[0].type);
    ASSERT_NE(nullptr, track.TransitionAt(19));
    EXPECT_EQ(nullptr, track.TransitionAt(20));
    // Five of the ten units from 10 to 20 have passed.
    EXPECT_DOUBLE_EQ(0.5, track.TransitionAt(15)->ProgressAt(15));
}

TEST(TransitionTypeTest, NamesRoundTripInTableOrder)
{
    EXPECT_EQ("Fade", TransitionTypeName(0));
    EXPECT_EQ("CrossFade", TransitionTypeName(1));
    EXPECT_EQ("Checkerboard", TransitionTypeName(15));
    EXPECT_EQ("ZoomIn", TransitionTypeName(24));
    EXPECT_EQ("", TransitionTypeName(25));
    for (int i = 0; i < kTransitionTypeCount; ++i)
        EXPECT_EQ(i, static_cast<int>(*FindTransitionType(TransitionTypeName(i))));
    EXPECT_FALSE(FindTransitionType("crossfade").has_value());
}

TEST(VolumeEnvelopeTest, LaterRampsWinAndLevelsInterpolate)
{
    VolumeEnvelope envelope;
    EXPECT_FLOAT_EQ(1.0f, envelope.LevelAt(5));
    envelope.AddRamp(0, 100, 0.0f, 1.0f);
    envelope.AddRamp(50, 60, 0.25f, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, envelope.LevelAt(25));
    // Both ramps cover 55. The first alone would give 0.55, but the one added later decides.
    EXPECT_FLOAT_EQ(0.25f, envelope.LevelAt(55));
    EXPECT_FLOAT_EQ(0.75f, envelope.LevelAt(75));
    // Beyond the ramps the level is 1, the same as in an envelope without any.
    EXPECT_FLOAT_EQ(1.0f, envelope.LevelAt(101));
    EXPECT_EQ(E_INVALIDARG, envelope.AddRamp(10, 5, 1.0f, 1.0f));
}

} // namespace
