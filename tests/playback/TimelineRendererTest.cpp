/*
 * Checks the state that TimelineRenderer builds and keeps: the second-video group and its
 * compositions, the media records, captions, sizes and the caption area. Apart from the last test,
 * the renderers have no model; a test changes a setting and then queries the renderer directly.
 * Where output settings are used, the renderer holds a pointer to the test's local object, so
 * later changes to that object take effect without another call to SetOutputType.
 */
#include <gtest/gtest.h>

#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// Fetches the group anew on each call, which matters after Reset has built another one. The
// renderer must have been created with a second-video group.
EditGroup& SecondGroup(const TimelineRenderer& renderer)
{
    EditGroup* group = nullptr;
    EXPECT_EQ(renderer.GetSecondVideoGroup(&group), S_OK);
    return *group;
}

TEST(TimelineRenderer, ModelLessRendererBuildsTheSecondVideoGroupAndItsCompositions)
{
    TimelineRenderer renderer(nullptr, true, false);
    const EditGroup& group = SecondGroup(renderer);
    EXPECT_TRUE(group.IsVideo());
    EXPECT_EQ(group.Width(), 320);
    EXPECT_EQ(group.Height(), 240);
    EditComposition* clips = nullptr;
    EditComposition* filler = nullptr;
    // The group holds separate compositions, reached by track index: one for clips, which starts
    // empty, and one for the filler, which has a track from the beginning. HasSecondVideoClips
    // must not be misled by the filler.
    ASSERT_EQ(renderer.GetSecondVideoComposition(&clips, renderer.secondVideoTrackIndex), S_OK);
    ASSERT_EQ(renderer.GetSecondVideoComposition(&filler, renderer.fillerTrackIndex), S_OK);
    EXPECT_EQ(clips->LayerCount(), 0);
    ASSERT_EQ(filler->LayerCount(), 1);
    EXPECT_NE(filler->Track(0), nullptr);
    // An index of -1 means that there is no such track.
    EXPECT_EQ(renderer.stream7AudioTrackIndex, -1);
    EXPECT_EQ(renderer.keyColour, 0x00FF00u);
    EXPECT_GT(renderer.captionFontSize, 0);
    EXPECT_FALSE(renderer.HasSecondVideoClips());
}

TEST(TimelineRenderer, RebuildAndResetMakeTheSecondVideoGroupAgainOnce)
{
    TimelineRenderer renderer(nullptr, true, false);
    const int groups = renderer.Timeline().GroupCount();
    // One record and one caption serve as contents: the record has to survive Rebuild, while Reset
    // has to drop both.
    renderer.MediaParamsFor(3).AddMediaRange(1, 2, 1);
    renderer.captions.emplace_back();

    EXPECT_EQ(renderer.Rebuild(), S_OK);
    // An unchanged count shows that the second-video group was replaced; adding another beside the
    // old one would raise it.
    EXPECT_EQ(renderer.Timeline().GroupCount(), groups);
    EXPECT_EQ(renderer.mediaRecords.size(), 1u);

    renderer.Reset();
    EXPECT_EQ(renderer.Timeline().GroupCount(), groups);
    EXPECT_TRUE(renderer.mediaRecords.empty());
    EXPECT_TRUE(renderer.captions.empty());
    EXPECT_EQ(SecondGroup(renderer).Width(), 320);
}

TEST(TimelineRenderer, CopyOwnsDistinctRecordsWithEqualContents)
{
    auto source = std::make_unique<TimelineRenderer>(nullptr, true, false);
    // Each id gets a range at a different second, so records that were mixed up while copying
    // would not compare equal.
    for (int id = 0; id < 3; ++id)
        source->MediaParamsFor(id).AddMediaRange(id * Sec, id * Sec + Ms, MediaParamsRecord::kSwapList);
    source->captions.emplace_back().text = "hello";
    source->frameSize = {800, 600};

    auto copy = TimelineRenderer::CopyFrom(*source);
    ASSERT_EQ(copy->mediaRecords.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        const MediaParamsRecord* original = source->FindMediaParams(id);
        const MediaParamsRecord* copied = copy->FindMediaParams(id);
        ASSERT_NE(copied, nullptr);
        // Different addresses with equal contents show that the records were duplicated and are
        // not shared.
        EXPECT_NE(copied, original);
        EXPECT_EQ(copied->Ranges(1).Ranges(), original->Ranges(1).Ranges());
    }
    EXPECT_EQ(copy->captions.size(), 1u);
    EXPECT_EQ(copy->frameSize, (FrameSize{800, 600}));

    // The copy's timeline is its own.
    EditComposition* clips = nullptr;
    ASSERT_EQ(copy->GetSecondVideoComposition(&clips, 0), S_OK);
    // A track added to the copy must not make the source report second-video clips.
    clips->InsertTrack();
    EXPECT_FALSE(source->HasSecondVideoClips());

    // The copy is destroyed first, on purpose: if it shared records with the source, the checks
    // that follow would find them gone.
    copy.reset();
    ASSERT_EQ(source->mediaRecords.size(), 3u);
    EXPECT_EQ(source->FindMediaParams(2)->RangeCount(1), 1);
}

TEST(TimelineRenderer, SecondVideoFormatDefaultsItsSizeAndFollowsTheMainVideoRate)
{
    TimelineRenderer renderer(nullptr, true, false);
    // The main video runs at 24 fps while every call below asks for 25, so reading 24 back shows
    // that the requested rate gives way to the main one.
    ASSERT_EQ(renderer.SetGroupOutputFrameRate(RendererGroup::Editing, 24.0), S_OK);

    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // A zero in either dimension replaces both by 320 × 240, even when the other one is usable. A
    // negative height counts by its absolute value.
    for (const Case& c : {Case{0, 480, 320, 240}, Case{640, 0, 320, 240}, Case{640, 480, 640, 480},
                          Case{640, -480, 640, 480}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(renderer.SetSecondVideoFormat(c.width, c.height, 25.0), S_OK);
        EXPECT_EQ(SecondGroup(renderer).Width(), c.expectedWidth);
        EXPECT_EQ(SecondGroup(renderer).Height(), c.expectedHeight);
        EXPECT_DOUBLE_EQ(SecondGroup(renderer).OutputFrameRate(), 24.0);
    }

    // With false as the second argument no second-video group is built, so there is nothing to set
    // a format on.
    TimelineRenderer empty(nullptr, false, false);
    EXPECT_EQ(empty.SetSecondVideoFormat(640, 480, 25.0), E_FAIL);
}

TEST(TimelineRenderer, OutputSizeFallsBackToTheFrameSize)
{
    TimelineRenderer renderer(nullptr, true, false);
    renderer.SetFrameSize({800, 600}, false);
    // No output size has been set yet, so the frame size is returned; once one is set, it takes
    // precedence.
    EXPECT_EQ(renderer.GetOutputSize(), (FrameSize{800, 600}));
    renderer.SetOutputSize({640, 480});
    EXPECT_EQ(renderer.GetOutputSize(), (FrameSize{640, 480}));
}

TEST(TimelineRenderer, ScaledAreaHeightFollowsTheOutputHeightInStepsOfFour)
{
    RendererOutputSettings settings;
    TimelineRenderer renderer(nullptr, true, false);
    renderer.SetOutputType(&settings);
    struct Case {
        int base, outputHeight, frameHeight, expected;
    };
    // The height is scaled by output over frame height and rounded up to a multiple of 4: 30 × 480
    // / 600 = 24 fits exactly, and 37 × 480 / 600 = 29.6 becomes 32. With a frame height of 0
    // there is no ratio, so 37 comes back neither scaled nor rounded.
    for (const Case& c : {Case{30, 480, 600, 24}, Case{37, 480, 600, 32}, Case{37, 480, 0, 37}, Case{0, 480, 600, 0}}) {
        SCOPED_TRACE(c.base);
        settings.captionAreaHeight = c.base;
        renderer.SetOutputSize({640, c.outputHeight});
        renderer.SetFrameSize({800, c.frameHeight}, false);
        EXPECT_EQ(renderer.GetScaledAreaHeight(), c.expected);
    }
}

TEST(TimelineRenderer, CaptionAreaNeedsCaptionsOrAReservation)
{
    RendererOutputSettings settings;
    settings.captionsEnabled = 1;
    settings.captionAreaHeight = 40;
    TimelineRenderer renderer(nullptr, true, false);
    EXPECT_EQ(renderer.GetCaptionAreaHeight(), 0); // no settings
    renderer.SetOutputType(&settings);
    EXPECT_EQ(renderer.GetCaptionAreaHeight(), 0); // no captions
    // The reservation alone is enough to claim the area, without a single caption.
    renderer.reserveCaptionArea = 1;
    EXPECT_EQ(renderer.GetCaptionAreaHeight(), 40);
    renderer.reserveCaptionArea = 0;
    renderer.captions.emplace_back();
    EXPECT_EQ(renderer.GetCaptionAreaHeight(), 40);
    renderer.SetCaptionInsidePicture(1);
    EXPECT_EQ(renderer.IsCaptionInsidePicture(), 1);
    // Captions drawn inside the picture need no band of their own, so the area is 0 although a
    // caption is present.
    EXPECT_EQ(renderer.GetCaptionAreaHeight(), 0);
}

TEST(TimelineRenderer, PrepareOutputSizesTheCaptionAreaForItsLines)
{
    RendererOutputSettings settings;
    // 7 is not a multiple of 4, so any recalculation of the height would show.
    settings.captionAreaHeight = 7;
    TimelineRenderer renderer(nullptr, true, false);
    renderer.SetOutputType(&settings);
    ASSERT_EQ(renderer.PrepareOutput(640, 480, 25.0), S_OK);
    EXPECT_EQ(settings.captionAreaHeight, 7); // no frame size forced: left alone

    renderer.SetFrameSize({640, 480}, false);
    settings.captionLineCount = 1;
    ASSERT_EQ(renderer.PrepareOutput(640, 480, 25.0), S_OK);
    const int oneLine = settings.captionAreaHeight;
    EXPECT_GE(oneLine, renderer.captionFontSize);
    EXPECT_EQ(oneLine % 4, 0);
    settings.captionLineCount = 3;
    ASSERT_EQ(renderer.PrepareOutput(640, 480, 25.0), S_OK);
    // Rounding one line up to a multiple of 4 adds at most 3, so three rounded lines exceed three
    // plain ones by at most 9. As both sides are multiples of 4, the area can be at most 8 below 3
    // * oneLine.
    EXPECT_GE(settings.captionAreaHeight, 3 * oneLine - 8);
    EXPECT_EQ(settings.captionAreaHeight % 4, 0);
    EXPECT_EQ(renderer.MainVideoGroup()->Width(), 640);
}

TEST(TimelineRenderer, InstalledFactoryGivesEveryModelATimelineRenderer)
{
    // The factory is global. It is installed only while the model is created and removed at once,
    // so that later tests are not affected; the model still returns its renderer afterwards.
    InstallTimelineRendererFactory();
    TimelineModel model(true);
    SetRendererFactory(nullptr);
    auto* renderer = dynamic_cast<TimelineRenderer*>(model.GetRenderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Model(), &model);
    // The model's second-video queries reach the clip composition.
    std::shared_ptr<RendererTrack> track;
    EXPECT_EQ(model.GetStreamTrack(6, &track), S_OK);
    EXPECT_NE(track, nullptr);
}

} // namespace
