/*
 * Edits the clips of the second video track and compares the spans that result. Here each added
 * clip gets a track of its own in the clip composition, while a second composition holds blank
 * sources for the stretches without a clip. Most tests build a renderer without a model and call
 * its editing methods directly; filler, stretch mode and deletion through the model need items and
 * use a project. Expected lists go track by track, so a clip's place among the tracks is checked
 * along with its times.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "model/items/StreamType.h"
#include "playback/renderer/MediaFileQueries.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// Looks the composition up by its track index on each call. The renderer keeps it, so the
// reference must not outlive the renderer.
EditComposition& Clips(const TimelineRenderer& renderer)
{
    EditComposition* clips = nullptr;
    EXPECT_EQ(renderer.GetSecondVideoComposition(&clips, renderer.secondVideoTrackIndex), S_OK);
    return *clips;
}

// The filler is reached by the same lookup with another track index, and its blank sources all sit
// on the first track.
EditTrack& Filler(const TimelineRenderer& renderer)
{
    EditComposition* filler = nullptr;
    EXPECT_EQ(renderer.GetSecondVideoComposition(&filler, renderer.fillerTrackIndex), S_OK);
    return *filler->Track(0);
}

// The spans of every track of the composition, track by track.
std::vector<std::vector<std::pair<int64_t, int64_t>>> TrackSpans(const EditComposition& composition)
{
    // A clip that vanishes together with its track makes the outer list shorter; a track that was
    // only emptied would show up as an empty entry.
    std::vector<std::vector<std::pair<int64_t, int64_t>>> tracks;
    for (int layer = 0; layer < composition.LayerCount(); ++layer)
        tracks.push_back(Spans(*composition.Track(layer)));
    return tracks;
}

// Adds the clips in order with a media range starting at 0 and as long as the span. The assertion
// returns from this function on failure, not from the calling test.
void AddClips(TimelineRenderer& renderer, std::initializer_list<std::pair<int64_t, int64_t>> spans)
{
    for (const auto& [start, stop] : spans)
        ASSERT_EQ(renderer.AddSecondVideoSource(SolidClip(kRed), start, stop, 0, stop - start, false, false), S_OK);
}

TEST(SecondVideoClips, AddSourceCorrectsMissingAndReversedTimes)
{
    const int64_t duration = MediaFileQueries::Duration(SolidClip(kRed));
    // The table below counts on a clip of 2 s, so the test stops here if the media has another
    // length.
    ASSERT_EQ(duration, 2 * Sec);
    struct Case {
        const char* what;
        int64_t timelineStart, timelineStop, mediaStart, mediaStop;
        int64_t start, stop, expectedMediaStart, expectedMediaStop;
    };
    // A time of -1 means not given. In "whole media later" the stop becomes 1 s + 2 s = 3 s. A
    // stop before the start discards both times, so the clip lands at 0 and not at 3 s. A reversed
    // media range is replaced by the whole media while the timeline span stays 1 s, which puts 2 s
    // of media into it.
    const Case cases[] = {
        {"whole media", 0, -1, 0, -1, 0, duration, 0, duration},
        {"whole media later", Sec, -1, -1, -1, Sec, Sec + duration, 0, duration},
        {"negative start", -5, 500 * Ms, 0, 500 * Ms, 0, 500 * Ms, 0, 500 * Ms},
        {"stop before start", 3 * Sec, Sec, 0, -1, 0, duration, 0, duration},
        {"reversed media range", 0, Sec, Sec, 500 * Ms, 0, Sec, 0, duration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimelineRenderer renderer(nullptr, true, false);
        ASSERT_EQ(renderer.AddSecondVideoSource(SolidClip(kRed), c.timelineStart, c.timelineStop, c.mediaStart,
                                                c.mediaStop, false, false),
                  S_OK);
        ASSERT_EQ(Clips(renderer).LayerCount(), 1);
        const EditSource* source = Clips(renderer).Track(0)->SourceAtIndex(0);
        EXPECT_EQ(source->Start(), c.start);
        EXPECT_EQ(source->Stop(), c.stop);
        EXPECT_EQ(source->MediaStart(), c.expectedMediaStart);
        EXPECT_EQ(source->MediaStop(), c.expectedMediaStop);
        EXPECT_TRUE(renderer.HasSecondVideoClips());
    }
}

TEST(SecondVideoClips, RefusedFilesAddNothingAndLeaveTheLockFree)
{
    TempDir dir;
    const auto text = dir / "notes.mp4";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the renderer opens the file.
    std::ofstream(text) << "not a video";
    TimelineRenderer renderer(nullptr, true, false);
    EXPECT_EQ(renderer.AddSecondVideoSource("", 0, -1, 0, -1, false, false), E_FAIL);
    EXPECT_EQ(renderer.AddSecondVideoSource(wxString::FromUTF8(text.string()), 0, Sec, 0, Sec, false, false), E_FAIL);
    EXPECT_EQ(renderer.AddSecondVideoSource(wxString::FromUTF8((dir / "missing.mkv").string()), 0, Sec, 0, Sec,
                                            false, false),
              E_FAIL);
    // A refused file leaves no empty track behind either.
    EXPECT_EQ(Clips(renderer).LayerCount(), 0);

    // Another thread takes the lock at once: no failed path kept it.
    HResult fromOtherThread = E_UNEXPECTED;
    // A second thread is used because a lock that lets its owner in again would hide a missing
    // release from this one. The join comes before the result is read, so no other synchronisation
    // is needed.
    std::thread([&] {
        fromOtherThread = renderer.AddSecondVideoSource(SolidClip(kRed), 0, Sec, 0, Sec, false, true);
    }).join();
    EXPECT_EQ(fromOtherThread, S_OK);
}

TEST(SecondVideoClips, InsertMovesLaterClipsAndReprobeSizesTheGroup)
{
    TimelineRenderer renderer(nullptr, true, false);
    AddClips(renderer, {{0, Sec}, {Sec, 2 * Sec}});
    // The new clip of 500 ms goes in at 1 s. The clip that ends at 1 s stays, and the one that
    // starts there moves to 1.5 s to 2.5 s. The new clip plays between them but has the last
    // track, since tracks follow the order of adding.
    ASSERT_EQ(renderer.AddSecondVideoSource(SolidClip(kBlue, 96, 64), Sec, Sec + 500 * Ms, 0, 500 * Ms, true, true),
              S_OK);
    using Spans = std::vector<std::vector<std::pair<int64_t, int64_t>>>;
    EXPECT_EQ(TrackSpans(Clips(renderer)),
              (Spans{{{0, Sec}}, {{Sec + 500 * Ms, 2 * Sec + 500 * Ms}}, {{Sec, Sec + 500 * Ms}}}));
    EditGroup* group = nullptr;
    ASSERT_EQ(renderer.GetSecondVideoGroup(&group), S_OK);
    // The group now has the size of the inserted 96 by 64 clip.
    EXPECT_EQ(group->Width(), 96);
    EXPECT_EQ(group->Height(), 64);
}

TEST(SecondVideoClips, DeleteRangeSplitsRemovesAndClosesTheGap)
{
    using Spans = std::vector<std::vector<std::pair<int64_t, int64_t>>>;
    struct Case {
        const char* what;
        int64_t start, end;
        bool closeGap;
        Spans expected;
    };
    // The range 0, 0 changes nothing, even with the gap to be closed. Deleting 500 ms to 1500 ms
    // cuts the end of the first clip and the start of the second, leaving [0, 500 ms) and [1500
    // ms, 2 s). Closing the gap then moves everything after it back by 1 s, so the second piece
    // starts at 500 ms and the third clip at 1 s.
    const Case cases[] = {
        {"nothing for 0, 0", 0, 0, true, {{{0, Sec}}, {{Sec, 2 * Sec}}, {{2 * Sec, 3 * Sec}}}},
        {"a whole clip goes with its track", Sec, 2 * Sec, false, {{{0, Sec}}, {{2 * Sec, 3 * Sec}}}},
        {"closing the gap moves later clips by its length", Sec, 2 * Sec, true, {{{0, Sec}}, {{Sec, 2 * Sec}}}},
        {"parts of clips", 500 * Ms, 1500 * Ms, false,
         {{{0, 500 * Ms}}, {{1500 * Ms, 2 * Sec}}, {{2 * Sec, 3 * Sec}}}},
        {"parts of clips, gap closed", 500 * Ms, 1500 * Ms, true,
         {{{0, 500 * Ms}}, {{500 * Ms, Sec}}, {{Sec, 2 * Sec}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new renderer for each case keeps one deletion from affecting the next.
        TimelineRenderer renderer(nullptr, true, false);
        AddClips(renderer, {{0, Sec}, {Sec, 2 * Sec}, {2 * Sec, 3 * Sec}});
        EXPECT_EQ(renderer.DeleteRange(c.start, c.end, c.closeGap, 0, false), S_OK);
        EXPECT_EQ(TrackSpans(Clips(renderer)), c.expected);
    }
}

TEST(SecondVideoClips, DeleteRangeOnAudioKeepsTheCurrentTrack)
{
    TimelineRenderer renderer(nullptr, true, false);
    // Deleting on audio may have to work on other tracks, but the caller's current track must be
    // the same afterwards, on failure as well as on success.
    renderer.currentAudioTrack = 1;
    // No audio has been added yet, and this is reported as -1 rather than E_FAIL.
    EXPECT_EQ(renderer.DeleteRange(0, Sec, false, 0, true), static_cast<HResult>(-1));
    EXPECT_EQ(renderer.currentAudioTrack, 1);

    ASSERT_EQ(renderer.AddMediaSegment(StreamSecondAudio, 0, 0, 3 * Sec, 0, 3 * Sec, "tone.wav"), S_OK);
    // Both passes work on the same track, so the second one starts from what the first left.
    for (const bool closeGap : {false, true}) {
        SCOPED_TRACE(closeGap);
        EXPECT_EQ(renderer.DeleteRange(Sec, 2 * Sec, closeGap, 0, true), S_OK);
        EXPECT_EQ(renderer.currentAudioTrack, 1);
    }
    // The first deletion left [0, 1 s) and [2 s, 3 s); the second cut [1 s, 2 s), which
    // was already empty, and moved the last piece back by a second.
    EXPECT_EQ(Spans(*renderer.AudioTrack(renderer.stream7AudioTrackIndex)),
              (std::vector<std::pair<int64_t, int64_t>>{{0, Sec}, {Sec, 2 * Sec}}));
}

TEST(SecondVideoClips, SwapExchangesTheSpanBetweenMainAndSecondVideo)
{
    TimelineRenderer renderer(nullptr, true, false);
    EditComposition& main = *renderer.MainComposition(RendererBase::kMainClipComposition);
    ASSERT_EQ(renderer.AddSource(*main.InsertTrack(), SolidClip(kBlue), 0, 3 * Sec, 0, 3 * Sec), S_OK);
    AddClips(renderer, {{0, 3 * Sec}});

    // An empty span is refused before anything is cut: the main clip is still in one piece.
    EXPECT_EQ(renderer.SwapSourcesInRange(Sec, Sec), E_FAIL);
    EXPECT_EQ(Spans(*main.Track(0)).size(), 1u);

    ASSERT_EQ(renderer.SwapSourcesInRange(Sec, 2 * Sec), S_OK);
    // Searches by time over all tracks, because the test should not depend on which track a
    // swapped piece lands on. An empty name means that nothing plays at that time.
    const auto mediaAt = [](const EditComposition& composition, int64_t time) {
        for (int layer = 0; layer < composition.LayerCount(); ++layer)
            if (const EditSource* source = composition.Track(layer)->SourceAt(time))
                return source->MediaName();
        return wxString();
    };
    // The times at 500 ms and 2500 ms lie outside the swapped span, so those pieces keep their
    // media on both sides.
    EXPECT_EQ(mediaAt(main, 500 * Ms), SolidClip(kBlue));
    EXPECT_EQ(mediaAt(main, 1500 * Ms), SolidClip(kRed));
    EXPECT_EQ(mediaAt(main, 2500 * Ms), SolidClip(kBlue));
    EXPECT_EQ(mediaAt(Clips(renderer), 1500 * Ms), SolidClip(kBlue));
    EXPECT_EQ(mediaAt(Clips(renderer), 2500 * Ms), SolidClip(kRed));
}

TEST(SecondVideoClips, SwapIntoACompositionWithoutTracksLosesNoSource)
{
    TimelineRenderer renderer(nullptr, true, false);
    EditComposition& main = *renderer.MainComposition(RendererBase::kMainClipComposition);
    ASSERT_EQ(renderer.AddSource(*main.InsertTrack(), SolidClip(kBlue), 0, 3 * Sec, 0, 3 * Sec), S_OK);
    // The case depends on the second video having no track at all, so the swap has to make one for
    // the incoming piece.
    ASSERT_EQ(Clips(renderer).LayerCount(), 0);

    ASSERT_EQ(renderer.SwapSourcesInRange(Sec, 2 * Sec), S_OK);
    using Spans = std::vector<std::vector<std::pair<int64_t, int64_t>>>;
    EXPECT_EQ(TrackSpans(Clips(renderer)), (Spans{{{Sec, 2 * Sec}}}));
    // Nothing came back in exchange, so the main track keeps a hole from 1 s to 2 s between its
    // two remaining pieces.
    EXPECT_EQ(TrackSpans(main), (Spans{{{0, Sec}, {2 * Sec, 3 * Sec}}}));
}

TEST(SecondVideoClips, FillerCoversEveryGapAndNoClip)
{
    RenderedModel project;
    TimelineRenderer& renderer = *project.renderer;
    EditComposition& main = *renderer.MainComposition(RendererBase::kMainClipComposition);
    // The main clip lasts until 5 s, longer than any second video clip, and this is what makes the
    // last stretch of filler run from 4 s to 5 s.
    ASSERT_EQ(renderer.AddSource(*main.InsertTrack(), SolidClip(kBlue), 0, 5 * Sec, 0, 2 * Sec), S_OK);
    AddClips(renderer, {{Sec, 2 * Sec}, {3 * Sec, 4 * Sec}});
    // Shortens the first clip to [1 s, 1.5 s) and leaves the gap open, so filler has to follow the
    // clips as they are now and not as they were added.
    ASSERT_EQ(renderer.DeleteRange(1500 * Ms, 2 * Sec, false, 0, false), S_OK);

    ASSERT_EQ(renderer.RebuildFiller(), S_OK);
    const std::vector<std::pair<int64_t, int64_t>> expected{{0, Sec}, {1500 * Ms, 3 * Sec}, {4 * Sec, 5 * Sec}};
    EXPECT_EQ(Spans(Filler(renderer)), expected);
    for (size_t i = 0; i < Filler(renderer).SourceCount(); ++i) {
        // Spans include their start and exclude their stop, so a blank source may touch a clip but
        // not share any time with it.
        const EditSource& blank = *Filler(renderer).SourceAtIndex(i);
        EXPECT_TRUE(blank.IsBlank());
        for (int layer = 0; layer < Clips(renderer).LayerCount(); ++layer)
            for (const auto& [start, stop] : Spans(*Clips(renderer).Track(layer)))
                EXPECT_TRUE(blank.Stop() <= start || blank.Start() >= stop) << "filler over a clip at " << start;
    }

    // Without a model only the filler is emptied.
    TimelineRenderer modelLess(nullptr, true, false);
    // A blank source is put in by hand, so the count of 0 below shows that the rebuild removed it.
    Filler(modelLess).AddSource(EditSource::MakeBlank(0, Sec));
    EXPECT_EQ(modelLess.RebuildFiller(), S_OK);
    EXPECT_EQ(Filler(modelLess).SourceCount(), 0u);
}

TEST(SecondVideoClips, LargeClipStretchModeTouchesOnlyOversizedClips)
{
    RenderedModel project;
    TimelineRenderer& renderer = *project.renderer;
    // Both items and both sources use the same file, so only the sizes set on the items can tell
    // the large clip from the small one.
    TimelineItem& large = ItemOf(project.model, AddItem(project.model, StreamMainVideo, 0, Sec, SolidClip(kRed), 0));
    large.width = 1280;
    large.height = -720;
    TimelineItem& small = ItemOf(project.model, AddItem(project.model, StreamMainVideo, Sec, 2 * Sec, SolidClip(kRed), 1));
    small.width = 320;
    small.height = 240;
    EditComposition& main = *renderer.MainComposition(RendererBase::kMainClipComposition);
    // The items exist already, but the composition has no track to change, and that counts as
    // failure.
    EXPECT_EQ(renderer.SetLargeClipStretchMode(StretchMode::Letterbox, 640, 480), E_FAIL); // no tracks yet

    renderer.AddSource(*main.InsertTrack(), SolidClip(kRed), 0, Sec, 0, Sec);
    renderer.AddSource(*main.InsertTrack(), SolidClip(kRed), Sec, 2 * Sec, 0, Sec);
    EXPECT_EQ(renderer.SetLargeClipStretchMode(StretchMode::Letterbox, 640, 480), S_OK);
    EXPECT_EQ(main.Track(0)->SourceAtIndex(0)->Stretch(), StretchMode::Letterbox);
    // The 320 by 240 clip fits into 640 by 480 and keeps the mode it had.
    EXPECT_EQ(main.Track(1)->SourceAtIndex(0)->Stretch(), StretchMode::Stretch);
}

} // namespace

namespace {

// Here the deletions are asked of the model, and the renderer's tracks are checked to have
// followed. No renderer method is called to delete anything.
TEST(SecondVideoClips, ModelRangeDeletionReachesEveryStreamsTracks)
{
    RenderedModel project;
    TimelineModel& model = project.model;
    const int main = AddItem(model, StreamMainVideo, 0, 3 * Sec, SolidClip(kBlue));
    const int second = AddItem(model, StreamSecondVideo, 0, 3 * Sec, SolidClip(kRed));
    const int sound = AddItem(model, StreamSecondAudio, 0, 3 * Sec, "tone.wav");
    // Set before Update, which builds the renderer's tracks from the items.
    ItemOf(model, sound).hasAudio = 1;
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    project.renderer->currentAudioTrack = 2;

    // Cutting [1 s, 2 s) out of a 3 s clip leaves two sources. With the gap closed the second
    // moves back to 1 s and touches the first without being joined to it; otherwise it stays at 2
    // s.
    const std::vector<std::pair<int64_t, int64_t>> closed{{0, Sec}, {Sec, 2 * Sec}};
    const std::vector<std::pair<int64_t, int64_t>> open{{0, Sec}, {2 * Sec, 3 * Sec}};
    EXPECT_EQ(model.DeleteItemRange(second, Sec, 2 * Sec, 1, 0, 0), S_OK);
    EXPECT_EQ(Spans(*Clips(*project.renderer).Track(0)), closed);
    // The gap closed on the second video above did not shift the sound, which still spans 0 to 3 s
    // before this cut. The fourth argument is 0 this time, so its gap stays open.
    EXPECT_EQ(model.DeleteItemRange(sound, Sec, 2 * Sec, 0, 0, 0), S_OK);
    EXPECT_EQ(Spans(*project.renderer->AudioTrack(project.renderer->stream7AudioTrackIndex)), open);
    EXPECT_EQ(project.renderer->currentAudioTrack, 2);
    EXPECT_EQ(model.DeleteItemRange(main, Sec, 2 * Sec, 1, 0, 0), S_OK);
    EXPECT_EQ(Spans(*project.renderer->MainComposition(RendererBase::kMainClipComposition)->Track(0)), closed);
}

} // namespace
