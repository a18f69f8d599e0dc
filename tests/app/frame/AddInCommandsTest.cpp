// The produce menu's add-in commands: the chosen file goes to the user's installed
// add-in of the command's kind, unless its name or a missing add-in stops it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/menu.h>

#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "production/history/HistoryIds.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"
#include "tests/app/production/ProductionFrameFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStrFinishingAddInFilter = 1040;
constexpr int kStrWizardAddInFilter = 1591;

class AddInCommandsTest : public ProductionFrameTest {
protected:
    AddInCommandsTest()
    {
        const fs::path addIns = m_dir / "data" / "framewright" / "addins";
        fs::create_directories(addIns);
        m_addIn = addIns / "wizard.so";
        fs::copy_file(FW_TEST_ADDIN_WIZARD, m_addIn);
        fs::permissions(m_addIn, fs::perms(0755));
        setenv("FW_TEST_ADDIN_MARK", m_mark.c_str(), 1);
    }
    ~AddInCommandsTest() override { unsetenv("FW_TEST_ADDIN_MARK"); }

    std::string Mark() const
    {
        std::ifstream in(m_mark);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_addIn;
    fs::path m_mark = m_dir / "ran";
};

} // namespace

TEST_F(AddInCommandsTest, TheChosenFileGoesToTheInstalledAddInOfTheCommandsKind)
{
    MainFrame& frame = MakeFrame();
    for (const int command : {MainFrame::CmdProduceWithFinishingAddIn, MainFrame::CmdProduceWithWizardAddIn})
        EXPECT_NE(frame.GetMenuBar()->FindItem(command), nullptr) << command;
    const wxString talk = Path("talk.mp4"), accented = Path("où.mp4");
    m_dir.MakeFile("talk.mp4");
    m_dir.MakeFile("où.mp4");

    // Cancelled, a name the wizard add-in cannot take, and no finishing add-in: nothing
    // runs, and only the name is told.
    m_prompt.QueueFile(std::nullopt);
    RunCommand(frame, MainFrame::CmdProduceWithWizardAddIn);
    m_prompt.QueueFile(accented);
    RunCommand(frame, MainFrame::CmdProduceWithWizardAddIn);
    m_prompt.QueueFile(talk);
    RunCommand(frame, MainFrame::CmdProduceWithFinishingAddIn);
    EXPECT_FALSE(fs::exists(m_mark));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text,
              FormatResourceString(IDS_OUTPUT_NAME_DISALLOWED, wxString::FromUTF8("ù")));
    ASSERT_EQ(m_prompt.FileChoices().size(), 3u);
    EXPECT_EQ(m_prompt.FileChoices()[0].filter, LoadResourceString(kStrWizardAddInFilter));
    EXPECT_EQ(m_prompt.FileChoices()[2].filter, LoadResourceString(kStrFinishingAddInFilter));
    EXPECT_FALSE(m_prompt.FileChoices()[2].save);

    // The wizard add-in runs on the file, told its folder, then has nothing to configure.
    m_prompt.QueueFile(talk);
    RunCommand(frame, MainFrame::CmdProduceWithWizardAddIn);
    const wxString folder = NormalizePath(WithTrailingSeparator(wxString::FromUTF8(m_dir.Path().string())));
    EXPECT_EQ(wxString::FromUTF8(Mark()), "<Files><File>" + folder + "talk.mp4</File></Files>");
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_EQ(m_prompt.Questions()[1].text,
              FormatResourceString(IDS_ADDIN_NOT_CONFIGURABLE, wxString::FromUTF8(m_addIn.string())));
}
