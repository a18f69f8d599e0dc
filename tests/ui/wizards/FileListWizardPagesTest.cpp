// The file-list wizard's pages on a wizard of their own (no batch to run): the file
// list and its removals and drops, the preset pages' choices and the output page's
// refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dnd.h>
#include <wx/process.h>
#include <wx/utils.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include "document/output/OutputType.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProductionSettings.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListView.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/filelist/FileListWizardPage428.h"
#include "ui/wizards/filelist/FileListWizardPage429.h"
#include "ui/wizards/filelist/FileListWizardPage430.h"
#include "ui/wizards/filelist/FileListWizardPage444.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

namespace fs = std::filesystem;

// The wizard works on the fixture's own batch, presets and settings, so a test can prepare them
// before showing a page and read the results from them afterwards. The hooks stand in for the
// media checks, the batch run and the movie writer.
class FileListWizardPagesTest : public WxServicesTest {
protected:
    FileListWizardPagesTest()
    {
        FileListWizardHooks hooks;
        // The name check and the file check differ on purpose: "bad.mkv" passes the first and
        // fails the second, which separates a file that is refused with a message from one that is
        // passed over silently.
        hooks.isMediaName = [](const wxString& path) { return path.EndsWith(".mkv"); };
        hooks.isMediaFile = [](const wxString& path) { return path.EndsWith(".mkv") && !path.Contains("bad"); };
        // Each request is recorded even when the answer is false, so m_requests counts the
        // attempts and not the successes.
        hooks.runBatch = [this](const FileListRunRequest& request) {
            m_requests.push_back(request);
            return m_batchRuns;
        };
        // The member is read at each call, so a test can raise and clear the problem while the
        // wizard is open.
        hooks.movieWriterProblem = [this] { return m_movieWriterProblem; };
        m_wizard = new FileListWizard(nullptr, m_batch, m_presets, m_settings, std::move(hooks));
        m_wizard->Show();
    }
    ~FileListWizardPagesTest() override { m_wizard->Destroy(); }

    template <typename Page>
    Page& Show(int id)
    {
        // The cast below is unchecked, so the id must be that of the page class given as Page.
        // Waiting until the page is on the screen matters for the tests that use real mouse and
        // key input.
        EXPECT_TRUE(m_wizard->SetActivePage(id));
        RunLoopUntil([&] { return m_wizard->ActivePage()->IsShownOnScreen(); });
        return static_cast<Page&>(*m_wizard->ActivePage());
    }
    wxString File(const std::string& name)
    {
        // Writes one byte so that the file exists. The folder must exist already, since the stream
        // does not create it and its failure would go unnoticed here.
        std::ofstream(m_dir / name) << "x";
        return wxString::FromUTF8((m_dir / name).string());
    }
    void AddPreset(const char* name)
    {
        auto preset = std::make_unique<PresetEntry>();
        preset->SetName(name);
        m_presets.Add(std::move(preset));
    }
    std::vector<wxString> Rows(wxListCtrl& list, int column = 0) const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, column));
        return rows;
    }

    TempDir m_dir;
    FileListBatch m_batch;
    PresetList m_presets;
    ProductionSettings m_settings;
    FileListWizard* m_wizard;
    std::vector<FileListRunRequest> m_requests;
    bool m_batchRuns = true;
    std::optional<wxString> m_movieWriterProblem;
    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(FileListWizardPagesTest, TheFileListRefusesWhatCannotBeProducedAndRemovesRowsWithTheirFiles)
{
    auto& page = Show<FileListWizardPage429>(FileListPage::Files);
    // An empty list is refused with the first of the three messages counted in this test.
    m_wizard->PressNext();
    EXPECT_EQ(m_wizard->ActivePage(), &page) << "no files: the page stays";
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);

    EXPECT_FALSE(page.AddFile(File("bad.mkv"), false));
    // This name would pass both hooks, but no such file was created, so the page itself has to
    // notice that it is missing.
    EXPECT_FALSE(page.AddFile(wxString::FromUTF8((m_dir / "gone.mkv").string()), false));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 3u);
    EXPECT_TRUE(m_prompt.QuestionTexts()[1].Contains("bad.mkv"));
    for (int index = 0; index < 6; ++index)
        ASSERT_TRUE(page.AddFile(File("f" + std::to_string(index) + ".mkv"), false));
    EXPECT_FALSE(page.RemoveButton()->IsEnabled());

    // Rows 1, 2 and 4 selected, then the Delete key.
    wxListCtrl& list = *page.FileList();
    // Neighbouring and separate rows together catch removal by outdated indexes. Removing 1, 2 and
    // 4 from the top down without adjusting would take f1, then f3, then nothing, and leave four
    // rows instead of f0, f3 and f5.
    for (long row : {1, 2, 4})
        list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(page.RemoveButton()->IsEnabled());
    list.SetFocus();
    // The simulated key goes to whichever window has the focus, so the list must really have it
    // before Delete is sent.
    RunLoopUntil([&] { return wxWindow::FindFocus() == &list; });
    m_input.Char(WXK_DELETE);
    RunLoopUntil([&] { return list.GetItemCount() == 3; });
    EXPECT_EQ(Rows(list), (std::vector<wxString>{"f0.mkv", "f3.mkv", "f5.mkv"}));
    const std::vector<wxString> paths = m_batch.Paths();
    ASSERT_EQ(paths.size(), 3u);
    // The rows show bare names and the batch holds full paths; comparing them pair by pair shows
    // that both lost the same files.
    for (size_t row = 0; row < paths.size(); ++row)
        EXPECT_TRUE(paths[row].EndsWith(Rows(list)[row])) << paths[row];
    // Compares the folders on disk and not their text, so a different spelling of the same path
    // still passes.
    EXPECT_TRUE(fs::equivalent(m_settings.general.lastAddFolder.utf8_string(), m_dir.Path()));
}

TEST_F(FileListWizardPagesTest, ADroppedFolderAddsItsOwnFilesAndNamesTheRefusedOnes)
{
    auto& page = Show<FileListWizardPage429>(FileListPage::Files);
    fs::create_directories(m_dir / "in" / "deeper");
    // One file for each outcome: a media file, an .fwp file, an unknown type, a media name that
    // fails the file check, and a file one folder too deep.
    for (const char* name : {"in/a.mkv", "in/show.fwp", "in/notes.txt", "in/bad one.mkv", "in/deeper/b.mkv"})
        File(name);
    wxArrayString dropped;
    dropped.Add(wxString::FromUTF8((m_dir / "in").string()));
    dropped.Add(File("loose.mkv"));
    ASSERT_TRUE(page.GetDropTarget());
    // Calls the drop target directly, without a mouse; the drag from another program has its own
    // test.
    EXPECT_TRUE(static_cast<wxFileDropTarget*>(page.GetDropTarget())->OnDropFiles(5, 5, dropped));
    // The folder's files come before the loose one, as dropped. b.mkv is missing because
    // subfolders are not entered, and notes.txt because its name is not a media name; only "bad
    // one.mkv" earns a message.
    EXPECT_EQ(Rows(*page.FileList()), (std::vector<wxString>{"a.mkv", "show.fwp", "loose.mkv"}));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_TRUE(m_prompt.QuestionTexts()[0].Contains("bad one.mkv")) << m_prompt.QuestionTexts()[0];

    wxArrayString nothing;
    nothing.Add(File("other.txt"));
    // When nothing in the drop can be used, the target reports the drop as not accepted.
    EXPECT_FALSE(static_cast<wxFileDropTarget*>(page.GetDropTarget())->OnDropFiles(5, 5, nothing));
}

// Files dragged with the real mouse from another program (a stand-in for the file
// manager, speaking the X drag-and-drop protocol) are added to the list.
TEST_F(FileListWizardPagesTest, FilesDraggedFromAnotherProgramAreAdded)
{
    auto& page = Show<FileListWizardPage429>(FileListPage::Files);
    const wxString first = File("dragged one.mkv"), second = File("two.mkv");
    const fs::path ready = m_dir / "source-ready.txt";
    const wxRect sheet = m_wizard->GetScreenRect();
    const wxRect screen = wxGetClientDisplayRect();
    // Places the source 20 pixels right of the wizard, but at least 170 from the screen's right
    // edge so that its 160 pixel wide window fits. If that edge is at 1279, x is at most 1109.
    const wxPoint at(std::min(sheet.GetRight() + 20, screen.GetRight() - 170), sheet.GetTop() + 20);
    const wxString x = wxString::Format("%d", at.x), y = wxString::Format("%d", at.y),
                   readyText = wxString::FromUTF8(ready.string());
    const wxString program = FW_FILE_DRAG_SOURCE;
    // The pointers refer to the strings above, which must outlive the wxExecute call. The order is
    // the one the program expects: ready file, x, y, then the files, with a null at the end.
    const wchar_t* argv[] = {program.wc_str(), readyText.wc_str(), x.wc_str(), y.wc_str(),
                             first.wc_str(), second.wc_str(), nullptr};
    const long source = wxExecute(const_cast<wchar_t**>(argv), wxEXEC_ASYNC);
    ASSERT_GT(source, 0);
    // Existence alone is not enough: the file is created before its text is written, so an empty
    // one may still be waiting for the position.
    ASSERT_TRUE(RunLoopUntil([&] { return fs::exists(ready) && fs::file_size(ready) > 0; }));
    int left = 0, top = 0;
    // The source reports where its window really is, since a window manager need not honour the
    // position asked for.
    std::ifstream(ready) >> left >> top;

    // Press on the source, move over the list in steps, and let go there.
    const wxPoint from(left + 80, top + 60);
    const wxPoint to = page.FileList()->GetScreenPosition() + wxPoint(40, 40);
    m_input.MouseMove(from);
    PumpFor(std::chrono::milliseconds(150));
    m_input.MouseDown();
    PumpFor(std::chrono::milliseconds(150));
    for (int step = 1; step <= 24; ++step) {
        // Multiplying before dividing keeps the rounding small and makes step 24 land exactly on
        // the target. The pause after each step lets both programs exchange their drag messages;
        // one single jump would give the list little chance to see the drag arrive.
        m_input.MouseMove(from + wxPoint((to.x - from.x) * step / 24, (to.y - from.y) * step / 24));
        PumpFor(std::chrono::milliseconds(40));
    }
    // Gives the list time to answer the last position before the button is released, because the
    // drop depends on that answer.
    PumpFor(std::chrono::milliseconds(200));
    m_input.MouseUp();
    EXPECT_TRUE(RunLoopUntil([&] { return page.FileList()->GetItemCount() == 2; }));
    EXPECT_EQ(Rows(*page.FileList()), (std::vector<wxString>{"dragged one.mkv", "two.mkv"}));
    EXPECT_EQ(m_batch.Paths(), (std::vector<wxString>{first, second}));
    // The source ends with its drag; it is ended here only when it did not.
    if (!RunLoopUntil([&] { return !wxProcess::Exists(static_cast<int>(source)); }))
        wxProcess::Kill(static_cast<int>(source), wxSIGKILL);
}

TEST_F(FileListWizardPagesTest, WithoutPresetsOnlyTheManagerIsOffered)
{
    auto& page = Show<FileListWizardPage428>(FileListPage::PresetChoice);
    // One preset for all is the starting mode even when there is no preset to choose, so Next has
    // to refuse.
    EXPECT_TRUE(page.OneForAllRadio()->GetValue());
    EXPECT_FALSE(page.PerFileRadio()->IsEnabled());
    EXPECT_FALSE(page.PresetChoice()->IsEnabled());
    EXPECT_TRUE(page.ManageButton()->IsEnabled());
    EXPECT_EQ(page.OnWizardNext(), WizardPage::Stay);
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
}

// Each file starts at the first preset and takes what its cell's list ends with; Back
// from the output page leads to the page of the mode chosen.
TEST_F(FileListWizardPagesTest, PerFilePresetsAreChosenInTheCellsList)
{
    for (const char* name : {"Web", "Phone", "Archive"})
        AddPreset(name);
    m_batch.AddFile(File("one.mkv"));
    m_batch.AddFile(File("two.mkv"));
    auto& choice = Show<FileListWizardPage428>(FileListPage::PresetChoice);
    EXPECT_EQ(choice.PresetChoice()->GetStringSelection(), "Web");
    choice.PerFileRadio()->SetValue(true);
    // SetValue() changes the button without sending an event, so the event a user's click would
    // cause is sent by hand; the page learns of the new mode through it.
    wxCommandEvent clicked(wxEVT_RADIOBUTTON, choice.PerFileRadio()->GetId());
    clicked.SetEventObject(choice.PerFileRadio());
    choice.PerFileRadio()->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_EQ(choice.OnWizardNext(), FileListPage::PerFilePresets);

    auto& perFile = Show<FileListWizardPage430>(FileListPage::PerFilePresets);
    FileListView& list = *perFile.FileList();
    EXPECT_EQ(Rows(list, 1), (std::vector<wxString>{"Web", "Web"}));
    // A choice made in a cell's list (driven with real input in the main window's
    // suite) reaches the file.
    list.EndCellEdit(1, FileListView::ChoiceColumn, "Archive");
    EXPECT_EQ(list.GetItemText(1, 1), "Archive");
    // EndCellEdit only tells the parent; that the batch has the new name shows that the page
    // passed it on.
    EXPECT_EQ(m_batch.PresetNameOf(1), "Archive");
    list.EndCellEdit(0, FileListView::ChoiceColumn, wxString());
    EXPECT_EQ(m_batch.PresetNameOf(0), "Web") << "a cancelled edit keeps the preset";
    EXPECT_EQ(perFile.OnWizardNext(), FileListPage::Output);

    auto& output = Show<FileListWizardPage444>(FileListPage::Output);
    EXPECT_EQ(output.OnWizardBack(), FileListPage::PerFilePresets);
    // Back is decided from the batch's mode at the moment of the call, so changing it under the
    // open page changes the answer.
    m_batch.SetPerFileMode(false);
    EXPECT_EQ(output.OnWizardBack(), FileListPage::PresetChoice);
}

// A preset that makes a movie cannot be chosen for the batch while movies cannot be
// written: Next, clicked, says why and keeps the page; once they can, it goes on.
TEST_F(FileListWizardPagesTest, AMoviePresetNeedsTheMovieWriter)
{
    AddPreset("Movie");
    m_presets.FindByName("Movie")->Settings().output.format.outputType = OutputType::Movie;
    m_batch.AddFile(File("one.mkv"));
    auto& page = Show<FileListWizardPage428>(FileListPage::PresetChoice);
    ASSERT_EQ(page.PresetChoice()->GetStringSelection(), "Movie");
    // Uses a real click so that the wizard's own handling of Next is tested too, not just the
    // page's answer. The pauses let the pointer arrive and the page change finish.
    const auto clickNext = [&] {
        wxWindow* next = m_wizard->NextButton();
        m_input.MouseMove(next->GetScreenRect().GetPosition() + next->GetSize() / 2);
        PumpFor(std::chrono::milliseconds(60));
        m_input.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    };
    m_movieWriterProblem = "no movie writer here";
    clickNext();
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(m_prompt.QuestionTexts()[0], "no movie writer here");
    EXPECT_EQ(m_wizard->ActivePage()->TemplateId(), FileListPage::PresetChoice);
    m_movieWriterProblem.reset();
    clickNext();
    // Still one message: the second click went on without asking anything.
    EXPECT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(m_wizard->ActivePage()->TemplateId(), FileListPage::Output);
}

// Finish refuses an empty folder, and stays (saying why) when no file has anything to
// produce; a Finish after that asks the batch again.
TEST_F(FileListWizardPagesTest, FinishNeedsAFolderAndSomethingToProduce)
{
    auto& page = Show<FileListWizardPage444>(FileListPage::Output);
    // Blanks alone count as no folder, and the refusal comes before the batch is asked.
    page.FolderBox()->SetValue("   ");
    EXPECT_EQ(page.OnWizardFinish(), WizardSheetPage::FinishAnswer::Stay);
    EXPECT_TRUE(m_requests.empty());

    // Neither level of this path exists yet, so Finish must create both.
    const wxString folder = wxString::FromUTF8((m_dir / "made" / "here").string());
    page.FolderBox()->SetValue(folder);
    page.SubFolderCheck()->SetValue(true);
    m_batchRuns = false;
    EXPECT_EQ(page.OnWizardFinish(), WizardSheetPage::FinishAnswer::Stay);
    // The folder is there although the batch had nothing to run, so it is made before the batch is
    // asked.
    EXPECT_TRUE(fs::is_directory(m_dir / "made" / "here"));
    m_batchRuns = true;
    EXPECT_EQ(page.OnWizardFinish(), WizardSheetPage::FinishAnswer::Close);
    // One request was turned down and one accepted; the blank folder caused none.
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_requests[1].outputFolder, folder);
    EXPECT_TRUE(m_requests[1].subFolderPerFile);
    EXPECT_EQ(m_settings.general.batchSubFolderPerFile, 1);
    wxString latest;
    ASSERT_TRUE(m_settings.general.outputFolderHistory.GetLatest(latest));
    EXPECT_EQ(latest, folder);
    // One message for the blank folder and one for the batch without work; the successful Finish
    // adds none.
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 2u);
    EXPECT_TRUE(m_prompt.QuestionTexts()[1].Contains("anything to produce"));
}
