#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "document/output/OutputTypeTable.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/CompanionSize.h"
#include "production/session/ProductionSession.h"
#include "production/session/RenderCopyTasks.h"
#include "production/session/SessionRoles.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/TimeUnits.h"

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
    EXPECT_EQ(project.settings.playerPage.pageStyle, 1);
    ASSERT_TRUE(project.session.savedSettings);
    EXPECT_EQ(project.session.savedSettings->output.format.outputType, 9u);
}

// The companion plays in the main video's page: it is made as a video of the main
// one's kind, whatever type its settings kept from an earlier output.
TEST(RenderCopyTasks, TheCompanionIsMadeAsAVideoOfTheMainOnesKind)
{
    struct Case {
        uint32_t main, stored, made;
    };
    for (const Case c : {Case{9, 14, 9}, Case{14, 6, 14}, Case{14, 9, 14}, Case{8, 9, 9}, Case{8, 6, 14}}) {
        SCOPED_TRACE(testing::Message() << "main " << c.main << ", stored " << c.stored);
        CompanionProject project(25.0);
        project.settings.output.format.outputType = c.main;
        project.settings.companion.output.format.outputType = c.stored;
        EXPECT_EQ(CompanionOutputTypeOf(project.settings), c.made);
        ASSERT_EQ(PrepareRenderCopy(project.session, RenderCopyKind::Stream), 1);
        EXPECT_EQ(project.settings.output.format.outputType, c.made) << "the companion entry's type";
    }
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

// Which copies keep the sound of their clips: the main copy whenever sound is produced,
// beside its companion too (the player page plays the main video's sound); the
// companion and the copy without audio keep none. The audio that follows either video
// is no exception.
TEST(RenderCopyTasks, CopiesKeepTheSoundOfTheirClipsOnlyWhereItIsProduced)
{
    struct Case {
        const char* name;
        RenderCopyKind kind;
        bool exclude;
        bool produceAudio;
        bool sound;
    };
    const Case cases[] = {
        {"main copy, second video left out", RenderCopyKind::Copy, true, true, true},
        {"main copy beside its companion", RenderCopyKind::Copy, false, true, true},
        {"main copy of a production without sound", RenderCopyKind::Copy, true, false, false},
        {"copy without audio", RenderCopyKind::WithoutAudio, true, true, false},
        {"companion", RenderCopyKind::Stream, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionProject project(25.0);
        TimelineItem* main = nullptr;
        project.model.FindItem(project.itemId, &main);
        for (const int stream : {StreamMainAudio, StreamSecondAudio}) {
            auto audio = std::make_unique<TimelineItem>(*main);
            audio->stream = stream;
            project.model.InsertItem(std::move(audio));
        }
        for (const auto& [id, item] : project.model.GetItemMap())
            item->hasAudio = 1;
        project.settings.general.layoutFlagB = c.exclude ? 1 : 0;
        project.settings.output.format.includeAudio = c.produceAudio ? 1 : 0;
        ASSERT_EQ(PrepareRenderCopy(project.session, c.kind), 1);
        for (const auto& [id, item] : project.job.monoModel->GetItemMap())
            EXPECT_EQ(item->hasAudio != 0, c.sound) << "stream " << item->stream;
        for (const auto& [id, item] : project.model.GetItemMap())
            EXPECT_EQ(item->hasAudio, 1) << "the project keeps its sound";
    }
}

// The copies for the main output give its path the output type's extension, whatever
// the caller passed; the two that rename it also give the session the new file name.
TEST(RenderCopyTasks, TheMainOutputGetsTheExtensionOfItsType)
{
    for (const RenderCopyKind kind : {RenderCopyKind::Copy, RenderCopyKind::WithoutAudio, RenderCopyKind::SelectedKinds}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CompanionProject project(25.0);
        project.session.outputPath = "/tmp/out.avi";
        project.session.outputFileName = "out.avi";
        ASSERT_EQ(PrepareRenderCopy(project.session, kind), 1);
        const std::string flv = OutputDottedExtension(9).utf8_string();
        EXPECT_EQ(project.session.outputPath.utf8_string(), "/tmp/out" + flv);
        EXPECT_EQ(project.session.outputFileName.utf8_string(), kind == RenderCopyKind::Copy ? "out.avi" : "out" + flv);
    }
}

// The companion of a type-8 output that does not come from the second video renders
// without the output list; the batch routine puts the list back after that entry, so
// the finished production is still published.
TEST(RenderCopyTasks, TheCompanionEntryLeavesTheOutputListOutForItselfOnly)
{
    struct Case {
        const char* name;
        bool companionFromSecondVideo;
        bool listedDuringEntry;
    };
    for (const Case& c : {Case{"companion of its own", false, false}, Case{"second video", true, true}}) {
        SCOPED_TRACE(c.name);
        CompanionProject project(25.0);
        project.settings.output.format.outputType = 8;
        project.settings.outputList.outputListOption1487 = 1;
        project.settings.general.layoutFlagA = c.companionFromSecondVideo ? 1 : 0;
        ASSERT_EQ(PrepareRenderCopy(project.session, RenderCopyKind::Stream), 1);
        EXPECT_TRUE(project.session.outputListFlag);
        EXPECT_EQ(ListingOn(project.settings), c.listedDuringEntry);
        ASSERT_TRUE(project.session.savedSettings);
        EXPECT_TRUE(ListingOn(*project.session.savedSettings)) << "what the batch routine restores";
    }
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
