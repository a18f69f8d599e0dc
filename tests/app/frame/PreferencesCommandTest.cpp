// The preferences command on the main window, driven with real input: every page
// changed and confirmed, and each change seen where it acts; Cancel changes nothing.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

#include "app/commands/EditDialogs.h"
#include "app/frame/AutoSaveTimer.h"
#include "app/frame/RecentFilesMenu.h"
#include "document/project/WorkingCopies.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/dialogs/PreferencesSheet.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

// Answers the frame's edit dialogs without opening a window. A request for a name gets "Marker",
// so the marker hotkey can finish its command unattended; a request for a number gets none.
class NamingDialogs : public EditDialogs {
public:
    std::optional<double> AskNumber(int, double, double, double) override { return std::nullopt; }
    bool ShowOptionalNotice(int, int) override { return false; }
    std::optional<wxString> AskName(int, const wxString&) override { return wxString("Marker"); }
    OptionalAnswer AskOptionalQuestion(int, int) override { return {true, false}; }
};

// Opens the preferences sheet from the frame's command and works it through a list of steps that
// send pointer and key input. A step looks up its control when it runs, not when the list is
// built, so a Tab step has to come before the steps for the controls of that page.
class PreferencesCommandTest : public TimelineFrameTest {
protected:
    // Writing the settings directly does not start the timer, so ApplyAutoSaveSetting has to
    // follow. The ten minutes differ from the three a test types later, so an interval left
    // unchanged would show.
    void OpenProjectWithAutoSave()
    {
        OpenGeneratedProject();
        m_frame->InitHotkeys();
        m_frame->SetEditDialogs(std::make_unique<NamingDialogs>());
        GeneralSettings& general = m_frame->GetSettings().general;
        general.autoSaveEnabled = 1;
        general.autoSaveMinutes = 10;
        m_frame->ApplyAutoSaveSetting();
        ASSERT_TRUE(m_frame->GetAutoSave().IsArmed());
    }
    bool RunPreferences(const std::vector<ModalStep>& steps)
    {
        return RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdPreferences); }, steps);
    }
    // The cast is unchecked: only steps that run while the preferences sheet is the dialog may use
    // this, and so Control, Tab, Click and Type.
    static wxNotebook& Pages(wxDialog& dialog) { return *static_cast<PreferencesSheet&>(dialog).Pages(); }
    // Looks below the current page only, because ids such as IDC_KEPT_NOTE stand on several pages
    // and a search from the dialog could find another page's control. The id must exist on the
    // page, as the result is dereferenced unchecked.
    static wxWindow& Control(wxDialog& dialog, int id) { return *Pages(dialog).GetCurrentPage()->FindWindow(id); }
    static ModalStep Tab(int index)
    {
        return [index](wxDialog& dialog, wxUIActionSimulator& input) { ClickTab(input, Pages(dialog), index); };
    }
    static ModalStep Click(int id)
    {
        return [id](wxDialog& dialog, wxUIActionSimulator& input) { ClickOn(input, Control(dialog, id)); };
    }
    static ModalStep Type(int id, wxString text)
    {
        // Both values are captured by copy, since the step runs long after this function has
        // returned.
        return [id, text](wxDialog& dialog, wxUIActionSimulator& input) { ReplaceText(input, Control(dialog, id), text); };
    }
    // Searches the whole dialog, because OK and Cancel stand outside the pages. It does not need a
    // PreferencesSheet, so the steps for other dialogs can use it too. If the control does not
    // turn up, nothing is clicked and the run of steps has to show the failure.
    static ModalStep Button(int id)
    {
        return [id](wxDialog& dialog, wxUIActionSimulator& input) {
            if (wxWindow* button = WaitForControl(dialog, id))
                ClickOn(input, *button);
        };
    }
};

TEST_F(PreferencesCommandTest, EveryPageChangedWithRealInputActsAfterOk)
{
    OpenProjectWithAutoSave();
    const wxString folder = Wx(m_dir / "new work");
    m_prompt.QueueAnswer(AnswerYes); // create the new working folder
    const bool ran = RunPreferences({
        Type(IDC_AUTO_SAVE_MINUTES, "3"),
        Type(IDC_WORK_FOLDER, folder),
        Tab(PreferencesSheet::Companion),
        Click(IDC_HANDOVER_APPEND),
        Tab(PreferencesSheet::Cleanup),
        Click(IDC_CLEANUP_ON),
        Type(IDC_CLEANUP_DAYS, "7"),
        Tab(PreferencesSheet::Transitions),
        [](wxDialog& dialog, wxUIActionSimulator& input) {
            // GTK moves the slider to where it is clicked: four fifths along.
            wxWindow& slider = Control(dialog, IDC_TRANSITION_LENGTH);
            ClickOn(input, slider, wxPoint(slider.GetSize().x * 4 / 5, slider.GetSize().y / 2));
        },
        Tab(PreferencesSheet::Hotkeys),
        [](wxDialog& dialog, wxUIActionSimulator& input) {
            // The marker hotkey is the fifth entry.
            ClickOn(input, Control(dialog, IDC_HOTKEY_LIST), wxPoint(20, 8));
            // The click has to be handled first, so that the list has its selection and the focus
            // when the keys arrive.
            wxYield();
            // The click near the top selects the first entry; four steps down lead from entry 1 to
            // entry 5.
            for (int down = 0; down < 4; ++down)
                input.Char(WXK_DOWN);
            wxYield();
        },
        Click(IDC_HOTKEY_CTRL),
        Button(wxID_OK),
    });
    ASSERT_TRUE(ran);
    // The last step only clicks OK; the loop runs on until the sheet has really gone, and the
    // results are read after that.
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));

    // General: the auto-save timer runs at the new interval; the folder was made.
    const GeneralSettings& general = m_frame->GetSettings().general;
    EXPECT_TRUE(m_frame->GetAutoSave().IsArmed());
    // The setting is in minutes and the timer in milliseconds: 3 minutes are 180000 ms.
    EXPECT_EQ(m_frame->GetAutoSave().GetIntervalMs(), 3 * 60000);
    // The folder was typed without a closing slash; the setting holds it with one.
    EXPECT_EQ(general.workFolder, folder + "/");
    EXPECT_TRUE(FolderExists(folder));
    // Companion and clean-up.
    EXPECT_EQ(general.choice2118, 1);
    EXPECT_EQ(m_profile->GetInt(MainFrame::kPreferencesSection, "CleanupOn", 0), 1);
    EXPECT_EQ(m_profile->GetInt(MainFrame::kPreferencesSection, "CleanupDays", 0), 7);
    // Transitions: new transitions take the length.
    EXPECT_GT(general.duration2272, UnitsPerSecond);
    EXPECT_EQ(static_cast<TimelinePaneListener&>(*m_frame).GetDefaultTransitionLength(), general.duration2272);
    // Hotkeys: Ctrl+M adds a marker at the position now; M alone no longer does.
    const auto press = [&](int modifiers, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 10 && !done(); ++attempt) {
            m_frame->Raise();
            m_frame->SetFocus();
            PumpFor(std::chrono::milliseconds(100));
            wxUIActionSimulator().Char('m', modifiers);
            PumpFor(std::chrono::milliseconds(300));
        }
        return done();
    };
    m_frame->Raise();
    m_frame->SetFocus();
    PumpFor(std::chrono::milliseconds(100));
    // Sent before Ctrl+M, while the marker count is still zero. That nothing happens cannot be
    // waited for, so this key is sent once and given a fixed pause in place of the retries.
    wxUIActionSimulator().Char('m');
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Model().GetMarkerCount(), 0);
    EXPECT_TRUE(press(wxMOD_CONTROL, [&] { return Model().GetMarkerCount() == 1; }));
    EXPECT_EQ(general.recentProjects.Maximum(), RecentFilesMenu::kCapacity) << "the recent menu's length stays";
    // Kept for the next run.
    ProductionSettings stored;
    // A second settings object reads the profile, which shows that the value was stored and is not
    // just held by the frame.
    stored.LoadAllFromProfile();
    EXPECT_EQ(stored.general.autoSaveMinutes, 3);
}

// Gives the file's bytes without newline translation. A file that cannot be opened gives an empty
// string, so a caller that compares two results must first check that one is not empty.
std::string FileBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The choices this version keeps with the settings but does not act on say so where
// they stand: a note under them, shown on the page the user opens, and their tooltips.
TEST_F(PreferencesCommandTest, ChoicesKeptButNotActedOnSaySoOnTheirPages)
{
    OpenProjectWithAutoSave();
    // One note, the string it must show, and the controls whose tooltips must say the same. The
    // General page has two entries because it holds two notes.
    struct Kept {
        PreferencesSheet::Page page;
        int noteId, textId;
        std::vector<int> controls;
    };
    const Kept kept[] = {
        {PreferencesSheet::General, IDC_KEPT_NOTE, IDS_KEPT_SWITCHES,
         {IDC_CHECK_MEDIA, IDC_PLAY_ADDED, IDC_ASK_REPLACE, IDC_THUMBNAILS, IDC_SNAP_EDGES}},
        {PreferencesSheet::General, IDC_KEPT_NOTE_CAPTIONS, IDS_KEPT_CAPTION_LENGTH, {IDC_DURATION_CAPTION}},
        {PreferencesSheet::Companion, IDC_KEPT_NOTE, IDS_KEPT_HANDOVER,
         {IDC_HANDOVER_NEW_PROJECT, IDC_HANDOVER_ASK, IDC_HANDOVER_APPEND}},
        {PreferencesSheet::Cleanup, IDC_KEPT_NOTE, IDS_KEPT_CLEANUP, {IDC_CLEANUP_ON, IDC_CLEANUP_DAYS, IDC_CLEANUP_ASK}},
        {PreferencesSheet::Transitions, IDC_KEPT_NOTE, IDS_KEPT_TRANSITION_SWITCHES,
         {IDC_TRANSITION_CHECK_A, IDC_TRANSITION_CHECK_B, IDC_TRANSITION_CHECK_C}},
    };
    std::vector<ModalStep> steps;
    for (const Kept& entry : kept) {
        steps.push_back(Tab(entry.page));
        // The loop variable refers to an element of kept, not to a copy, so the captured reference
        // stays valid while the steps run below. With a loop by value it would dangle.
        steps.push_back([&entry](wxDialog& dialog, wxUIActionSimulator&) {
            SCOPED_TRACE(entry.textId);
            const wxString text = LoadResourceString(entry.textId);
            const wxWindow* note = Pages(dialog).GetCurrentPage()->FindWindow(entry.noteId);
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->IsShownOnScreen());
            // The label holds line breaks where the note was wrapped, while the resource string
            // has spaces, so the two can only be compared after the breaks are replaced.
            wxString shown = note->GetLabel();
            shown.Replace("\n", " "); // wrapped where a space stood
            EXPECT_EQ(shown, text);
            for (const int id : entry.controls)
                EXPECT_EQ(Control(dialog, id).GetToolTipText(), text) << id;
        });
    }
    steps.push_back(Button(wxID_CANCEL));
    ASSERT_TRUE(RunPreferences(steps));
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));
}

TEST_F(PreferencesCommandTest, CancelAfterChangesLeavesEverythingAsItWas)
{
    const wxString profilePath = Wx(m_dir / "profile.ini");
    std::unique_ptr<ProfileStore> fileProfile = OpenFileProfile(profilePath);
    // The profile must be in place before the project is opened, so that the settings written from
    // then on go to the file. The swap hands ownership to m_profile; the object stays at the same
    // address, so the pointer given here remains valid.
    SetProfile(fileProfile.get());
    m_profile.swap(fileProfile);
    OpenProjectWithAutoSave();
    // Makes the working copy at once, without waiting ten minutes for the timer.
    m_frame->AutoSaveNow();
    const wxString workingCopy = GetWorkingCopyPath();
    ASSERT_TRUE(FileExists(workingCopy));
    // What the profile still holds in memory has to be in the file before its bytes are taken; the
    // same is done before the comparison at the end.
    m_profile->Flush();
    const std::string before = FileBytes(profilePath);
    ASSERT_FALSE(before.empty());
    ProductionSettings settings = m_frame->GetSettings();
    // A copy takes the lists' entries, not the shorter maximum the recent menus gave them.
    for (PathList* list : {&settings.general.recentProjects, &settings.general.paths43})
        list->SetMaximum(RecentFilesMenu::kCapacity);
    const uint32_t markerKey = m_frame->GetHotkeys().Find(HotkeyTable::kCommandMarker)->GetWord();

    // Each changed page is left before Cancel is clicked, so edits that are carried along on a
    // change of page have to be dropped as well.
    const bool ran = RunPreferences({
        Click(IDC_AUTO_SAVE),
        Type(IDC_WORK_FOLDER, Wx(m_dir.Path())),
        Tab(PreferencesSheet::Companion),
        Click(IDC_HANDOVER_APPEND),
        Tab(PreferencesSheet::Cleanup),
        Click(IDC_CLEANUP_ON),
        Tab(PreferencesSheet::Hotkeys),
        Click(IDC_HOTKEY_ALT),
        Tab(PreferencesSheet::General),
        Button(wxID_CANCEL),
    });
    ASSERT_TRUE(ran);
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));
    m_profile->Flush();
    EXPECT_EQ(FileBytes(profilePath), before);
    // Compares the complete settings, so a change that slipped through on a page not named here
    // would be found too.
    EXPECT_TRUE(m_frame->GetSettings() == settings);
    EXPECT_EQ(m_frame->GetHotkeys().Find(HotkeyTable::kCommandMarker)->GetWord(), markerKey);
    EXPECT_TRUE(FileExists(workingCopy)) << "auto-save switched off, then cancelled";
    EXPECT_TRUE(m_frame->GetAutoSave().IsArmed());
    // The profile was set by plain pointer, and its owner m_profile goes with the fixture, so the
    // pointer is withdrawn first.
    SetProfile(nullptr);
}

TEST_F(PreferencesCommandTest, AutoSaveSwitchedOffDropsTheWorkingCopyOnOk)
{
    OpenProjectWithAutoSave();
    m_frame->AutoSaveNow();
    const wxString workingCopy = GetWorkingCopyPath();
    ASSERT_TRUE(FileExists(workingCopy));
    // The check stands between the change of page and OK: neither clearing the box nor leaving the
    // page may remove the working copy, only the confirmation.
    ASSERT_TRUE(RunPreferences({Click(IDC_AUTO_SAVE), Tab(PreferencesSheet::Transitions),
                                [&](wxDialog&, wxUIActionSimulator&) {
                                    EXPECT_TRUE(FileExists(workingCopy)) << "the sheet is not confirmed yet";
                                },
                                Button(wxID_OK)}));
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));
    EXPECT_FALSE(FileExists(workingCopy));
    EXPECT_FALSE(m_frame->GetAutoSave().IsArmed());
}

} // namespace

namespace {

TEST_F(PreferencesCommandTest, NotesAndProductionInformationMarkTheProjectOnlyWhenChanged)
{
    OpenGeneratedProject();
    ProjectDocument& document = m_frame->GetDocument();
    // Starts from an unmodified project, so the flag read further down can only come from the
    // dialogs.
    document.SetModified(false);
    const ModalStep close = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_CANCEL));
    };
    // Opening and closing both dialogs without an edit must leave the flag clear, which is checked
    // before the edit that sets it.
    ASSERT_TRUE(RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdSortedList); }, {close}));
    ASSERT_TRUE(RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdFolderOptions); }, {close}));
    EXPECT_FALSE(document.IsModified());

    // Add opens an entry dialog above the list. The first OK confirms that entry, the second the
    // list itself.
    ASSERT_TRUE(RunModalSteps([&] { m_frame->ProcessCommand(MainFrame::CmdSortedList); },
                              {Button(IDC_SORTED_LIST_ADD),
                               [](wxDialog& dialog, wxUIActionSimulator& input) {
                                   // The entry dialog may not be up yet when this step starts, so
                                   // the first field is waited for; the second comes with it and
                                   // is looked up directly.
                                   if (wxWindow* first = WaitForControl(dialog, IDC_ENTRY_FIRST_TEXT)) {
                                       ReplaceText(input, *first, "Intro");
                                       ReplaceText(input, *dialog.FindWindow(IDC_ENTRY_SECOND_TEXT), "Shorten it");
                                   }
                               },
                               Button(wxID_OK), Button(wxID_OK)}));
    ASSERT_TRUE(RunLoopUntil([] { return FrontModalDialog() == nullptr; }));
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(m_frame->SaveProject());
    // Reads the saved file back into the same document object, so the reference taken at the top
    // shows the loaded notes and not the edited ones.
    ASSERT_TRUE(m_frame->LoadProject(m_frame->GetProjectPath()));
    ASSERT_EQ(document.Notes().size(), 1u);
    EXPECT_EQ(document.Notes()[0].firstText, "Intro");
    EXPECT_EQ(document.Notes()[0].secondText, "Shorten it");
}

} // namespace
