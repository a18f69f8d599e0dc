// The output file page with its box that asks for the results page, driven from the
// main window's Produce menu with the real mouse and keys: after the page's own
// production the wizard stays open on the results page, which names the produced file
// and acts on it; the project is produced once.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/radiobut.h>

#include "document/settings/SettingsRoles.h"
#include "production/addins/AddInManager.h"
#include "production/history/ProductionHistory.h"
#include "resources/StringTable.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/support/PathText.h"
#include "ui/wizards/presets/PresetNameDialog.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/productionwizard/ProductionPage425.h"

using namespace std::chrono_literals;

namespace {

class OutputFileResultsPageTest : public ProductionFrameTest {
protected:
    MainFrame& ShownFrameWithClip() { return ProductionFrameTest::ShownFrameWithClip(OneSecondClip()); }

    // From the start page along the output type road to the output file page of an
    // MPEG-4 file, named name in the output folder.
    ProductionPage244& OutputFilePage(ProductionWizard& wizard, const char* name)
    {
        m_driver.StartOnProjectSettings(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputType);
        m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), IDC_TYPE_MPEG4));
        m_driver.ClickNext(wizard);
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        auto& page = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.NameOutput(page, name, PathText(m_out));
        return page;
    }

    std::vector<std::filesystem::path> OutputFolderFiles() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_out))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        return files;
    }

    std::filesystem::path m_out = m_dir / "out";
    WizardDriver m_driver;
};

// With the box checked, Finish produces once and leaves the wizard on the results
// page: it names the file, opens its folder, keeps the settings as a preset, and its
// Finish closes the wizard without producing again.
TEST_F(OutputFileResultsPageTest, TheResultsPageFollowsTheProductionAndActsOnItsFile)
{
    MainFrame& frame = ShownFrameWithClip();
    const auto produced = m_out / "report.mp4";
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage244& page = OutputFilePage(wizard, "report");
        m_driver.AskForResultsPage(page, true);
        EXPECT_EQ(wizard.settings->general.batchShowReport, 1);
        m_driver.ClickFinish(wizard);
        ASSERT_TRUE(wizard.IsModal()) << "the wizard stays open after its production";
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Results);
        auto& results = static_cast<ProductionPage425&>(*wizard.ActivePage());
        EXPECT_EQ(results.ResultText()->GetValue().BeforeFirst('\n'), PathText(produced));
        EXPECT_TRUE(results.ResultText()->GetValue().Contains("MPEG-4")) << results.ResultText()->GetValue();
        EXPECT_TRUE(wizard.FinishButton()->IsShown());
        EXPECT_FALSE(wizard.BackButton()->IsEnabled()) << "no way back into a production made";
        EXPECT_FALSE(wizard.IsHistoryButtonShown());
        const wxSize first = wizard.GetSize();
        for (const bool smallest : {false, true}) {
            wizard.SetSize(smallest ? wizard.GetMinSize() : first);
            PumpFor(200ms);
            SaveWindowPicture(wizard, smallest ? "output-file-results-smallest" : "output-file-results-default");
        }
        wizard.SetSize(first);
        PumpFor(100ms);

        const size_t openedBefore = m_launcher.opened.size();
        m_driver.Click(results.OpenFolderButton());
        ASSERT_EQ(m_launcher.opened.size(), openedBefore + 1);
        EXPECT_EQ(std::filesystem::path(m_launcher.opened.back().utf8_string()).lexically_normal(),
                  (m_out / "").lexically_normal());
        EXPECT_TRUE(m_driver.WithDialog<PresetNameDialog>([&] { m_driver.Click(results.SaveAsPresetButton()); },
                                                          [&](PresetNameDialog& dialog) {
                                                              m_driver.Type(dialog.NameField(), "Reported");
                                                              m_driver.Click(dialog.FindWindow(wxID_OK));
                                                          }));
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    EXPECT_EQ(OutputFolderFiles(), std::vector<std::filesystem::path>{produced}) << "one file";
    ProductionHistory history(ProductionHistory::DefaultFolder());
    ASSERT_EQ(history.Records().size(), 1u) << "produced once";
    EXPECT_EQ(history.Records().back().outputPath, PathText(produced));
    PresetList presets;
    presets.LoadAll(0, false);
    const PresetEntry* kept = presets.FindByName("Reported");
    ASSERT_TRUE(kept) << "the preset was stored";
    EXPECT_EQ(OutputTypeOf(kept->Settings()), 12u) << "with the settings produced";
}

// Handing the output to the production add-in: with the results page asked for again,
// the add-in runs from that page's Finish once the user agreed; without it, straight
// after the production and without a question. Either way over the production just
// made, whose title it is told.
TEST_F(OutputFileResultsPageTest, TheAddInRunsOverTheProductionFromTheResultsPageOrStraightAfter)
{
    const auto addIns = m_dir / "data" / "framewright" / "addins";
    std::filesystem::create_directories(addIns);
    std::filesystem::copy_file(FW_TEST_ADDIN_WIZARD, addIns / "wizard.so");
    MainFrame& frame = ShownFrameWithClip();
    struct Case {
        const char* name;
        bool resultsPage;
        PromptAnswer answer;
        bool runs;
    };
    for (const Case& c : {Case{"refused", true, AnswerNo, false}, Case{"agreed", true, AnswerYes, true},
                          Case{"straight", false, AnswerNo, true}}) {
        SCOPED_TRACE(c.name);
        wxString status;
        const size_t asked = m_prompt.QuestionTexts().size();
        ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
            ProductionPage244& page = OutputFilePage(wizard, c.name);
            if (!page.RunAddInBox()->GetValue())
                m_driver.Click(page.RunAddInBox());
            EXPECT_FALSE(page.ShowReportBox()->GetValue()) << "the add-in takes the output over";
            m_driver.AskForResultsPage(page, c.resultsPage);
            if (c.resultsPage) {
                m_driver.ClickFinish(wizard);
                ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Results);
                EXPECT_EQ(wizard.GetAddInManager()->Status(), "") << "nothing ran yet";
                m_prompt.QueueAnswer(c.answer);
            }
            m_driver.ClickFinish(wizard);
            EXPECT_FALSE(wizard.IsModal());
            status = wizard.GetAddInManager()->Status();
        }));
        EXPECT_EQ(status.StartsWith(wxString("title=") + c.name), c.runs) << status;
        // Only the results page asks first (the add-in may then say more of its run).
        const std::vector<wxString> texts = m_prompt.QuestionTexts();
        const wxString question = LoadResourceString(1359);
        EXPECT_EQ(texts.size() > asked && texts[asked] == question, c.resultsPage);
        EXPECT_EQ(std::count(texts.begin() + static_cast<ptrdiff_t>(asked), texts.end(), question),
                  c.resultsPage ? 1 : 0);
        EXPECT_TRUE(std::filesystem::exists(m_out / (std::string(c.name) + ".mp4")));
    }
}

// An add-in that is not ready to take the production: Finish asks; No keeps the page
// with nothing made, Yes produces without the add-in.
TEST_F(OutputFileResultsPageTest, AnAddInNotReadyIsLeftOutOnlyWhenTheUserAgrees)
{
    const auto addIns = m_dir / "data" / "framewright" / "addins";
    std::filesystem::create_directories(addIns);
    std::filesystem::copy_file(FW_TEST_ADDIN_WIZARD, addIns / "wizard.so");
    setenv("FW_TEST_ADDIN_NOT_READY", "1", 1);
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage244& page = OutputFilePage(wizard, "unready");
        if (!page.RunAddInBox()->GetValue())
            m_driver.Click(page.RunAddInBox());
        m_prompt.QueueAnswer(AnswerNo);
        m_driver.ClickFinish(wizard);
        EXPECT_EQ(wizard.ActivePage(), &page);
        EXPECT_TRUE(page.RunAddInBox()->GetValue());
        EXPECT_FALSE(std::filesystem::exists(m_out / "unready.mp4"));
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
        EXPECT_EQ(wizard.GetAddInManager()->Status(), "") << "the add-in did not run";
    }));
    unsetenv("FW_TEST_ADDIN_NOT_READY");
    const std::vector<wxString> texts = m_prompt.QuestionTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), LoadResourceString(61262)), 2);
    EXPECT_TRUE(std::filesystem::exists(m_out / "unready.mp4"));
    EXPECT_EQ(frame.GetSettings().general.runAddInOption, 0);
}

} // namespace
