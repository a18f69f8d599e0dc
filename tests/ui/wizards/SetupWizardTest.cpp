// The set-up wizard in a real window under Xvfb, driven by real mouse clicks: a run
// to its end that writes a package, a cancelled run, and the rules of its pages.
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/view/ProgressDialogRun.h"
#include "platform/archive/ArchiveApi.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"
#include "ui/wizards/setup/SetupExtraFilesPage.h"
#include "ui/wizards/setup/SetupFinishPage.h"
#include "ui/wizards/setup/SetupPackageJob.h"
#include "ui/wizards/setup/SetupPlayerPage.h"
#include "ui/wizards/setup/SetupSourcePage.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

namespace {

// Only a wizard on screen counts, so one that is hidden but still listed among the top-level
// windows is passed over. Null means none is up yet, which is why callers poll this inside
// RunLoopUntil rather than call it once.
SetupWizard* OpenWizard()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* wizard = dynamic_cast<SetupWizard*>(window); wizard && wizard->IsShownOnScreen())
            return wizard;
    return nullptr;
}

// Clicks window with the mouse at point (client coordinates; by default near its left
// edge, where a check box has its box) until done() holds; false when it never did.
bool ClickUntil(wxWindow* window, wxPoint point, const std::function<bool()>& done)
{
    // The events go through the display, so they reach whatever lies under the pointer: the
    // top-level window has to be raised, and the raise handled by the event loop, before the
    // pointer is placed.
    wxUIActionSimulator mouse;
    // Five tries allow for a click that has no effect. The condition is first tested after a
    // click, so at least one click is made even when it already holds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        wxGetTopLevelParent(window)->Raise();
        PumpFor(std::chrono::milliseconds(50));
        mouse.MouseMove(window->ClientToScreen(point));
        mouse.MouseClick();
        if (RunLoopUntil([&] { return done(); }))
            return true;
    }
    return false;
}

// Aims 8 pixels from the left edge at half the height: a control 30 pixels high is clicked at (8,
// 15).
bool ClickUntil(wxWindow* window, const std::function<bool()>& done)
{
    return ClickUntil(window, wxPoint(8, window->GetSize().y / 2), done);
}

// Holds what a run needs: a temporary folder with the sources and the data, the settings the
// wizard works on and a count of the times they were applied.
class SetupWizardTest : public WxServicesTest {
protected:
    SetupWizardTest()
    {
        // The file lies under the data folder that RunWizard hands to the wizard, while the source
        // gets a folder of its own with a text file of the same stem beside it.
        m_dir.MakeFile("data/setup/package-info.txt", "about");
        m_source = PathText(m_dir.MakeFile("media/notes.doc", "the notes"));
        m_dir.MakeFile("media/notes.txt", "read me");
    }

    // Runs the wizard over m_settings while drive works its pages.
    void RunWizard(const std::function<void(SetupWizard&)>& drive)
    {
        // Queued before the wizard starts because RunSetupWizard returns only when the run is
        // over; the call is then carried out by the event loop that the wizard keeps running. The
        // captured references stay good for the same reason. A failed ASSERT leaves just this
        // lambda, not the test.
        wxTheApp->CallAfter([&] {
            SetupWizard* wizard = nullptr;
            ASSERT_TRUE(RunLoopUntil([&] { return (wizard = OpenWizard()) != nullptr; }));
            drive(*wizard);
        });
        // The callback counts each time settings are applied. The hook is taken out by
        // std::exchange before it is called, so it runs once even if a wizard started after it
        // applies settings too.
        RunSetupWizard(nullptr, m_settings, CreateArchiveSetupPackageEngine, PathText(m_dir / "data"),
                       [&](const ProductionSettings&) {
                           ++m_applied;
                           if (m_afterApplied)
                               std::exchange(m_afterApplied, nullptr)();
                       });
    }

    // Finds the wizard's own buttons by their standard ids; the page on show doesn't matter.
    static wxWindow* Button(SetupWizard& wizard, wxWindowID id) { return wizard.FindWindow(id); }
    static bool Shows(SetupWizard& wizard, int templateId) { return wizard.GetCurrentPage() == wizard.PageOf(templateId); }

    TempDir m_dir;
    wxString m_source;
    ProductionSettings m_settings;
    // Stays 0 through a cancelled run.
    int m_applied = 0;
    // One-shot hook for the next time settings are applied; it must be set before the click that
    // finishes the wizard.
    std::function<void()> m_afterApplied;
};

} // namespace

// Goes from the source page over the extra files to the finish page, has the wizard run again, and
// then reads the package back through the archive engine.
TEST_F(SetupWizardTest, RunsToItsEndAndWritesThePackage)
{
    const wxString package = PathText(m_dir / "out" / "notes.fwx");
    std::filesystem::create_directories(m_dir / "out");
    InstallProgressDialogRuns(); // the job shows its progress window
    RunWizard([&](SetupWizard& wizard) {
        SetupSourcePage& first = wizard.SourcePage();
        // ChangeValue sends no text event, unlike SetValue, so the source is set without setting
        // off any handler that waits for one, and the package field is still empty at the click.
        first.SourceBox()->ChangeValue(m_source);
        // Without a package name the page stays and says so.
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return !m_prompt.Questions().empty(); }));
        EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(IDS_SETUP_PACKAGE_EMPTY));
        EXPECT_TRUE(Shows(wizard, IDD_SETUP_SOURCE));

        first.PackageField()->ChangeValue(package);
        // The source is a document, so the extra files page follows; a video leads to the player
        // page instead.
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return Shows(wizard, IDD_SETUP_EXTRA_FILES); }));
        EXPECT_EQ(wizard.ExtraFilesPage().FirstPath(), PathText(m_dir / "media" / "notes.txt")) << "suggested";
        EXPECT_FALSE(wizard.ExtraFilesPage().SecondField()->IsEnabled());
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return Shows(wizard, IDD_SETUP_FINISH); }));
        // Ticked before the last click, since this choice is what brings up a second wizard.
        wxCheckBox* again = wizard.FinishPage().RunAgainBox();
        ASSERT_TRUE(ClickUntil(again, [&] { return again->GetValue(); }));
        // Run again: a fresh wizard over the new settings comes up, and is cancelled.
        m_afterApplied = [&] {
            // The second wizard is not up yet while the settings are being applied, so its driver
            // is queued and waits for the window, as RunWizard does for the first.
            wxTheApp->CallAfter([&] {
                SetupWizard* next = nullptr;
                ASSERT_TRUE(RunLoopUntil([&] { return (next = OpenWizard()) != nullptr; }));
                EXPECT_EQ(next->SourcePage().SourceBox()->GetString(0), m_source) << "the first run's recent media";
                ASSERT_TRUE(ClickUntil(Button(*next, wxID_CANCEL), [&] { return !next->IsShown(); }));
            });
        };
        // On the last page the forward button is the finish button, with the same id.
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return !wizard.IsShown(); }));
    });
    // The factory is global to the process; emptying it keeps this test's progress windows out of
    // the tests that follow.
    SetModalProgressRunFactory({});
    // Two wizards came up but only the first was finished, so one application is counted.
    EXPECT_EQ(m_applied, 1);
    // The one question is the missing package name; neither the finished run nor the cancelled one
    // asked more.
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    ASSERT_FALSE(m_settings.general.paths43.Entries().empty());
    EXPECT_EQ(m_settings.general.paths43.Entries()[0], m_source) << "the source heads the recent media";

    ArchiveHandle reader = ArchiveCreate(ArchiveEngine::ZipEngineName);
    ArchiveSetPath(reader, package);
    ArchiveListing listing;
    // The listing is opened from the handle, so it is closed before the handle is destroyed.
    EXPECT_EQ(ArchiveOpenEntries(reader, listing), ArchiveOk);
    int entries = 0;
    PackageEntryInfo info;
    // The first call and each later one tell whether info was filled, so an empty package would
    // give a count of 0.
    for (bool more = ArchiveFirstEntry(listing, info); more; more = ArchiveNextEntry(listing, info))
        ++entries;
    ArchiveCloseEntries(listing);
    ArchiveDestroy(reader);
    EXPECT_EQ(entries, 4);
}

// Leaves from the second page, after the wizard has already taken in the source, to show that its
// changes lived in a copy.
TEST_F(SetupWizardTest, CancelKeepsTheSettingsAsTheyWere)
{
    const ProductionSettings before = m_settings;
    RunWizard([&](SetupWizard& wizard) {
        wizard.SourcePage().SourceBox()->ChangeValue(m_source);
        wizard.SourcePage().PackageField()->ChangeValue(PathText(m_dir / "notes.fwx"));
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return Shows(wizard, IDD_SETUP_EXTRA_FILES); }));
        // The working copy has the source among its recent media by now; without this check the
        // comparison at the end could pass because nothing had changed at all.
        EXPECT_FALSE(wizard.WorkingCopy().general.paths43.Entries().empty());
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_CANCEL), [&] { return !wizard.IsShown(); }));
    });
    EXPECT_EQ(m_applied, 0);
    EXPECT_TRUE(m_settings == before);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "notes.fwx"));
}

// Walks one wizard through refusals on the source page, then the player and finish pages. The
// number of questions asked so far serves as the sign that a click was answered, so the steps
// depend on their order.
TEST_F(SetupWizardTest, PagesFollowTheirRules)
{
    const wxString video = PathText(m_dir.MakeFile("media/talk.avi", "not really a video"));
    const wxString lonely = PathText(m_dir.MakeFile("media/lonely.swf"));
    m_dir.MakeFile("taken.fwx");
    RunWizard([&](SetupWizard& wizard) {
        SetupSourcePage& first = wizard.SourcePage();
        // A player output without its page: said, and nothing changes.
        EXPECT_FALSE(first.Classify(lonely, true));
        ASSERT_EQ(m_prompt.Questions().size(), 1u);
        EXPECT_TRUE(m_prompt.Questions()[0].text.Contains(lonely));
        EXPECT_TRUE(first.PackageField()->IsEmpty());
        // Typed, it keeps the page when Next is pressed.
        first.SourceBox()->ChangeValue(lonely);
        // A package name is filled in so that the lonely player output is the reason for the
        // refusal, not an empty field.
        first.PackageField()->ChangeValue(PathText(m_dir / "lonely.fwx"));
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return m_prompt.Questions().size() == 2; }));
        EXPECT_TRUE(m_prompt.Questions()[1].text.Contains(lonely));
        EXPECT_TRUE(Shows(wizard, IDD_SETUP_SOURCE));
        // Emptied so that the path found below can only have come from classifying the video.
        first.PackageField()->ChangeValue(wxString());

        first.Classify(video, true);
        EXPECT_EQ(first.PackagePath(), PathText(m_dir / "media" / "talk.fwx"));
        first.SourceBox()->ChangeValue(video);
        // A package without the package extension, then an existing one the user keeps.
        first.PackageField()->ChangeValue(PathText(m_dir / "media" / "talk.zip"));
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return m_prompt.Questions().size() == 3; }));
        EXPECT_EQ(m_prompt.Questions()[2].text, LoadResourceString(IDS_SETUP_PACKAGE_EXTENSION));
        first.PackageField()->ChangeValue(PathText(m_dir / "taken.FWX"));
        // Names are case-sensitive here, so the file is renamed to match the field exactly. The
        // capital extension also shows that the extension rule ignores case: the question that
        // follows is the one about the existing file.
        std::filesystem::rename(m_dir / "taken.fwx", m_dir / "taken.FWX");
        // No answer has been queued for this question, and the page stays.
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return m_prompt.Questions().size() == 4; }));
        EXPECT_EQ(m_prompt.Questions()[3].style & PromptDefaultButtonMask, PromptDefaultSecondButton);
        EXPECT_TRUE(Shows(wizard, IDD_SETUP_SOURCE)) << "No keeps the page";

        // Queued before the click because the question is asked while the click is handled. The
        // same path is now accepted.
        m_prompt.QueueAnswer(AnswerYes);
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return Shows(wizard, IDD_SETUP_PLAYER); }));
        SetupPlayerPage& player = wizard.PlayerPage();
        // Ticking option 2 disables options 3 and 4.
        ASSERT_TRUE(ClickUntil(player.OptionBox(2), [&] { return player.OptionBox(2)->GetValue(); }));
        EXPECT_FALSE(player.OptionBox(3)->IsEnabled());
        EXPECT_FALSE(player.OptionBox(4)->IsEnabled());
        ASSERT_TRUE(ClickUntil(player.PlayerOffButton(), [&] { return !player.OptionBox(1)->IsEnabled(); }));
        // Switching the player back on frees option 1 but not option 3, because option 2 is still
        // ticked.
        ASSERT_TRUE(ClickUntil(player.PlayerOnButton(), [&] { return player.OptionBox(1)->IsEnabled(); }));
        EXPECT_FALSE(player.OptionBox(3)->IsEnabled());

        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_FORWARD), [&] { return Shows(wizard, IDD_SETUP_FINISH); }));
        SetupFinishPage& last = wizard.FinishPage();
        ASSERT_TRUE(ClickUntil(last.RunAgainBox(), [&] { return last.RunAgainBox()->GetValue(); }));
        // Running again and opening the result exclude each other: ticking the first disables the
        // second.
        EXPECT_FALSE(last.OpenWhenDoneBox()->IsEnabled());
        EXPECT_TRUE(last.MakeRequest().player.On(2)) << "the player page's choices reach the job";
        // Back returns to the player page, the one this source came through, and not to the extra
        // files page.
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_BACKWARD), [&] { return Shows(wizard, IDD_SETUP_PLAYER); }));
        ASSERT_TRUE(ClickUntil(Button(wizard, wxID_CANCEL), [&] { return !wizard.IsShown(); }));
    });
}
