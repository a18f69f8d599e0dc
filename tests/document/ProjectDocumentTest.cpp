// Saving and opening whole projects: the round trip, versions, damaged files that
// leave the open project alone, saves that fail or are interrupted, working copies.
#include "document/DocumentIds.h"
#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "document/project/WorkingCopies.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/core/FileSizeText.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace ProjectFormat;

namespace {

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, the same as an empty file, so comparing the result with known content also proves that
// the file is there.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Turns the document into text in memory, without touching a file. The tests take this text before
// and after an operation and compare the two: equal text means the document's written content did
// not change. EXPECT is used because ASSERT cannot stand in a function that returns a value.
wxString Save(ProjectDocument& document)
{
    MarkupDocument tree;
    EXPECT_TRUE(document.WriteTree(&tree));
    return tree.Text();
}

class ProjectDocumentTest : public ::testing::Test {
protected:
    // XDG_STATE_HOME is moved into the temporary folder before a test asks for a working copy, so
    // state kept under that variable lands there and not in the user's own folder. The scripted
    // prompt records the questions and answers them from its queue, so no test waits for a person.
    void SetUp() override
    {
        setenv("XDG_STATE_HOME", (m_folder / "state").c_str(), 1);
        SetUserPrompt(&m_prompt);
    }
    // The prompt, the rename function and the working copy path are set for the whole process and
    // outlive the fixture. The prompt pointer must go before m_prompt is destroyed, and a failing
    // rename left behind by a test that stopped at an ASSERT would make the saves of later tests
    // fail.
    void TearDown() override
    {
        SetUserPrompt(nullptr);
        AtomicFileWriter::SetRenameFunction(nullptr);
        SetWorkingCopyPath(wxString());
    }
    wxString PathOf(const char* name) const { return wxString::FromUTF8((m_folder / name).string()); }

    // A media file of the projects: a real file, so that opening a project finds it.
    wxString MediaPath(const wxString& name) const
    {
        return wxString::FromUTF8(m_media.MakeFile(name.utf8_string()).string());
    }

    // Each clip is 10,000,000 units long and starts where the previous one ends. Counting begins
    // at zero on each call, so a second call on the same document adds clips with the same starts
    // and paths as the first; the tests use that just to change the content.
    void AddClips(ProjectDocument& document, int count) const
    {
        for (int index = 0; index < count; ++index) {
            auto item = std::make_unique<TimelineItem>();
            // Clips 2, 5, 8 and so on go to stream 2 and the others to stream 0. With count 5 the
            // streams are 0, 0, 2, 0, 0, so the saved project holds items in two streams.
            item->stream = index % 3 == 2 ? 2 : 0;
            item->reference = index;
            item->start = index * 10'000'000LL;
            item->end = item->start + 10'000'000LL;
            item->path = MediaPath(wxString::Format(wxT("clip%d.mp4"), index));
            item->segments.push_back(std::make_unique<CutSegment>(0, 1000, 0));
            document.GetModel()->InsertItem(std::move(item));
        }
    }

    TempDir m_folder;
    // Media live apart from the projects because some tests walk through m_folder and check the
    // extension of each entry; the .mp4 files would fail the check after the failed saves.
    TempDir m_media;
    // Questions pile up here for the length of a test, so a test with several steps compares the
    // count before and after a step, or looks at the last question.
    ScriptedPrompt m_prompt;
    ProductionSettings m_settings;
};

} // namespace

TEST_F(ProjectDocumentTest, SavedProjectOpensWithTheSameContent)
{
    ProjectDocument document;
    AddClips(document, 5);
    // Five clips get the ids 0 to 4. Taking out id 1 leaves a gap, which shows whether a reopened
    // project keeps its ids or numbers the items afresh.
    document.GetModel()->TakeItem(1);
    document.GetModel()->ReflowTimeline({.queueUpdate = false, .refreshFormat = true}); // every edit ends in a reflow
    document.Chapters().push_back({wxT("Intro"), wxT("intro"), 5'000'000, 7});
    document.SetSingleMedia(false, wxT("/media/single.avi"));
    const wxString path = PathOf("demo.fwp");
    ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));

    ProjectDocument reopened;
    ProductionSettings settings;
    ASSERT_TRUE(reopened.OpenFile(path, &settings, {.fullLoad = true}));
    EXPECT_EQ(reopened.GetModel()->GetItemMap().size(), 4u);
    // Four items are left but the next id is still 5. If it were derived from the number of items
    // it would be 4, the id of a clip that is still in the project.
    EXPECT_EQ(reopened.GetModel()->GetNextItemId(), 5);
    EXPECT_EQ(settings.dimensions.mode, 2) << "a tree without dimensions";
    EXPECT_EQ(reopened.GetSingleMediaPath(), wxT("/media/single.avi"));
    // Opening a project makes its folder a place to look for missing media.
    document.GetModel()->AddSearchFolder(wxString::FromUTF8(m_folder.Path().string()));
    // Comparing the whole tree covers what has no check of its own above, such as the chapter and
    // the cut segments.
    EXPECT_EQ(Save(reopened), Save(document)) << "a reopened project writes the same tree";
}

TEST_F(ProjectDocumentTest, DimensionsElementRoundTrips)
{
    // The numbers all differ from one another, so two fields swapped in writing or reading would
    // show in the comparison.
    ProjectDimensions written;
    written.name = wxT("Wide");
    written.width = 1280;
    written.height = 720;
    written.gatherMode = 2;
    written.projectFolder = wxT("/projects/demo");
    written.presetIndex = 3;
    written.mode = 1;
    MarkupDocument element;
    written.WriteElement(&element);
    ProjectDimensions read;
    ASSERT_TRUE(read.ReadElement(element));
    EXPECT_EQ(read, written);
    // A tree without the element has to be reported as false, which lets a caller tell missing
    // dimensions from stored ones.
    ProjectDimensions partial;
    EXPECT_FALSE(partial.ReadElement(MarkupDocument()));
}

TEST_F(ProjectDocumentTest, VersionsOlderAreConvertedAndNewerRefused)
{
    ProjectDocument document;
    AddClips(document, 2);
    const wxString current = Save(document);
    // Makes a file of another version by swapping the number in the text. %g writes 3.0 as 3, and
    // the last argument limits the swap to the first match, so the version has to come before any
    // other text that looks the same.
    auto withVersion = [&](const wxString& version) {
        wxString text = current;
        text.Replace(wxString::Format(wxT("%g"), CurrentProjectVersion), version, false);
        return MarkupDocument::FromText(text);
    };
    ProjectDocument target;
    AddClips(target, 1);
    // The target holds one clip and the file two, so a refused load that had replaced anything
    // would change this text.
    const wxString before = Save(target);
    EXPECT_EQ(target.LoadFromTree(withVersion(wxT("99")), nullptr, {}), E_FAIL);
    EXPECT_EQ(target.LoadFromTree(withVersion(wxT("0.9")), nullptr, {}), E_FAIL);
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(IDS_PROJECT_VERSION_TOO_NEW));
    EXPECT_EQ(m_prompt.Questions()[1].text, LoadResourceString(IDS_PROJECT_VERSION_TOO_OLD));
    EXPECT_EQ(Save(target), before) << "a refused file leaves the open project as it was";
    // An older version that can be converted replaces the content: two items instead of one. The
    // document still reports the version the file had, not the current one.
    EXPECT_EQ(target.LoadFromTree(withVersion(wxT("2.5")), nullptr, {}), S_OK);
    EXPECT_EQ(target.GetModel()->GetItemMap().size(), 2u);
    EXPECT_FLOAT_EQ(target.GetFileVersion(), 2.5f);
}

TEST_F(ProjectDocumentTest, MovedMediaAreFoundBesideTheProjectOrTheOpeningStops)
{
    namespace fs = std::filesystem;
    ProjectDocument document;
    AddClips(document, 2);
    // Saved beside its media, the project stores paths into m_media. After the move below those
    // paths lead nowhere, so the clips can be found just by looking in the folder the project is
    // opened from.
    const wxString saved = wxString::FromUTF8((m_media / "moved.fwp").string());
    ASSERT_TRUE(document.SaveToFile(saved, true, nullptr, true, false));
    // The project and its media move together to another folder.
    fs::create_directories(m_folder / "elsewhere");
    // A rename cannot cross file systems, so this needs both temporary folders on the same one;
    // otherwise fs::rename throws and the test ends there.
    for (const char* name : {"moved.fwp", "clip0.mp4", "clip1.mp4"})
        fs::rename(m_media / name, m_folder / "elsewhere" / name);

    ProjectDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(PathOf("elsewhere/moved.fwp"), &m_settings, {.fullLoad = true}));
    for (const auto& [id, item] : reopened.GetModel()->GetItemMap())
        EXPECT_TRUE(item->path.StartsWith(PathOf("elsewhere"))) << item->path;
    EXPECT_TRUE(m_prompt.Questions().empty()) << "found without asking";

    // A file found nowhere is asked about; stopping there leaves the open project.
    fs::remove(m_folder / "elsewhere" / "clip1.mp4");
    // Taken after the successful opening, since that is now the open project which the cancelled
    // one must leave alone.
    const wxString before = Save(reopened);
    // The answer has to be queued before the call, because OpenFile asks while it runs.
    m_prompt.QueueAnswer(AnswerCancel);
    const size_t asked = m_prompt.Questions().size();
    EXPECT_FALSE(reopened.OpenFile(PathOf("elsewhere/moved.fwp"), &m_settings, {.fullLoad = true}));
    ASSERT_EQ(m_prompt.Questions().size(), asked + 1) << "only the question, no second message";
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(wxT("clip1.mp4")));
    EXPECT_EQ(Save(reopened), before);
}

TEST_F(ProjectDocumentTest, RecordingsOfTheMediaListAreKeptUnderTheCurrentExtension)
{
    ProjectDocument document;
    // Two older endings, one of them in capitals, and the current one. Nothing exists under /gone,
    // so an opening that searched for these files would have to ask about them.
    document.SetFileList({wxT("/gone/7.fwr"), wxT("/gone/8.FWCAP"), wxT("/gone/9.fwrec")});
    const wxString path = PathOf("recordings.fwp");
    // The fourth argument is false here and true in the other saves of these tests. This document
    // has a media list but no items, and the list must be written all the same.
    ASSERT_TRUE(document.SaveToFile(path, true, nullptr, false, false)) << "kept though no item uses them";
    ProjectDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(path, &m_settings, {.fullLoad = true}));
    EXPECT_EQ(reopened.GetFileList(),
              (std::vector<wxString>{wxT("/gone/7.fwrec"), wxT("/gone/8.fwrec"), wxT("/gone/9.fwrec")}));
    EXPECT_TRUE(m_prompt.Questions().empty()) << "recordings are not looked for";
}

TEST_F(ProjectDocumentTest, DamagedFilesAreRefusedAndLeaveTheOpenProject)
{
    ProjectDocument source;
    AddClips(source, 3);
    // The media list and the replaced path give the two climbing-out cases below something to
    // alter. If their text were not found, Replace would change nothing, the file would open, and
    // the case would fail.
    source.SetFileList({MediaPath(wxT("clip0.mp4"))});
    source.GetModel()->AddReplacedPath(wxT("/old/moved.avi"), wxT("/media/moved.avi"));
    const wxString good = Save(source);
    wxString badId = good;
    badId.Replace(wxT(">2</v>"), wxT(">-7</v>"), false);
    struct Case {
        const char* what;
        wxString text;
    };
    // Each case starts from the good text or replaces it outright, so one kind of damage is tested
    // at a time. The lambdas are called on the spot and work on their own copy of the text.
    const Case cases[] = {
        {"truncated", good.Left(good.length() / 2)},
        {"not markup", wxT("\x01\x02 this is not a project")},
        {"wrong root", wxT("<?xml version=\"1.0\"?><?formatVersion 3?><e n=\"settings\"></e>")},
        {"empty", wxString()},
        {"media path climbing out", [&] {
             wxString text = good;
             text.Replace(MediaPath(wxT("clip0.mp4")), wxT("../../etc/passwd/x"), false);
             return text;
         }()},
        {"moved media climbing out", [&] {
             wxString text = good;
             text.Replace(wxT("/media/moved.avi"), wxT("../../moved.avi"), false);
             return text;
         }()},
    };
    for (const Case& entry : cases) {
        ProjectDocument target;
        AddClips(target, 1);
        // A new target with one clip is used for each case, so damage done by one file could not
        // hide behind the next.
        const wxString before = Save(target);
        const wxString path = PathOf("bad.fwp");
        ASSERT_TRUE(WriteFileText(path, entry.text));
        EXPECT_FALSE(target.OpenFile(path, nullptr, {.fullLoad = true})) << entry.what;
        EXPECT_EQ(Save(target), before) << entry.what;
        ASSERT_FALSE(m_prompt.Questions().empty()) << entry.what;
        // The prompt is shared by all the rounds, so the last question is the one that belongs to
        // this file.
        EXPECT_TRUE(m_prompt.Questions().back().text.Contains(wxT("cannot be opened"))) << entry.what;
    }
}

TEST_F(ProjectDocumentTest, ProjectFileAboveTheLimitIsRefusedWithItsSizeAndTheLimit)
{
    ProjectDocument target;
    AddClips(target, 1);
    const wxString before = Save(target);
    const wxString path = PathOf("huge.fwp");
    // resize_file needs a file that exists, so an empty one is created and closed first. It then
    // grows to one byte above the limit, the smallest size that must be refused.
    std::ofstream(path.utf8_string()).close();
    std::filesystem::resize_file(path.utf8_string(), kMaxProjectFileBytes + 1); // sparse: nothing is written
    EXPECT_FALSE(target.OpenFile(path, nullptr, {.fullLoad = true}));
    EXPECT_EQ(Save(target), before);
    // Exactly one question means the refusal itself: a file above the hard limit must not first be
    // offered for opening, as a merely large one is.
    ASSERT_EQ(m_prompt.Questions().size(), 1u) << "refused without a question first";
    const wxString& told = m_prompt.Questions().back().text;
    EXPECT_TRUE(told.Contains(wxT("too large"))) << told;
    EXPECT_TRUE(told.Contains(FormatNumberText(kMaxProjectFileBytes + 1) + wxT(" bytes"))) << told;
    EXPECT_TRUE(told.Contains(FormatNumberText(kMaxProjectFileBytes) + wxT(" bytes"))) << told;
}

// Above the size no project of ours reaches, the user is asked before anything is
// read; No leaves the open project as it was, and the question names both sizes.
TEST_F(ProjectDocumentTest, LargeProjectFileIsOpenedOnlyWhenTheUserAgrees)
{
    ProjectDocument source;
    AddClips(source, 3);
    const wxString path = PathOf("large.fwp");
    ASSERT_TRUE(source.SaveToFile(path, true, nullptr, true, false));
    const uint64_t size = std::filesystem::file_size(path.utf8_string());
    // A limit of 1000 bytes makes an ordinary project of three clips count as large, so no big
    // file is needed. The check below makes sure that the file really is above it.
    constexpr uint64_t limit = 1000;
    ASSERT_GT(size, limit);

    for (const PromptAnswer answer : {AnswerNo, AnswerYes}) {
        ProjectDocument target;
        AddClips(target, 1);
        const wxString before = Save(target);
        // A prompt of its own for each answer makes the first recorded question the one about the
        // size, whatever is asked later in the same opening.
        ScriptedPrompt prompt;
        SetUserPrompt(&prompt);
        prompt.QueueAnswer(answer);
        const bool opened = target.OpenFile(path, nullptr, {.fullLoad = true, .askAboveBytes = limit});
        // The fixture's prompt goes back before the checks, because a failing ASSERT leaves the
        // test at once and the local prompt would be destroyed while still in use.
        SetUserPrompt(&m_prompt);
        ASSERT_FALSE(prompt.Questions().empty());
        const ScriptedPrompt::Question& asked = prompt.Questions().front();
        EXPECT_EQ(asked.style & PromptButtonsMask, PromptYesNo);
        EXPECT_TRUE(asked.text.Contains(wxString::Format(wxT("%s bytes"), FormatNumberText(size)))) << asked.text;
        EXPECT_TRUE(asked.text.Contains(wxString::Format(wxT("(%s bytes)"), FormatNumberText(limit)))) << asked.text;
        EXPECT_EQ(opened, answer == AnswerYes);
        if (answer == AnswerNo)
            EXPECT_EQ(Save(target), before);
        else
            EXPECT_EQ(target.GetModel()->GetItemMap().size(), 3u);
    }
}

// A header that only the whole text tells how to read (a Latin-1 byte in a comment)
// has the file parsed before the opening's worker starts; it opens all the same.
TEST_F(ProjectDocumentTest, ProjectWhoseHeaderIsNotAsciiOpens)
{
    ProjectDocument source;
    AddClips(source, 2);
    const wxString path = PathOf("latin.fwp");
    ASSERT_TRUE(source.SaveToFile(path, true, nullptr, true, false));
    std::string bytes = ReadBytes(path.utf8_string());
    // The comment goes behind the XML declaration, since a declaration is valid only at the very
    // start of a file.
    const size_t declarationEnd = bytes.find("?>") + 2;
    // The byte E9 is a letter in Latin-1, but in UTF-8 it would have to be followed by two
    // continuation bytes; here a space follows, so the text is not valid UTF-8. That space also
    // ends the hex escape.
    bytes.insert(declarationEnd, "\n<!-- caf\xe9 -->");
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before it is opened below.
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc) << bytes;

    ProjectDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(path, nullptr, {.fullLoad = true}));
    EXPECT_EQ(reopened.GetModel()->GetItemMap().size(), 2u);
}

// Things at a project's path that are no file to read are named for what they are,
// not reported missing; a missing file still is.
TEST_F(ProjectDocumentTest, PathsThatAreNoProjectFileAreNamedAsSuch)
{
    // Opening a pipe for reading normally waits until somebody writes to it. With no writer here,
    // an opening that did not look at the kind of file first could hang the test instead of
    // failing it.
    const std::filesystem::path fifo = m_folder / "pipe.fwp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path device = m_folder / "zero.fwp";
    // The link leads to a device that delivers zeros without end, so reading until the end of the
    // file would never finish. It also shows that the kind is judged by what the link leads to.
    std::filesystem::create_symlink("/dev/zero", device);
    const std::filesystem::path folder = m_folder / "folder.fwp";
    std::filesystem::create_directory(folder);
    struct Case {
        std::filesystem::path path;
        const char* told;
    };
    const Case cases[] = {
        {fifo, "is not a project file"},
        {device, "is not a project file"},
        {folder, "is not a project file"},
        {m_folder / "missing.fwp", "cannot be found"},
    };
    for (const Case& entry : cases) {
        ProjectDocument target;
        ScriptedPrompt prompt;
        SetUserPrompt(&prompt);
        EXPECT_FALSE(target.OpenFile(wxString::FromUTF8(entry.path.string()), nullptr, {.fullLoad = true}));
        SetUserPrompt(&m_prompt);
        ASSERT_EQ(prompt.Questions().size(), 1u) << entry.path;
        EXPECT_TRUE(prompt.Questions().front().text.Contains(entry.told)) << prompt.Questions().front().text;
    }
}

TEST_F(ProjectDocumentTest, FailedSaveLeavesTheOldFileByteForByte)
{
    ProjectDocument document;
    AddClips(document, 2);
    const wxString path = PathOf("kept.fwp");
    ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    const std::string before = ReadBytes(path.utf8_string());
    // The content must differ from the saved file; otherwise a save that wrongly went through
    // would leave the same bytes and go unnoticed.
    AddClips(document, 3);

    // Stands in for a disk error at the moment the new file would take the old one's place. The
    // function follows rename's own convention: -1 with the reason in errno.
    AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(document.SaveToFile(path, true, nullptr, true, false));
    AtomicFileWriter::SetRenameFunction(nullptr);
    EXPECT_EQ(ReadBytes(path.utf8_string()), before);
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(path));

    if (geteuid() != 0) { // root writes into read-only folders
        // Without write permission on the folder no new file can be created in it, so this save
        // fails at another point than the one above. The permission is given back at once, as the
        // last save needs it.
        chmod(m_folder.Path().c_str(), 0555);
        EXPECT_FALSE(document.SaveToFile(path, true, nullptr, true, false));
        chmod(m_folder.Path().c_str(), 0755);
        EXPECT_EQ(ReadBytes(path.utf8_string()), before);
    }
    // A .bak entry is compared with itself and passes; any other entry must be .fwp. A temporary
    // file left by a failed save would therefore fail here and be named.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_EQ(entry.path().extension(), entry.path().extension() == ".bak" ? ".bak" : ".fwp") << entry.path();

    ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    // The backup holds the first save's bytes: the two failed saves did not become a previous
    // version of their own.
    EXPECT_EQ(ReadBytes((path + ProjectFormat::BackupSuffix).utf8_string()), before) << "the previous version is kept";
}

TEST_F(ProjectDocumentTest, KilledSavesLeaveTheOldOrTheNewFile)
{
    // The two projects differ widely in size, so a half-written file or a mixture of both can
    // match neither.
    ProjectDocument oldProject, newProject;
    AddClips(oldProject, 300);
    AddClips(newProject, 2000);
    const wxString path = PathOf("killed.fwp");
    ASSERT_TRUE(oldProject.SaveToFile(path, true, nullptr, true, false));
    const std::string oldBytes = ReadBytes(path.utf8_string());
    // The reference is saved under another name, so comparing it with killed.fwp relies on the
    // file's content not depending on its own path.
    ASSERT_TRUE(newProject.SaveToFile(PathOf("reference.fwp"), true, nullptr, true, false));
    const std::string newBytes = ReadBytes((m_folder / "reference.fwp").string());

    // A fixed seed gives the same row of delays on each run; where exactly a save is hit still
    // depends on the machine.
    std::srand(12345);
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(WriteFileText(path, wxString::FromUTF8(oldBytes)));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop until it is killed, so it never returns into the test
        // framework and reports nothing of its own.
        if (child == 0) {
            for (;;)
                newProject.SaveToFile(path, true, nullptr, true, false);
        }
        // Waits between 0 and 39,999 microseconds, so the kill hits different points of a save
        // from round to round.
        usleep(static_cast<useconds_t>(std::rand() % 40000));
        // SIGKILL cannot be caught, so the child gets no chance to clean up or finish. Waiting for
        // it afterwards makes sure that it has ended before the file is read.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string bytes = ReadBytes(path.utf8_string());
        // The strings are compared inside ASSERT_TRUE so that a failure prints the size and not
        // both whole files.
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round << ", " << bytes.size() << " bytes";
    }
    AtomicFileWriter::RemoveStaleTemporaries(wxString::FromUTF8(m_folder.Path().string()));
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_NE(entry.path().extension(), ".fwtmp") << "left-over temporaries are cleaned up";
}

TEST_F(ProjectDocumentTest, WorkingCopiesAreOfferedOnlyWhenNewer)
{
    const wxString project = PathOf("work.fwp");
    ASSERT_TRUE(WriteFileText(project, wxT("saved")));
    const wxString copy = CreateWorkingCopyName(project);
    ASSERT_TRUE(IsWorkingCopyPath(copy));
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        int copyAgeSeconds; // negative: newer than the project; 0: no copy
        PromptAnswer answer;
        const char* projectAfter;
        bool copyFails = false;
    };
    const Case cases[] = {
        {"newer, taken", -60, AnswerYes, "recovered"},
        {"newer, declined", -60, AnswerNo, "saved"},
        {"older", 60, AnswerYes, "saved"},
        {"missing", 0, AnswerYes, "saved"},
        {"newer, taken, the copy fails", -60, AnswerYes, "saved", true},
    };
    for (const Case& entry : cases) {
        ASSERT_TRUE(WriteFileText(project, wxT("saved")));
        fs::remove(copy.utf8_string());
        if (entry.copyAgeSeconds != 0) {
            ASSERT_TRUE(WriteFileText(copy, wxT("recovered")));
            // The copy's time is set from the project's, as two files written in a row may carry
            // the same time. An age of -60 puts the copy 60 seconds after the project, 60 puts it
            // 60 seconds before.
            fs::last_write_time(copy.utf8_string(), fs::last_write_time(project.utf8_string()) -
                                                        std::chrono::seconds(entry.copyAgeSeconds));
        }
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(entry.answer);
        if (entry.copyFails)
            AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
                errno = ENOSPC;
                return -1;
            });
        wxString stored = copy;
        const bool recovered = RecoverOrCreateWorkingCopy(stored, project);
        AtomicFileWriter::SetRenameFunction(nullptr);
        EXPECT_EQ(recovered, entry.projectAfter == std::string("recovered")) << entry.what;
        // A newer copy brings one question, and a failing copy adds the message about it: 1 + 1 =
        // 2. An older or missing copy brings none.
        EXPECT_EQ(m_prompt.Questions().size() - asked, entry.copyAgeSeconds < 0 ? 1u + entry.copyFails : 0u)
            << entry.what;
        // Where nothing was asked, the queued answer is still waiting. This question uses it up,
        // so that the next case gets its own answer.
        if (entry.copyAgeSeconds >= 0)
            m_prompt.Ask(wxT("drain"), PromptOk);
        EXPECT_EQ(ReadBytes(project.utf8_string()), entry.projectAfter) << entry.what;
        EXPECT_TRUE(IsWorkingCopyPath(GetWorkingCopyPath())) << entry.what;
        if (entry.copyFails) {
            // The user is told, and the next auto-save cannot write over the copy.
            EXPECT_TRUE(m_prompt.Questions().back().text.Contains(project)) << entry.what;
            EXPECT_NE(GetWorkingCopyPath(), copy) << entry.what;
            EXPECT_EQ(ReadBytes(copy.utf8_string()), "recovered") << entry.what;
            DiscardWorkingCopy(wxString());
        }
    }
    // A stored path outside the working-copy folder is never used.
    wxString foreign = PathOf("elsewhere.working.fwp");
    ASSERT_TRUE(WriteFileText(foreign, wxT("foreign")));
    RecoverOrCreateWorkingCopy(foreign, project);
    EXPECT_NE(GetWorkingCopyPath(), PathOf("elsewhere.working.fwp"));
    EXPECT_TRUE(fs::exists(PathOf("elsewhere.working.fwp").utf8_string()));
}

// Something planted at the working copy's name in the private folder is never read
// or followed: only a regular file of the user's own is offered back.
TEST_F(ProjectDocumentTest, PlantedWorkingCopiesAreNotFollowed)
{
    namespace fs = std::filesystem;
    const wxString project = PathOf("planted.fwp");
    const fs::path secret = m_folder.MakeFile("secret.txt", "planted");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
    };
    std::vector<Case> cases = {
        {"a link to a newer file", [&](const fs::path& at) { fs::create_symlink(secret, at); }},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    // Giving a file to another user takes root's rights, so this case is added just when the tests
    // run as root.
    if (geteuid() == 0)
        cases.push_back({"another user's file", [](const fs::path& at) {
                             std::ofstream(at) << "planted";
                             ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
                         }});
    for (const Case& entry : cases) {
        ASSERT_TRUE(WriteFileText(project, wxT("saved")));
        const wxString copy = CreateWorkingCopyName(project);
        // Clears the current path, so that the check after the call sees what the call itself has
        // set.
        SetWorkingCopyPath(wxString());
        const fs::path planted = copy.utf8_string();
        entry.plant(planted);
        // The linked file is made newer than the project. Followed through the link it would look
        // like a fresh working copy and be offered, so the age cannot be what keeps it out.
        fs::last_write_time(secret, fs::last_write_time(project.utf8_string()) + std::chrono::seconds(60));
        const size_t asked = m_prompt.Questions().size();
        // Yes is queued so that an offer, if one were made, would be accepted and show in the
        // project's content. As none is expected, the drain question below takes the answer out
        // again.
        m_prompt.QueueAnswer(AnswerYes);
        wxString stored = copy;
        EXPECT_FALSE(RecoverOrCreateWorkingCopy(stored, project)) << entry.what;
        EXPECT_EQ(m_prompt.Questions().size(), asked) << entry.what << ": nothing is offered";
        m_prompt.Ask(wxT("drain"), PromptOk);
        EXPECT_EQ(ReadBytes(project.utf8_string()), "saved") << entry.what;
        EXPECT_NE(GetWorkingCopyPath(), copy) << entry.what;
        EXPECT_EQ(ReadBytes(secret), "planted") << entry.what;
        DiscardWorkingCopy(wxString());
        std::error_code error;
        // Removes the planted entry itself; for a link, its target stays. The error_code form does
        // not throw if the entry is already gone.
        fs::remove(planted, error);
    }
}

TEST_F(ProjectDocumentTest, CrashBetweenWriteAndRenameLosesNothing)
{
    ProjectDocument document;
    AddClips(document, 4);
    const wxString copy = CreateWorkingCopyName(PathOf("crash.fwp"));
    ASSERT_TRUE(document.SaveToFile(copy, true, nullptr, true, false));
    const std::string saved = ReadBytes(copy.utf8_string());
    AddClips(document, 1);
    // No process is ended here: a rename that fails leaves the files as a crash just before it
    // would. The fifth clip exists in memory only, so opening the copy gives the four saved ones.
    AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(document.SaveToFile(copy, true, nullptr, true, false));
    AtomicFileWriter::SetRenameFunction(nullptr);
    EXPECT_EQ(ReadBytes(copy.utf8_string()), saved);
    ProjectDocument recovered;
    ASSERT_TRUE(recovered.OpenFile(copy, nullptr, {.fullLoad = true}));
    EXPECT_EQ(recovered.GetModel()->GetItemMap().size(), 4u);
}

TEST_F(ProjectDocumentTest, DiscardedPendingStepIsNeverCommitted)
{
    ProjectDocument document;
    AddClips(document, 1);
    UndoSnapshot view;
    // Leaves a step pending without committing it. AddClips goes straight to the model and records
    // no step, so the history stays empty unless the discarded one slips in.
    document.SetViewState(view, wxT("pending"), false);
    document.DiscardPendingSnapshot();
    // A later commit (another command ending its own step) finds nothing pending.
    document.CommitPendingSnapshot();
    EXPECT_EQ(document.GetHistorySize(), 0u);
    EXPECT_FALSE(document.IsModified());
}
