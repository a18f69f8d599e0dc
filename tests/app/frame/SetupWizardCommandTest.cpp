// The set-up wizard from the main window's Produce menu, driven with real clicks and
// typing: a finished run writes its package and hands its settings to the window, a
// run the user asked to repeat opens a fresh wizard, and a cancelled run changes nothing.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>

#include "platform/files/PathHelpers.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/PathText.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/wizards/setup/SetupFinishPage.h"
#include "ui/wizards/setup/SetupSourcePage.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

namespace {

class SetupWizardCommandTest : public MainFrameTestBase {
protected:
    SetupWizardCommandTest()
    {
        m_source = PathText(m_dir.MakeFile("media/notes.doc", "the notes"));
        m_dir.MakeFile("media/notes.txt", "read me"); // the extra file the wizard suggests
    }

    static SetupWizard& Wizard(wxDialog& dialog) { return static_cast<SetupWizard&>(dialog); }
    static ModalStep Type(wxWindow* (*control)(SetupWizard&), wxString text)
    {
        return [control, text](wxDialog& dialog, wxUIActionSimulator& input) {
            ReplaceText(input, *control(Wizard(dialog)), text);
        };
    }
    static ModalStep Button(int id)
    {
        return [id](wxDialog& dialog, wxUIActionSimulator& input) {
            if (wxWindow* button = WaitForControl(dialog, id))
                ClickOn(input, *button);
        };
    }
    // Waits (a step at a time) until the wizard shows the page of templateId.
    static ModalStep WaitForPage(int templateId)
    {
        return [templateId](wxDialog& dialog, wxUIActionSimulator&) {
            if (Wizard(dialog).GetCurrentPage() != Wizard(dialog).PageOf(templateId))
                StepRetryFlag() = true;
        };
    }
    static wxWindow* SourceBox(SetupWizard& wizard) { return wizard.SourcePage().SourceBox(); }
    static wxWindow* PackageField(SetupWizard& wizard) { return wizard.SourcePage().PackageField(); }

    // The labels of the File menu's recent media entries.
    static std::vector<wxString> RecentMedia(MainFrame& frame)
    {
        std::vector<wxString> labels;
        for (int id = MainFrame::CmdRecentMediaFirst; id < MainFrame::CmdRecentMediaFirst + 8; ++id)
            if (wxMenuItem* item = frame.GetMenuBar()->FindItem(id))
                labels.push_back(item->GetItemLabelText());
        return labels;
    }

    wxString m_source;
};

} // namespace

TEST_F(SetupWizardCommandTest, FinishWritesThePackageHandsOverTheSettingsAndRunsAgainWhenAsked)
{
    MainFrame& frame = MakeFrame();
    frame.Show();
    const wxString package = PathText(m_dir / "notes.fwx");
    int wizardsShown = 0;
    const bool ran = RunModalSteps(
        [&] { EXPECT_TRUE(frame.ProcessCommand(MainFrame::CmdSetupWizard)) << "in the menu bar"; },
        {
            [&](wxDialog& dialog, wxUIActionSimulator&) {
                ASSERT_NE(dynamic_cast<SetupWizard*>(&dialog), nullptr);
                ++wizardsShown;
            },
            Type(SourceBox, m_source),
            Type(PackageField, package),
            Button(wxID_FORWARD),
            WaitForPage(IDD_SETUP_EXTRA_FILES), // a document's further files
            Button(wxID_FORWARD),
            WaitForPage(IDD_SETUP_FINISH),
            [](wxDialog& dialog, wxUIActionSimulator& input) {
                ClickOn(input, *Wizard(dialog).FinishPage().RunAgainBox(), wxPoint(8, 8));
            },
            Button(wxID_FORWARD), // Finish
            // The run the user asked for: a fresh wizard over the settings just taken.
            [&](wxDialog& dialog, wxUIActionSimulator&) {
                if (!dialog.IsShownOnScreen() || Wizard(dialog).GetCurrentPage() != Wizard(dialog).PageOf(IDD_SETUP_SOURCE) ||
                    Wizard(dialog).SourcePage().SourceBox()->GetCount() == 0) {
                    StepRetryFlag() = true;
                    return;
                }
                ++wizardsShown;
                EXPECT_EQ(Wizard(dialog).SourcePage().SourceBox()->GetString(0), m_source);
            },
            Button(wxID_CANCEL),
        });
    EXPECT_TRUE(ran);
    EXPECT_EQ(wizardsShown, 2);
    EXPECT_TRUE(FileExists(package));
    // The finished run's settings are the window's: its recent media lead the File menu's list.
    ASSERT_FALSE(frame.GetSettings().general.paths43.Entries().empty());
    EXPECT_EQ(frame.GetSettings().general.paths43.Entries()[0], m_source);
    const std::vector<wxString> recent = RecentMedia(frame);
    ASSERT_FALSE(recent.empty());
    EXPECT_TRUE(recent[0].EndsWith("notes.doc")) << recent[0];
}

TEST_F(SetupWizardCommandTest, CancelLeavesTheSettingsAsTheyWere)
{
    MainFrame& frame = MakeFrame();
    frame.Show();
    const bool ran = RunModalSteps([&] { frame.ProcessCommand(MainFrame::CmdSetupWizard); },
                                   {
                                       Type(SourceBox, m_source),
                                       Type(PackageField, PathText(m_dir / "notes.fwx")),
                                       Button(wxID_FORWARD),
                                       WaitForPage(IDD_SETUP_EXTRA_FILES),
                                       Button(wxID_CANCEL),
                                   });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(frame.GetSettings().general.paths43.Entries().empty());
    EXPECT_TRUE(RecentMedia(frame).empty());
}
