/*
 * Saves small projects as packages, or writes zips by hand, opens them through ProjectPackages and
 * checks the files on disk, the returned code and the questions put to the user. The working files
 * lie below one temporary root, which also holds the work folder for staging. Answers are queued
 * before the call that asks for them, and the recorded questions add up over a test, so checks
 * compare against a count taken earlier or a running total. The progress factory and the archive
 * write function are replaced globally and must be put back, or later tests would run with them.
 */
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/assets/ObjectRecordFile.h"
#include "document/package/PackageArchive.h"
#include "document/package/PackageManifest.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/package/ProjectPackages.h"
#include "document/package/ModalProgressRun.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/timeline/TimelineModel.h"
#include "platform/archive/ArchiveExtractor.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/support/StoppedProgressRun.h"
#include "tests/support/TempDir.h"
#include "tests/document/RealRendererTest.h"
#include "tests/support/PathText.h"

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Objects without a length are not placed: these last a second.
std::unique_ptr<OverlayObject> OneSecondObject()
{
    auto object = std::make_unique<OverlayObjectA>();
    object->coreEnd = 10'000'000;
    return object;
}

// Creates missing folders and replaces a file that already exists. The stream is a temporary that
// closes at the end of its statement, so the bytes are on disk when the function returns.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string. Comparing with the expected text
// therefore also checks that the file exists.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void AddClip(ProjectDocument& document, const fs::path& path, int stream = 0)
{
    auto item = std::make_unique<TimelineItem>();
    // The number of items already present gives both the reference and the place in time, so clips
    // follow one another without a gap. The third clip gets reference 2 and runs from 20,000,000
    // to 30,000,000. The count has to be taken before the item is inserted.
    const int reference = static_cast<int>(document.GetModel()->GetItemMap().size());
    item->stream = stream;
    item->reference = reference;
    item->start = reference * 10'000'000LL;
    item->end = item->start + 10'000'000LL;
    item->path = PathText(path);
    item->segments.push_back(std::make_unique<CutSegment>(0, 1000, 0));
    document.GetModel()->InsertItem(std::move(item));
}

// A zip written directly, with whatever entry names a hostile package may carry; the
// entries named in links are symbolic links to their content.
void WriteRawZip(const fs::path& path, const std::map<std::string, std::string>& entries,
                 const std::set<std::string>& links = {})
{
    archive* out = archive_write_new();
    archive_write_set_format_zip(out);
    ASSERT_EQ(archive_write_open_filename(out, path.c_str()), ARCHIVE_OK);
    // The map hands out its entries sorted by name, whatever order the caller wrote them in. The
    // test of a package that fails part way relies on this order.
    for (const auto& [name, bytes] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_perm(entry, 0644);
        if (links.count(name)) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            // For a link the text goes into the header as its target and no data follows. A
            // regular file needs its size set before the header is written, then its bytes.
            archive_entry_set_symlink(entry, bytes.c_str());
            archive_write_header(out, entry);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
            archive_write_header(out, entry);
            archive_write_data(out, bytes.data(), bytes.size());
        }
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory, without which the file could not be read as a
    // complete archive.
    archive_write_close(out);
    archive_write_free(out);
}

// An object record file (the key file of a picture object).
void WriteObjectRecord(const fs::path& path, const wxString& name)
{
    MarkupDocument record;
    record.BeginElement(objectrecordfile::Record);
    // The key stored in the record is the bare name of the record's own file, such as logo.fwobj,
    // without its folder.
    record.WriteText(objectrecordfile::Key, wxString::FromUTF8(path.filename().string()));
    record.WriteText(objectrecordfile::Name, name);
    record.EndElement(objectrecordfile::Record);
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileText(PathText(path), record.Text()));
}

// The names go into the description as given and nothing compares them with the entries of a zip.
// Tests can thus describe files that climb out of the folder or are not in the package.
std::string ManifestNaming(const wxString& project, const std::vector<wxString>& media)
{
    PackageManifest manifest;
    manifest.projectName = project;
    manifest.mediaNames = media;
    return std::string(manifest.ToText().utf8_str());
}

// Damages the stored data of the named entry, so that unpacking stops at it.
void DamageEntryData(const fs::path& package, const std::string& name)
{
    std::string bytes = ReadBytes(package);
    // Reads a 16-bit number stored low byte first, so the bytes 0x2C 0x01 give 300. The casts to
    // uint8_t keep bytes above 127 from turning negative where char is signed.
    const auto field = [&](size_t at) { return static_cast<size_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    for (size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1)) {
        // The name also occurs in the central directory and may occur in the description's text.
        // Only in a local header does the signature stand exactly 30 bytes before the name, and
        // the first test keeps the subtraction from going below zero.
        if (at < 30 || bytes.compare(at - 30, 4, "PK\x03\x04") != 0)
            continue;
        // A local header ends with the lengths of the name and of the extra field, two bytes each,
        // right before the name. Adding both to the start of the name gives the first byte of
        // data; a name of 5 bytes with no extra field puts it at the name plus 5.
        const size_t data = at + field(at - 4) + field(at - 2);
        // Inverting eight bytes changes the content but none of the lengths, so the entry is still
        // listed as before and fails only when it is unpacked. The entry must have at least eight
        // bytes of stored data, or the header after it would be damaged too.
        for (size_t offset = 0; offset < 8; ++offset)
            bytes[data + offset] = static_cast<char>(~bytes[data + offset]);
        std::ofstream(package, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    FAIL() << "no local header names " << name;
}

// Gives each test its own root and settings whose work folder lies below it. The prompt that
// records questions and hands out answers comes from the base class.
class ProjectPackagesTest : public RealRendererTest {
protected:
    void SetUp() override
    {
        RealRendererTest::SetUp();
        m_settings.general.workFolder = PathText(m_root / "work");
    }
    void TearDown() override
    {
        // An empty factory brings back the usual progress run. It is done here because this also
        // runs after a fatal assertion, and because a test's factory may refer to local variables
        // that no longer exist.
        SetModalProgressRunFactory({});
        RealRendererTest::TearDown();
    }

    // A package of a project with one clip, media/clip.avi, that reads "packaged".
    fs::path PackageOfOneClip()
    {
        WriteBytes(m_root / "media" / "clip.avi", "packaged");
        ProjectDocument document;
        AddClip(document, m_root / "media" / "clip.avi");
        const fs::path package = m_root / "p.fwpkg";
        // The project inside takes its name from the package, so p.fwpkg holds p.fwp. The tests
        // that use this package look for that name.
        EXPECT_EQ(ProjectPackages::SaveAsPackage(document, PathText(package), &m_settings, false), S_OK);
        return package;
    }

    // Every file below the root that lies outside folder.
    std::vector<fs::path> FilesOutside(const fs::path& folder) const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(m_root.Path())) {
            const auto relative = fs::relative(entry.path(), folder);
            // Seen from the folder, a path outside it starts with "..": for a folder "in", the
            // file work/x becomes ../work/x. An empty result means that no relative path exists,
            // which counts as outside as well.
            if (entry.is_regular_file() && (relative.empty() || *relative.begin() == ".."))
                found.push_back(entry.path());
        }
        return found;
    }

    TempDir m_root;
    ProductionSettings m_settings;
};

} // namespace

TEST_F(ProjectPackagesTest, RoundTripKeepsSameNamedMediaApartAndLeavesSourcesAlone)
{
    WriteBytes(m_root / "a" / "clip.avi", "first clip");
    WriteBytes(m_root / "b" / "clip.avi", "second clip");
    WriteBytes(m_root / "rec" / "take.fwrec", "recording");
    ProjectDocument document;
    AddClip(document, m_root / "a" / "clip.avi");
    AddClip(document, m_root / "b" / "clip.avi", 1);
    AddClip(document, m_root / "a" / "clip.avi", 2); // the same file twice is stored once
    // The recording is in the media list but no item uses it. It has to travel with the package
    // all the same.
    document.SetFileList({PathText(m_root / "a" / "clip.avi"), PathText(m_root / "b" / "clip.avi"),
                          PathText(m_root / "rec" / "take.fwrec")});

    const fs::path package = m_root / "out" / "holiday.fwpkg";
    fs::create_directories(package.parent_path());
    ASSERT_EQ(ProjectPackages::SaveAsPackage(document, PathText(package), &m_settings, true), S_OK);
    EXPECT_TRUE(m_prompt.Questions().empty()) << m_prompt.Questions().front().text;
    EXPECT_EQ(ReadBytes(m_root / "a" / "clip.avi"), "first clip") << "sources are never renamed";
    EXPECT_EQ(ReadBytes(m_root / "b" / "clip.avi"), "second clip");
    EXPECT_FALSE(fs::exists(m_root / "work" / "holiday.fwp")) << "staged files are removed";

    // The second destination is the first one with a slash at its end. Both must lead to the same
    // folder and return the same project path, without a doubled slash or an empty last part.
    for (const char* destination : {"opened", "opened/"}) {
        wxString projectPath;
        ASSERT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / destination), &m_settings, &projectPath),
                  S_OK);
        ASSERT_EQ(projectPath, PathText(m_root / "opened" / "holiday.fwp"));
        m_prompt.QueueAnswer(AnswerYes); // the second opening replaces the first one's files
    }
    EXPECT_EQ(ReadBytes(m_root / "opened" / "take.fwrec"), "recording");

    ProjectDocument reopened;
    ProductionSettings settings;
    ASSERT_TRUE(reopened.OpenFile(PathText(m_root / "opened" / "holiday.fwp"), &settings, {.fullLoad = true}));
    // Items name their media by the bare names the package gave them; opened from the
    // project's folder, each reads its own file. The media list holds resolved paths.
    std::vector<std::string> contents;
    // Items come in the order of their ids, so the contents show which file each one got. Had the
    // two files named clip.avi been merged, the first and second item would read the same text.
    for (const auto& [id, item] : reopened.GetModel()->GetItemMap())
        contents.push_back(ReadBytes(std::string(item->path.utf8_str())));
    EXPECT_EQ(contents, (std::vector<std::string>{"first clip", "second clip", "first clip"}));
    ASSERT_EQ(reopened.GetFileList().size(), 3u);
    for (const wxString& path : reopened.GetFileList())
        EXPECT_TRUE(fs::exists(std::string(path.utf8_str()))) << path;
    // The unpack folder bears the last part of the destination's name below the work folder. It
    // must still exist but be empty, since the iterator throws when the folder is missing.
    for (const auto& entry : fs::directory_iterator(m_root / "work" / "opened"))
        ADD_FAILURE() << "left in the unpack folder: " << entry.path();
}

TEST_F(ProjectPackagesTest, HostilePackagesAreRefusedAndWriteNothingOutside)
{
    // The description is stored under the package's own name plus a fixed suffix, so for p.fwpkg
    // it has to start with "p".
    const std::string manifestName = std::string("p") + std::string(PackageManifest::FileSuffix.utf8_str());
    const std::string goodManifest = ManifestNaming(wxT("p.fwp"), {wxT("clip.avi")});
    struct Case {
        const char* what;
        std::map<std::string, std::string> entries;
        // The default lets the cases without links leave this member out.
        std::set<std::string> links = {};
    };
    const std::vector<Case> cases = {
        {"a climbing entry", {{manifestName, goodManifest}, {"p.fwp", "x"}, {"../../escaped.avi", "bad"}}},
        {"an absolute entry", {{manifestName, goodManifest}, {"p.fwp", "x"}, {"/tmp/fw-absolute.avi", "bad"}}},
        {"a description naming a climbing file",
         {{manifestName, ManifestNaming(wxT("p.fwp"), {wxT("../escaped.avi")})}, {"p.fwp", "x"}}},
        {"a description naming a file in a folder",
         {{manifestName, ManifestNaming(wxT("p.fwp"), {wxT("sub/clip.avi")})}, {"p.fwp", "x"}, {"sub/clip.avi", "x"}}},
        {"no description", {{"p.fwp", "x"}}},
        {"a link entry", {{manifestName, goodManifest}, {"p.fwp", "x"}, {"clip.avi", "/etc/passwd"}}, {"clip.avi"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const fs::path package = m_root / "in" / "p.fwpkg";
        fs::create_directories(package.parent_path());
        WriteRawZip(package, test.entries, test.links);
        // Questions from earlier cases stay recorded, so the count is taken anew for each case and
        // exactly one more is expected.
        const size_t asked = m_prompt.Questions().size();
        wxString projectPath;
        // A refused package still returns S_OK. The caller learns of the refusal from the empty
        // project path, and the user from the message.
        EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath), S_OK);
        EXPECT_TRUE(projectPath.empty());
        EXPECT_EQ(m_prompt.Questions().size(), asked + 1) << "the user is told why: " << m_prompt.Questions().back().text;
        EXPECT_FALSE(fs::exists(m_root / "dest" / "p.fwp"));
        // Only the folder with the package itself is left out, so this also finds files left
        // behind in the work folder, not just those in the destination.
        const auto outside = FilesOutside(m_root / "in");
        EXPECT_TRUE(outside.empty()) << outside.front();
        // The absolute path lies outside the temporary root, where the search above does not look,
        // so it is checked by itself.
        EXPECT_FALSE(fs::exists("/tmp/fw-absolute.avi"));
    }
}

TEST_F(ProjectPackagesTest, OpeningAsksBeforeReplacingFilesInTheDestination)
{
    const fs::path package = PackageOfOneClip();
    WriteBytes(m_root / "dest" / "clip.avi", "the user's own");

    wxString projectPath;
    m_prompt.QueueAnswer(AnswerNo);
    // A refusal by the user is told apart from an error by S_FALSE. It stops the whole opening:
    // the project file is not written either, although nothing of its name was in the way.
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath), S_FALSE);
    EXPECT_TRUE(projectPath.empty());
    EXPECT_EQ(ReadBytes(m_root / "dest" / "clip.avi"), "the user's own");
    EXPECT_FALSE(fs::exists(m_root / "dest" / "p.fwp"));

    m_prompt.QueueAnswer(AnswerYes);
    // The same package and folder with the other answer: now the clip is replaced and the project
    // is unpacked next to it.
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath), S_OK);
    EXPECT_EQ(ReadBytes(m_root / "dest" / "clip.avi"), "packaged");
    EXPECT_TRUE(fs::exists(m_root / "dest" / "p.fwp"));
}

TEST_F(ProjectPackagesTest, OpeningShowsOneProgressWindow)
{
    const fs::path package = PackageOfOneClip();

    int runs = 0;
    // Installed only after the package has been saved, so the progress run of the saving is not
    // counted. The counter is a local variable held by reference, and the factory must be gone
    // before the next test.
    SetModalProgressRunFactory([&runs] {
        ++runs;
        return CreateWindowlessProgressRun();
    });
    wxString projectPath;
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath), S_OK);
    EXPECT_EQ(projectPath, PathText(m_root / "dest" / "p.fwp"));
    EXPECT_EQ(runs, 1) << "the description and the files are unpacked behind the same window";
}

// A package that fails part way, whether an entry is damaged or the disk fills, fails
// the whole opening with a message that says why, and the destination keeps what it
// held. Entries unpack in name order: the new project lands in the destination before
// the clip stops the run.
TEST_F(ProjectPackagesTest, PackageThatFailsPartWayLeavesTheDestinationAsItWas)
{
    const std::string manifestName = std::string("p") + std::string(PackageManifest::FileSuffix.utf8_str());
    const fs::path package = m_root / "p.fwpkg";
    struct Case {
        const char* what;
        bool damaged;   // the clip's data is damaged
        bool diskFills; // the disk takes small writes and refuses the clip's
        // Texts that the message must contain. The case of the damaged entry leaves it empty, so
        // there only the fact that a message appears is checked.
        std::vector<wxString> told;
    };
    const Case cases[] = {
        {"a damaged entry", true, false, {}},
        {"a disk that fills", false, true, {wxT("disk is full"), PathText(m_root / "dest" / "z.avi")}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Written again for each case, because the first one damages the package. The clip's 4096
        // bytes are just enough to hit the limit of the write function below, while the other
        // entries stay far under it.
        WriteRawZip(package, {{manifestName, ManifestNaming(wxT("p.fwp"), {wxT("a.avi"), wxT("z.avi")})},
                              {"a.avi", "packaged"},
                              {"p.fwp", "project"},
                              {"z.avi", std::string(4096, 'z')}});
        if (test.damaged)
            DamageEntryData(package, "z.avi");
        // By the time the clip fails, this file has been replaced and has to be restored, whereas
        // the new p.fwp has to be removed. The other file is not in the package and must not be
        // touched at all.
        WriteBytes(m_root / "dest" / "a.avi", "the user's own");
        WriteBytes(m_root / "dest" / "mine.txt", "untouched");
        if (test.diskFills)
            ArchiveExtractor::SetWriteFunction([](int fd, const void* data, size_t size, off_t offset) -> ssize_t {
                // Small writes go through to the real pwrite, so the entries before the clip do
                // reach the disk. The error code is set because the message is expected to name
                // the full disk as the cause.
                if (size >= 4096) {
                    errno = ENOSPC;
                    return -1;
                }
                return ::pwrite(fd, data, size, offset);
            });

        wxString projectPath;
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(AnswerYes); // replace a.avi
        const HResult opened =
            ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath);
        // Put back before the first check, because a fatal assertion below would leave the test
        // and later ones would then write through the failing function.
        ArchiveExtractor::SetWriteFunction(nullptr);
        EXPECT_EQ(opened, E_FAIL);
        EXPECT_TRUE(projectPath.empty());
        // The first question asks about replacing a.avi and the second carries the failure, so the
        // last text recorded is the one to search for the cause.
        ASSERT_EQ(m_prompt.Questions().size(), asked + 2) << "asked to replace, then told of the failure";
        for (const wxString& cause : test.told)
            EXPECT_TRUE(m_prompt.Questions().back().text.Contains(cause)) << m_prompt.Questions().back().text;
        EXPECT_EQ(ReadBytes(m_root / "dest" / "a.avi"), "the user's own");
        EXPECT_EQ(ReadBytes(m_root / "dest" / "mine.txt"), "untouched");
        EXPECT_FALSE(fs::exists(m_root / "dest" / "p.fwp"));
        EXPECT_FALSE(fs::exists(m_root / "dest" / "z.avi"));
        // Folders may remain in the work folder, but no files.
        for (const auto& entry : fs::recursive_directory_iterator(m_root / "work"))
            EXPECT_FALSE(entry.is_regular_file()) << "left in the work folder: " << entry.path();
    }
}

TEST_F(ProjectPackagesTest, EntryThatCannotBeWrittenIsReportedAsLeftOut)
{
    // A name longer than the file system takes is listed and checked, but cannot be written.
    const std::string manifestName = std::string("p") + std::string(PackageManifest::FileSuffix.utf8_str());
    // The name comes to 304 characters, while common file systems allow 255 bytes.
    const std::string longName = std::string(300, 'n') + ".avi";
    const fs::path package = m_root / "p.fwpkg";
    WriteRawZip(package, {{manifestName, ManifestNaming(wxT("p.fwp"), {wxString::FromUTF8(longName), wxT("clip.avi")})},
                          {"p.fwp", "project"},
                          {longName, "lost"},
                          {"clip.avi", "kept"}});

    wxString projectPath;
    // One entry that cannot be written does not fail the opening, unlike damaged data or a full
    // disk: the result is S_OK and the remaining files are unpacked.
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "dest"), &m_settings, &projectPath), S_OK);
    EXPECT_EQ(projectPath, PathText(m_root / "dest" / "p.fwp"));
    EXPECT_EQ(ReadBytes(m_root / "dest" / "clip.avi"), "kept");
    // Exactly one message must name the lost file, and it must not mention the clip that was
    // unpacked. Searching all messages keeps the check independent of their order.
    const auto leftOut = std::count_if(m_prompt.Questions().begin(), m_prompt.Questions().end(), [&](const auto& q) {
        return q.text.Contains(wxT("left out")) && q.text.Contains(wxString::FromUTF8(longName)) &&
               !q.text.Contains(wxT("clip.avi"));
    });
    EXPECT_EQ(leftOut, 1);
}

TEST_F(ProjectPackagesTest, FailuresAndCancellationAreReportedAsSuch)
{
    WriteBytes(m_root / "media" / "clip.avi", "packaged");
    ProjectDocument document;
    AddClip(document, m_root / "media" / "clip.avi");

    // The description cannot be written: the work folder's file name is a folder.
    fs::create_directories(m_root / "work" / ("p" + std::string(PackageManifest::FileSuffix.utf8_str())));
    // The package takes its description from a file in the work folder, and a folder of that name
    // blocks it. The failure is reported once and leaves no package behind. The folder stays, but
    // the saves below use other package names and do not meet it.
    EXPECT_EQ(ProjectPackages::SaveAsPackage(document, PathText(m_root / "p.fwpkg"), &m_settings, false), E_FAIL);
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_FALSE(fs::exists(m_root / "p.fwpkg"));

    // A cancelled run: 1 and no message.
    SetModalProgressRunFactory([] { return std::make_unique<StoppedProgressRun>(); });
    EXPECT_EQ(ProjectPackages::SaveAsPackage(document, PathText(m_root / "q.fwpkg"), &m_settings, false), S_FALSE);
    // Still the one message from the failure above, so the cancelled run added none.
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_FALSE(fs::exists(m_root / "q.fwpkg"));

    // A media file that has gone is left out with a warning naming it; the package
    // still opens, and says again which file it lacks.
    SetModalProgressRunFactory({});
    fs::remove(m_root / "media" / "clip.avi");
    // A missing media file is not an error for saving: the result is S_OK and the warning makes
    // the second message.
    EXPECT_EQ(ProjectPackages::SaveAsPackage(document, PathText(m_root / "r.fwpkg"), &m_settings, false), S_OK);
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(wxT("clip.avi")));
    wxString projectPath;
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(m_root / "r.fwpkg"), PathText(m_root / "r"), &m_settings, &projectPath), S_OK);
    EXPECT_EQ(projectPath, PathText(m_root / "r" / "r.fwp"));
    // The third message comes from opening. The description still lists the clip although the
    // archive has no such entry, and this is how the opening can name it.
    ASSERT_EQ(m_prompt.Questions().size(), 3u);
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(wxT("clip.avi")));
}

TEST_F(ProjectPackagesTest, NumberedRecordingsAndObjectFilesTravelWithThePackage)
{
    WriteBytes(m_root / "a" / "clip.avi", "clip");
    WriteBytes(m_root / "rec" / "3.fwrec", "numbered three");
    WriteBytes(m_root / "rec" / "7.fwrec", "numbered seven");
    WriteObjectRecord(m_root / "objects" / "logo.fwobj", wxT("Logo"));
    WriteBytes(m_root / "objects" / "logo.png", "picture");
    m_settings.general.objectFolder = PathText(m_root / "installed-objects");

    ProjectDocument document;
    TimelineModel& model = *document.GetModel();
    AddClip(document, m_root / "a" / "clip.avi");
    AddClip(document, m_root / "rec" / "3.fwrec");
    // The recording was the second clip added and is found under id 1. The flag marks it as a
    // recording before the record with the number of its file is added.
    model.GetItemMap().Find(1)->flags = ItemFlagRecording;
    // Record 3 learns its file from its item; record 7 is used by nothing and is dropped.
    model.UpdateRecordingRecord({3, wxT("three"), 640, 480, wxString()});
    model.UpdateRecordingRecord({7, wxT("seven"), 640, 480, PathText(m_root / "rec" / "7.fwrec")});
    // The model keeps the object and gives back a plain pointer, null if it could not be placed.
    // It also creates an item for the object, and that item has no media path.
    OverlayObject* logo = model.AddOverlayObjectWithItem(OneSecondObject());
    ASSERT_NE(logo, nullptr);
    logo->key = PathText(m_root / "objects" / "logo.fwobj");

    const fs::path package = m_root / "p.fwpkg";
    ASSERT_EQ(ProjectPackages::SaveAsPackage(document, PathText(package), &m_settings, false), S_OK);
    RecordingRecord* record = nullptr;
    // Saving changes the open project too: the unused record is gone from the model and record 3,
    // added with an empty path, now has one.
    EXPECT_FALSE(model.FindRecordingRecord(7, &record));
    ASSERT_TRUE(model.FindRecordingRecord(3, &record));
    EXPECT_EQ(record->filePath, PathText(m_root / "rec" / "3.fwrec"));

    // The object is not installed yet: the user is asked and says yes.
    m_prompt.QueueAnswer(AnswerYes);
    wxString projectPath;
    ASSERT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "first"), &m_settings, &projectPath), S_OK);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains(wxT("logo.fwobj")));
    EXPECT_EQ(ReadBytes(m_root / "first" / "3.fwrec"), "numbered three");
    EXPECT_FALSE(fs::exists(m_root / "first" / "7.fwrec"));
    // Called without a place for the result, so only whether the file can be read as an object
    // record counts.
    EXPECT_TRUE(ReadObjectRecordFile(PathText(m_root / "installed-objects" / "logo.fwobj"), nullptr, 0));
    EXPECT_EQ(ReadBytes(m_root / "installed-objects" / "logo.png"), "picture");

    // Installed now: a second opening asks nothing about it.
    ASSERT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "second"), &m_settings, &projectPath), S_OK);
    EXPECT_EQ(m_prompt.Questions().size(), 1u);

    // The unpacked project names its files by bare names; opening it points each item
    // and media segment at its file in the project's folder.
    ProjectDocument reopened;
    ProductionSettings settings;
    ASSERT_TRUE(reopened.OpenFile(projectPath, &settings, {.fullLoad = true}));
    std::vector<std::string> contents;
    for (const auto& [id, item] : reopened.GetModel()->GetItemMap()) {
        // The item made for the picture object has no path and is skipped, which leaves the two
        // clips.
        if (!item->path.empty())
            contents.push_back(ReadBytes(std::string(item->path.utf8_str())));
    }
    EXPECT_EQ(contents, (std::vector<std::string>{"clip", "numbered three"}));
}

TEST_F(ProjectPackagesTest, ObjectFilesAreNeverReplacedWithoutAsking)
{
    WriteObjectRecord(m_root / "objects" / "logo.fwobj", wxT("Logo"));
    WriteBytes(m_root / "objects" / "logo.png", "packaged picture");
    m_settings.general.objectFolder = PathText(m_root / "installed-objects");
    // Only a picture of the same name is in the folder, without a record. The object therefore
    // does not count as installed, yet installing it would overwrite the user's file.
    WriteBytes(m_root / "installed-objects" / "logo.png", "the user's picture");
    ProjectDocument document;
    OverlayObject* logo = document.GetModel()->AddOverlayObjectWithItem(OneSecondObject());
    ASSERT_NE(logo, nullptr);
    logo->key = PathText(m_root / "objects" / "logo.fwobj");
    const fs::path package = m_root / "p.fwpkg";
    ASSERT_EQ(ProjectPackages::SaveAsPackage(document, PathText(package), &m_settings, false), S_OK);

    struct Case {
        // The second question comes only after a yes to the first, so the number of answers is
        // also the number of questions expected.
        std::vector<PromptAnswer> answers; // install?, replace?
        const char* picture;
    };
    // The cases share the folder of installed objects, so their order matters. The third expects
    // both questions again, which shows that a no to replacing leaves the object uninstalled. The
    // case that does replace the picture has to come last.
    const std::vector<Case> cases = {{{AnswerNo}, "the user's picture"},
                                     {{AnswerYes, AnswerNo}, "the user's picture"},
                                     {{AnswerYes, AnswerYes}, "packaged picture"}};
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        for (PromptAnswer answer : test.answers)
            m_prompt.QueueAnswer(answer);
        const size_t asked = m_prompt.Questions().size();
        wxString projectPath;
        // Each pass unpacks into a new folder, so no question about files in the destination mixes
        // with those about the object.
        const fs::path destination = m_root / ("dest" + std::to_string(index));
        ASSERT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(destination), &m_settings, &projectPath), S_OK);
        EXPECT_EQ(m_prompt.Questions().size(), asked + test.answers.size());
        EXPECT_EQ(ReadBytes(m_root / "installed-objects" / "logo.png"), test.picture);
    }
}

TEST_F(ProjectPackagesTest, AFolderThatUnpackingWouldLoseFilesInIsRefused)
{
    WriteBytes(m_root / "a" / "clip.avi", "clip");
    ProjectDocument document;
    AddClip(document, m_root / "a" / "clip.avi");
    const fs::path package = m_root / "holiday.fwpkg";
    ASSERT_EQ(ProjectPackages::SaveAsPackage(document, PathText(package), &m_settings, false), S_OK);

    // Straight inside the work folder the destination is the folder the package is
    // staged in, whose clean-up would take the unpacked files away again.
    const fs::path staged = m_root / "work" / "inside";
    wxString projectPath;
    EXPECT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(staged), &m_settings, &projectPath), E_FAIL);
    EXPECT_FALSE(fs::exists(staged / "holiday.fwp"));
    // CheckUnpackFolder returns 0 for a folder that can be used and another value for a refusal. A
    // relative path, the root and an empty text are refused whatever the work folder is.
    for (const char* refused : {"relative/folder", "/", ""})
        EXPECT_NE(ProjectPackages::CheckUnpackFolder(refused, m_settings), 0) << refused;
    // A slash at the end must not hide that the folder lies directly inside the work folder.
    EXPECT_NE(ProjectPackages::CheckUnpackFolder(PathText(staged) + "/", m_settings), 0);
    EXPECT_EQ(ProjectPackages::CheckUnpackFolder(PathText(m_root / "opened"), m_settings), 0);
    // Staging uses the work folder plus the destination's last name. For "work" itself that is
    // work/work and for work/a/b it is work/b, so neither meets the destination; for work/inside
    // both are the same folder.
    EXPECT_EQ(ProjectPackages::CheckUnpackFolder(PathText(m_root / "work"), m_settings), 0);
    EXPECT_EQ(ProjectPackages::CheckUnpackFolder(PathText(m_root / "work" / "a" / "b"), m_settings), 0);
    // The package that was refused above opens in another folder, so the refusal was due to the
    // destination and not to the package.
    ASSERT_EQ(ProjectPackages::OpenPackage(PathText(package), PathText(m_root / "opened"), &m_settings, &projectPath), S_OK);
    EXPECT_TRUE(fs::exists(m_root / "opened" / "holiday.fwp"));
}
