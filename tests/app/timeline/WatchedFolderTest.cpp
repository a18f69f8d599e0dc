// The watched folder on real inotify events in a temporary folder: a file is taken in
// once, after it is closed or moved in; files of sub-folders never; the outputs a
// production writes into the folder never; files arriving during a production after it.
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/media/WatchedFolder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"

namespace {

using namespace std::chrono_literals;

void Write(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path) << content;
}

class WatchedFolderTest : public WxServicesTest {
protected:
    WatchedFolderTest()
    {
        std::filesystem::create_directories(m_dir / "watched" / "sub");
        std::filesystem::create_directories(m_dir / "outside");
    }

    // Polls for a while (the inotify events need a moment), stopping early once count
    // files were opened.
    void PollFor(size_t count)
    {
        for (int i = 0; i < 30 && m_opened.size() < count; ++i) {
            m_folder.Poll();
            std::this_thread::sleep_for(10ms);
        }
        m_folder.Poll();
    }

    wxString Watched(const char* name) const { return PathText(m_dir / "watched" / name); }

    TempDir m_dir;
    std::vector<wxString> m_opened;
    std::function<void(const wxString& path)> m_produce;
    WatchedFolder m_folder{PathText(m_dir / "watched"), "2", [this](const wxString& path, const wxString& mode,
                                                             const wxString& argument) {
                               m_opened.push_back(path + " " + mode + " " + argument);
                               if (m_produce)
                                   m_produce(path);
                           }};
};

} // namespace

TEST_F(WatchedFolderTest, AFileIsTakenInOnceAfterItIsClosedOrMovedIn)
{
    ASSERT_TRUE(m_folder.Start());
    Write(m_dir / "watched" / "sub" / "deeper.avi", "not here");
    {
        // A recorder writing slowly: nothing happens while the file is open.
        std::ofstream slow(m_dir / "watched" / "rec1.avi");
        for (int chunk = 0; chunk < 3; ++chunk) {
            slow << "recording chunk " << chunk;
            slow.flush();
            PollFor(1);
            ASSERT_TRUE(m_opened.empty()) << "taken in while still written, after chunk " << chunk;
        }
    }
    PollFor(1);
    ASSERT_EQ(m_opened, std::vector<wxString>{Watched("rec1.avi") + " F 2"});

    // Moved in from elsewhere: complete, taken in at once.
    Write(m_dir / "outside" / "rec2.avi", "recording two");
    std::filesystem::rename(m_dir / "outside" / "rec2.avi", m_dir / "watched" / "rec2.avi");
    PollFor(2);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[1], Watched("rec2.avi") + " F 2");

    Write(m_dir / "watched" / "rec1.avi", "written again");
    std::filesystem::create_directories(m_dir / "watched" / "newsub");
    PollFor(3);
    EXPECT_EQ(m_opened.size(), 2u) << "each file once; sub-folders and their files never";
}

TEST_F(WatchedFolderTest, OutputsAreNotTakenInAndArrivalsWaitForTheProduction)
{
    ASSERT_TRUE(m_folder.Start());
    bool producing = false;
    m_produce = [&](const wxString& path) {
        EXPECT_FALSE(producing) << "no production inside another";
        producing = true;
        // The production writes its output beside the recording (the name is known
        // before the run) and a companion it names only afterwards; meanwhile a new
        // recording arrives and the timer polls.
        const wxString output = path.BeforeLast('.') + "-produced.mp4";
        m_folder.IgnoreOwnFile(output);
        std::ofstream(output.utf8_string()) << "video";
        if (m_opened.size() == 1)
            Write(m_dir / "watched" / "b.avi", "second");
        const wxString companion = path.BeforeLast('.') + "-produced.html";
        std::ofstream(companion.utf8_string()) << "page";
        std::this_thread::sleep_for(50ms);
        m_folder.Poll();
        m_folder.IgnoreOwnFile(companion);
        producing = false;
    };
    Write(m_dir / "watched" / "a.avi", "first");
    PollFor(3);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[0], Watched("a.avi") + " F 2");
    EXPECT_EQ(m_opened[1], Watched("b.avi") + " F 2") << "produced after the first";
}
