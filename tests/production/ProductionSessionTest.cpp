#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "document/markup/MarkupDocument.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "playback/renderer/TimelineRenderer.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputTypeTable.h"
#include "document/assets/PictureImage.h"
#include "production/finishing/FinishingIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/production/CancelMidRender.h"
#include "tests/production/OneClipTimeline.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "ui/toolkit/core/ExportFileList.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// A clip of 64 × 48 at 25 fps, frameCount frames long.
wxString Clip(int frameCount)
{
    static TempDir dir;
    return WriteOneClip(dir / ("clip" + std::to_string(frameCount) + ".mkv"), frameCount);
}

// Back ends that turn their sources into their targets and remember what they were asked.
struct FakeBackEnds : ProductionBackEnds {
    Routine MakeRoutine(BackEndKind kind, const BackEndFiles& files, const ProductionSettings*,
                        ProgressTaskList&) override
    {
        kinds.push_back(kind);
        descriptions.push_back(files.description);
        return [files] {
            for (const wxString& target : files.targets)
                std::ofstream(target.utf8_string()) << "made";
            for (const wxString& source : files.sources)
                std::filesystem::remove(source.utf8_string());
            return 0u;
        };
    }
    std::vector<BackEndKind> kinds;
    std::vector<std::string> descriptions;
};

// A project of one clip, a job over its renderer copy and a session producing to dir.
struct Production {
    explicit Production(uint32_t type, int frames = 10, const char* name = "out")
    {
        MakeOneClipTimeline(model, job, Clip(frames), frames);
        settings.output.format.outputType = type;
        settings.output.format.outputFolder = PathText(dir.Path());
        SetUserPrompt(&prompt);
        output = PathText(dir / (std::string(name) + "." + OutputExtension(type).utf8_string()));
        session = std::make_unique<ProductionSession>(output, &model, &job, &settings);
        session->progressDialog = &list;
        session->backEnds = &backEnds;
    }
    ~Production()
    {
        // What the run posted to the UI thread (a question for the user, say) runs now,
        // while this production's prompt answers it, rather than in a later test.
        while (GetUiDispatcher().RunOnePending()) {
        }
        SetUserPrompt(nullptr);
    }

    std::vector<wxString> StepTexts() const
    {
        std::vector<wxString> texts;
        for (int i = 0; i < list.GetStepCount(); ++i)
            texts.push_back(list.GetEntryTitle(i));
        return texts;
    }
    std::vector<std::string> FilesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    TimelineModel model{false};
    ProductionExportJob job;
    ProgressTaskList list{&job};
    ProductionSettings settings;
    FakeBackEnds backEnds;
    ScriptedPrompt prompt;
    wxString output;
    std::unique_ptr<ProductionSession> session;
};

struct TypeCase {
    uint32_t type;
    std::vector<int> defaultsTypes; // per entry; -1 where no defaults apply
    std::vector<BackEndKind> backEnds;
};

class EveryOutputType : public testing::TestWithParam<TypeCase> {};

TEST_P(EveryOutputType, QueuesItsEntriesWithTheirSharesAndFiles)
{
    const TypeCase& c = GetParam();
    Production production(c.type);
    ASSERT_EQ(production.session->Run(true), 1) << production.job.FailureText();
    ProgressTaskList& list = production.list;
    ASSERT_EQ(list.GetStepCount(), static_cast<int>(c.defaultsTypes.size()));
    for (int i = 0; i < list.GetStepCount(); ++i) {
        EXPECT_EQ(list.GetEntryAppliesTypeDefaults(i) ? list.GetEntryTypeCode(i) : -1, c.defaultsTypes[i]) << i;
    }
    EXPECT_EQ(production.backEnds.kinds, c.backEnds);
    // The whole run's shares add up to the full bar: the last entry at its end.
    ASSERT_EQ(list.GetCurrentIndex(), list.GetStepCount() - 1);
    list.SetCurrentPercent(ProgressFullScale);
    EXPECT_NEAR(list.CurrentDisplay().overallPercent, ProgressFullScale, 1e-6);
    // The output is in place, reported once with its size; no intermediate is left.
    ASSERT_EQ(production.session->outputFiles.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(production.session->outputFiles.front().utf8_string()));
    EXPECT_GT(production.session->outputSizes.front(), 0);
    for (const std::string& name : production.FilesInDir())
        EXPECT_EQ(name.find("fwrender"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, EveryOutputType,
    testing::Values(TypeCase{0, {0}, {}}, TypeCase{12, {12, -1}, {BackEndKind::Movie}},
                    TypeCase{7, {7, -1}, {BackEndKind::Movie}}, TypeCase{5, {5, -1}, {BackEndKind::FrameExport}},
                    TypeCase{6, {6, -1}, {BackEndKind::Recompress}}, TypeCase{3, {3, -1}, {BackEndKind::EncoderLibrary}},
                    TypeCase{9, {9}, {}}, TypeCase{14, {14}, {}}, TypeCase{8, {8}, {}},
                    TypeCase{1, {-1, 13}, {}}, TypeCase{13, {-1, 13}, {}}),
    [](const testing::TestParamInfo<TypeCase>& info) { return "Type" + std::to_string(info.param.type); });

// Intermediates go to the user's cache, never the output folder; the next production
// removes those a killed production left there and keeps those of running ones.
TEST(ProductionSession, IntermediatesLiveInTheUsersCacheAndThoseOfEndedRunsGo)
{
    TempDir cache;
    const char* const previous = std::getenv("XDG_CACHE_HOME");
    const std::string kept = previous ? previous : "";
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    const std::filesystem::path renders = cache / "framewright" / "renders";
    std::filesystem::create_directories(renders);
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const std::string endedRun = "fwrender" + std::to_string(ended);
    const struct {
        std::string name;
        bool stays;
    } left[] = {
        {endedRun + "_0.avi", false},
        {endedRun + "_1_companion.avi", false},
        {"fwrender" + std::to_string(getpid()) + "_999.avi", true}, // a run of this process
        {"notes.txt", true},
    };
    for (const auto& file : left)
        std::ofstream(renders / file.name) << "left";

    Production production(12);
    ASSERT_EQ(production.session->Run(true), 1) << production.job.FailureText();
    EXPECT_TRUE(production.session->tempPath.StartsWith(PathText(renders))) << production.session->tempPath;
    for (const auto& file : left)
        EXPECT_EQ(std::filesystem::exists(renders / file.name), file.stays) << file.name;
    EXPECT_EQ(std::filesystem::status(renders).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    for (const std::string& name : production.FilesInDir())
        EXPECT_EQ(name.find("fwrender"), std::string::npos) << name;
    if (previous)
        setenv("XDG_CACHE_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

TEST(ProductionSession, ExtraOutputsFollowTheTypesEntries)
{
    Production production(0);
    production.settings.output.renderExtraOutput = 1;
    production.settings.output.mpeg4ExtraOutput = 1;
    ASSERT_EQ(production.session->Run(true), 1);
    EXPECT_EQ(production.list.GetStepCount(), 5); // R, then T and F, then R and B of the MP4 copy
    EXPECT_EQ(production.list.GetEntryTypeCode(4), 0);
    EXPECT_EQ(production.backEnds.kinds, std::vector<BackEndKind>{BackEndKind::ExtraMpeg4});
}

// The packaged player's back end gets the production's description for its
// configuration; other back ends get none.
TEST(ProductionSession, ThePackagedPlayerGetsTheProductionsDescription)
{
    Production production(9, 10, "clip");
    production.settings.playerPage.option1883 = 1; // the package stream
    ASSERT_EQ(production.session->Run(true), 1) << production.job.FailureText();
    ASSERT_EQ(production.backEnds.kinds, std::vector<BackEndKind>{BackEndKind::PlayerStream});
    const MarkupDocument description = MarkupDocument::FromUtf8(production.backEnds.descriptions.front());
    MarkupDocument root;
    int cursor = 0;
    ASSERT_TRUE(description.FindChild("ProductionDescription", root, cursor));
    wxString title;
    cursor = 0;
    EXPECT_TRUE(root.ReadText("OutputTitle", title, cursor));
    EXPECT_EQ(title, "clip");
}

// A packaged output with a companion from the second video: the companion's render
// counts the second video's length as its work, the main render the main video's, so
// each bar runs to its end.
TEST(ProductionSession, TheCompanionAndTheMainRenderEachCountTheirOwnLength)
{
    Production production(9, 10); // the main video: 0.4 s
    auto second = std::make_unique<TimelineItem>();
    second->stream = StreamSecondVideo;
    second->end = 20 * Sec / 25;
    second->path = Clip(20);
    second->width = 64;
    second->height = 48;
    second->frameRate = 25.0;
    production.model.InsertItem(std::move(second));
    production.job.Renderer()->Update(0);
    production.settings.general.layoutFlagA = 1; // the companion comes from the second video
    production.session->Run(true);
    std::vector<int64_t> renderTotals;
    for (int i = 0; i < production.list.GetStepCount(); ++i)
        if (production.list.GetEntryTotal(i) > 0)
            renderTotals.push_back(production.list.GetEntryTotal(i));
    EXPECT_EQ(renderTotals, (std::vector<int64_t>{20 * Sec / 25, 10 * Sec / 25}));
}

TEST(ProductionSession, CancelDiscardsOnlyThisRunsFiles)
{
    Production production(0, 250);
    std::ofstream(production.output.utf8_string()) << "an earlier output";
    const auto other = production.dir / "keep-me.avi";
    std::ofstream(other) << "another file";
    production.session->runModal = CancelMidRender(production.job);
    production.prompt.QueueAnswer(AnswerNo); // do not keep the part made
    EXPECT_EQ(production.session->Run(false), 0);
    ASSERT_EQ(production.prompt.Questions().size(), 1u);
    EXPECT_EQ(production.prompt.Questions()[0].text, LoadResourceString(IDS_KEEP_PARTIAL));
    std::ifstream earlier(production.output.utf8_string());
    std::string content;
    std::getline(earlier, content);
    EXPECT_EQ(content, "an earlier output");
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(production.FilesInDir(), (std::vector<std::string>{"keep-me.avi", "out.avi"}));
}

TEST(ProductionSession, CancelAndKeepLeavesThePartInPlace)
{
    Production production(0, 250);
    production.session->runModal = CancelMidRender(production.job);
    production.prompt.QueueAnswer(AnswerYes);
    EXPECT_EQ(production.session->Run(false), 1);
    EXPECT_EQ(production.FilesInDir(), std::vector<std::string>{"out.avi"});
}

// Held while the user is asked whether to stop, the render makes no progress; told to
// stop while held, it ends without making more.
TEST(ProductionSession, AHeldRenderWaitsAndStopsWhenTold)
{
    Production production(0, 250);
    int64_t atHold = -1, afterWaiting = -1;
    production.session->runModal = [&](ProgressTaskList& list) {
        list.Start();
        int64_t position = 0;
        while (position == 0 && !list.HasRunEnded()) {
            production.job.GetProgress(position);
            list.WaitForRunEnd(std::chrono::milliseconds(1));
        }
        list.HoldWork();
        // Pieces under way are still written, later on a busy machine: the hold shows
        // once the progress stands still.
        production.job.GetProgress(atHold);
        for (int round = 0; round < 50; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            int64_t now = 0;
            production.job.GetProgress(now);
            if (now == atHold)
                break;
            atHold = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        production.job.GetProgress(afterWaiting);
        list.RequestStop();
        list.OnTimerTick();
        list.ReleaseWork();
        while (!list.HasRunEnded()) {
            while (GetUiDispatcher().RunOnePending()) {
            }
            list.WaitForRunEnd(std::chrono::milliseconds(5));
        }
    };
    production.prompt.QueueAnswer(AnswerNo); // do not keep the part made
    EXPECT_EQ(production.session->Run(false), 0);
    EXPECT_GT(atHold, 0);
    EXPECT_LT(atHold, 250 * Sec / 25) << "the render was held before its end";
    EXPECT_EQ(afterWaiting, atHold) << "nothing was rendered while held";
}

TEST(ProductionSession, AFailedProductionSaysWhatFailedAndLeavesNothing)
{
    Production production(0);
    production.settings.output.format.videoCodecHandler = 0x44434241; // "ABCD"
    EXPECT_EQ(production.session->Run(true), 0);
    EXPECT_TRUE(production.job.failed);
    EXPECT_TRUE(production.job.FailureText().Contains("ABCD")) << production.job.FailureText();
    EXPECT_TRUE(production.prompt.Questions().empty()); // a failure is not offered for keeping
    EXPECT_TRUE(production.FilesInDir().empty());
}

TEST(ProductionSession, EveryEntryEndsEvenWithNothingToRenderOrNoBackEnd)
{
    // No renderer: the render entry ends at once and leaves no empty output behind.
    Production empty(0);
    empty.job.SetRenderer(nullptr);
    EXPECT_EQ(empty.session->Run(true), 1);
    EXPECT_TRUE(empty.FilesInDir().empty());

    // A range that starts after its end renders nothing either.
    Production backwards(0);
    backwards.settings.general.rangeStart = 2 * Sec / 10;
    backwards.settings.general.rangeEnd = Sec / 10;
    EXPECT_EQ(backwards.session->Run(true), 1);

    // A file its batch set aside is not rendered; the next file of the batch is.
    struct Batch : ExportFileList {
        int GetFileCount() const override { return 2; }
        ExportFileInfo GetFileInfo(int index) const override
        {
            ExportFileInfo info;
            info.marked = index == 0;
            return info;
        }
    } batch;
    for (const int file : {0, 1}) {
        Production batched(0);
        batched.job.batchFlags = &batch;
        batched.job.segmentIndex = file;
        EXPECT_EQ(batched.session->Run(true), 1);
        EXPECT_EQ(batched.FilesInDir().empty(), file == 0);
    }

    // No back end for the type: the run stops and says so instead of waiting.
    Production noBackEnd(12);
    noBackEnd.session->backEnds = nullptr;
    EXPECT_EQ(noBackEnd.session->Run(false), 0);
    EXPECT_TRUE(noBackEnd.job.failed);
    ASSERT_FALSE(noBackEnd.prompt.Questions().empty());
    EXPECT_EQ(noBackEnd.prompt.Questions().back().text, LoadResourceString(IDS_BACK_END_MISSING));
    EXPECT_TRUE(noBackEnd.FilesInDir().empty());
}

TEST(ProductionSession, RenderCopiesLeaveTheProjectUntouched)
{
    Production production(13);
    TimelineItem* item = nullptr;
    production.model.FindItem(0, &item);
    const auto media = item->media;
    const TimelineItem before = *item;
    ASSERT_EQ(production.session->Run(true), 1);
    EXPECT_EQ(item->media, media);
    EXPECT_EQ(item->stream, before.stream);
    EXPECT_EQ(item->hasAudio, before.hasAudio);
    EXPECT_EQ(item->start, before.start);
    EXPECT_EQ(item->end, before.end);
    // The copy was dropped after its entry: the job renders the project again.
    EXPECT_FALSE(production.job.monoModel);
}

// With the add-ins at stage 5 the finishing stage runs once, as the list's last entry;
// a recorded production runs it after the list instead.
TEST(ProductionSession, AddInFinishingRunsOnceAsTheLastEntry)
{
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded);
        Production production(0);
        production.settings.general.runAddInOption = 1;
        production.settings.tailOptions.option5 = 5;
        production.session->recordedProduction = recorded;
        int finishes = 0;
        production.session->finishStage = [&finishes] { ++finishes; };
        ASSERT_EQ(production.session->Run(true), 1);
        EXPECT_EQ(finishes, 1);
        const std::vector<wxString> steps = production.StepTexts();
        const bool last = steps.back() == LoadResourceString(IDS_ADDIN_FINISHING);
        EXPECT_EQ(last, !recorded);
    }
}

// A player picture taken from the video is the project's picture at the range start,
// written beside the outputs when the run is asked for one; any other choice of
// picture is left to the finishing stage.
TEST(ProductionSession, ThePictureFromTheVideoShowsTheRangeStart)
{
    for (const bool fromVideo : {true, false}) {
        SCOPED_TRACE(fromVideo);
        Production production(0, 20);
        production.settings.general.runAddInOption = 1;
        production.settings.general.rangeStart = 12 * Sec / 25;
        production.settings.general.rangeEnd = 18 * Sec / 25;
        production.settings.output.pictureFile =
            fromVideo ? LoadResourceString(IDS_PICTURE_FROM_VIDEO) : wxString(wxT("elsewhere.png"));
        ASSERT_EQ(production.session->Run(true), 1);
        const std::filesystem::path picture = production.dir / OutputNames::kDefaultSkinName;
        ASSERT_EQ(std::filesystem::exists(picture), fromVideo);
        if (!fromVideo)
            continue;
        const std::filesystem::path atStart = production.dir / "at-start.png";
        const std::filesystem::path atZero = production.dir / "at-zero.png";
        TimelineRenderer& renderer = *production.job.Renderer();
        ASSERT_EQ(renderer.SaveFrameAsImage(production.settings.general.rangeStart, PathText(atStart), false), S_OK);
        ASSERT_EQ(renderer.SaveFrameAsImage(0, PathText(atZero), false), S_OK);
        const auto written = PictureImage::FromFile(PathText(picture));
        const auto expected = PictureImage::FromFile(PathText(atStart));
        const auto first = PictureImage::FromFile(PathText(atZero));
        ASSERT_TRUE(written && expected && first);
        ASSERT_EQ(written->Width(), expected->Width());
        ASSERT_EQ(written->Height(), expected->Height());
        bool sameAsStart = true, sameAsFirst = true;
        for (int y = 0; y < written->Height(); ++y)
            for (int x = 0; x < written->Width(); ++x) {
                sameAsStart = sameAsStart && written->PixelAt(x, y) == expected->PixelAt(x, y);
                sameAsFirst = sameAsFirst && written->PixelAt(x, y) == first->PixelAt(x, y);
            }
        EXPECT_TRUE(sameAsStart);
        EXPECT_FALSE(sameAsFirst);
    }
}

} // namespace
