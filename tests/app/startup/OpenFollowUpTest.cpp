// Hand-offs that ask for a follow-up once their project is open (producing it, or the
// helper program on its media), arriving while others wait to be opened.
#include <wx/string.h>

#include "document/project/ProjectDocument.h"
#include "platform/handoff/CopyDataPacket.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/app/panes/RecordingLauncher.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"

namespace {

using OpenFollowUpTest = MainFrameTestBase;

// Two hand-offs waiting at once: each project's follow-up runs on that project, before
// the next one is opened.
TEST_F(OpenFollowUpTest, EachWaitingOpenRunsItsFollowUpBeforeTheNextOpens)
{
    const auto pathOf = [&](const std::string& name) { return wxString::FromUTF8((m_dir / name).string()); };
    std::vector<wxString> projects;
    for (const std::string name : {"first", "second"}) {
        ASSERT_EQ(testmedia::WriteClip(m_dir / (name + ".mp4"), {.frameCount = 3}), "");
        projects.push_back(pathOf(name + ".fwp"));
        ProjectDocument document;
        AddTestClip(document, pathOf(name + ".mp4"));
        ASSERT_TRUE(document.SaveToFile(projects.back(), true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    std::vector<std::vector<wxString>> runs;
    frame.SetProgramLauncher(std::make_unique<RecordingLauncher>(runs));
    for (const wxString& project : projects) {
        HandOffRecord record;
        record.path = project;
        record.followUpHelper = true;
        bool fits = false;
        EXPECT_TRUE(frame.AcceptHandOff(CopyDataPacket::OpenFile(record, &fits)));
    }
    ASSERT_TRUE(RunLoopUntil([&] { return runs.size() == 2; }));
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0][1].utf8_string(), pathOf("first.mp4").utf8_string());
    EXPECT_EQ(runs[1][1].utf8_string(), pathOf("second.mp4").utf8_string());
    EXPECT_EQ(frame.GetProjectPath(), projects.back());
}

} // namespace
