#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/output/ChapterOutputs.h"
#include "document/output/OutputFileSet.h"
#include "model/markers/ChapterEntries.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "tests/production/CancelMidRender.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/TimeUnits.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;
constexpr int64_t Frame = Sec / 25;
constexpr int kMarkersOnly = 1;

// A generated project of 3 s (or longer) with markers at 1 s and 2 s: three segments,
// produced to AVI with one file per segment.
struct SegmentedProduction : OneClipProject {
    explicit SegmentedProduction(int frames = 75) : OneClipProject(frames)
    {
        for (int64_t seconds : {1, 2}) {
            auto marker = std::make_unique<TimelineMarker>();
            marker->ownerItemId = itemId;
            marker->name = wxString::Format("Part %d", static_cast<int>(seconds));
            marker->time = seconds * Sec;
            if (model.AddMarker(std::move(marker)) != S_OK)
                throw std::runtime_error("marker refused");
        }
        renderer->Update(0);
        BuildChapterEntries(*renderer, kMarkersOnly);
        job.SetRenderer(renderer);
        settings.output.format.outputType = 0;
        settings.output.format.outputFolder = testfiles::Text(dir.Path());
        SetFilePerSegment(settings, true);
        SetUserPrompt(&prompt);
        output = testfiles::Text(dir / "out.avi");
        session = std::make_unique<ProductionSession>(output, &model, &job, &settings);
        session->progressDialog = &list;
    }
    ~SegmentedProduction() { SetUserPrompt(nullptr); }

    // The file names the wizard shows for this production.
    std::vector<std::string> ExpectedNames()
    {
        OutputFileSet set;
        PrepareOutputFileSet(output, &settings, &job, &set);
        std::vector<std::string> names;
        for (int i = 0; i < set.GetCount(); ++i)
            names.push_back(set.GetOutputName(i).utf8_string());
        return names;
    }
    std::vector<std::string> FilesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().extension() == ".avi")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ProgressTaskList list{&job};
    ProductionSettings settings;
    ScriptedPrompt prompt;
    wxString output;
    std::unique_ptr<ProductionSession> session;
};

struct RangeCase {
    int64_t rangeStart, rangeEnd; // -1: no range
    std::vector<int64_t> durations;
};

class SegmentFiles : public testing::TestWithParam<RangeCase> {};

} // namespace

TEST_P(SegmentFiles, OneFilePerKeptSegmentWithItsLength)
{
    const RangeCase& c = GetParam();
    SegmentedProduction production;
    production.settings.general.rangeStart = c.rangeStart;
    production.settings.general.rangeEnd = c.rangeEnd;
    ASSERT_EQ(production.session->Run(true), 1) << production.job.FailureText();

    const std::vector<std::string> names = production.ExpectedNames();
    ASSERT_EQ(names.size(), c.durations.size());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(production.FilesInDir(), sorted); // no intermediate file is left
    for (size_t n = 0; n < names.size(); ++n) {
        const ProducedFileFacts facts = ReadProducedFileFacts(production.dir / names[n]);
        ASSERT_TRUE(facts.opened) << names[n];
        EXPECT_NEAR(facts.duration, c.durations[n], Frame) << names[n];
        EXPECT_NEAR(facts.videoFrames, c.durations[n] / Frame, 1) << names[n];
        EXPECT_EQ(facts.width, 64);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PerSegmentProduction, SegmentFiles,
    testing::Values(RangeCase{-1, -1, {Sec, Sec, Sec}},
                    // The range cuts the first and last files and skips nothing.
                    RangeCase{Sec / 2, 5 * Sec / 2, {Sec / 2, Sec, Sec / 2}},
                    // A range inside one segment makes one file: that segment's part.
                    RangeCase{6 * Sec / 5, 9 * Sec / 5, {3 * Sec / 5}},
                    // A range from the middle segment on skips the first.
                    RangeCase{6 * Sec / 5, 3 * Sec, {4 * Sec / 5, Sec}}));

TEST(PerSegmentProduction, CancelRemovesOnlyThisRunsFiles)
{
    SegmentedProduction production(250); // segments of 1 s, 1 s and 8 s
    const std::vector<std::string> names = production.ExpectedNames();
    ASSERT_EQ(names.size(), 3u);
    std::ofstream(production.dir / names[2]) << "an earlier output";
    production.session->runModal = CancelMidRender(production.job, 2); // during the last file
    production.prompt.QueueAnswer(AnswerNo); // do not keep the part made
    EXPECT_EQ(production.session->Run(false), 0);
    EXPECT_EQ(production.FilesInDir(), std::vector<std::string>{names[2]});
    EXPECT_EQ(testfiles::Read(production.dir / names[2]), "an earlier output");
}

// A marker keeps its time in its clip's own time: the chapter it gives lies where the
// clip shows it on the timeline, also when the clip starts later.
TEST(PerSegmentProduction, AMarkersChapterLiesAtItsTimeOnTheTimeline)
{
    OneClipProject project(25);
    TimelineItem* clip = nullptr;
    ASSERT_TRUE(project.model.FindItem(project.itemId, &clip));
    clip->start += Sec;
    clip->end += Sec;
    auto marker = std::make_unique<TimelineMarker>();
    marker->ownerItemId = project.itemId;
    marker->host = &project.model;
    marker->name = "Inside";
    marker->time = Sec / 2;
    project.renderer->markers.push_back(std::move(marker));
    BuildChapterEntries(*project.renderer, kMarkersOnly);
    ASSERT_EQ(project.renderer->chapters.size(), 2u);
    EXPECT_EQ(project.renderer->chapters[1].title, "Inside");
    EXPECT_EQ(project.renderer->chapters[1].time, Sec * 3 / 2);
}
