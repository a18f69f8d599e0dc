// A file-list batch of real files: two projects, three media files and a damaged file
// produce five outputs that look and sound like their sources, the damaged file named
// in the report; a cancel in the middle keeps the finished outputs and removes only
// the one in progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "app/commands/FileListProduction.h"
#include "production/addins/AddInManager.h"
#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "document/output/OutputType.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PresetNameRules.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/app/timeline/ToneClipProjects.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"
#include "ui/wizards/filelist/FileListBatch.h"

namespace {

namespace fs = std::filesystem;

class FileListProductionTest : public testing::Test {
protected:
    FileListProductionTest()
    {
        InstallTimelineRendererFactory();
        SetUserPrompt(&m_prompt);
    }
    ~FileListProductionTest() override
    {
        SetUserPrompt(nullptr);
        SetRendererFactory(nullptr);
    }

    fs::path Clip(const char* name, uint32_t colour, double toneHz)
    {
        return WriteToneClip(m_dir / name, colour, toneHz);
    }
    fs::path Project(const char* name, const fs::path& clip) { return WriteClipProject(m_dir / name, clip); }
    // The six files of the batch, in list order; the sources the outputs are compared with.
    std::vector<fs::path> SixFiles()
    {
        const fs::path red = Clip("red.mkv", 0xFFC03020, 440), green = Clip("green.mkv", 0xFF20C040, 660),
                       blue = Clip("blue.mkv", 0xFF2040C0, 550);
        std::ofstream(m_dir / "damaged.mp4") << "this was never a video";
        m_sources = {red, Clip("show-source.mkv", 0xFFE0E020, 330), green, m_dir / "damaged.mp4", blue,
                     Clip("talk-source.mkv", 0xFF808080, 880)};
        return {red, Project("show.fwp", m_sources[1]), green, m_dir / "damaged.mp4", blue,
                Project("talk.fwp", m_sources[5])};
    }
    static ProductionSettings Avi()
    {
        ProductionSettings settings;
        settings.output.format.outputType = 0;
        return settings;
    }
    // Produces without a window, asking stopAt's production to stop once it runs.
    FileListProduction::Produce Producer(int stopAt = -1)
    {
        return [this, stopAt](TimelineModel& model, ProductionSettings& settings, const wxString& path) {
            const bool stop = m_produced++ == stopAt;
            FileListProduction::Watch watch;
            watch.stop = [stop] { return stop; };
            return FileListProduction::ProduceWithoutWindow(watch)(model, settings, path);
        };
    }

    TempDir m_dir;
    ScriptedPrompt m_prompt;
    std::vector<fs::path> m_sources;
    int m_produced = 0;
};

} // namespace

TEST_F(FileListProductionTest, FiveOutputsLikeTheirSourcesAndTheDamagedFileNamed)
{
    FileListBatch batch;
    for (const fs::path& file : SixFiles())
        batch.AddFile(PathText(file));
    // Both the per-file folder and the preset's own-folder option: one folder per file.
    FileListProduction production(batch, {PathText(m_dir / "out"), true}, [](int) {
        ProductionSettings settings = Avi();
        settings.outputList.outputInOwnFolder = 1;
        return settings;
    });
    const wxString report = production.Run(Producer(), [] { return false; });

    for (int index : {0, 1, 2, 4, 5}) {
        const fs::path output = batch.GetFileInfo(index).outputPath.utf8_string();
        SCOPED_TRACE(output.string());
        ASSERT_TRUE(fs::exists(output));
        EXPECT_EQ(output.parent_path().parent_path(), m_dir / "out") << "one folder of its own, not two";
        EXPECT_EQ(output.extension(), ".avi");
        const ProducedFileFacts facts = ReadProducedFileFacts(output);
        EXPECT_EQ(facts.width, 64);
        EXPECT_EQ(facts.height, 48);
        EXPECT_NEAR(static_cast<double>(facts.duration) / 1e7, 1.0, 0.1);
        EXPECT_NEAR(testmedia::SoundLevelDb(output), testmedia::SoundLevelDb(m_sources[index]), 1.0);
        EXPECT_GT(testmedia::LowestPsnrAtSameTimes(output, facts.frameRate, m_sources[index]), 35.0);
        EXPECT_TRUE(report.Contains(batch.GetFileInfo(index).outputPath)) << report;
    }
    EXPECT_TRUE(batch.GetFileInfo(3).marked);
    EXPECT_TRUE(batch.GetFileInfo(3).outputPath.empty());
    EXPECT_TRUE(report.Contains(PathText(m_dir / "damaged.mp4") + ": cannot be read")) << report;
    EXPECT_FALSE(report.Contains("stopped")) << report;
}

TEST_F(FileListProductionTest, CancelKeepsFinishedOutputsAndRemovesTheOneInProgress)
{
    FileListBatch batch;
    for (const char* name : {"one.mkv", "two.mkv", "three.mkv", "four.mkv"})
        batch.AddFile(PathText(Clip(name, 0xFF4080C0, 440)));
    // An output of an earlier run is never written over.
    fs::create_directories(m_dir / "out");
    std::ofstream(m_dir / "out" / "one.avi") << "earlier";
    FileListProduction production(batch, {PathText(m_dir / "out"), false}, [](int) { return Avi(); });
    const wxString report = production.Run(Producer(2), [&] { return m_produced > 2; });

    EXPECT_EQ(batch.GetFileInfo(0).outputPath, PathText(m_dir / "out" / "one 2.avi"));
    EXPECT_TRUE(fs::exists(m_dir / "out" / "one 2.avi"));
    EXPECT_TRUE(fs::exists(m_dir / "out" / "two.avi"));
    EXPECT_FALSE(fs::exists(m_dir / "out" / "three.avi")) << "the output in progress is removed";
    EXPECT_FALSE(fs::exists(m_dir / "out" / "four.avi"));
    EXPECT_TRUE(batch.GetFileInfo(3).startTime.empty()) << "the last file never started";
    std::ifstream earlier(m_dir / "out" / "one.avi");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
    EXPECT_TRUE(report.Contains("stopped")) << report;
    EXPECT_TRUE(report.Contains(PathText(m_dir / "three.mkv") + ": not produced")) << report;
    EXPECT_TRUE(report.Contains(PathText(m_dir / "four.mkv") + ": not produced")) << report;
}

// Before the run each file's length is measured: assigned to its own record (measuring
// again after a refused Finish gives the same values), a file with nothing to produce
// marked, a project whose clips have a speed of 0 among them: it is refused, never
// divided by.
TEST_F(FileListProductionTest, MeasuringGivesEachFileItsLengthAndMarksTheOnesWithNothing)
{
    const fs::path clip = Clip("clip.mkv", 0xFF4080C0, 440);
    // The editor never stores a speed of 0; a project written elsewhere may.
    const fs::path stalled = Project("stalled.fwp", clip);
    {
        std::ifstream in(stalled);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        const std::string zero = std::regex_replace(text, std::regex(R"((n="speed" t="1">)1<)"), "${1}0<");
        ASSERT_NE(zero, text);
        std::ofstream(stalled) << zero;
    }
    std::ofstream(m_dir / "broken.fwp") << "<not a project";
    struct Case {
        fs::path path;
        bool marked;
    };
    const Case cases[] = {
        {Project("show.fwp", clip), false}, {m_dir / "broken.fwp", true}, {clip, false},
        {m_dir / "gone.mkv", true},         {stalled, true},
    };
    FileListBatch batch;
    for (const Case& c : cases)
        batch.AddFile(PathText(c.path));
    FileListProduction production(batch, {PathText(m_dir / "out"), false}, [](int) { return Avi(); });
    const int64_t first = production.MeasureFiles();
    EXPECT_EQ(production.MeasureFiles(), first) << "measured again, nothing shifts or adds up";
    int64_t sum = 0;
    for (int index = 0; index < batch.GetFileCount(); ++index) {
        const ExportFileInfo file = batch.GetFileInfo(index);
        SCOPED_TRACE(file.path.utf8_string());
        EXPECT_EQ(file.marked, cases[index].marked);
        if (cases[index].marked)
            EXPECT_EQ(file.length, 0);
        else
            EXPECT_NEAR(static_cast<double>(file.length) / 1e7, 1.0, 0.05);
        sum += file.length;
    }
    EXPECT_EQ(first, sum);

    // Nothing left to produce: the sum is 0.
    FileListBatch empty;
    empty.AddFile(PathText(m_dir / "broken.fwp"));
    EXPECT_EQ(FileListProduction(empty, {PathText(m_dir / "out"), false}, [](int) { return Avi(); }).MeasureFiles(), 0);
}

// A preset kept from a movie production: every file of the list is produced with it,
// each a movie like its source, and the report names each one made.
TEST_F(FileListProductionTest, AMoviePresetKeptFromAProductionMakesEveryFile)
{
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1); // the presets are the test's own
    const fs::path red = Clip("red.mkv", 0xFFC03020, 440), blue = Clip("blue.mkv", 0xFF2040C0, 550);
    // The production the preset is kept from, as the results page keeps it.
    ProductionSettings produced;
    produced.output.format.outputType = OutputType::Movie;
    produced.outputList.outputListOption1487 = 1;
    {
        TimelineModel model(true);
        int id = -1;
        ASSERT_TRUE(model.AddVideoItem(&id, StreamMainVideo, PathText(red), 0, 0, -1, -1, -1, 0));
        model.AddAudioItemsForVideo();
        model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        fs::create_directories(m_dir / "first");
        ASSERT_TRUE(Producer()(model, produced, PathText(m_dir / "first" / "red.mov")).Produced());
    }
    PresetList presets;
    ASSERT_TRUE(StoreAsPreset(presets, "Movie", "", produced, m_prompt));
    PresetList stored;
    stored.LoadAll(0, false);
    ASSERT_TRUE(stored.FindByName("Movie"));
    const ProductionSettings preset = stored.FindByName("Movie")->Settings();

    FileListBatch batch;
    batch.AddFile(PathText(red));
    batch.AddFile(PathText(blue));
    FileListProduction production(batch, {PathText(m_dir / "out"), false}, [&](int) { return preset; });
    const wxString report = production.Run(Producer(), [] { return false; });
    for (int index : {0, 1}) {
        const fs::path output = batch.GetFileInfo(index).outputPath.utf8_string();
        SCOPED_TRACE(report.utf8_string());
        ASSERT_TRUE(fs::exists(output)) << output;
        const ProducedFileFacts facts = ReadProducedFileFacts(output);
        EXPECT_EQ(facts.videoCodec, "h264");
        EXPECT_NEAR(static_cast<double>(facts.duration) / 1e7, 1.0, 0.1);
        EXPECT_NEAR(testmedia::SoundLevelDb(output), testmedia::SoundLevelDb(index ? blue : red), 1.0);
        EXPECT_TRUE(report.Contains(FormatResourceString(28761, batch.GetFileInfo(index).outputPath)));
    }
    EXPECT_FALSE(report.Contains(LoadResourceString(584))) << report;
}

// A preset that names the finishing add-in: the add-in runs over each file's production
// in turn; without it installed, the report says so and the files are still made.
TEST_F(FileListProductionTest, EachFileOfABatchGoesToTheAddInsItsPresetNames)
{
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1); // the add-ins are the test's own
    const fs::path log = m_dir / "ran.txt";
    setenv("FW_TEST_ADDIN_RUN_LOG", log.c_str(), 1);
    FileListBatch batch;
    for (const char* name : {"first.mkv", "second.mkv"})
        batch.AddFile(PathText(Clip(name, 0xFF4080C0, 440)));
    const auto produce = [&](const char* folder) {
        FileListProduction production(batch, {PathText(m_dir / folder), false}, [](int) {
            ProductionSettings settings = Avi();
            settings.general.runSecondAddIn = 1;
            return settings;
        });
        FileListProduction::Watch watch;
        watch.addIns = std::make_shared<AddInManager>();
        return production.Run(FileListProduction::ProduceWithoutWindow(watch), [] { return false; });
    };

    const wxString without = produce("without");
    EXPECT_TRUE(without.Contains(LoadResourceString(28775))) << without;
    EXPECT_TRUE(fs::exists(m_dir / "without" / "second.avi"));

    const fs::path addIns = m_dir / "data" / "framewright" / "addins";
    fs::create_directories(addIns);
    fs::copy_file(FW_TEST_ADDIN_FINISHING, addIns / "finishing.so");
    const wxString with = produce("with");
    unsetenv("FW_TEST_ADDIN_RUN_LOG");
    EXPECT_FALSE(with.Contains(LoadResourceString(28775))) << with;
    std::ifstream ran(log);
    std::vector<std::string> titles;
    for (std::string line; std::getline(ran, line);)
        titles.push_back(line);
    EXPECT_EQ(titles, (std::vector<std::string>{"first", "second"}));
}
