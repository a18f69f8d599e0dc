#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "production/CompanionSize.h"
#include "production/ProductionSession.h"
#include "production/RenderCopyTasks.h"
#include "production/SessionRoles.h"
#include "tests/production/OneClipProject.h"

namespace {

constexpr int64_t Sec = OneClipProject::Sec;

// The one-clip project with a second-video clip of rate, produced as a type-9 player
// output whose companion is of type 14.
struct CompanionProject : OneClipProject {
    explicit CompanionProject(double rate) : OneClipProject(25)
    {
        TimelineItem* main = nullptr;
        model.FindItem(itemId, &main);
        auto second = std::make_unique<TimelineItem>(*main);
        second->stream = StreamSecondVideo;
        second->frameRate = rate;
        second->mediaDuration = Sec;
        second->segments.push_back(std::make_unique<CutSegment>(Sec / 5, 2 * Sec / 5));
        second->segments.push_back(std::make_unique<CutSegment>(3 * Sec / 5, 4 * Sec / 5, CutSegment::FlagKeep));
        secondId = model.InsertItem(std::move(second));
        Bind();
        settings.output.format.outputType = 9;
        settings.companion.output.format.outputType = 14;
        settings.playerPage.pageStyle = 0;
        settings.companion.playerPage.pageStyle = 1;
    }

    // The second-video item's cuts as (start, end, flags), in the copy or the project.
    static std::vector<std::tuple<int64_t, int64_t, int>> Cuts(const TimelineModel& from, int id)
    {
        std::vector<std::tuple<int64_t, int64_t, int>> cuts;
        TimelineItem* item = nullptr;
        if (!from.FindItem(id, &item))
            return cuts;
        for (const auto& segment : item->segments)
            if (segment->type == SegmentCut)
                cuts.emplace_back(segment->start, segment->end, static_cast<CutSegment&>(*segment).flags);
        return cuts;
    }

    int secondId = -1;
    ProductionSettings settings;
    ProductionSession session{"/tmp/out.flv", &model, &job, &settings};
};

TEST(RenderCopyTasks, CompanionCopyRendersAtItsClipsRateWithTheCompanionsSettings)
{
    CompanionProject project(29.97);
    ASSERT_EQ(PrepareRenderCopy(project.session, RenderCopyKind::Stream), 1);
    ASSERT_TRUE(project.job.monoModel);
    EXPECT_EQ(project.job.monoModel->GetFrameRate(), 29.0);
    // The companion's groups stand in for the main ones until the entry ends.
    EXPECT_EQ(project.settings.output.format.outputType, 14u);
    EXPECT_EQ(project.settings.playerPage.pageStyle, 1);
    ASSERT_TRUE(project.session.savedSettings);
    EXPECT_EQ(project.session.savedSettings->output.format.outputType, 9u);
}

TEST(RenderCopyTasks, CompanionCutsEndHalfAFrameLaterInTheCopyOnly)
{
    using Cut = std::tuple<int64_t, int64_t, int>;
    const int64_t halfFrame = static_cast<int64_t>(Sec / 29.97f) / 2;
    CompanionProject project(29.97);
    const std::vector<Cut> before = CompanionProject::Cuts(project.model, project.secondId);
    ASSERT_EQ(PrepareRenderCopy(project.session, RenderCopyKind::Stream), 1);
    // Kinds are exchanged in the copy: the second video is now the main one.
    EXPECT_EQ(CompanionProject::Cuts(*project.job.monoModel, project.secondId),
              (std::vector<Cut>{{Sec / 5, 2 * Sec / 5 + halfFrame, CutSegment::FlagNoSnap},
                                {3 * Sec / 5, 4 * Sec / 5, CutSegment::FlagKeep}}));
    EXPECT_EQ(CompanionProject::Cuts(project.model, project.secondId), before);

    // Without a known rate (no division by zero), the cuts stay where they are.
    CompanionProject unknown(0.0);
    ASSERT_EQ(PrepareRenderCopy(unknown.session, RenderCopyKind::Stream), 1);
    EXPECT_EQ(CompanionProject::Cuts(*unknown.job.monoModel, unknown.secondId),
              CompanionProject::Cuts(unknown.model, unknown.secondId));
}

TEST(RenderCopyTasks, CompanionWithoutRateOrExcludedKeepsTheMainSettings)
{
    CompanionProject project(0.0);
    project.settings.general.layoutFlagB = 1; // the second video leaves the main output
    ASSERT_EQ(PrepareRenderCopy(project.session, RenderCopyKind::Stream), 1);
    EXPECT_EQ(project.job.monoModel->GetFrameRate(), 25.0);
    EXPECT_EQ(project.settings.output.format.outputType, 9u);
    EXPECT_FALSE(project.session.savedSettings);
}

// Automatic mode: a companion as tall as the main video is scaled to the narrowest
// the player shows; one of unknown size is left alone.
TEST(CompanionSize, TallCompanionGetsACustomSizeAndUnknownSizeIsLeftAlone)
{
    CompanionProject project(25.0);
    project.settings.general.layoutFlagA = 1; // companion from the second video
    ApplyCompanionSize(project.settings, project.job);
    const OutputFormatRecord& companion = project.settings.companion.output.format;
    EXPECT_EQ(companion.sizeMode, 2);
    EXPECT_EQ(companion.customWidth, kCompanionMinimumWidth);
    EXPECT_EQ(companion.customHeight, 120); // 64 x 48 scaled to 160 wide

    CompanionProject unknown(25.0);
    unknown.settings.general.layoutFlagA = 1;
    for (const auto& [id, item] : unknown.model.GetItemMap())
        if (item->stream == StreamSecondVideo)
            item->height = 0;
    ApplyCompanionSize(unknown.settings, unknown.job);
    EXPECT_EQ(unknown.settings.companion.output.format.sizeMode, 0);
}

} // namespace
