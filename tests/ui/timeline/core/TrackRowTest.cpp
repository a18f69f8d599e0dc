/*
 * Drives a TrackRow by direct calls and checks what it shows, what it changes in the model and
 * what it paints. A test usually adds items to a TimelineModel, hands the row clip elements for
 * them, then presses, drags and releases at pixel positions and reads the result back from both
 * element and model. Painting is checked through a painter that records its calls instead of
 * drawing. Pixel positions turn into times at 100 pixels a second, so x 250 is 2.5 s. The time
 * selection is one global object shared by the tests.
 */
#include "PaneFixture.h"

#include "model/items/ItemSegment.h"
#include "model/TimeSelectionModel.h"
#include "model/markers/TimelineMarker.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/layout/MarkLines.h"
#include "ui/timeline/core/elements/SelectionBandArea.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/tracks/TrackRow.h"

namespace {

using Ranges = std::vector<std::pair<int64_t, int64_t>>;

class TrackRowTest : public ::testing::Test {
protected:
    // The scale needs its width and end time before the row is asked for anything measured in
    // pixels or limited by the timeline's end. The global selection outlives a fixture, so it is
    // set back to zero here; otherwise a range left by an earlier test would still be in force.
    TrackRowTest()
    {
        m_scale.SetWidth(1000);
        m_scale.SetEndTime(60 * Sec);
        m_row.SetPaneSize(1000, 40);
        g_timeSelection.SetSelection(0, 0, 0);
    }

    // Shows item id as a still picture of the given element kind, trimmed as it is
    // dragged.
    template <typename Element>
    void AddPicture(TimelineModel& model, int id)
    {
        // Both handles name the same item: the element's own one and the one from which the row
        // takes the start and end to place it at, so no times are passed here.
        auto element = std::make_unique<Element>(&m_row, &m_scale, ItemHandle(&model, id, -1));
        element->SetMediaKind(MediaKind::StillPicture);
        element->SetUnlimited(true);
        m_row.AddElementAtItemTimes(std::move(element), ItemHandle(&model, id, -1));
    }

    // Presses at press, drags what it grabbed to x dragTo and lets go there.
    void DragTo(TrackPoint press, int dragTo)
    {
        // The press decides what is grabbed and how far from it the mouse is, and the drag step
        // gets both back from the row. A press at 299 on an edge at 300 keeps that one pixel:
        // dragging to 249 puts the edge at 250, which is 2.5 s. The release then settles the
        // result in the model.
        m_row.OnLButtonDown(press, false);
        m_row.DragStep({dragTo, 20}, m_row.GetDragKind(), m_row.GetGrabOffset(), false);
        m_row.OnLButtonUp({dragTo, 20});
    }

    // The row is given the addresses of the listener and the scale, so they are declared before
    // it: they are built first and destroyed last.
    RecordingListener m_listener;
    TimeScale m_scale;
    TrackRow m_row{&m_listener, &m_scale};
};

TEST_F(TrackRowTest, TheGlobalSelectionIsShownOrderedAndNotEchoed)
{
    // The range is given backwards on purpose. The row has to sort it for itself, while the global
    // selection must still return 9 s before 2 s.
    g_timeSelection.SetSelection(9 * Sec, 2 * Sec, 0);
    int64_t start = 0;
    int64_t end = 0;
    m_row.GetSelectionRange(&start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_EQ(end, 9 * Sec);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 9 * Sec); // stored as the model got it, never rewritten by a row
    EXPECT_EQ(end, 2 * Sec);

    // Past the timeline's end the band stops at the end.
    m_row.SetSelectionRange(50 * Sec, 90 * Sec, true);
    m_row.GetSelectionRange(&start, &end);
    EXPECT_EQ(end, 60 * Sec);
    // This range was set on the row, with true as the last argument, and it does reach the global
    // selection. What arrives there is the limited range: 90 s was asked for, 60 s is stored.
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 50 * Sec);
    EXPECT_EQ(end, 60 * Sec);
}

TEST_F(TrackRowTest, PlayPositionHidesInStopModeAndReturnsWithTheNextPosition)
{
    g_timeSelection.SetPosition(5 * Sec);
    int64_t position = 0;
    EXPECT_TRUE(m_row.GetPlayPosition(&position));
    EXPECT_EQ(position, 5 * Sec);
    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    EXPECT_FALSE(m_row.GetPlayPosition(&position));
    // The mode is not set again in between, so the new position alone has to bring the play
    // position back.
    g_timeSelection.SetPosition(7 * Sec);
    EXPECT_TRUE(m_row.GetPlayPosition(&position));
    m_row.GetCurrentTime(&position);
    EXPECT_EQ(position, 7 * Sec);
}

TEST_F(TrackRowTest, DeletingTheElementsOfAnItemSkipsNone)
{
    TimelineModel model(false);
    const int kept = AddItem(model, StreamMainVideo, 0, Sec);
    const int removed = AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    // Three neighbours belong to the item to be deleted. A loop that stepped on after each removal
    // would pass over the element that moved into the freed place, and one of the three would
    // survive.
    const int ids[] = {kept, removed, removed, removed, kept};
    int64_t start = 0;
    for (const int id : ids) {
        // The elements get slots of one second each, whatever times their items have in the model,
        // so the same item can stand in the row several times.
        m_row.AddElement(std::make_unique<ItemClipElement>(&m_row, &m_scale, ItemHandle(&model, id, -1)), start,
                         start + Sec);
        start += Sec;
    }
    m_row.DeleteElementsOfItem(removed);
    ASSERT_EQ(m_row.GetElementCount(), 2);
    EXPECT_EQ(m_row.GetElementAt(0)->GetItemId(), kept);
    EXPECT_EQ(m_row.GetElementAt(1)->GetItemId(), kept);

    std::vector<int64_t> times;
    m_row.CollectElementTimes(&times);
    // The two survivors lie at 0 s to 1 s and 4 s to 5 s. Deleting their neighbours leaves the gap
    // open and moves neither of them.
    EXPECT_EQ(times, (std::vector<int64_t>{0, Sec, 4 * Sec, 5 * Sec}));
}

TEST_F(TrackRowTest, AnEmptyLaneNamesItselfOnceWhereTheTimelineStarts)
{
    m_row.SetCaption("Audio");
    auto captionPlaces = [&] {
        // Each call paints into a new recorder, so texts from an earlier drawing are not counted
        // again.
        RecordingPainter painter;
        m_row.DrawRow(painter, m_row.GetPaneRect());
        std::vector<int> places;
        for (size_t index = 0; index < painter.texts.size(); ++index)
            if (painter.texts[index] == "Audio")
                places.push_back(painter.textXs[index]);
        return places;
    };
    EXPECT_EQ(captionPlaces().size(), 1U) << "once, not across the lane";
    // A lane with clips leaves the name to its header: it never runs over them.
    TimelineModel model(false);
    const int id = AddItem(model, StreamMainVideo, 0, Sec);
    m_row.AddElement(std::make_unique<ItemClipElement>(&m_row, &m_scale, ItemHandle(&model, id, -1)), 0, Sec);
    EXPECT_TRUE(captionPlaces().empty());
}

TEST_F(TrackRowTest, ATrimHeldAtThePrecedingClipRevealsMediaAtTheFrontAndGrowsAtTheEnd)
{
    TimelineModel model(false);
    const int before = AddItem(model, StreamMainVideo, 0, 2 * Sec);
    const int trimmed = AddItem(model, StreamMainVideo, 2 * Sec, 4 * Sec);
    const int after = AddItem(model, StreamMainVideo, 4 * Sec, 6 * Sec);
    model.SetItemOuterRange(trimmed, 150 * Ms, 0); // 0.15 s of media before the in-point
    // The row takes ownership of the elements. These plain pointers stay usable because no element
    // is deleted during the test.
    std::vector<TrackElement*> clips;
    for (const int id : {before, trimmed, after}) {
        auto clip = std::make_unique<ItemClipElement>(&m_row, &m_scale, ItemHandle(&model, id, -1));
        clips.push_back(clip.get());
        m_row.AddElementAtItemTimes(std::move(clip), ItemHandle(&model, id, -1));
    }
    // An ASSERT leaves only the function it stands in, here the lambda, so a failed press is
    // reported but does not end the test by itself.
    const auto press = [&] {
        m_row.OnLButtonDown({201, 20}, false); // 100 pixels a second: the left edge at 200
        ASSERT_EQ(m_row.GetDragKind(), HitKind::LeftEdge);
        // With the grabbed pixel kept, the edge would go to x 99, about 1 s, which is inside the
        // clip that runs from 0 s to 2 s. The edge therefore stops at 2 s while the mouse is
        // further left, and this lag is what the automatic extension works from.
        m_row.DragStep({100, 20}, HitKind::LeftEdge, m_row.GetGrabOffset(), false);
        ASSERT_TRUE(m_row.IsTrimLagging()); // held at the end of the clip before
    };
    press();
    EXPECT_EQ(clips[1]->GetStart(), 2 * Sec);
    // Ten pixels at a tick, as far as the media goes.
    const int64_t expectedEnds[] = {4100 * Ms, 4150 * Ms, 4150 * Ms};
    // Ten pixels are 100 ms. The first tick takes 100 of the 150 ms of media and moves the end
    // from 4 s to 4.1 s, the second takes the remaining 50 ms, and the third finds nothing left
    // and changes nothing. The start stays at the neighbour's end throughout, so the gain shows at
    // the end.
    for (const int64_t end : expectedEnds) {
        m_row.AutoExtendDraggedClip();
        EXPECT_EQ(clips[1]->GetStart(), 2 * Sec);
        EXPECT_EQ(clips[1]->GetEnd(), end);
    }
    EXPECT_EQ(clips[1]->GetSourceStart(), 0);
    // The following clip began at 4 s, where the trimmed one ended, and gives way by the full 150
    // ms.
    EXPECT_EQ(clips[2]->GetStart(), 4150 * Ms); // pushed on

    // A cancelled trim gives the clip its range and its media back.
    m_row.CancelDrag();
    int64_t start = 0;
    int64_t end = 0;
    // The drag changes the element and the item alike, so a cancel is checked in both, along with
    // the media held before the in-point.
    model.GetItemTimes(trimmed, &start, &end);
    EXPECT_EQ(end, 4 * Sec);
    EXPECT_EQ(clips[1]->GetEnd(), 4 * Sec);
    int64_t head = 0;
    int64_t tail = 0;
    model.GetItemOuterRange(trimmed, &head, &tail);
    EXPECT_EQ(head, 150 * Ms);

    // A released one keeps both.
    press();
    m_row.AutoExtendDraggedClip();
    m_row.OnLButtonUp({100, 20});
    model.GetItemTimes(trimmed, &start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_EQ(end, 4100 * Ms);
    model.GetItemOuterRange(trimmed, &head, &tail);
    // One tick used 100 ms of the 150 ms, and the release keeps that: 50 ms remain before the
    // in-point and the clip is 100 ms longer.
    EXPECT_EQ(head, 50 * Ms);
}

TEST_F(TrackRowTest, ATrimmedPictureRecordsWhatItLostAsCutsAndKeepsNoMediaBeyondItsEdges)
{
    struct Case {
        const char* name;
        // Chooses both the stream the item goes to and the element class that shows it, since the
        // two streams treat a trimmed picture differently.
        bool secondVideo;
        MediaKind kind;
        TrackPoint press;
        int dragTo;
        std::pair<int64_t, int64_t> range;
        // Trimming the end of the 1 s to 3 s item back to 2.5 s loses its last half second, which
        // is 1.5 s to 2 s counted from the item's start. Lengthening a picture records no cut.
        Ranges cuts; // relative to the item
        // Media left before and after the item. A video shortened by 0.5 s at its end keeps what
        // it lost, so 1 s behind it becomes 1.5 s. A picture on the main video ends with nothing
        // on either side.
        std::pair<int64_t, int64_t> outer;
    };
    // A clip over 1 s to 3 s, 100 pixels a second, with 1 s of media on either side;
    // the press lies a pixel inside the edge, and the drag keeps that pixel.
    const Case cases[] = {
        {"picture, right edge", false, MediaKind::StillPicture, {299, 20}, 249, {Sec, 2500 * Ms},
         {{1500 * Ms, 2 * Sec}}, {0, 0}},
        {"registered picture, left edge", false, MediaKind::RegisteredPicture, {101, 20}, 151, {1500 * Ms, 3 * Sec},
         {{0, 500 * Ms}}, {0, 0}},
        {"picture, lengthened", false, MediaKind::StillPicture, {299, 20}, 349, {Sec, 3500 * Ms}, {}, {0, 0}},
        {"video, right edge", false, MediaKind::Video, {299, 20}, 249, {Sec, 2500 * Ms}, {}, {Sec, 1500 * Ms}},
        // On the second video only the ordinary picture is trimmed to its range.
        {"second video picture, left edge", true, MediaKind::StillPicture, {101, 20}, 151, {1500 * Ms, 3 * Sec}, {},
         {0, 0}},
        {"second video registered picture", true, MediaKind::RegisteredPicture, {299, 20}, 249, {Sec, 2500 * Ms}, {},
         {Sec, Sec}},
    };
    for (const Case& test : cases) {
        TimelineModel model(false);
        const int id = AddItem(model, test.secondVideo ? StreamSecondVideo : StreamMainVideo, Sec, 3 * Sec);
        model.SetItemOuterRange(id, Sec, Sec);
        const ItemHandle item(&model, id, -1);
        std::unique_ptr<ItemElement> element;
        if (test.secondVideo)
            element = std::make_unique<NamedClipElement>(&m_row, &m_scale, item);
        else
            element = std::make_unique<ItemClipElement>(&m_row, &m_scale, item);
        element->SetMediaKind(test.kind);
        element->SetUnlimited(test.kind != MediaKind::Video);
        m_row.AddElementAtItemTimes(std::move(element), ItemHandle(&model, id, -1));

        DragTo(test.press, test.dragTo);

        std::pair<int64_t, int64_t> range;
        model.GetItemTimes(id, &range.first, &range.second);
        EXPECT_EQ(range, test.range) << test.name;
        Ranges cuts;
        // Only segments of the cut type count here; an item may hold segments of other types, and
        // these are left out of the comparison.
        for (const auto& segment : ItemOf(model, id).segments)
            if (segment->type == SegmentCut)
                cuts.emplace_back(segment->start, segment->end);
        EXPECT_EQ(cuts, test.cuts) << test.name;
        std::pair<int64_t, int64_t> outer;
        model.GetItemOuterRange(id, &outer.first, &outer.second);
        EXPECT_EQ(outer, test.outer) << test.name;
        // The row lives on through all cases while the model ends with this one. Clearing it keeps
        // the next case's clip from sharing the row with a clip of this model.
        m_row.DeleteAllElements();
    }
}

TEST_F(TrackRowTest, ASecondVideoPictureTrimmedAtItsFrontSetsOrShiftsItsPictureRange)
{
    struct Case {
        const char* name;
        int dragTo; // the left edge is at 100 pixels, 1 s
        // The press at 101 keeps one pixel, so a drag to 151 puts the edge at 1.5 s and the range
        // becomes the 0.5 s cut away, 1 s to 1.5 s. A drag to 51 puts the edge at 0.5 s, a gain of
        // 0.5 s, and the whole range moves from 1 s to 3 s on to 1.5 s to 3.5 s.
        std::pair<int64_t, int64_t> pictureRange;
    };
    // The picture's record spans 1 s to 3 s before the trim.
    const Case cases[] = {
        {"shortened: the part cut away", 151, {Sec, 1500 * Ms}},
        {"lengthened: moved by the gain", 51, {1500 * Ms, 3500 * Ms}},
    };
    for (const Case& test : cases) {
        ModelWithRenderer world;
        TimelineModel& model = *world.model;
        const int id = AddItem(model, StreamSecondVideo, Sec, 3 * Sec);
        ItemVisualProperties record;
        // The record starts out with the same times as the item, so a changed value afterwards can
        // only come from the trim.
        record.firstTime = Sec;
        record.secondTime = 3 * Sec;
        model.AddMediaRecord(id, record);
        AddPicture<NamedClipElement>(model, id);
        DragTo({101, 20}, test.dragTo);

        std::pair<int64_t, int64_t> range;
        model.GetItemRecordTimes(id, 0, &range.first, &range.second, 0);
        EXPECT_EQ(range, test.pictureRange) << test.name;
        m_row.DeleteAllElements();
    }
}

TEST_F(TrackRowTest, MarkersOnWhatATrimCutOffAPictureGoWithIt)
{
    struct Case {
        const char* name;
        TrackPoint press;
        int dragTo;
        // Trimming the front moves the edge to 1.5 s and takes the marker at 1.2 s with it.
        // Trimming the end back to 2.5 s takes the one at 2.7 s. The other marker has to keep its
        // time in either case.
        std::vector<int64_t> markers; // left, as timeline times
    };
    // A picture over 1 s to 3 s with markers at 1.2 s and 2.7 s.
    const Case cases[] = {
        // The marker on the part kept stays on its picture, where it was.
        {"front", {101, 20}, 151, {2700 * Ms}},
        {"end", {299, 20}, 249, {1200 * Ms}},
    };
    for (const Case& test : cases) {
        ModelWithRenderer world;
        TimelineModel& model = *world.model;
        const int id = AddItem(model, StreamMainVideo, Sec, 3 * Sec);
        for (const int64_t time : {1200 * Ms, 2700 * Ms}) {
            auto marker = std::make_unique<TimelineMarker>();
            marker->ownerItemId = id;
            marker->host = &model;
            marker->SetTime(time);
            // The markers go straight into the renderer's list, and the check below reads the same
            // list through the model.
            world.renderer->markers.push_back(std::move(marker));
        }
        AddPicture<ItemClipElement>(model, id);
        DragTo(test.press, test.dragTo);

        std::vector<int64_t> left;
        for (int i = 0; i < model.GetMarkerCount(); ++i)
            left.push_back(model.GetMarkerAt(i)->GetTime());
        EXPECT_EQ(left, test.markers) << test.name;
        m_row.DeleteAllElements();
    }
}

TEST_F(TrackRowTest, AnElementAreaLeavesTheSelectionBandsColumnsToTheBand)
{
    struct Case {
        const char* name;
        TrackRect band;
        std::vector<TrackRect> outside;
        TrackRect inside;
    };
    // Rectangles are given as left, top, right, bottom. The bands are 40 high and the area runs
    // from 4 to 36, so the inner part must take its height from the area. A right edge is not part
    // of its rectangle: a band ending at 100 does not touch an area starting there.
    const TrackRect area{100, 4, 300, 36};
    const Case cases[] = {
        {"band across the middle", {150, 0, 200, 40}, {{100, 4, 150, 36}, {200, 4, 300, 36}}, {150, 4, 200, 36}},
        {"band over the left edge", {50, 0, 120, 40}, {{120, 4, 300, 36}}, {100, 4, 120, 36}},
        {"band over the whole area", {0, 0, 400, 40}, {}, {100, 4, 300, 36}},
        {"band ending where the area starts", {50, 0, 100, 40}, {area}, {}},
        {"empty band", {200, 0, 200, 40}, {area}, {}},
    };
    for (const Case& test : cases) {
        const SelectionBandArea split = SplitAtSelectionBand(area, test.band);
        EXPECT_EQ(split.outside, test.outside) << test.name;
        EXPECT_EQ(split.inside, test.inside) << test.name;
    }

    // Drawn: a clip over 1 s to 4 s under a selection of 2 s to 3 s shows the band
    // inside its area and the row's fill only beside it.
    TimelineModel model(false);
    const int id = AddItem(model, StreamAudio, Sec, 4 * Sec);
    m_row.AddElementAtItemTimes(std::make_unique<ItemClipElement>(&m_row, &m_scale, ItemHandle(&model, id, -1)),
                                ItemHandle(&model, id, -1));
    m_row.SetSelectionRange(2 * Sec, 3 * Sec, false);
    RecordingPainter painter;
    m_row.DrawRow(painter, m_row.GetPaneRect());
    const TrackColour bandFill = m_row.GetTrackPalette().selectionFill;
    bool bandInsideClip = false;
    for (const auto& [rect, colour] : painter.fills) {
        // Fills that reach the clip's edges at 100 and 400 or run beyond them, such as one across
        // the whole row, are not judged. Only a fill lying wholly between the edges tells what the
        // clip's area shows.
        const bool insideClip = rect.left > 100 && rect.right < 400;
        if (colour == bandFill) {
            bandInsideClip |= insideClip;
        } else if (insideClip) {
            // The selection of 2 s to 3 s covers x 200 to 300, and within the clip no other colour
            // may be filled there.
            EXPECT_FALSE(rect.Intersects({200, 0, 300, 40})) << rect.left << ".." << rect.right;
        }
    }
    EXPECT_TRUE(bandInsideClip);
}

TEST_F(TrackRowTest, OnlyVideoRowsTakeTheSizeOfTheFirstPictureTheirClipsDraw)
{
    for (const int stream : {StreamMainVideo, StreamSecondVideo, StreamAudio}) {
        TimelineModel model(false);
        const int id = AddItem(model, stream, Sec, 6 * Sec);
        // A new row for each stream starts without a thumbnail size, so a size taken from the
        // previous stream's clip cannot show up here. It is declared after the model and is
        // therefore destroyed before it.
        TrackRow row(&m_listener, &m_scale);
        row.SetPaneSize(1000, 40);
        row.SetTrack(TrackHandle(&model, stream));
        auto clip = std::make_unique<ItemClipElement>(&row, &m_scale, ItemHandle(&model, id, -1));
        clip->AddThumbnail(std::make_unique<SizedPicture>(64, 48), 0);
        clip->AddThumbnail(std::make_unique<SizedPicture>(32, 32), 2 * Sec);
        row.AddElementAtItemTimes(std::move(clip), ItemHandle(&model, id, -1));
        RecordingPainter painter;
        row.DrawRow(painter, row.GetPaneRect());
        // Both pictures are drawn on every stream, the audio one too, so a size of 0 there does
        // not come from a missing picture. The second picture is square and would give a width of
        // 32 if it were allowed to replace the first.
        ASSERT_EQ(painter.pictures.size(), 2U) << stream;
        const bool video = stream != StreamAudio;
        // Strip 40 - 2 x 2 frame - 2 x 2 edge = 32 pixels high: the 4:3 picture is 42 wide.
        EXPECT_EQ(row.GetThumbnailWidth(), video ? 42 : 0) << stream;
        EXPECT_EQ(row.GetThumbnailHeight(), video ? 32 : 0) << stream;
    }
}

TEST_F(TrackRowTest, MarkLinesKeepAThumbnailApartExceptBetweenClipsAndPastAMarksEnd)
{
    // 100 pixels a second; a 40-pixel thumbnail and two 2-pixel edges make 0.44 s.
    const int64_t px = 100'000;
    const int64_t spacing = 44 * px;
    // Two marks of different clips need only 44 - 4 = 40 pixels between them.
    const int64_t step = 4 * px;
    struct Case {
        const char* name;
        // Each record holds a mark's time, its end or 0 for none, and the number of its clip. In
        // the case with two clips, the mark 40 pixels after the first belongs to another clip and
        // is kept. The third is again 40 pixels on, but in the same clip as the one before it,
        // where 44 are needed, so it is dropped.
        std::vector<MarkLineRecord> records;
        // The mark with an end of 3 s gets no line of its own, yet later lines keep their distance
        // from that end: 43 pixels after it is too close, 44 is enough.
        std::vector<int64_t> drawn;
    };
    const Case cases[] = {
        {"a mark at 0 draws nothing", {{0, 0, 1}, {Sec, 0, 1}}, {Sec}},
        {"one spacing on is kept, closer is not",
         {{Sec, 0, 1}, {Sec + spacing - px, 0, 1}, {Sec + spacing, 0, 1}},
         {Sec, Sec + spacing}},
        {"a mark of another clip may stand an edge step closer",
         {{Sec, 0, 1}, {Sec + spacing - step, 0, 2}, {Sec + 2 * spacing - 2 * step, 0, 2}},
         {Sec, Sec + spacing - step}},
        {"the next line keeps clear of a mark's end",
         {{Sec, 3 * Sec, 1}, {3 * Sec + spacing - px, 0, 1}, {3 * Sec + spacing, 0, 1}},
         {3 * Sec + spacing}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ThinMarkLines(test.records, spacing, step, px), test.drawn) << test.name;
}

TEST_F(TrackRowTest, MarkLinesCrossTheRowWhileThumbnailsShowAndDarkenInsideTheSelection)
{
    ModelWithRenderer world;
    TimelineModel& model = *world.model;
    const int clip = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    for (const auto& [id, time] : {std::pair{1, Sec}, std::pair{2, 2 * Sec}}) {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        marker->ownerItemId = clip;
        marker->time = time;
        ASSERT_EQ(model.AddMarker(std::move(marker)), S_OK);
    }
    // The positions are derived from the markers, so they are rebuilt after both have been added
    // and before the row draws.
    model.RebuildMarkPositions();
    m_row.SetTrack(TrackHandle(&model, StreamMainVideo));
    m_row.SetSelectionRange(1500 * Ms, 3 * Sec, false);
    const auto drawnLines = [&] {
        RecordingPainter painter;
        m_row.DrawRow(painter, m_row.GetPaneRect());
        return painter.dottedLines;
    };
    EXPECT_TRUE(drawnLines().empty()); // no thumbnails, no lines
    // The row learns from its listener how wide thumbnails are, so changing this value is enough
    // to bring the lines out at the next drawing.
    m_listener.thumbnailWidth = 40;
    // Each entry is x, top, bottom and colour, and 0 to 39 is the full height of the 40-pixel row.
    // The mark at 1 s lies before the selection of 1.5 s to 3 s and keeps the light grey; the one
    // at 2 s lies in it and gets the darker one.
    const std::vector<RecordingPainter::DottedColumn> expected = {{100, 0, 39, 0xC8C8C8}, {200, 0, 39, 0x646464}};
    EXPECT_EQ(drawnLines(), expected);
}

} // namespace
