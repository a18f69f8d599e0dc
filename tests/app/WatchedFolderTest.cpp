// The watched folder on real inotify events in a temporary folder, with a steady
// clock the test moves: written files open once, files moved in open once they have
// settled, files of sub-folders never, and files arriving during an open wait.
#include <fstream>

#include <gtest/gtest.h>

#include "app/WatchedFolder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

using namespace std::chrono_literals;

wxString Wx(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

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

    // Polls until count files were opened (or a second passed).
    void PollUntil(WatchedFolder& folder, size_t count)
    {
        for (int i = 0; i < 100 && m_opened.size() < count; ++i) {
            folder.Poll();
            std::this_thread::sleep_for(10ms);
        }
        folder.Poll();
    }

    WatchedFolder MakeFolder()
    {
        return WatchedFolder(Wx(m_dir / "watched"), "2",
                             [this](const wxString& path, const wxString& mode, const wxString& argument) {
                                 m_opened.push_back(path + " " + mode + " " + argument);
                                 if (m_onOpen)
                                     m_onOpen();
                             },
                             [this] { return m_start + m_elapsed; });
    }

    TempDir m_dir;
    std::vector<wxString> m_opened;
    std::function<void()> m_onOpen;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::milliseconds m_elapsed{0};
};

} // namespace

TEST_F(WatchedFolderTest, ANewRecordingIsOpenedOnceInFolderMode)
{
    WatchedFolder folder = MakeFolder();
    ASSERT_TRUE(folder.Start());
    Write(m_dir / "watched" / "sub" / "deeper.avi", "not here");
    Write(m_dir / "watched" / "rec1.avi", "recording");
    PollUntil(folder, 1);
    ASSERT_EQ(m_opened, std::vector<wxString>{Wx(m_dir / "watched" / "rec1.avi") + " F 2"});

    // Moved in: opened once its size has stayed the same for the settle time.
    Write(m_dir / "outside" / "rec2.avi", "recording two");
    std::filesystem::rename(m_dir / "outside" / "rec2.avi", m_dir / "watched" / "rec2.avi");
    PollUntil(folder, 2);
    EXPECT_EQ(m_opened.size(), 1u) << "not settled yet";
    m_elapsed = WatchedFolder::kSettleTime;
    folder.Poll();
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[1], Wx(m_dir / "watched" / "rec2.avi") + " F 2");

    Write(m_dir / "watched" / "rec1.avi", "written again");
    PollUntil(folder, 3);
    EXPECT_EQ(m_opened.size(), 2u) << "each file is opened once";
}

TEST_F(WatchedFolderTest, FilesArrivingDuringAnOpenWaitTheirTurn)
{
    WatchedFolder folder = MakeFolder();
    ASSERT_TRUE(folder.Start());
    m_onOpen = [&] {
        if (m_opened.size() == 1) {
            // While the first is produced, a second arrives and the timer polls again.
            Write(m_dir / "watched" / "b.avi", "second");
            std::this_thread::sleep_for(50ms);
            folder.Poll();
            EXPECT_EQ(m_opened.size(), 1u) << "no open inside another";
        }
    };
    Write(m_dir / "watched" / "a.avi", "first");
    PollUntil(folder, 2);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_TRUE(m_opened[1].StartsWith(Wx(m_dir / "watched" / "b.avi")));
}
