/*
 * Runs the archive functions on real zip files in temporary folders: packing, listing and
 * extracting, with the warnings and refusals they report. An engine is created, given its archive
 * path and options, and then run. The returned code judges the run as a whole, while the callback
 * reports progress and the errors of single entries, which EventLog collects. Many tests then
 * compare the files on disk, because a run that fails has to keep earlier files and leave no
 * partial ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <vector>

#include "ArchiveTestFiles.h"
#include "platform/archive/ArchiveApi.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Records what the engine reports during a run.
struct EventLog {
    std::vector<int> percents;
    // Holds one code per name, so a later error for the same entry overwrites an earlier one.
    std::map<wxString, int> entryErrors; // name -> code
    int finishedCount = 0;

    // The returned callback keeps a pointer to this log, so the log has to stay alive and in place
    // for as long as the engine may run with it.
    ArchiveCallback Callback()
    {
        return [this](int event, const ArchiveEventInfo& info) {
            if (event == ArchiveEventProgress)
                percents.push_back(info.percent);
            else if (event == ArchiveEventEntryError)
                entryErrors[info.name] = info.code;
            else if (event == ArchiveEventFinished)
                ++finishedCount;
        };
    }
};

// Lets unique_ptr release an engine through ArchiveDestroy, so a test that stops at a failed
// assertion still frees it.
struct EngineDeleter {
    void operator()(ArchiveEngine* engine) const { ArchiveDestroy(engine); }
};
using Engine = std::unique_ptr<ArchiveEngine, EngineDeleter>;

// Sets nothing but the archive path. The same path is the output when packing and the input when
// listing or extracting, so the caller adds source files or an extract folder as needed.
Engine MakeZipEngine(const fs::path& archive)
{
    Engine engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    ArchiveSetPath(engine.get(), ToText(archive));
    return engine;
}

// Returns the names in the order of the listing, and the tests compare that order too. A failed
// open is recorded as a non-fatal failure, so the function still goes on to return what it can
// read.
std::vector<wxString> ListNames(ArchiveHandle engine)
{
    ArchiveListing listing;
    std::vector<wxString> names;
    EXPECT_EQ(ArchiveOpenEntries(engine, listing), ArchiveOk);
    PackageEntryInfo info;
    for (bool more = ArchiveFirstEntry(listing, info); more; more = ArchiveNextEntry(listing, info))
        names.push_back(info.name);
    ArchiveCloseEntries(listing);
    return names;
}

// Uses a new engine for each call, so no settings carry over from packing. Without a log no
// callback is set.
int ExtractTo(const fs::path& archive, const fs::path& folder, EventLog* log = nullptr)
{
    Engine engine = MakeZipEngine(archive);
    ArchiveSetExtractFolder(engine.get(), ToText(folder));
    if (log)
        ArchiveSetCallback(engine.get(), log->Callback());
    return ArchiveExtract(engine.get());
}

} // namespace

TEST(ArchiveEngine, KnowsOnlyTheZipEngine)
{
    // An unknown name and a null name both give a null engine, and a run on a null engine answers
    // with a code.
    EXPECT_EQ(ArchiveCreate("rar"), nullptr);
    EXPECT_EQ(ArchiveCreate(nullptr), nullptr);
    EXPECT_EQ(ArchivePack(nullptr), ArchiveNotConfigured);
}

TEST(ArchiveEngine, PacksFilesUnderGivenNamesAndExtractsThemAgain)
{
    TempDir temp;
    // Two source files share the bare name clip.mp4, so the second can be packed beside the first
    // only under a name of its own.
    WriteTextFile(temp / "a/clip.mp4", "first clip");
    WriteTextFile(temp / "b/clip.mp4", "second clip");
    WriteTextFile(temp / "b/Überblick.txt", std::string(300000, 'x'));
    const fs::path archive = temp / "project.zip";

    Engine engine = MakeZipEngine(archive);
    EventLog packLog;
    ArchiveSetCallback(engine.get(), packLog.Callback());
    ArchiveAddFile(engine.get(), ToText(temp / "a/clip.mp4"));
    EXPECT_TRUE(ArchiveAddFileAs(engine.get(), ToText(temp / "b/clip.mp4"), "clip_1.mp4"));
    // A name that climbs out of its folder is turned down at once. The refusal leaves the list of
    // files as it was: the pack still ends in ArchiveOk and holds three entries.
    EXPECT_FALSE(ArchiveAddFileAs(engine.get(), ToText(temp / "b/clip.mp4"), "../clip.mp4"));
    ArchiveAddFile(engine.get(), ToText(temp / "b/Überblick.txt"));
    ASSERT_EQ(ArchivePack(engine.get()), ArchiveOk);
    EXPECT_EQ(packLog.finishedCount, 1);
    // Fatal, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(packLog.percents.empty());
    EXPECT_EQ(packLog.percents.back(), 100);
    // Progress may repeat a value but may not fall back.
    EXPECT_TRUE(std::is_sorted(packLog.percents.begin(), packLog.percents.end()));
    EXPECT_EQ(ListNames(engine.get()),
              (std::vector<wxString>{"clip.mp4", "clip_1.mp4", wxString::FromUTF8("Überblick.txt")}));

    const fs::path unpacked = temp / "unpacked";
    EventLog extractLog;
    ASSERT_EQ(ExtractTo(archive, unpacked, &extractLog), ArchiveOk);
    EXPECT_EQ(ReadTextFile(unpacked / "clip.mp4"), "first clip");
    EXPECT_EQ(ReadTextFile(unpacked / "clip_1.mp4"), "second clip");
    EXPECT_EQ(ReadTextFile(unpacked / "Überblick.txt").size(), 300000u);
    EXPECT_EQ(extractLog.percents.back(), 100);
    EXPECT_EQ(extractLog.finishedCount, 1);
    // The sources were never touched.
    EXPECT_EQ(ReadTextFile(temp / "b/clip.mp4"), "second clip");
}

TEST(ArchiveEngine, OptionFlagChoosesBareOrFolderRelativeNames)
{
    TempDir temp;
    WriteTextFile(temp / "work/page/index.html", "page");
    WriteTextFile(temp / "work/movie.mp4", "movie");
    WriteTextFile(temp / "elsewhere/notes.txt", "notes");
    const struct {
        // With flag 0 a file is stored under its bare name. With flag 1 a file below the work
        // folder keeps its path from there, so work/page/index.html becomes page/index.html.
        // notes.txt lies outside that folder and gets its bare name in both cases.
        int optionFlag;
        std::vector<wxString> names;
    } cases[] = {
        {0, {"index.html", "movie.mp4", "notes.txt"}},
        {1, {"page/index.html", "movie.mp4", "notes.txt"}},
    };
    for (const auto& c : cases) {
        // The flag is part of the file name, so the cases pack to out0.zip and out1.zip and can't
        // disturb each other.
        const fs::path archive = temp / wxString::Format("out%d.zip", c.optionFlag).utf8_string();
        Engine engine = MakeZipEngine(archive);
        ArchiveSetOptionFlag(engine.get(), c.optionFlag);
        ArchiveSetOptionText(engine.get(), ToText(temp / "work"));
        ArchiveSetBaseFolder(engine.get(), ToText(temp / "work"));
        ArchiveAddFile(engine.get(), "page/index.html"); // relative: lies in the base folder
        ArchiveAddFile(engine.get(), ToText(temp / "work/movie.mp4"));
        ArchiveAddFile(engine.get(), ToText(temp / "elsewhere/notes.txt"));
        ASSERT_EQ(ArchivePack(engine.get()), ArchiveOk) << c.optionFlag;
        EXPECT_EQ(ListNames(engine.get()), c.names) << c.optionFlag;
    }
}

TEST(ArchiveEngine, SkipsDoubledAndMissingFilesWithTheirWarnings)
{
    TempDir temp;
    WriteTextFile(temp / "a/take.wav", "a");
    WriteTextFile(temp / "b/take.wav", "b");
    Engine engine = MakeZipEngine(temp / "out.zip");
    EventLog log;
    ArchiveSetCallback(engine.get(), log.Callback());
    // The first file is added twice, followed by another file of the same name and one that
    // doesn't exist. Just the first take.wav ends up in the archive.
    ArchiveAddFile(engine.get(), ToText(temp / "a/take.wav"));
    ArchiveAddFile(engine.get(), ToText(temp / "a/take.wav"));
    ArchiveAddFile(engine.get(), ToText(temp / "b/take.wav"));
    ArchiveAddFile(engine.get(), ToText(temp / "missing.wav"));

    EXPECT_EQ(ArchivePack(engine.get()), ArchiveFinishedWithWarnings);
    EXPECT_EQ(ListNames(engine.get()), std::vector<wxString>{"take.wav"});
    // The repeat of a/take.wav and the clash with b/take.wav are both reported as "take.wav". The
    // log keeps the last code for a name, so this check sees the clash, which was added later.
    EXPECT_EQ(log.entryErrors.at("take.wav"), ArchiveDuplicateName);
    // A source that can't be read is reported under its full path, unlike a name clash, which is
    // reported under the entry name.
    EXPECT_EQ(log.entryErrors.at(ToText(temp / "missing.wav")), ArchiveSourceUnreadable);
    EXPECT_FALSE(ArchiveGetErrorText(engine.get(), ArchiveErrorOfEntry, ArchiveDuplicateName).empty());
}

TEST(ArchiveEngine, SameFileTwiceIsStoredOnceWithoutAWarning)
{
    TempDir temp;
    WriteTextFile(temp / "take.wav", "a");
    Engine engine = MakeZipEngine(temp / "out.zip");
    EventLog log;
    ArchiveSetCallback(engine.get(), log.Callback());
    ArchiveAddFile(engine.get(), ToText(temp / "take.wav"));
    ArchiveAddFile(engine.get(), ToText(temp / "take.wav"));
    // The repeat still reaches the callback as an entry error, but it doesn't turn the result into
    // ArchiveFinishedWithWarnings as a clash between two different files does.
    EXPECT_EQ(ArchivePack(engine.get()), ArchiveOk);
    EXPECT_EQ(log.entryErrors.at("take.wav"), ArchiveSameFileTwice);
}

TEST(ArchiveEngine, CancelledPackLeavesTheEarlierArchiveAndNoPartialFile)
{
    TempDir temp;
    WriteTextFile(temp / "big.bin", std::string(2 * 1024 * 1024, 'z'));
    WriteTextFile(temp / "out.zip", "earlier archive");
    Engine engine = MakeZipEngine(temp / "out.zip");
    ArchiveAddFile(engine.get(), ToText(temp / "big.bin"));
    // The cancel is sent from inside the callback once progress passes 0, so the source has to be
    // large enough for that to happen while packing is still under way.
    ArchiveSetCallback(engine.get(), [](int event, const ArchiveEventInfo& info) {
        if (event == ArchiveEventProgress && info.percent > 0)
            ArchiveCancel(info.engine, 1);
    });
    EXPECT_EQ(ArchivePack(engine.get()), ArchiveCancelled);
    EXPECT_EQ(ReadTextFile(temp / "out.zip"), "earlier archive");
    // Comparing the full list of files would also reveal a leftover under a temporary name, which
    // a check of out.zip alone would miss.
    EXPECT_EQ(FilesBelow(temp.Path()), (std::vector<std::string>{"big.bin", "out.zip"}));
}

TEST(ArchiveEngine, RefusesArchivesWithEntriesThatLeaveTheirFolder)
{
    using Kind = RawZipEntry::Kind;
    // Four ways to leave the target folder: a leading "..", a path that goes down one folder and
    // up two, an absolute path, and a link, whose content is the path it points to.
    const struct {
        const char* label;
        RawZipEntry bad;
    } cases[] = {
        {"parent", {"../evil.txt", "x", Kind::File}},
        {"nested parent", {"media/../../evil.txt", "x", Kind::File}},
        {"absolute", {"/tmp/framewright-evil.txt", "x", Kind::File}},
        {"symlink", {"link", "/etc/passwd", Kind::Symlink}},
    };
    for (const auto& c : cases) {
        TempDir temp;
        const fs::path archive = temp / "bad.zip";
        // The good entry comes first, so an engine that checked entries only on reaching them
        // would already have written good.txt.
        WriteRawZip(archive, {{"good.txt", "fine", Kind::File}, c.bad});
        EventLog log;
        EXPECT_EQ(ExtractTo(archive, temp / "into/folder", &log), ArchiveUnsafeEntry) << c.label;
        EXPECT_EQ(log.entryErrors.count(wxString::FromUTF8(c.bad.name)), 1u) << c.label;
        // Nothing at all was written, inside the folder or beside it.
        EXPECT_EQ(FilesBelow(temp.Path()), std::vector<std::string>{"bad.zip"}) << c.label;
        EXPECT_FALSE(fs::exists("/tmp/framewright-evil.txt"));
        Engine engine = MakeZipEngine(archive);
        EXPECT_EQ(ArchiveExtract(engine.get()), ArchiveNotConfigured); // no extract folder
    }
}

TEST(ArchiveEngine, ExtractionNeverWritesThroughLinksInTheTargetFolder)
{
    TempDir temp;
    const fs::path outside = temp / "outside";
    const fs::path target = temp / "target";
    WriteTextFile(outside / "kept.txt", "outside file");
    fs::create_directories(target);
    // One link stands for a folder and two stand for files. Following the first would put new.txt
    // into outside, and following either of the others would overwrite kept.txt.
    fs::create_directory_symlink(outside, target / "sub");
    fs::create_symlink(outside / "kept.txt", target / "top.txt");
    fs::create_directories(temp / "placed");
    fs::create_symlink(outside / "kept.txt", temp / "placed" / "placed.txt");
    const fs::path archive = temp / "in.zip";
    WriteRawZip(archive, {{"sub/new.txt", "into a linked folder"},
                          {"top.txt", "replaces the link"},
                          {"placed.txt", "replaces the link in its own folder"}});

    EventLog log;
    Engine engine = MakeZipEngine(archive);
    ArchiveSetExtractFolder(engine.get(), ToText(target));
    // Gives this entry a folder of its own, so the handling of links is tried there as well as in
    // the extract folder.
    ArchiveSetEntryFolder(engine.get(), "placed.txt", ToText(temp / "placed"));
    ArchiveSetCallback(engine.get(), log.Callback());
    // The entry below the linked folder is left out with a warning and the run goes on. Where a
    // link stands in the place of the file itself, a plain file replaces it.
    EXPECT_EQ(ArchiveExtract(engine.get()), ArchiveFinishedWithWarnings);
    EXPECT_EQ(log.entryErrors.at("sub/new.txt"), ArchiveCannotWriteFile);
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    EXPECT_EQ(ReadTextFile(outside / "kept.txt"), "outside file");
    // Reading follows links, so the content alone couldn't tell a replaced link from one that was
    // written through.
    EXPECT_FALSE(fs::is_symlink(target / "top.txt"));
    EXPECT_EQ(ReadTextFile(target / "top.txt"), "replaces the link");
    EXPECT_FALSE(fs::is_symlink(temp / "placed" / "placed.txt"));
    EXPECT_EQ(ReadTextFile(temp / "placed" / "placed.txt"), "replaces the link in its own folder");
}

TEST(ArchiveEngine, EntriesGoToTheFoldersNamedForThem)
{
    TempDir temp;
    const fs::path archive = temp / "in.zip";
    // The two copies of a.txt have other entries between them, so the last one has to win even
    // when they aren't neighbours.
    WriteRawZip(archive, {{"a.txt", "first a"}, {"b.txt", "b"}, {"sub/c.txt", "c"}, {"a.txt", "last a"}});

    Engine engine = MakeZipEngine(archive);
    ArchiveSetExtractFolder(engine.get(), ToText(temp / "out"));
    ArchiveSetEntryFolder(engine.get(), "b.txt", ToText(temp / "placed"));
    ASSERT_EQ(ArchiveExtract(engine.get()), ArchiveOk);
    // b.txt is missing here because its own folder takes the place of the extract folder for that
    // entry.
    EXPECT_EQ(FilesBelow(temp / "out"), (std::vector<std::string>{"a.txt", "sub/c.txt"}));
    EXPECT_EQ(FilesBelow(temp / "placed"), std::vector<std::string>{"b.txt"});

    // Only the named entries: an entry named twice ends as its last copy.
    const fs::path only = temp / "only";
    // Starting with a new engine drops the entry folder set for b.txt above.
    engine = MakeZipEngine(archive);
    ArchiveSetExtractFolder(engine.get(), ToText(only));
    ArchiveSetOnlyEntries(engine.get(), {"a.txt"});
    ASSERT_EQ(ArchiveExtract(engine.get()), ArchiveOk);
    EXPECT_EQ(FilesBelow(only), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(ReadTextFile(only / "a.txt"), "last a");
}

TEST(ArchiveEngine, EntriesLeftOutAreStillChecked)
{
    TempDir temp;
    const fs::path archive = temp / "bad.zip";
    WriteRawZip(archive, {{"good.txt", "fine"}, {"../evil.txt", "x"}});
    Engine engine = MakeZipEngine(archive);
    ArchiveSetExtractFolder(engine.get(), ToText(temp / "out"));
    ArchiveSetOnlyEntries(engine.get(), {"good.txt"});
    // The bad entry wasn't asked for, yet the run is refused as a whole and good.txt isn't written
    // either.
    EXPECT_EQ(ArchiveExtract(engine.get()), ArchiveUnsafeEntry);
    EXPECT_EQ(FilesBelow(temp.Path()), std::vector<std::string>{"bad.zip"});
}

TEST(ArchiveEngine, ArchiveChangedAfterItsListingWritesNothingUnchecked)
{
    using Kind = RawZipEntry::Kind;
    // Each case is what the archive holds after a listing was made of a.txt and b.txt with one
    // byte each. a.txt still matches, so the run gets past it and fails at the second entry, which
    // is renamed, turned into a link, gone, or 4096 bytes long instead of 1.
    const struct {
        const char* label;
        std::vector<RawZipEntry> entries;
        int expected;
    } cases[] = {
        {"an entry renamed to leave the folder", {{"a.txt", "a"}, {"../b.txt", "b"}}, ArchiveChangedSinceCheck},
        {"an entry turned into a link", {{"a.txt", "a"}, {"b.txt", "/etc/passwd", Kind::Symlink}},
         ArchiveChangedSinceCheck},
        {"an entry cut off", {{"a.txt", "a"}}, ArchiveChangedSinceCheck},
        {"an entry grown past its listed size", {{"a.txt", "a"}, {"b.txt", std::string(4096, 'b')}},
         ArchiveEntryOverrun},
    };
    for (const auto& c : cases) {
        TempDir temp;
        const fs::path archive = temp / "in.zip";
        WriteRawZip(archive, {{"a.txt", "a"}, {"b.txt", "b"}});
        Engine engine = MakeZipEngine(archive);
        ArchiveListing listing;
        ASSERT_EQ(ArchiveOpenEntries(engine.get(), listing), ArchiveOk);
        // The order matters: the archive is replaced after the listing was taken, and the engine
        // then gets that older listing to extract by.
        WriteRawZip(archive, c.entries);
        ArchiveSetListing(engine.get(), listing);
        ArchiveSetExtractFolder(engine.get(), ToText(temp / "out"));
        EXPECT_EQ(ArchiveExtract(engine.get()), c.expected) << c.label;
        // a.txt stays because it was complete before the mismatch was met. This differs from an
        // archive whose own listing shows a bad entry, where nothing is written.
        EXPECT_EQ(FilesBelow(temp.Path()), (std::vector<std::string>{"in.zip", "out/a.txt"})) << c.label;
    }
}

TEST(ArchiveEngine, ReportsAFileThatIsNoArchiveWithItsPath)
{
    TempDir temp;
    WriteTextFile(temp / "notes.zip", "this is plain text");
    Engine engine = MakeZipEngine(temp / "notes.zip");
    ArchiveSetExtractFolder(engine.get(), ToText(temp / "out"));
    ArchiveListing listing;
    EXPECT_EQ(ArchiveOpenEntries(engine.get(), listing), ArchiveCannotRead);
    EXPECT_EQ(ArchiveExtract(engine.get()), ArchiveCannotRead);
    EXPECT_TRUE(ArchiveGetErrorText(engine.get(), ArchiveErrorOfRun, ArchiveCannotRead).Contains("notes.zip"));
    // The extract folder isn't created for an archive that can't be read.
    EXPECT_FALSE(fs::exists(temp / "out"));
}

TEST(ArchiveEngine, EntryThatHoldsMoreThanItClaimsStopsTheRun)
{
    TempDir temp;
    const fs::path archive = temp / "lying.zip";
    WriteRawZip(archive, {{"small.txt", std::string(1 << 20, 'x')}});
    // The entry holds 1048576 bytes but now claims 100, so the overrun shows only by counting the
    // bytes that really come out.
    SetClaimedSizes(archive, 100);
    EventLog log;
    EXPECT_EQ(ExtractTo(archive, temp / "out", &log), ArchiveEntryOverrun);
    EXPECT_TRUE(FilesBelow(temp / "out").empty()) << "the part written is removed";
}

TEST(ArchiveEngine, EntryThatFailsLeavesTheFileItWouldReplace)
{
    TempDir temp;
    const fs::path archive = temp / "lying.zip";
    WriteRawZip(archive, {{"small.txt", std::string(1 << 20, 'x')}});
    SetClaimedSizes(archive, 100);
    // Puts a file where the entry would go. Writing straight into it would lose the earlier text
    // before the overrun was noticed.
    WriteTextFile(temp / "out" / "small.txt", "earlier");
    EventLog log;
    EXPECT_EQ(ExtractTo(archive, temp / "out", &log), ArchiveEntryOverrun);
    EXPECT_EQ(ReadTextFile(temp / "out" / "small.txt"), "earlier");
    EXPECT_EQ(FilesBelow(temp / "out").size(), 1u) << "no temporary file is left";
}

TEST(ArchiveEngine, ClaimedSizesAreAddedWithoutOverflow)
{
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    int64_t total = 0;
    // The largest value fits exactly. One more would overflow, which is undefined for signed
    // integers, so the sum has to be checked before it is made.
    EXPECT_TRUE(AddClaimedSize(total, largest));
    EXPECT_FALSE(AddClaimedSize(total, 1));
    EXPECT_EQ(total, largest) << "a refused size leaves the total as it was";
    total = 0;
    // A negative size is refused, since it would lower the total and make room for more. Zero is
    // accepted and changes nothing.
    EXPECT_FALSE(AddClaimedSize(total, -1));
    EXPECT_TRUE(AddClaimedSize(total, 0));
    EXPECT_EQ(total, 0);
}
