/*
 * These tests write production folders under temporary directories and check what
 * ProductionHistory makes of them. MakeRecord supplies a fixed record and HistoryTree stores it in
 * one subfolder per production, beside the output it names. The loading tests finish the tree on
 * disk before they construct the history, then compare its record list with its load problems. The
 * later tests use RecordedProduction to render a short real clip through ProduceAndRecord, and
 * check the record kept in memory, the files on disk and, in one test, a second history that reads
 * the folder again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/markup/MarkupDocument.h"
#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/history/HistorySettingsRoles.h"
#include "production/session/ProductionExportJob.h"
#include "production/history/ProductionHistory.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "tests/support/TempDir.h"
#include "tests/production/OneClipTimeline.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that two snapshots compare byte for byte. A file that can't be opened gives
// an empty string, the same as an empty file, and a symbolic link gives its target's content.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two calls with the same arguments give equal records, because the time stamp and numbers are
// fixed. A test can therefore save one record and later build its expected value afresh instead of
// keeping the first.
ProductionRecord MakeRecord(const wxString& name, const wxString& outputPath)
{
    ProductionRecord record;
    record.displayName = name;
    record.outputName = name + " output";
    record.outputPath = outputPath;
    record.timeStamp = 1'700'000'000;
    record.settings.output.format.outputType = 12;
    record.settings.output.format.customWidth = 321;
    // The numbers are chosen to show narrowing on the way through the file: 123'456'789'012 and
    // 987'654'321'098 need more than 32 bits, and 4'000'000'000 fits an unsigned 32-bit value but
    // not a signed one.
    record.files.push_back({"Video", outputPath, 5 * Sec, 123'456'789'012, 4'000'000'000u, 987'654'321'098, 77});
    record.files.push_back({"Audio", outputPath + ".wav", 5 * Sec, 10, 20, 30, 40});
    return record;
}

// A history folder with productions written by SaveFile, and others written by hand.
struct HistoryTree {
    // Creates the folder as well as naming it. Asking again for an existing folder is harmless, as
    // create_directories accepts one that is already there.
    fs::path Production(const std::string& name) const
    {
        fs::create_directories(dir / name);
        return dir / name;
    }
    fs::path SaveRecord(const std::string& name) const
    {
        const fs::path folder = Production(name);
        const wxString output = PathText(folder / "out.mp4");
        // The unnamed stream is destroyed at the end of the statement, so the output is closed and
        // on disk before the record that names it is saved.
        std::ofstream(folder / "out.mp4") << "video";
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(ProductionHistory::SaveFile(MakeRecord(wxString::FromUTF8(name), output),
                                                PathText(folder / ProductionHistory::kRecordFileName.utf8_string())));
        return folder;
    }
    // Makes the production's folder but not the file itself, so a test can write its own text
    // there.
    fs::path RecordFile(const std::string& name) const
    {
        return Production(name) / ProductionHistory::kRecordFileName.utf8_string();
    }
    // Keeps the order of the history's list, so comparing with a vector checks the order as well
    // as the names.
    std::vector<wxString> Names(ProductionHistory& history) const
    {
        std::vector<wxString> names;
        for (const ProductionRecord& record : history.Records())
            names.push_back(record.displayName);
        return names;
    }

    TempDir dir;
};

TEST(ProductionHistory, ReloadsEveryFieldOfASavedRecord)
{
    HistoryTree tree;
    tree.SaveRecord("one");
    ProductionHistory history(PathText(tree.dir.Path()));
    ASSERT_EQ(history.Records().size(), 1u);
    const ProductionRecord& read = history.GetRecord(0);
    // Must repeat the name and output path that SaveRecord used, or the comparisons below fail for
    // the wrong reason.
    const ProductionRecord expected = MakeRecord("one", PathText(tree.dir / "one" / "out.mp4"));
    EXPECT_EQ(read.displayName, expected.displayName);
    EXPECT_EQ(read.outputName, expected.outputName);
    EXPECT_EQ(read.outputPath, expected.outputPath);
    EXPECT_EQ(read.timeStamp, expected.timeStamp);
    EXPECT_EQ(read.files, expected.files);
    EXPECT_EQ(read.settings.output.format.outputType, 12u);
    EXPECT_EQ(read.settings.output.format.customWidth, 321);
    EXPECT_TRUE(history.TakeLoadProblems().empty());
    // With one record, index 1 is the first one out of range; it is refused with an exception
    // rather than answered with an empty record.
    EXPECT_THROW(history.GetRecord(1), std::invalid_argument);
}

TEST(ProductionHistory, ReadsEveryRecordOfAFileAndSkipsFoldersWithoutOne)
{
    HistoryTree tree;
    MarkupDocument document;
    // Both records go into one document and so into one record file. Their outputs don't exist,
    // which neither keeps the records out nor counts as a load problem.
    MakeRecord("first", "/x/first.mp4").WriteTo(document);
    MakeRecord("second", "/x/second.mp4").WriteTo(document);
    std::ofstream(tree.RecordFile("a-two")) << document.Utf8Text();
    // The letters at the front of the names fix the expected order: two records from a-two,
    // nothing from the folder without a record file or from the loose file, then d-one.
    tree.Production("b-empty");
    std::ofstream(tree.dir / "b-empty" / "other.txt") << "not a record";
    std::ofstream(tree.dir / "c-loose-file") << "not a folder";
    tree.SaveRecord("d-one");
    ProductionHistory history(PathText(tree.dir.Path()));
    EXPECT_EQ(tree.Names(history), (std::vector<wxString>{"first", "second", "d-one"}));
    EXPECT_TRUE(history.TakeLoadProblems().empty());
}

TEST(ProductionHistory, RecordsWithoutElapsedTimesLoadWithZero)
{
    HistoryTree tree;
    MarkupDocument document;
    document.BeginElement("Production");
    document.WriteText("DisplayName", "old");
    document.BeginElement("File");
    document.WriteText("Kind", "Video");
    // A size is given but no elapsed times. Reading back 42 shows that the entry itself was
    // parsed, so the zeros below come from the absent elements.
    document.WriteValue("Size", MarkupValueType::Int64, 42);
    document.EndElement("File");
    // Even an empty Settings element matters here: the damaged-file test below expects a
    // production without one to be left out.
    document.WriteText("Settings", "");
    document.EndElement("Production");
    std::ofstream(tree.RecordFile("old")) << document.Utf8Text();
    ProductionHistory history(PathText(tree.dir.Path()));
    ASSERT_EQ(history.Records().size(), 1u) << history.TakeLoadProblems().front();
    const ProducedFileEntry& file = history.GetRecord(0).files.at(0);
    EXPECT_EQ(file.size, 42);
    EXPECT_EQ(file.elapsedMs, 0u);
    EXPECT_EQ(file.estimatedElapsedMs, 0u);
}

// A way to spoil a record file. The function gets the path of a valid, freshly saved record and
// changes it in place.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& recordFile)> damage;
};

// Each damaged record file is left out with a message naming it; the good one loads,
// and nothing is written over the damaged file.
TEST(ProductionHistory, LeavesOutDamagedRecordFilesWithAMessage)
{
    // The too-large case grows a valid file to one byte past the limit, so the original record
    // still stands at its front and the size is what is tested.
    const std::vector<DamageCase> cases = {
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"not markup", [](const fs::path& file) { std::ofstream(file) << "\x01\x02 garbage <<<"; }},
        {"without settings",
         [](const fs::path& file) { std::ofstream(file) << "<Production><DisplayName>x</DisplayName></Production>"; }},
        {"a link to another file",
         [](const fs::path& file) {
             // The record moves intact to another name and a link takes its place. The content
             // stays valid, so the refusal must come from the link itself.
             const fs::path target = file.parent_path() / "elsewhere.xml";
             fs::rename(file, target);
             fs::create_symlink(target, file);
         }},
        {"too large", [](const fs::path& file) { fs::resize_file(file, ProductionHistory::kMaxRecordFileBytes + 1); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case keeps one case's damage out of the next one's problem count.
        HistoryTree tree;
        tree.SaveRecord("a-good");
        const fs::path damaged = tree.SaveRecord("b-damaged") / ProductionHistory::kRecordFileName.utf8_string();
        c.damage(damaged);
        // Taken after the damage and before the history exists, so the last check compares the
        // damaged state with what loading leaves behind.
        const std::string before = ReadAll(damaged);
        ProductionHistory history(PathText(tree.dir.Path()));
        EXPECT_EQ(tree.Names(history), std::vector<wxString>{"a-good"});
        const std::vector<wxString> problems = history.TakeLoadProblems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(PathText(damaged)), wxString::npos) << problems[0];
        EXPECT_EQ(ReadAll(damaged), before);
    }
}

TEST(ProductionHistory, AMissingOrFileFolderGivesAnEmptyList)
{
    TempDir dir;
    // A plain file where the history folder should be is treated like a missing folder: no records
    // and no problem reported.
    std::ofstream(dir / "file") << "x";
    for (const fs::path& folder : {dir / "missing", dir / "file"}) {
        ProductionHistory history(PathText(folder));
        EXPECT_TRUE(history.Records().empty());
        EXPECT_TRUE(history.TakeLoadProblems().empty());
    }
}

TEST(ProductionHistory, DeletesOnlyItsOwnProductionFolders)
{
    HistoryTree tree;
    const fs::path own = tree.SaveRecord("a-own");
    const fs::path sibling = tree.SaveRecord("b-sibling");
    TempDir outside;
    // The outside folder holds a file with the record's name, so the presence of such a file can't
    // be what permits deletion.
    std::ofstream(outside / ProductionHistory::kRecordFileName.utf8_string()) << "x";
    std::ofstream(outside / "precious") << "x";
    const fs::path linked = tree.dir / "c-link";
    fs::create_directory_symlink(outside.Path(), linked);
    ProductionHistory history(PathText(tree.dir.Path()));
    history.AppendRecord(MakeRecord("outside", PathText(outside / "out.mp4")));
    // By its path this output lies in a subfolder of the history, but that subfolder is a link to
    // the outside folder.
    history.AppendRecord(MakeRecord("linked", PathText(linked / "out.mp4")));
    // The output lies directly in the history folder, so deleting its parent folder would remove
    // the whole history.
    history.AppendRecord(MakeRecord("the history itself", PathText(tree.dir / "out.mp4")));
    // Two records loaded from disk plus the three appended; the linked folder adds none of its
    // own.
    ASSERT_EQ(history.Records().size(), 5u);

    EXPECT_TRUE(history.DeleteProduction(0));
    EXPECT_FALSE(fs::exists(own));
    // The index stays at 1 because a refused deletion still drops the record from the list. After
    // index 0 went, b-sibling moved to 0 and the three appended records stand at 1 to 3, so each
    // one slides into place 1 in turn.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(history.DeleteProduction(1)) << history.GetRecord(1).displayName; // listed, not deleted
    EXPECT_EQ(tree.Names(history), std::vector<wxString>{"b-sibling"});
    EXPECT_TRUE(fs::exists(sibling / "out.mp4"));
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::exists(tree.dir.Path()));
}

TEST(ProductionHistory, FolderNamesGetACounterWhenTheStampIsTaken)
{
    TempDir dir;
    ProductionSettings settings;
    settings.output.format.outputType = 12;
    settings.output.format.videoFrameRate.Assign(25);
    wxString folder, display;
    // The name contains a parent step and separators; the folder name made from it must still be a
    // single plain name.
    ProductionHistory::ComposeProductionFolderName(settings, "../My/clip", PathText(dir.Path()), &folder, &display);
    EXPECT_TRUE(IsPlainFileName(folder)) << folder;
    EXPECT_TRUE(folder.StartsWith(display)) << folder;
    EXPECT_NE(display.find("25fps"), wxString::npos);
    // Occupies the first name, so that the next call within the same second has to find another.
    fs::create_directory(dir / folder.utf8_string());
    wxString second, secondDisplay;
    ProductionHistory::ComposeProductionFolderName(settings, "../My/clip", PathText(dir.Path()), &second, &secondDisplay);
    // Within the same second the counter tells them apart (a second apart, the stamp does).
    if (second.StartsWith(folder)) {
        EXPECT_EQ(second, folder + " 1");
        EXPECT_EQ(secondDisplay, display + " 1");
    }
    // Names with nothing usable as a folder name of their own; the result must be a plain name all
    // the same.
    for (const char* name : {"", ".", "..", "/"}) {
        ProductionHistory::ComposeProductionFolderName(settings, name, PathText(dir.Path()), &folder, &display);
        EXPECT_TRUE(IsPlainFileName(folder)) << folder;
    }
}

// A one-clip project with what is needed to produce it into a temporary history. It installs its
// prompt as the global one, so two of these should not be alive together.
struct RecordedProduction {
    explicit RecordedProduction(int frames)
    {
        // The frame count goes to both the clip writer and the timeline, and the two must agree.
        // At 25 frames per second, 50 frames last two seconds.
        MakeOneClipTimeline(model, job, WriteOneClip(media / "clip.mkv", frames), frames);
        settings.output.format.outputType = 0;
        SetUserPrompt(&prompt);
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the prompt
    // still exists.
    ~RecordedProduction() { SetUserPrompt(nullptr); }

    bool Produce(ProductionHistory& history, const wxString& name)
    {
        // One progress list per production, as one dialog per run.
        lists.push_back(std::make_unique<ProgressTaskList>(&job));
        // The session is created inside ProduceAndRecord, so the callback is where the progress
        // list can be attached. The session gets a bare pointer; ownership stays in lists, where
        // unique_ptr keeps the address steady as the vector grows.
        return history.ProduceAndRecord(name, settings, &model, job, [this](ProductionSession& session) {
            session.progressDialog = lists.back().get();
        });
    }

    // Members are destroyed in reverse order, so the progress lists go before the job they point
    // to.
    TempDir media, historyDir;
    TimelineModel model{false};
    ProductionExportJob job;
    std::vector<std::unique_ptr<ProgressTaskList>> lists;
    ProductionSettings settings;
    ScriptedPrompt prompt;
};

TEST(ProduceAndRecord, ProducesIntoANewFolderAndRecordsIt)
{
    RecordedProduction production(50); // two seconds
    ProductionSettings& settings = production.settings;
    settings.general.duration1248 = 1000; // a one-second limit
    settings.output.format.colourDepth = 0;  // unset: the record takes the source's
    ProductionHistory history(PathText(production.historyDir.Path()));
    ASSERT_TRUE(production.Produce(history, "clip"));

    ASSERT_EQ(history.Records().size(), 1u);
    const ProductionRecord& record = history.GetRecord(0);
    EXPECT_EQ(record.outputName, "clip");
    EXPECT_TRUE(record.displayName.StartsWith("clip")) << record.displayName;
    // The caller leaves the range at -1, while the record holds the range worked out from the
    // limit: 1000 ms of a two-second project gives 0 to Sec.
    EXPECT_EQ(record.settings.general.rangeStart, 0);
    EXPECT_EQ(record.settings.general.rangeEnd, Sec);
    EXPECT_EQ(settings.general.rangeEnd, -1) << "the caller's settings keep their range";
    EXPECT_EQ(record.settings.output.format.sizeMode, 2);
    EXPECT_EQ(record.settings.output.format.customWidth, 64);
    EXPECT_EQ(record.settings.output.format.videoFrameRate.rate, 25u);
    EXPECT_EQ(record.settings.output.format.colourDepth, 32) << "the main video's depth; there is no second video";
    ASSERT_EQ(record.files.size(), 1u);
    EXPECT_EQ(record.files[0].path, record.outputPath);
    EXPECT_GT(record.files[0].size, 0);
    EXPECT_EQ(record.files[0].producedDuration, Sec);
    // One second of two: the whole project is estimated at about twice the size.
    EXPECT_NEAR(static_cast<double>(record.files[0].estimatedSize), 2.0 * record.files[0].size, 2.0);

    // The output and its record file lie in one new folder of the history.
    const fs::path output = record.outputPath.utf8_string();
    // Going up twice leads from the output to its production folder and from there to the history
    // folder.
    EXPECT_EQ(output.parent_path().parent_path(), production.historyDir.Path());
    EXPECT_GT(fs::file_size(output), 0u);
    EXPECT_EQ(fs::file_size(output), static_cast<uintmax_t>(record.files[0].size));

    // A fresh history reads the same record back.
    ProductionHistory reloaded(PathText(production.historyDir.Path()));
    ASSERT_EQ(reloaded.Records().size(), 1u);
    EXPECT_EQ(reloaded.GetRecord(0).files, record.files);
    EXPECT_EQ(reloaded.GetRecord(0).outputPath, record.outputPath);

    // A second production in the same second gets a folder of its own.
    ASSERT_TRUE(production.Produce(history, "clip"));
    ASSERT_EQ(history.Records().size(), 2u);
    // Compares with output, a copy of the path, because record may refer into a list that has
    // grown since.
    EXPECT_NE(fs::path(history.GetRecord(1).outputPath.utf8_string()).parent_path(), output.parent_path());
}

TEST(ProduceAndRecord, ALimitOfZeroOrLessProducesTheWholeProjectOrRange)
{
    struct Case {
        int limitMs;
        int64_t start, end, expectedStart, expectedEnd;
    };
    // A range of -1 to -1 means the whole project, here 0 to 2 * Sec. A positive limit counts from
    // the range's start: 300 ms is 3'000'000 units, so the last case ends at 0.8 s instead of 2 s.
    const Case cases[] = {
        {0, -1, -1, 0, 2 * Sec},
        {-5, -1, -1, 0, 2 * Sec},
        {0, Sec / 2, Sec, Sec / 2, Sec},
        {300, Sec / 2, 2 * Sec, Sec / 2, Sec / 2 + 3'000'000},
    };
    RecordedProduction production(50);
    ProductionHistory history(PathText(production.historyDir.Path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitMs);
        // The fixture is reused from case to case, so the limit and both ends of the range are set
        // every time.
        production.settings.general.duration1248 = c.limitMs;
        production.settings.general.rangeStart = c.start;
        production.settings.general.rangeEnd = c.end;
        ASSERT_TRUE(production.Produce(history, "range"));
        // current holds the settings of the production just made, with its range already worked
        // out.
        EXPECT_EQ(history.current.settings.general.rangeStart, c.expectedStart);
        EXPECT_EQ(history.current.settings.general.rangeEnd, c.expectedEnd);
    }
}

// A video per chapter chosen for the project does not split a production of the
// history's road: a project with a chapter marker is recorded as one file.
TEST(ProduceAndRecord, AProjectWithChaptersIsRecordedAsOneFile)
{
    RecordedProduction production(50);
    auto marker = std::make_unique<TimelineMarker>();
    marker->ownerItemId = production.model.GetNthItemIdOfStream(StreamMainVideo, 0);
    marker->name = "Later";
    // Halfway through the two-second clip, so a split by chapter would show as more than one file
    // or a shorter duration.
    marker->time = Sec;
    ASSERT_EQ(production.model.AddMarker(std::move(marker)), S_OK);
    // The marker was added after the renderer was set up, so the renderer is updated before
    // producing.
    production.job.Renderer()->Update(0);
    SetFilePerSegment(production.settings, true);
    ProductionHistory history(PathText(production.historyDir.Path()));
    ASSERT_TRUE(production.Produce(history, "chapters"));
    ASSERT_EQ(history.Records().size(), 1u);
    const ProductionRecord& record = history.GetRecord(0);
    ASSERT_EQ(record.files.size(), 1u);
    EXPECT_EQ(record.files[0].path, record.outputPath);
    // The single file spans the full two seconds, so nothing was cut off at the marker.
    EXPECT_EQ(record.files[0].producedDuration, 2 * Sec);
    EXPECT_TRUE(FilePerSegmentOn(production.settings)) << "the caller's settings keep the choice";
}

} // namespace
