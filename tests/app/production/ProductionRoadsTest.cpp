// Every road of the production wizard, walked without its windows to the files it
// produces: each output type with the choices of its pages, each goal with the
// defaults its answers give, and a batch of a preset. The summary the wizard shows
// before the production is read back and held against each file it made, and every
// file the wizard lists before the production is there afterwards, not empty.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <wx/uri.h>
#include <regex>

#include "app/commands/FileListProduction.h"
#include "app/media/MediaTimeline.h"
#include "document/output/ChapterOutputs.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputTypeTable.h"
#include "document/output/SettingsSummary.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/avi/FourCC.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "tests/app/production/SummaryClaims.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/wizards/core/GoalDefaults.h"
#include "ui/wizards/core/GoalRecommendation.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalSizeList.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/WizardSummaryWriters.h"
#include "ui/wizards/filelist/FileListBatch.h"

namespace {

namespace fs = std::filesystem;

// The project's clip: 16:9, at a rate and with a sound that no default has.
testmedia::ClipSpec ClipOfProject()
{
    testmedia::ClipSpec spec;
    spec.width = 160;
    spec.height = 90;
    spec.frameCount = 25;
    spec.codec = testmedia::Codec::Png;
    spec.audioRate = 48000;
    spec.audioChannels = 2;
    return spec;
}

// What the wizard's pages know of the production when they choose.
struct RoadFacts {
    GoalJobFacts job;
    TimelineFacts timeline;
};

struct Road {
    const char* name;
    // The settings as the road's pages leave them, from a new project's.
    std::function<void(ProductionSettings&, const RoadFacts&)> choose;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// The custom road: the output type page, then the type's own pages.
Road Custom(const char* name, uint32_t type, std::function<void(ProductionSettings&)> pages = {})
{
    return {name, [type, pages](ProductionSettings& settings, const RoadFacts&) {
                settings.output.format.outputType = type;
                settings.tailOptions.productionGoal = kCustomRoadGoal;
                if (pages)
                    pages(settings);
            }};
}

// The goal road: the goal and its options, the size and sound levels, the size the
// size page proposes, then the location page's defaults for the recommended type.
Road Goal(const char* name, int goal, std::function<void(TailOptionSettings&)> answers = {})
{
    return {name, [goal, answers](ProductionSettings& settings, const RoadFacts& facts) {
                TailOptionSettings& tail = settings.tailOptions;
                tail.productionGoal = goal;
                if (answers)
                    answers(tail);
                StoreRecommendation(settings, goal,
                                    RecommendOutputType(GoalAnswersOf(settings), facts.timeline, "road"));
                OutputFormatRecord& format = settings.output.format;
                if (goal == GoalRoadFlow::GoalMovie) {
                    format.sizeMode = 2;
                    format.customWidth = 320;
                    format.customHeight = 240;
                } else if (goal == GoalRoadFlow::GoalDisc) {
                    format.sizeMode = 3;
                    format.sizeTemplateIndex = 1;
                    format.sizeOption294 = 1;
                } else {
                    const GoalSizeChoices sizes =
                        BuildGoalSizeList(facts.job.width, facts.job.height, GoalAnswersOf(settings));
                    const GoalFrameSize chosen = sizes.sizes.at(static_cast<size_t>(sizes.defaultIndex));
                    format.sizeMode = 2;
                    format.customWidth = chosen.width;
                    format.customHeight = chosen.height;
                    format.sizeOption294 = 0;
                    format.keepAspectRatio = 1;
                    format.includeAudio = 1;
                }
                format.outputType = static_cast<uint32_t>(tail.goalOutputType);
                ApplyGoalDefaults(settings, facts.job, facts.timeline.highDataRate);
            }};
}

class ProductionRoadsTest : public testing::TestWithParam<Road> {
protected:
    ProductionRoadsTest()
    {
        InstallTimelineRendererFactory();
        SetUserPrompt(&m_prompt);
        EXPECT_EQ(testmedia::WriteClip(m_dir / "clip.mkv", ClipOfProject()), "");
    }
    ~ProductionRoadsTest() override
    {
        SetUserPrompt(nullptr);
        SetRendererFactory(nullptr);
    }

    static void FillModel(TimelineModel& model, const fs::path& clip)
    {
        int id = -1;
        ASSERT_TRUE(model.AddVideoItem(&id, StreamMainVideo, PathText(clip), 0, 0, -1, -1, -1, 0));
        model.AddAudioItemsForVideo();
        // As a project counts in frames of its first video.
        model.FollowFirstVideoRate();
        model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    }

    static RoadFacts FactsOf(const TimelineModel& model, const ProductionExportJob& job)
    {
        RoadFacts facts;
        facts.job.frameRate = job.GetFrameRate();
        job.GetFrameSize(&facts.job.width, &facts.job.height);
        facts.job.hasAudio = model.HasAudio();
        facts.timeline.hasAudio = model.HasAudio();
        return facts;
    }

    // The summary against the main output, and the wizard's list against the folder.
    static void ExpectFilesAsSummarised(const wxString& summary, const std::vector<wxString>& listed, const fs::path& folder,
                                        const fs::path& mainOutput, double projectRate)
    {
        SCOPED_TRACE(summary.utf8_string());
        const ProducedFileFacts facts = ReadProducedFileFacts(mainOutput);
        EXPECT_EQ(CompareClaims(ReadSummaryClaims(summary), facts, {projectRate, 48000, 2}), "");
        for (const wxString& name : listed) {
            // The player's shared support files are checked with the player pages.
            if (IsSharedSupportFile(name))
                continue;
            const fs::path file = folder / name.utf8_string();
            EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0) << "listed, not written: " << name;
        }
        // The pages link files beside them: every one is there.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".html")
                continue;
            std::ifstream in(entry.path());
            const std::string page((std::istreambuf_iterator<char>(in)), {});
            const std::regex link(R"re(<a href="([^"#:]+)")re");
            for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it) {
                const wxString name = wxURI::Unescape(wxString::FromUTF8((*it)[1].str()));
                if (IsSharedSupportFile(name))
                    continue;
                const fs::path file = entry.path().parent_path() / name.utf8_string();
                EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0)
                    << entry.path().filename() << " links " << name << ", which is not there";
            }
        }
    }

    TempDir m_dir;
    ScriptedPrompt m_prompt;
};

TEST_P(ProductionRoadsTest, TheFilesAreWhatTheSummaryAndTheListSay)
{
    TimelineModel model(true);
    FillModel(model, m_dir / "clip.mkv");
    ProductionExportJob job;
    job.SetRenderer(UpToDateRenderer(&model));
    const double projectRate = job.GetFrameRate();
    ProductionSettings settings;
    GetParam().choose(settings, FactsOf(model, job));

    wxString summary;
    WizardSummaryWriters writers;
    ProductionSettingsSummary(summary, settings, writers, &job);
    const fs::path folder = m_dir / "out";
    wxString output = PathText(folder / "road");
    SetOutputExtension(output, OutputTypeOf(settings), true);
    OutputFileSet files;
    PrepareOutputFileSet(output, &settings, &job, &files);
    std::vector<wxString> listed;
    files.GetOutputFiles(&listed);

    CreateFolderPath(PathText(folder));
    const ModelProductionResult result = FileListProduction::ProduceWithoutWindow()(model, settings, output);
    ASSERT_TRUE(result.Produced()) << result.failureText;
    ExpectFilesAsSummarised(summary, listed, folder, output.utf8_string(), projectRate);
}

// The batch road: a list of two files with a movie preset whose outputs have a
// listing page (and so go into its sub-folder); each output is what the preset's
// summary says for its file, and the files listed for it are there.
TEST_F(ProductionRoadsTest, EveryFileOfABatchIsWhatThePresetsSummarySays)
{
    testmedia::ClipSpec spec = ClipOfProject();
    spec.width = 96;
    spec.height = 72;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "second.mkv", spec), "");
    ProductionSettings preset;
    preset.output.format.outputType = OutputType::Movie;
    preset.outputList.outputListOption1487 = 1;
    FileListBatch batch;
    const std::vector<fs::path> clips = {m_dir / "clip.mkv", m_dir / "second.mkv"};
    for (const fs::path& clip : clips)
        batch.AddFile(PathText(clip));
    const fs::path folder = m_dir / "out";
    FileListProduction production(batch, {PathText(folder), false}, [&](int) { return preset; });
    const wxString report = production.Run(FileListProduction::ProduceWithoutWindow(), [] { return false; });
    for (int index : {0, 1}) {
        SCOPED_TRACE(report.utf8_string());
        TimelineModel model(true);
        MediaTimelineContent content;
        ASSERT_TRUE(BuildMediaTimeline(model, PathText(clips[index]), &content));
        ProductionExportJob job;
        job.SetRenderer(UpToDateRenderer(&model));
        ProductionSettings settings = preset;
        wxString summary;
        WizardSummaryWriters writers;
        ProductionSettingsSummary(summary, settings, writers, &job);
        const wxString output = batch.GetFileInfo(index).outputPath;
        OutputFileSet files;
        PrepareOutputFileSet(PathText(folder / GetFileNameOfPath(output).utf8_string()), &settings, &job, &files);
        std::vector<wxString> listed;
        files.GetOutputFiles(&listed);
        ExpectFilesAsSummarised(summary, listed, folder, output.utf8_string(), job.GetFrameRate());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, ProductionRoadsTest,
    testing::Values(
        Custom("Avi", OutputType::Render),
        Custom("AviMotionJpegSizedWithChosenSound", OutputType::Render,
               [](ProductionSettings& s) {
                   s.output.format.videoCodecHandler = FourCC("MJPG");
                   s.output.format.videoFrameRate.Assign(15);
                   s.output.format.sizeMode = 2;
                   s.output.format.customWidth = 320;
                   s.output.format.customHeight = 240;
                   s.output.format.keepAspectRatio = 1;
                   s.output.format.audioFormatName = "PCM";
                   s.output.pcmFormat = MakePcmFormat(1, 22050, 16);
               }),
        Custom("Encoder", OutputType::Encoder), Custom("EncodedTimeline", OutputType::TimelineEncoder),
        Custom("AnimatedGif", OutputType::FrameExport), Custom("ScreenCodecAsTheProject", OutputType::ScreenCodec),
        Custom("ScreenCodecAtTen", OutputType::ScreenCodec,
               [](ProductionSettings& s) { s.screenCodec.screenFrameRate.Assign(10); }),
        Custom("Movie", OutputType::Movie), Custom("Player", OutputType::Player),
        Custom("PlayerStream", OutputType::PlayerStream), Custom("Mpeg4", OutputType::Mpeg4),
        Custom("SoundOnly", OutputType::AudioOnly), Custom("PlayerMpeg4", OutputType::PlayerMpeg4),
        Goal("GoalWeb", GoalRoadFlow::GoalWeb, [](TailOptionSettings& t) { t.goalOption1 = 1; }),
        Goal("GoalMailAtTheLowestLevels", GoalRoadFlow::GoalMail,
             [](TailOptionSettings& t) {
                 t.goalOption1 = 1;
                 t.goalOption5 = 1;
                 t.sizeLevel = 0;
                 t.audioQualityLevel = 0;
             }),
        Goal("GoalDisc", GoalRoadFlow::GoalDisc), Goal("GoalShare", GoalRoadFlow::GoalShare),
        // The stream player's defaults, as a record that asks for it gets them.
        Road{"StreamPlayerDefaultsAtTheLowestLevels",
             [](ProductionSettings& s, const RoadFacts& facts) {
                 s.tailOptions.goalOutputType = OutputType::PlayerStream;
                 s.tailOptions.sizeLevel = 0;
                 s.tailOptions.audioQualityLevel = 0;
                 s.output.format.outputType = OutputType::PlayerStream;
                 ApplyGoalDefaults(s, facts.job, false);
             }},
        Goal("GoalStream", GoalRoadFlow::GoalStream), Goal("GoalMovie", GoalRoadFlow::GoalMovie)),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace
