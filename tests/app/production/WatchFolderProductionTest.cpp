// A watch-mode main window on a temporary folder with real clips: each recording that
// arrives is produced once with the named preset beside it, and the outputs that land
// in the folder are never produced again.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "app/companions/CompanionNotice.h"
#include "app/media/MediaOpenModes.h"
#include "app/startup/StartupModes.h"
#include "document/project/ProjectDocument.h"
#include "model/media/MediaFileInfo.h"
#include "model/TimeSelectionModel.h"
#include "model/items/TimelineItem.h"
#include "platform/handoff/HandOffServer.h"
#include "tests/app/production/ProductionFrameFixture.h"

namespace {

using namespace std::chrono_literals;

// The fixture's two folders are siblings under the test's own directory: "watched" is what the
// tests hand to SetWatchFolder, and "outside" is where files are made in full before a rename
// moves them in. A rename between the two is a single step, so a moved file appears whole, while a
// clip written straight into "watched" grows there.
class WatchFolderProductionTest : public ProductionFrameTest {
protected:
    WatchFolderProductionTest()
    {
        std::filesystem::create_directories(m_dir / "watched");
        std::filesystem::create_directories(m_dir / "outside");
        // The name must match the one passed to SetWatchFolder and OpenMediaAsProject below. The
        // preset's AVI type is why the tests expect names ending in "-produced.avi".
        AddPreset("Watch test", 0); // AVI
    }

    // An empty name gives the folder itself with a trailing separator, which is the form the tests
    // pass to SetWatchFolder.
    std::filesystem::path Watched(const char* name) const { return m_dir / "watched" / name; }
};

} // namespace

// Covers both ways a recording can arrive, then leaves the window polling over its own outputs to
// show that they do not count as arrivals.
TEST_F(WatchFolderProductionTest, EachArrivingRecordingIsProducedOnceAndOutputsNever)
{
    MainFrame& frame = MakeFrame();
    ASSERT_TRUE(frame.SetWatchFolder(wxString::FromUTF8(Watched("").string()), "Watch test"));

    // One recording written in place, one moved in.
    WriteTestClip(Watched("first.mkv"), 10);
    // Written outside first, so that the watched folder sees only the finished file.
    WriteTestClip(m_dir / "outside" / "second.mkv", 10);
    std::filesystem::rename(m_dir / "outside" / "second.mkv", Watched("second.mkv"));

    // An output's existence is not enough, because the file can be there while it is still being
    // written. The wait therefore also asks that the frame has stopped producing before the files
    // are opened.
    ASSERT_TRUE(RunLoopUntil([&] {
        return std::filesystem::exists(Watched("first-produced.avi")) &&
               std::filesystem::exists(Watched("second-produced.avi")) && !frame.IsProducing();
    })) << "both recordings produced";
    for (const char* output : {"first-produced.avi", "second-produced.avi"}) {
        MediaFileFacts facts;
        EXPECT_GE(GetMediaFileInfo(wxString::FromUTF8(Watched(output).string()), &facts), 0) << output;
        EXPECT_TRUE(facts.videoPresent) << output;
    }

    // The outputs sit in the watched folder: a few more polls must not produce them.
    PumpFor(1500ms);
    // An output is named after its source's stem plus "-produced", so producing first-produced.avi
    // again would give first-produced-produced.avi.
    EXPECT_FALSE(std::filesystem::exists(Watched("first-produced-produced.avi")));
    EXPECT_FALSE(std::filesystem::exists(Watched("second-produced-produced.avi")));
    // The count catches what the two name checks cannot: an extra file under any other name.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir / "watched"))
        ++files;
    EXPECT_EQ(files, 4u) << "the two recordings and their two outputs, nothing else";
}

// A project file dropped in the folder is loaded and produced apart from the project open in the
// window, which starts empty here and must still be empty at the end.
TEST_F(WatchFolderProductionTest, AProjectFileMovedInIsProducedAsItWasSaved)
{
    MainFrame& frame = MakeFrame();
    ASSERT_TRUE(frame.SetWatchFolder(wxString::FromUTF8(Watched("").string()), "Watch test"));
    // The clip stays outside, and the project refers to it by its full path. Only show.fwp arrives
    // in the watched folder, so only one production is due.
    const auto clip = m_dir / "outside" / "clip.mkv";
    WriteTestClip(clip, 10);
    {
        // The block ends the document's life before its file is moved.
        ProjectDocument project;
        int id = -1;
        ASSERT_TRUE(project.GetModel()->AddVideoItem(&id, StreamMainVideo, wxString::FromUTF8(clip.string()), 0, 0,
                                                     -1, -1, -1, 0));
        project.GetModel()->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        ASSERT_TRUE(project.SaveToFile(wxString::FromUTF8((m_dir / "outside" / "show.fwp").string()), true, nullptr,
                                       true, false));
    }
    // Saved elsewhere and then renamed in, so the watcher cannot pick up a partly written project.
    std::filesystem::rename(m_dir / "outside" / "show.fwp", Watched("show.fwp"));

    ASSERT_TRUE(RunLoopUntil([&] { return std::filesystem::exists(Watched("show-produced.avi")) && !frame.IsProducing(); }));
    MediaFileFacts facts;
    EXPECT_GE(GetMediaFileInfo(wxString::FromUTF8(Watched("show-produced.avi").string()), &facts), 0);
    EXPECT_TRUE(facts.videoPresent);
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsEmpty()) << "the open project is left alone";
}

// The item in the timeline must take the file's new path, and the user must be told through the
// prompt.
TEST_F(WatchFolderProductionTest, AMediaFileRenamedOutsideTheEditorIsFollowedAndTold)
{
    MainFrame& frame = MakeFrameWithClip();
    // This round has to come before the rename, since a change made before the folder is watched
    // would have nothing to be compared with.
    frame.OnMediaFolderChanges(); // the timer's first round: the clip's folder is watched
    std::filesystem::rename(m_dir / "clip.mkv", m_dir / "renamed.mkv");
    const wxString renamed = Path("renamed.mkv");
    const TimelineModel& model = *frame.GetDocument().GetModel();
    ASSERT_TRUE(RunLoopUntil([&] {
        for (const auto& [id, item] : model.GetItemMap())
            if (item->path == renamed)
                return true;
        return false;
    })) << "the item follows its file";
    // Stops the test here when nothing was asked, because back() on an empty list is undefined.
    ASSERT_FALSE(m_prompt.Questions().empty());
    // Either the old or the new name will do, so the wording of the message can change without
    // breaking the test.
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("renamed.mkv") ||
                m_prompt.Questions().back().text.Contains("clip.mkv"))
        << m_prompt.Questions().back().text;
}

// A media file handed over by text: the default mode lists it in the library and
// appends it after the main clips with the position moved there; the shared mode only
// lists it; both offer it again in the recent media.
TEST_F(WatchFolderProductionTest, AHandedOffFileJoinsTheLibraryAndIsAppendedOnlyInTheDefaultMode)
{
    MainFrame& frame = MakeFrameWithClip();
    const TimelineModel& model = *frame.GetDocument().GetModel();
    // Taken before the hand-over: it is both where the appended clip must start and the base for
    // the new length.
    const int64_t end = model.GetStreamLength(StreamMainVideo);
    WriteTestClip(m_dir / "handed.mkv", 25);
    WriteTestClip(m_dir / "shared.mkv", 25);
    const wxString handed = Path("handed.mkv"), shared = Path("shared.mkv");
    // Cleared so that the modified flag seen later can come only from the hand-over, not from
    // setting up the first clip.
    frame.GetDocument().SetModified(false);

    frame.OnHandOffText(StartupModes::kDefaultPrefix + handed);
    EXPECT_EQ(model.GetItemCount(StreamMainVideo), 2);
    // Times are in units of 100 ns, so the 25 frames of the clip, one second, add 10,000,000.
    EXPECT_EQ(model.GetStreamLength(StreamMainVideo), end + 10'000'000) << "one second appended at the end";
    int64_t first = -1, last = -1;
    g_timeSelection.GetOrderedSelection(&first, &last);
    EXPECT_EQ(first, end) << "the position moves to the appended clip";
    EXPECT_TRUE(frame.GetDocument().IsModified());

    frame.OnHandOffText(StartupModes::kSharedPrefix + shared);
    EXPECT_EQ(model.GetItemCount(StreamMainVideo), 2) << "shared files are not appended";
    const std::vector<wxString> library = frame.GetDocument().GetFileList();
    EXPECT_NE(std::find(library.begin(), library.end(), handed), library.end());
    EXPECT_NE(std::find(library.begin(), library.end(), shared), library.end());
    EXPECT_EQ(frame.GetSettings().general.paths43.Entries().front(), shared) << "the latest first";
    // Two entries, handed and shared: the clip the frame was made with is not among the recent
    // media.
    EXPECT_EQ(frame.GetSettings().general.paths43.Entries().size(), 2u);
}

// A companion listening on its socket is told once the production of a file it
// named has ended.
TEST_F(WatchFolderProductionTest, ARunningCompanionIsToldWhenTheProductionHasEnded)
{
    MainFrame& frame = MakeFrame();
    // Atomic so that the count holds whichever thread the server calls the handler on. It is
    // declared before the server, which refers to it and is destroyed first.
    std::atomic<int> notices{0};
    HandOffServer companion([&](const CopyDataPacket& packet) {
        if (packet.GetKind() == HandOffKind::Notify)
            ++notices;
        return true;
    });
    wxString error;
    // The companion must be listening before the production starts, otherwise the notice has
    // nobody to reach.
    ASSERT_EQ(companion.Start(CompanionSocketPath(), &error), HandOffServer::StartResult::Listening) << error;
    WriteTestClip(m_dir / "outside" / "named.mkv", 10);
    frame.OpenMediaAsProject(wxString::FromUTF8((m_dir / "outside" / "named.mkv").string()), wxString(),
                             MediaOpenModes::kFolder, "Watch test");
    // Checked without waiting: OpenMediaAsProject is expected to return only after the production
    // has ended and the notice was delivered.
    EXPECT_TRUE(std::filesystem::exists(m_dir / "outside" / "named-produced.avi"));
    EXPECT_EQ(notices.load(), 1);
    companion.Stop();
}
