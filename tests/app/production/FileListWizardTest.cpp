// The file-list wizard from the Produce menu, driven with the real mouse and keys:
// three projects (one unreadable) are added, each gets its preset in the per-file
// list, and the batch runs behind its progress dialog to the report; the two good
// outputs look and sound like their projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/timeline/ToneClipProjects.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/PathText.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/toolkit/dialogs/ExportProgressDialog.h"
#include "ui/wizards/filelist/BatchReportDialog.h"
#include "ui/wizards/filelist/CellComboEditor.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListView.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/filelist/FileListWizardPage428.h"
#include "ui/wizards/filelist/FileListWizardPage429.h"
#include "ui/wizards/filelist/FileListWizardPage430.h"
#include "ui/wizards/filelist/FileListWizardPage444.h"

namespace {

namespace fs = std::filesystem;

// Shared ground for the tests below. They all work inside the callback of WithFileListWizard,
// where the wizard reference is usable, and copy out paths and report text to check once the
// dialog has gone. Answers and file choices are queued on m_prompt, and each must be queued before
// the click that raises its question.
class FileListWizardTest : public ProductionFrameTest {
protected:
    // A clip with a tone and a project that holds it.
    fs::path ClipProject(const char* name, uint32_t colour, double toneHz)
    {
        // Clip and project share the stem and differ only in extension: "red" gives red.mkv and
        // red.fwp, both in m_dir.
        const fs::path clip = WriteToneClip(m_dir / (std::string(name) + ".mkv"), colour, toneHz);
        const fs::path path = WriteClipProject(m_dir / (std::string(name) + ".fwp"), clip);
        // Keyed by the project path, so a produced file can later be compared with the clip its
        // project was made from.
        m_clips[path] = clip;
        return path;
    }
    // Opens the wizard through the menu row and runs the callback on it. The result tells whether
    // that worked, so callers wrap the call in ASSERT_TRUE.
    bool WithFileListWizard(MainFrame& frame, const std::function<void(FileListWizard&)>& act)
    {
        return m_driver.WithDialog<FileListWizard>(
            [&] { m_driver.ChooseProduceMenuRow(frame, WizardDriver::kFileListRow); }, act);
    }
    // Gives the active page as its concrete type. A wrong template id is recorded as a failure and
    // the code goes on, but a page of another class makes the reference cast throw std::bad_cast,
    // so a test never works on a mistyped page.
    template <typename Page>
    Page& Active(FileListWizard& wizard, int templateId)
    {
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), templateId);
        return dynamic_cast<Page&>(*wizard.ActivePage());
    }
    // The middle of a cell of the per-file list, on the screen.
    static wxPoint CellOnScreen(FileListView& list, long row, int column)
    {
        // The row's rectangle is in client coordinates, and the widths of the columns before the
        // wanted one are added to its left edge. With columns 200 and 100 wide and a row starting
        // at x 0, column 1 starts at 200 and its middle is 250.
        wxRect rect;
        EXPECT_TRUE(list.GetItemRect(row, rect));
        int left = rect.x;
        for (int index = 0; index < column; ++index)
            left += list.GetColumnWidth(index);
        return list.ClientToScreen(wxPoint(left + list.GetColumnWidth(column) / 2, rect.y + rect.height / 2));
    }
    // Takes a screen position, as CellOnScreen returns it. The events are pumped between move and
    // click so that the window under the pointer has seen the move first, and for longer
    // afterwards because callers look at the focus straight away, to find a cell editor that has
    // opened or closed.
    void ClickAt(const wxPoint& point)
    {
        m_driver.input.MouseMove(point);
        PumpFor(std::chrono::milliseconds(80));
        m_driver.input.MouseClick();
        PumpFor(std::chrono::milliseconds(250));
    }
    // Shoots the page at the sheet's own size and at its smallest, and checks the smallest.
    void Shoot(FileListWizard& wizard, const char* name)
    {
        SaveScreenshot(wizard, (std::string(name) + ".png").c_str());
        // The size is kept and put back at the end, so the steps after a screenshot find the page
        // in the layout it had before.
        const wxSize size = wizard.GetSize();
        wizard.SetSize(wizard.GetMinSize());
        // The resize has to be laid out before the check, or it would measure the old positions.
        PumpFor(std::chrono::milliseconds(200));
        ExpectNothingClippedOrOverlapping(wizard, name);
        SaveScreenshot(wizard, (std::string(name) + "-small.png").c_str());
        wizard.SetSize(size);
        PumpFor(std::chrono::milliseconds(200));
    }

    // One driver serves nested dialogs too: the report dialog is handled by a second WithDialog
    // call while the wizard's own is still running.
    WizardDriver m_driver;
    std::map<fs::path, fs::path> m_clips; // project -> the clip it holds
};

} // namespace

TEST_F(FileListWizardTest, ThreeProjectsWithPresetsPerFileProduceTheReadableOnes)
{
    // Both presets exist before the wizard opens. The test relies on the first one being the
    // proposed preset, and on the second standing below it in the lists.
    AddPreset("Archive AVI", 0);
    AddPreset("Second AVI", 0);
    // The two clips differ in colour and tone, so outputs exchanged between the projects would
    // fail the picture comparison at the end.
    const fs::path red = ClipProject("red", 0xFFC03020, 440), blue = ClipProject("blue", 0xFF2040C0, 660);
    const fs::path broken = m_dir / "broken.fwp";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the wizard reads the file.
    std::ofstream(broken) << "<not a project";
    const fs::path out = m_dir / "out";

    MainFrame& frame = MakeFrame();
    frame.SetSize(0, 0, 1000, 760);
    frame.Show();
    // The mouse works on real screen positions, so nothing is clicked before the window is up.
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    // Filled inside the wizard's callback and checked after it.
    wxString report;
    std::vector<wxString> outputs;
    bool progressSeen = false;
    ASSERT_TRUE(WithFileListWizard(frame, [&](FileListWizard& wizard) {
        // Files: Next refuses an empty list; the add dialog gives the three projects.
        auto& files = Active<FileListWizardPage429>(wizard, FileListPage::Files);
        m_driver.Click(wizard.NextButton());
        ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
        EXPECT_EQ(wizard.ActivePage(), &files);
        // The unreadable project goes in the middle, so the good ones sit at positions 0 and 2.
        // The same positions are used for the list rows, the batch entries and the outputs below.
        m_prompt.QueueFiles({PathText(red), PathText(broken), PathText(blue)});
        m_driver.Click(files.AddButton());
        ASSERT_EQ(files.FileList()->GetItemCount(), 3);
        EXPECT_EQ(files.FileList()->GetItemText(1), "broken.fwp");
        Shoot(wizard, "file-list-files");

        // The unreadable project is named; Yes goes on without it.
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.Click(wizard.NextButton());
        ASSERT_EQ(m_prompt.QuestionTexts().size(), 2u);
        EXPECT_TRUE(m_prompt.QuestionTexts()[1].Contains(PathText(broken))) << m_prompt.QuestionTexts()[1];
        // Going on without the file marks it but does not remove it, so the positions of the other
        // files stay as they were and the per-file list still has three rows.
        EXPECT_TRUE(wizard.Batch().GetFileInfo(1).marked);

        auto& choice = Active<FileListWizardPage428>(wizard, FileListPage::PresetChoice);
        EXPECT_TRUE(choice.OneForAllRadio()->GetValue());
        EXPECT_EQ(choice.PresetChoice()->GetStringSelection(), "Archive AVI");
        Shoot(wizard, "file-list-presets");
        // This choice also decides where Next leads: to the per-file page here, while with one
        // preset for all the wizard goes straight to the output page, as the other tests show.
        m_driver.Click(choice.PerFileRadio());
        EXPECT_FALSE(choice.PresetChoice()->IsEnabled());
        m_driver.Click(wizard.NextButton());

        // Per file: the second file's cell gets the second preset from its list; the
        // first file's cell is opened and left without a choice and keeps its preset.
        auto& perFile = Active<FileListWizardPage430>(wizard, FileListPage::PerFilePresets);
        FileListView& list = *perFile.FileList();
        ASSERT_EQ(list.GetItemCount(), 3);
        // Row 2 is the blue project and column 1 holds the preset.
        ClickAt(CellOnScreen(list, 2, 1));
        // The editor is found through the keyboard focus, which also proves that the keys sent
        // next will reach it.
        auto* editor = dynamic_cast<CellComboEditor*>(wxWindow::FindFocus());
        ASSERT_TRUE(editor) << "the click opens the cell's list";
        EXPECT_EQ(editor->GetStringSelection(), "Archive AVI") << "it opens at the file's preset";
        // The distance is worked out from the list instead of assumed, so other presets may stand
        // between the two. With "Archive AVI" at 0 and "Second AVI" at 1 it is one step down. The
        // assertion below stops the test if the order is reversed, since the loop only moves down.
        const int steps = editor->FindString("Second AVI") - editor->GetSelection();
        ASSERT_GT(steps, 0);
        for (int step = 0; step < steps; ++step) {
            m_driver.input.Char(WXK_DOWN);
            PumpFor(std::chrono::milliseconds(80));
        }
        m_driver.input.Char(WXK_RETURN);
        PumpFor(std::chrono::milliseconds(300));
        // The shown text and the batch's own data are checked separately, because a cell could be
        // redrawn without its choice reaching the batch.
        EXPECT_EQ(list.GetItemText(2, 1), "Second AVI");
        EXPECT_EQ(wizard.Batch().PerFilePreset(2), "Second AVI");
        // Escape after moving through the list keeps what the cell held.
        ClickAt(CellOnScreen(list, 2, 1));
        ASSERT_TRUE(dynamic_cast<CellComboEditor*>(wxWindow::FindFocus()));
        // Moves off "Second AVI" first, so that Escape has a changed selection to drop.
        m_driver.input.Char(WXK_UP);
        PumpFor(std::chrono::milliseconds(80));
        m_driver.input.Char(WXK_ESCAPE);
        PumpFor(std::chrono::milliseconds(300));
        EXPECT_EQ(list.GetItemText(2, 1), "Second AVI");
        EXPECT_EQ(wizard.Batch().PerFilePreset(2), "Second AVI");

        ClickAt(CellOnScreen(list, 0, 1));
        ASSERT_TRUE(dynamic_cast<CellComboEditor*>(wxWindow::FindFocus()));
        // Clicking the name cell of another row takes the focus from the editor without Return or
        // Escape, the third way of leaving a cell.
        ClickAt(CellOnScreen(list, 1, 0)); // away, without a choice
        EXPECT_EQ(dynamic_cast<CellComboEditor*>(wxWindow::FindFocus()), nullptr);
        EXPECT_EQ(list.GetItemText(0, 1), "Archive AVI");
        EXPECT_EQ(wizard.Batch().PerFilePreset(0), "Archive AVI");
        Shoot(wizard, "file-list-per-file");
        m_driver.Click(wizard.NextButton());

        // Output: the folder typed, a report asked for; Back leads to the per-file page.
        auto& output = Active<FileListWizardPage444>(wizard, FileListPage::Output);
        // Asks the page for its target without pressing Back, so the wizard stays here for the
        // steps that follow.
        EXPECT_EQ(output.OnWizardBack(), FileListPage::PerFilePresets);
        m_driver.Type(output.FolderBox(), PathText(out));
        // A click flips the box, so it is clicked only when it is set. Without a subfolder the
        // files land directly in the typed folder, which the parent path check at the end relies
        // on.
        if (output.SubFolderCheck()->GetValue())
            m_driver.Click(output.SubFolderCheck());
        // The report must be on, as the Finish step below waits for its dialog.
        if (!output.ShowReportCheck()->GetValue())
            m_driver.Click(output.ShowReportCheck());
        Shoot(wizard, "file-list-output");

        wxTimer watch;
        // The click on Finish does not hand control back while the batch runs, so a timer looks
        // for the progress dialog among the top-level windows in the meantime.
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* progress = dynamic_cast<ExportProgressDialog*>(window);
                    progress && progress->IsShownOnScreen() && !progressSeen) {
                    // Set before the check and the picture, so later ticks leave the dialog alone.
                    progressSeen = true;
                    // The unreadable project has its row here as well, although nothing is
                    // produced for it.
                    EXPECT_EQ(progress->ResultList()->GetItemCount(), 3);
                    // The batch is short: the picture is taken at once, without waiting.
                    progress->Update();
                    SaveWindowPicture(*progress, "file-list-progress");
                }
        });
        // Started before the click, since the whole batch may be over by the time the click
        // returns.
        watch.Start(50);
        ASSERT_TRUE(m_driver.WithDialog<BatchReportDialog>([&] { m_driver.Click(wizard.FinishButton()); },
                                                          [&](BatchReportDialog& dialog) {
                                                              // The text is read while the dialog is open; the
                                                              // click on OK below ends it.
                                                              report = dialog.ReportText()->GetValue();
                                                              SaveScreenshot(dialog, "file-list-report.png");
                                                              m_driver.Click(dialog.FindWindow(wxID_OK));
                                                          }));
        watch.Stop();
        // All three paths are taken, the left-out file's empty one included, so that an index here
        // still means the row in the list.
        for (int index = 0; index < 3; ++index)
            outputs.push_back(wizard.Batch().GetFileInfo(index).outputPath);
        EXPECT_FALSE(wizard.IsModal()) << "the wizard closes after the batch";
    }));

    EXPECT_TRUE(progressSeen) << "the batch ran behind its progress dialog";
    EXPECT_TRUE(report.Contains(PathText(broken) + ": Not produced")) << report;
    EXPECT_TRUE(outputs[1].empty());
    for (int index : {0, 2}) {
        const fs::path output = outputs[index].utf8_string();
        // Position 0 was the red project and position 2 the blue one; the map then leads from the
        // project to its clip.
        const fs::path clip = m_clips[index == 0 ? red : blue];
        SCOPED_TRACE(output.string());
        ASSERT_TRUE(fs::exists(output));
        EXPECT_EQ(output.parent_path(), out);
        EXPECT_TRUE(report.Contains(outputs[index])) << report;
        const ProducedFileFacts facts = ReadProducedFileFacts(output);
        EXPECT_EQ(facts.width, 64);
        EXPECT_EQ(facts.height, 48);
        // Dividing by 1e7 must give 1.0 within 0.1, so a duration between 9,000,000 and 11,000,000
        // passes.
        EXPECT_NEAR(static_cast<double>(facts.duration) / 1e7, 1.0, 0.1);
        EXPECT_NEAR(testmedia::SoundLevelDb(output), testmedia::SoundLevelDb(clip), 1.0);
        // The output is encoded anew and cannot match the clip exactly, hence a limit rather than
        // equality. It is set on the lowest value, so one bad frame is enough to fail.
        EXPECT_GT(testmedia::LowestPsnrAtSameTimes(output, facts.frameRate, clip), 35.0);
    }
}

// A preset whose picture is gone is asked about before the batch: No stays, Yes goes
// on. Before the batch runs, a project with an empty timeline is named in a message
// of its own and left out, and a preset that hands its output to an add-in gets one
// notice that the add-in takes each file over; the other file is produced, and the
// report says that the add-in is not there to take it.
TEST_F(FileListWizardTest, PresetChecksEmptyTimelinesAndTheAddInNoticeComeBeforeTheBatch)
{
    const int preset = AddPreset("Add-in AVI", 0);
    const fs::path picture = m_dir / "gone.png";
    {
        PresetList presets;
        presets.LoadAll(0, false);
        // A reference into the loaded list: the changes below are made on the preset itself, and
        // SaveAll then writes them out before the wizard is opened.
        ProductionSettings& settings = presets.GetAt(preset)->Settings();
        settings.general.runAddInOption = 1;
        settings.output.pictureEnabled = 1;
        // The picture is switched on but its file is never created, which is what raises the
        // question on the preset page.
        settings.output.pictureFile = PathText(picture);
        ASSERT_EQ(presets.SaveAll(), 1);
    }
    const fs::path clip = WriteToneClip(m_dir / "green.mkv", 0xFF20C040, 550);
    const fs::path empty = m_dir / "empty.fwp";
    // A newly constructed document has nothing on its timeline, yet it saves as a readable
    // project, so it gets past the file page and is caught only when the batch starts.
    ASSERT_TRUE(ProjectDocument().SaveToFile(wxString::FromUTF8(empty.string()), true, nullptr, true, false));
    const fs::path out = m_dir / "out";

    MainFrame& frame = MakeFrame();
    frame.Show();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    wxString output, report;
    ASSERT_TRUE(WithFileListWizard(frame, [&](FileListWizard& wizard) {
        auto& files = Active<FileListWizardPage429>(wizard, FileListPage::Files);
        // The empty project is entry 0 and the clip, added directly as a media file, entry 1.
        m_prompt.QueueFiles({PathText(empty), PathText(clip)});
        m_driver.Click(files.AddButton());
        ASSERT_EQ(files.FileList()->GetItemCount(), 2);
        m_driver.Click(wizard.NextButton());
        auto& choice = Active<FileListWizardPage428>(wizard, FileListPage::PresetChoice);
        EXPECT_EQ(choice.PresetChoice()->GetStringSelection(), "Add-in AVI");
        // Counting from here keeps the check independent of anything asked on the earlier page.
        const size_t before = m_prompt.QuestionTexts().size();
        m_prompt.QueueAnswer(AnswerNo);
        m_driver.Click(wizard.NextButton());
        ASSERT_EQ(m_prompt.QuestionTexts().size(), before + 1);
        EXPECT_TRUE(m_prompt.QuestionTexts().back().Contains(PathText(picture))) << m_prompt.QuestionTexts().back();
        EXPECT_EQ(wizard.ActivePage(), &choice) << "No keeps the preset page";
        // The check runs again on every Next, so the second attempt needs an answer of its own.
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.Click(wizard.NextButton());
        auto& page = Active<FileListWizardPage444>(wizard, FileListPage::Output);
        m_driver.Type(page.FolderBox(), PathText(out));
        if (!page.ShowReportCheck()->GetValue())
            m_driver.Click(page.ShowReportCheck());
        // Marks where the questions raised by Finish begin.
        const size_t asked = m_prompt.QuestionTexts().size();
        ASSERT_TRUE(m_driver.WithDialog<BatchReportDialog>([&] { m_driver.Click(wizard.FinishButton()); },
                                                          [&](BatchReportDialog& dialog) {
                                                              report = dialog.ReportText()->GetValue();
                                                              m_driver.Click(dialog.FindWindow(wxID_OK));
                                                          }));
        // The questions are read only once the wizard has closed, when no more can come from the
        // batch.
        ASSERT_TRUE(RunLoopUntil([&] { return !wizard.IsModal(); }));
        const std::vector<wxString> asks = m_prompt.QuestionTexts();
        ASSERT_GE(asks.size(), asked);
        // The preset's missing picture is named too (the production goes on without it).
        std::vector<wxString> questions;
        // Messages about the missing picture are set aside, as their number and place are not
        // fixed here; the search below only demands at least one. What remains must be exactly
        // two, first the empty timeline and then the add-in notice.
        for (auto ask = asks.begin() + static_cast<long>(asked); ask != asks.end(); ++ask)
            if (!ask->Contains(PathText(picture)))
                questions.push_back(*ask);
        EXPECT_NE(std::find_if(asks.begin() + static_cast<long>(asked), asks.end(),
                               [&](const wxString& ask) { return ask.Contains(PathText(picture)); }),
                  asks.end());
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_TRUE(questions[0].Contains(PathText(empty)) && questions[0].Contains("timeline is empty"))
            << questions[0];
        EXPECT_TRUE(questions[1].Contains("takes each file over")) << questions[1];
        EXPECT_TRUE(wizard.Batch().GetFileInfo(0).marked);
        output = wizard.Batch().GetFileInfo(1).outputPath;
    }));
    const fs::path produced = output.utf8_string();
    ASSERT_TRUE(fs::exists(produced)) << produced;
    // The file counts as produced even though the add-in cannot take it: the report holds both its
    // path and the message about the add-in.
    EXPECT_TRUE(report.Contains(output)) << report;
    EXPECT_TRUE(report.Contains(LoadResourceString(28775))) << report;
    const ProducedFileFacts facts = ReadProducedFileFacts(produced);
    EXPECT_EQ(facts.width, 64);
    EXPECT_NEAR(testmedia::SoundLevelDb(produced), testmedia::SoundLevelDb(clip), 1.0);
    EXPECT_GT(testmedia::LowestPsnrAtSameTimes(produced, facts.frameRate, clip), 35.0);
}

// A movie preset for a list of two media files: the batch behind its progress dialog
// makes both movies, each like its clip, and the report names both as produced.
TEST_F(FileListWizardTest, AMoviePresetMakesEveryFileOfTheList)
{
    AddPreset("Movie", 7);
    const fs::path red = WriteToneClip(m_dir / "red.mkv", 0xFFC03020, 440);
    const fs::path blue = WriteToneClip(m_dir / "blue.mkv", 0xFF2040C0, 660);
    const fs::path out = m_dir / "out";
    MainFrame& frame = MakeFrame();
    frame.Show();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    wxString report;
    std::vector<wxString> outputs;
    ASSERT_TRUE(WithFileListWizard(frame, [&](FileListWizard& wizard) {
        auto& files = Active<FileListWizardPage429>(wizard, FileListPage::Files);
        m_prompt.QueueFiles({PathText(red), PathText(blue)});
        m_driver.Click(files.AddButton());
        m_driver.Click(wizard.NextButton());
        auto& choice = Active<FileListWizardPage428>(wizard, FileListPage::PresetChoice);
        // The preset is picked by name, so the test does not depend on which one the page
        // proposes.
        m_driver.Choose(choice.PresetChoice(), choice.PresetChoice()->FindString("Movie"));
        ASSERT_EQ(choice.PresetChoice()->GetStringSelection(), "Movie");
        m_driver.Click(wizard.NextButton());
        auto& page = Active<FileListWizardPage444>(wizard, FileListPage::Output);
        m_driver.Type(page.FolderBox(), PathText(out));
        if (!page.ShowReportCheck()->GetValue())
            m_driver.Click(page.ShowReportCheck());
        ASSERT_TRUE(m_driver.WithDialog<BatchReportDialog>([&] { m_driver.Click(wizard.FinishButton()); },
                                                          [&](BatchReportDialog& dialog) {
                                                              report = dialog.ReportText()->GetValue();
                                                              m_driver.Click(dialog.FindWindow(wxID_OK));
                                                          }));
        for (int index = 0; index < 2; ++index)
            outputs.push_back(wizard.Batch().GetFileInfo(index).outputPath);
    }));
    EXPECT_FALSE(report.Contains(LoadResourceString(584))) << report;
    for (int index : {0, 1}) {
        const fs::path output = outputs[index].utf8_string();
        SCOPED_TRACE(report.utf8_string());
        ASSERT_TRUE(fs::exists(output)) << output;
        EXPECT_EQ(output.extension(), ".mov");
        // The resource text is filled in with the output path, so each file needs its own line in
        // the report; the bare path would not be enough.
        EXPECT_TRUE(report.Contains(FormatResourceString(28761, outputs[index]))) << report;
        EXPECT_EQ(ReadProducedFileFacts(output).videoCodec, "h264");
        // Index 0 is the red clip and index 1 the blue one, in the order in which they were added.
        EXPECT_NEAR(testmedia::SoundLevelDb(output), testmedia::SoundLevelDb(index ? blue : red), 1.0);
    }
}
