/*
 * Gathers a document's media into a project folder, using real files in a temporary directory, and
 * checks where the references point afterwards. Each test writes its sources, adds clips or
 * records that refer to them, runs the transfer and then reads the paths back from the document.
 * Sources get different contents, so files that share a name such as clip.avi are told apart by
 * the bytes behind a path. Questions to the user go to a scripted prompt, which also shows whether
 * any failure was reported.
 */
#include "document/package/MediaCopy.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/media/MediaSourcePath.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClips.h"
#include "tests/support/PathText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of its statement, so the bytes are on disk before
// the code under test opens the file.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as empty text, so a reference to a copy that was never made
// shows up as a mismatch with the expected bytes.
std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class MediaCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The prompt is registered by address and belongs to the fixture, so TearDown has to take
        // it out again before the fixture is destroyed.
        SetUserPrompt(&m_prompt);
        m_settings.dimensions.projectFolder = PathText(m_root / "project");
        fs::create_directories(m_root / "project");
    }
    void TearDown() override { SetUserPrompt(nullptr); }

    // Paths come in the order of the item map. The tests take paths[0] for the first clip added,
    // paths[1] for the second and so on, so they depend on that order.
    std::vector<wxString> ItemPaths() const
    {
        std::vector<wxString> paths;
        for (const auto& [id, item] : m_document.GetModel()->GetItemMap())
            paths.push_back(item->path);
        return paths;
    }

    // Declared first and therefore destroyed last: the folder outlasts the document that refers to
    // files in it.
    TempDir m_root;
    ScriptedPrompt m_prompt;
    ProductionSettings m_settings;
    ProjectDocument m_document;
};

} // namespace

TEST_F(MediaCopyTest, EveryReferencePointsAtAnExistingCopy)
{
    WriteBytes(m_root / "a" / "clip.avi", "first");
    WriteBytes(m_root / "b" / "clip.avi", "second");
    WriteBytes(m_root / "project" / "clip.avi", "already in the folder");
    WriteBytes(m_root / "rec" / "take.fwrec", "recording");
    AddTestClip(m_document, PathText(m_root / "a" / "clip.avi"));
    AddTestClip(m_document, PathText(m_root / "b" / "clip.avi"));
    AddTestClip(m_document, PathText(m_root / "a" / "clip.avi")); // the same source again
    AddTestClip(m_document, PathText(m_root / "project" / "clip.avi"));
    // The fifth reference names the same file as the second clip, but wrapped together with
    // "part". It can't be compared directly, so the media path is taken out of it again below.
    TimelineItem* marked = AddTestClip(m_document, MakeMediaSourcePath(PathText(m_root / "b" / "clip.avi"), wxT("part")));
    marked->flags |= ItemFlagMarkedPath;
    m_document.SetFileList({PathText(m_root / "rec" / "take.fwrec")});

    // Copying has to come first. It leaves the sources for the second round, while a move would
    // leave nothing to copy.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "copy" : "move");
        m_settings.dimensions.gatherMode = mode;
        ASSERT_EQ(MediaCopy::CopyMediaIntoProjectFolder(m_document, wxString(), &m_settings), S_OK);
        EXPECT_TRUE(m_prompt.Questions().empty());
        const std::vector<wxString> paths = ItemPaths();
        ASSERT_EQ(paths.size(), 5u);
        EXPECT_EQ(ReadFileBytes(paths[0]), "first");
        EXPECT_EQ(ReadFileBytes(paths[1]), "second");
        EXPECT_EQ(paths[2], paths[0]) << "one source, one copy";
        EXPECT_EQ(paths[3], PathText(m_root / "project" / "clip.avi")) << "files in the folder stay as they are";
        EXPECT_EQ(ReadFileBytes(paths[3]), "already in the folder");
        EXPECT_NE(paths[0], paths[1]);
        EXPECT_NE(paths[0], paths[3]);
        wxString media;
        ASSERT_EQ(GetMediaSourcePath(paths[4], &media, nullptr), 0);
        EXPECT_EQ(media, paths[1]) << "a marked path follows its media file";
        EXPECT_TRUE(paths[0].StartsWith(PathText(m_root / "project"))) << paths[0];
        EXPECT_TRUE(paths[1].StartsWith(PathText(m_root / "project"))) << paths[1];
        ASSERT_EQ(m_document.GetFileList().size(), 1u);
        EXPECT_EQ(ReadFileBytes(m_document.GetFileList()[0]), "recording");

        // The move round starts again from the sources, which the copy left in place.
        const ItemMap& items = m_document.GetModel()->GetItemMap();
        // Item 3 is not reset, because its file already lies in the project folder and its path
        // never changed.
        items.Find(0)->path = items.Find(2)->path = PathText(m_root / "a" / "clip.avi");
        items.Find(1)->path = PathText(m_root / "b" / "clip.avi");
        items.Find(4)->path = MakeMediaSourcePath(PathText(m_root / "b" / "clip.avi"), wxT("part"));
        m_document.SetFileList({PathText(m_root / "rec" / "take.fwrec")});
    }
    EXPECT_FALSE(fs::exists(m_root / "a" / "clip.avi")) << "moved files leave their folder";
    EXPECT_FALSE(fs::exists(m_root / "rec" / "take.fwrec"));
}

TEST_F(MediaCopyTest, FailedTransfersKeepTheirReferencesAndAreListed)
{
    // This folder is never created, unlike the one from SetUp, so every transfer into it fails.
    m_settings.dimensions.projectFolder = PathText(m_root / "missing-folder");
    m_settings.dimensions.gatherMode = 1;
    // The clips are numbered 0 to 22. With 21 names listed, clip0 to clip20 appear, and clip21 and
    // clip22 are covered by the "...".
    for (int index = 0; index < 23; ++index) {
        const fs::path path = m_root / "media" / ("clip" + std::to_string(index) + ".avi");
        WriteBytes(path, "bytes");
        AddTestClip(m_document, PathText(path));
    }
    WriteBytes(m_root / "media" / "empty.avi", "");
    AddTestClip(m_document, PathText(m_root / "media" / "empty.avi"));
    const std::vector<wxString> before = ItemPaths();

    // Failed transfers do not fail the call: it still returns S_OK, and the user learns of them
    // through one question for all. Only the missing settings at the end give E_FAIL.
    EXPECT_EQ(MediaCopy::CopyMediaIntoProjectFolder(m_document, wxString(), &m_settings), S_OK);
    EXPECT_EQ(ItemPaths(), before);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    const wxString text = m_prompt.Questions()[0].text;
    EXPECT_TRUE(text.Contains(wxT("clip20.avi")));
    EXPECT_FALSE(text.Contains(wxT("clip21.avi"))) << "at most 21 names";
    EXPECT_TRUE(text.Contains(wxT("...")));
    EXPECT_FALSE(text.Contains(wxT("empty.avi"))) << "empty files are not transferred";
    EXPECT_EQ(MediaCopy::CopyMediaIntoProjectFolder(m_document, wxString(), nullptr), E_FAIL);
}

TEST_F(MediaCopyTest, RecordingRecordFilesFollowTheirCopies)
{
    WriteBytes(m_root / "rec" / "4.fwrec", "numbered four");
    WriteBytes(m_root / "rec" / "5.fwrec", "numbered five");
    TimelineItem* numbered = AddTestClip(m_document, PathText(m_root / "rec" / "4.fwrec"));
    numbered->flags = ItemFlagRecording;
    TimelineModel& model = *m_document.GetModel();
    // The two ways a record gets its file: record 4 passes an empty path and relies on the clip
    // added above, while record 5 names its file itself and has no clip in the timeline.
    model.UpdateRecordingRecord({4, wxT("four"), 640, 480, wxString()}); // takes its item's file
    model.UpdateRecordingRecord({5, wxT("five"), 640, 480, PathText(m_root / "rec" / "5.fwrec")});
    m_settings.dimensions.gatherMode = 1;

    ASSERT_EQ(MediaCopy::CopyMediaIntoProjectFolder(m_document, wxString(), &m_settings), S_OK);
    EXPECT_TRUE(m_prompt.Questions().empty());
    for (const auto& [number, bytes] : {std::pair{4, "numbered four"}, std::pair{5, "numbered five"}}) {
        // The assertion on the lookup ends the test before a null record could be used.
        RecordingRecord* record = nullptr;
        ASSERT_TRUE(model.FindRecordingRecord(number, &record));
        EXPECT_TRUE(record->filePath.StartsWith(PathText(m_root / "project"))) << record->filePath;
        EXPECT_EQ(ReadFileBytes(record->filePath), bytes);
    }
    EXPECT_EQ(numbered->path, PathText(m_root / "rec" / "4.fwrec")) << "numbered recordings are found by their record";
}
