// Every output road shows a source in the colours it holds: an untagged source is read
// by the one rule for untagged pictures (BT.709 from HD sizes, BT.601 below), a tagged
// one as tagged, and each output is written so that it reads back in those colours
// (Motion-JPEG in the BT.601 its format defines). The source is flat bars of full
// colour, far apart in every matrix: a picture read or written in the wrong one falls
// near 30 dB, where the roads' own loss keeps them above 45.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/avi/FourCC.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TimeUnits.h"
#include "tests/support/media/TestClip.h"
#include "tests/production/QuietProduction.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

struct ColourSource {
    const char* name;
    int width, height;
    bool bt709;     // the matrix the pictures are in
    bool colourTags; // whether the file says so
};

struct OutputRoad {
    const char* file;
    uint32_t outputType;
    uint32_t compressor; // an AVI's handler; 0: the output's own
};

constexpr OutputRoad kRoads[] = {{"movie.mp4", 7, 0},          {"movie.mov", 7, 0},
                                 {"mjpeg.avi", 0, FourCC("MJPG")}, {"screen.avi", 0, 0},
                                 {"recompressed.avi", 6, 0},   {"animation.gif", 5, 0}};

class ProducedColourRoads : public testing::TestWithParam<ColourSource> {};

TEST_P(ProducedColourRoads, EveryRoadShowsTheSourceInItsColours)
{
    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const ColourSource& c = GetParam();
    TempDir dir;
    testmedia::ClipSpec spec;
    spec.width = c.width;
    spec.height = c.height;
    spec.frameCount = 3;
    spec.pattern = testmedia::Pattern::Bars;
    spec.codec = testmedia::Codec::H264;
    spec.bt709 = c.bt709;
    spec.colourTags = c.colourTags;
    const auto source = dir / "bars.mp4";
    ASSERT_EQ(testmedia::WriteClip(source, spec), "");

    TimelineModel model(false);
    model.SetFrameRate(25.0);
    model.SetRenderer(std::make_unique<TimelineRenderer>(&model, true, false));
    auto item = std::make_unique<TimelineItem>();
    item->stream = StreamMainVideo;
    item->end = spec.frameCount * Sec / 25;
    item->path = PathText(source);
    item->width = spec.width;
    item->height = spec.height;
    item->frameRate = 25.0;
    model.InsertItem(std::move(item));

    const RgbFrame bars = testmedia::PatternFrame(spec, 0);
    for (const OutputRoad& road : kRoads) {
        SCOPED_TRACE(road.file);
        const auto path = dir / road.file;
        ProductionSettings settings;
        settings.output.format.outputType = road.outputType;
        settings.output.format.videoCodecHandler = road.compressor;
        const ModelProductionResult result = ProduceQuietly(&model, settings, PathText(path));
        ASSERT_TRUE(result.Produced()) << result.failureText;
        VideoStreamReader produced;
        ASSERT_EQ(produced.Open(PathText(path)), S_OK);
        const AVFrame* decoded = nullptr;
        ASSERT_EQ(produced.FrameAt(Sec / 25, decoded), S_OK);
        FrameConverter converter;
        converter.SetExact(true);
        RgbFrame picture;
        ASSERT_EQ(converter.ConvertWhole(*decoded, picture), S_OK);
        EXPECT_GE(testmedia::Psnr(picture, bars), 45.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ProducedColourRoads,
                         testing::Values(ColourSource{"UntaggedHd", 1280, 720, true, false},
                                         ColourSource{"UntaggedSd", 640, 360, false, false},
                                         ColourSource{"HdTaggedBt601", 1280, 720, false, true}),
                         [](const testing::TestParamInfo<ColourSource>& info) { return std::string(info.param.name); });

} // namespace
