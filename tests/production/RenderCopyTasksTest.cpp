#include <gtest/gtest.h>

#include "production/CompanionSize.h"
#include "production/ProductionSession.h"
#include "production/RenderCopyTasks.h"
#include "production/SessionRoles.h"
#include "tests/production/OneClipProject.h"

namespace {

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
        model.InsertItem(std::move(second));
        Bind();
        settings.output.format.outputType = 9;
        settings.companion.output.format.outputType = 14;
        settings.playerPage.pageStyle = 0;
        settings.companion.playerPage.pageStyle = 1;
    }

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
