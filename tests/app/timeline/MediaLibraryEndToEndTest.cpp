// The media library in the main window with real input: fifty files of every kind come
// in through the import command, show grouped with pictures and details, sort by each
// column, go onto the timeline by drag and by the placement commands (one undo step
// each), leave the library by the Delete key, and follow a rename made outside. An
// entry's tip goes when its menu opens and stays off the dialog the menu opened.
#include <filesystem>
#include <fstream>

#include <wx/dnd.h>
#include <wx/scrolbar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "document/media/RecordingFileWriter.h"
#include "document/settings/FolderLocations.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeSelectionModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/app/frame/OtherProgramWindows.h"
#include "tests/ui/toolkit/ScreenAccess.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/panes/core/PaneIds.h"

namespace {

namespace fs = std::filesystem;

class MediaLibraryEndToEndTest : public TimelineFrameTest {
protected:
    // Fifty files: 12 videos, 20 pictures, 15 sounds, a recording, a capture bundle
    // and a damaged video.
    std::vector<wxString> MakeFiftyFiles()
    {
        const fs::path folder = m_dir / "media";
        fs::create_directories(folder);
        std::vector<wxString> paths;
        const auto copies = [&](const fs::path& first, const char* stem, const char* extension, int count) {
            for (int index = 0; index < count; ++index) {
                const fs::path path = folder / (stem + std::to_string(index) + extension);
                if (path != first)
                    fs::copy_file(first, path);
                paths.push_back(Wx(path));
            }
        };
        testmedia::ClipSpec video = VideoSpec(true);
        video.frameCount = 10;
        EXPECT_EQ(testmedia::WriteClip(folder / "video0.mp4", video), "");
        copies(folder / "video0.mp4", "video", ".mp4", 12);
        for (int index = 0; index < 20; ++index) {
            const fs::path path = folder / ("picture" + std::to_string(index) + ".png");
            EXPECT_EQ(testmedia::WritePicture(path, 32 + index, 24, 0xFF204080 + index * 0x0800), "");
            paths.push_back(Wx(path));
        }
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 22050;
        sound.audioSeconds = 1.5;
        EXPECT_EQ(testmedia::WriteClip(folder / "sound0.wav", sound), "");
        copies(folder / "sound0.wav", "sound", ".wav", 15);
        RecordingContent recording;
        recording.parts[0] = paths.front();
        m_recording = folder / ("take." + RecordingExtension.ToStdString());
        EXPECT_TRUE(Succeeded(RecordingFileWriter::Write(Wx(m_recording), recording)));
        paths.push_back(Wx(m_recording));
        EXPECT_EQ(testmedia::WriteClip(folder / "capture.mkv", video), "");
        fs::rename(folder / "capture.mkv", folder / "capture.fwcapture");
        paths.push_back(Wx(folder / "capture.fwcapture"));
        m_broken = folder / "broken.mp4";
        std::ofstream(m_broken) << "this is no video";
        paths.push_back(Wx(m_broken));
        EXPECT_EQ(paths.size(), 50u);
        return paths;
    }

    ClipBinPane& Library() const { return m_frame->GetLibrary(); }
    MediaFileListView& List() const { return Library().GetList(); }

    // Imports paths through the Project menu's first item, from the keyboard.
    void ImportFromMenu(const std::vector<wxString>& paths)
    {
        m_prompt.QueueFiles(paths);
        const size_t asked = m_prompt.FileChoices().size();
        ImportThroughMenu(*m_frame);
        ASSERT_EQ(m_prompt.FileChoices().size(), asked + 1);
        ASSERT_TRUE(RunLoopUntil([&] { return List().AreFactsRead(); }));
    }

    void Click(wxPoint screenPoint, int modifiers = 0)
    {
        m_simulator.MouseMove(screenPoint);
        PumpFor(std::chrono::milliseconds(50));
        if (modifiers)
            m_simulator.KeyDown(0, modifiers);
        m_simulator.MouseClick();
        if (modifiers)
            m_simulator.KeyUp(0, modifiers);
        PumpFor(std::chrono::milliseconds(100));
    }
    wxPoint EntryPoint(const wxString& path) { return LibraryEntryPoint(path); }
    void SelectByClick(const wxString& path)
    {
        Click(EntryPoint(path));
        ASSERT_EQ(List().GetSelectedPaths(), std::vector<wxString>{path});
    }
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }
    // Drags from the screen point onto the main video track at time with the real
    // pointer.
    void DragToTimeline(wxPoint from, int64_t time)
    {
        const wxPoint to = Pane().ClientToScreen(PointAt(MediaDrop::kMainVideo, time));
        // The library starts a drag past twice the system's distance.
        ASSERT_TRUE(DragThroughDropLoop(m_simulator, from, to, wxPoint(12, 12)));
    }

    // Whether the shown entries follow key in each group (ascending or not).
    bool ShownInOrder(LibrarySortKey key, bool ascending) const
    {
        const std::vector<const MediaFileEntry*> shown = List().GetShownEntries();
        for (size_t index = 1; index < shown.size(); ++index) {
            if (shown[index - 1]->GetGroup() != shown[index]->GetGroup())
                continue;
            const int compared = CompareMediaFileEntries(*shown[index - 1], *shown[index], key);
            if (ascending ? compared > 0 : compared < 0)
                return false;
        }
        return true;
    }

    // Chooses the entry of the library menu whose mnemonic is key for path: the menu opens
    // on a right click at the entry and runs its own loop, where a timer presses the key.
    void ChooseFromEntryMenu(const wxString& path, char key)
    {
        SelectByClick(path);
        bool pressed = false;
        wxTimer inMenu;
        inMenu.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            m_simulator.Char(key);
            pressed = true;
        });
        inMenu.StartOnce(400);
        m_simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(RunLoopUntil([&] { return pressed; }));
        PumpFor(std::chrono::milliseconds(300));
    }
    // The times of the only item of stream made from path.
    std::pair<int64_t, int64_t> TimesOf(int stream, const wxString& path) const
    {
        std::pair<int64_t, int64_t> times{-1, -1};
        for (const auto& [id, item] : Model().GetItemMap())
            if (item->stream == stream && item->path == path)
                times = {item->start, item->end};
        return times;
    }

    wxUIActionSimulator m_simulator;
    fs::path m_recording;
    fs::path m_broken;
};

} // namespace

TEST_F(MediaLibraryEndToEndTest, FiftyFilesComeInGroupedWithPicturesSortByEachColumnAndFollowTheDisk)
{
    OpenGeneratedProject();
    const int projectFiles = List().GetCount(); // the project's own clips
    const std::vector<wxString> files = MakeFiftyFiles();
    ImportFromMenu(files);

    // The damaged file is named and left out; the bundle came in converted.
    ASSERT_EQ(List().GetCount(), projectFiles + 49);
    EXPECT_FALSE(List().HasPath(Wx(m_broken)));
    EXPECT_TRUE(List().HasPath(Wx(m_dir / "media" / "capture.avi")));
    const std::vector<wxString> told = m_prompt.QuestionTexts();
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const wxString& text) { return text.Contains("broken.mp4"); }), 1);
    EXPECT_EQ(m_frame->GetDocument().GetFileList().size(), static_cast<size_t>(projectFiles) + 49) << "the project lists the library's files";
    EXPECT_EQ(Steps(), 0) << "the library is no edit of the timeline";

    // Grouped by kind: recordings, pictures, sounds, videos, each under its heading.
    std::vector<int> groups;
    for (const MediaFileEntry* entry : List().GetShownEntries())
        if (groups.empty() || groups.back() != entry->GetGroup())
            groups.push_back(entry->GetGroup());
    EXPECT_EQ(groups, (std::vector<int>{MediaFileEntry::Recording, MediaFileEntry::Picture, MediaFileEntry::Audio,
                                        MediaFileEntry::Video}));
    // The first screen gets its pictures.
    const MediaFileEntry* first = List().GetShownEntries().front();
    ASSERT_TRUE(RunLoopUntil([&] { return List().HasThumbnail(first->id); }));
    const MediaFileEntry* clip = nullptr;
    for (const MediaFileEntry* entry : List().GetShownEntries())
        if (entry->name == "video3.mp4")
            clip = entry;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->dimensionsText, "64 x 48");
    EXPECT_FALSE(clip->durationText.empty());

    // Details, then each column heading clicked twice: ascending, then descending.
    Library().ShowDetails();
    PumpFor(std::chrono::milliseconds(100));
    for (const LibrarySortKey key :
         {LibrarySortKey::Size, LibrarySortKey::Dimensions, LibrarySortKey::Duration, LibrarySortKey::Name}) {
        const wxRect heading = List().GetHeadingRect(key);
        ASSERT_FALSE(heading.IsEmpty());
        const wxPoint centre = List().ClientToScreen(wxPoint(heading.x + heading.width / 2, heading.y + heading.height / 2));
        Click(centre);
        EXPECT_EQ(List().GetOrder().key, key);
        EXPECT_TRUE(List().GetOrder().ascending);
        EXPECT_TRUE(ShownInOrder(key, true)) << static_cast<int>(key);
        Click(centre);
        EXPECT_FALSE(List().GetOrder().ascending);
        EXPECT_TRUE(ShownInOrder(key, false)) << static_cast<int>(key);
    }
    // The type has no column: its command sorts by it.
    wxCommandEvent byType(wxEVT_MENU, paneids::CmdSortByType);
    Library().GetEventHandler()->ProcessEvent(byType);
    EXPECT_EQ(List().GetOrder().key, LibrarySortKey::Type);

    // Delete takes the selected file out of the library and the project's list.
    const wxString doomed = Wx(m_dir / "media" / "picture7.png");
    SelectByClick(doomed);
    m_simulator.Char(WXK_DELETE);
    ASSERT_TRUE(RunLoopUntil([&] { return !List().HasPath(doomed); }));
    EXPECT_EQ(List().GetCount(), projectFiles + 48);
    const std::vector<wxString>& listed = m_frame->GetDocument().GetFileList();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), doomed), listed.end());
    EXPECT_TRUE(fs::exists(doomed.utf8_string())) << "the file itself stays";

    // A file renamed outside the editor is followed under its new name.
    const fs::path renamedFrom = m_dir / "media" / "sound4.wav", renamedTo = m_dir / "media" / "renamed.wav";
    fs::rename(renamedFrom, renamedTo);
    ASSERT_TRUE(RunLoopUntil([&] { return List().HasPath(Wx(renamedTo)); }));
    EXPECT_FALSE(List().HasPath(Wx(renamedFrom)));
    const std::vector<wxString>& after = m_frame->GetDocument().GetFileList();
    EXPECT_NE(std::find(after.begin(), after.end(), Wx(renamedTo)), after.end());
    EXPECT_EQ(List().GetCount(), projectFiles + 48);
}

TEST_F(MediaLibraryEndToEndTest, EachPlacementCommandPlacesTheClickedFileAsOneUndoStep)
{
    OpenGeneratedProject(true);
    const wxString clip = Wx(m_video), tone = Wx(m_dir / "tone.wav");
    ImportFromMenu({clip, tone});
    m_frame->GetSettings().SetOptionFlag(0x400, false); // no notice when only the sound is taken
    m_frame->GetWindowSettings().secondVideo.remembered = true; // no layout question for the second video
    struct Case {
        int command;
        wxString path;
        int stream;
    };
    const Case cases[] = {
        {MainFrame::CmdPlaceOnMainVideo, clip, StreamMainVideo},   {MainFrame::CmdPlaceOnMainAudio, tone, StreamMainAudio},
        {MainFrame::CmdPlaceOnAudio, tone, StreamAudio},           {MainFrame::CmdPlaceOnExtraAudio, tone, StreamExtraAudio},
        {MainFrame::CmdPlaceOnSecondVideo, clip, StreamSecondVideo}, {MainFrame::CmdPlaceOnSecondAudio, tone, StreamSecondAudio},
    };
    for (const Case& c : cases) {
        SelectByClick(c.path);
        g_timeSelection.SetSelection(Model().GetStreamLength(StreamMainVideo), Model().GetStreamLength(StreamMainVideo), 0);
        const int items = Model().GetItemCount(c.stream);
        const int steps = Steps();
        m_prompt.QueueAnswer(AnswerNo); // keep what is there when asked
        wxCommandEvent command(wxEVT_MENU, c.command);
        command.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(command);
        EXPECT_EQ(Model().GetItemCount(c.stream), items + 1) << c.command;
        EXPECT_EQ(Steps(), steps + 1) << c.command;
    }
}

TEST_F(MediaLibraryEndToEndTest, AClipDraggedFromTheLibraryLandsOnTheTimelineAsOneUndoStep)
{
    OpenGeneratedProject();
    ImportFromMenu({Wx(m_video)});
    const int items = Model().GetItemCount(StreamMainVideo);
    m_prompt.QueueAnswer(AnswerNo); // the main sound stays as it is
    DragToTimeline(EntryPoint(Wx(m_video)), 2 * Sec + Sec / 2);
    ASSERT_TRUE(RunLoopUntil([&] { return Model().GetItemCount(StreamMainVideo) == items + 1; }));
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 1);
}

TEST_F(MediaLibraryEndToEndTest, ASavedProjectOpensWithItsLibraryAndANewProjectStartsEmpty)
{
    OpenGeneratedProject();
    const wxString tone = Wx(m_dir / "tone.wav");
    ImportFromMenu({Wx(m_video), tone});
    ASSERT_EQ(List().GetCount(), 2);
    const wxString path = m_frame->GetProjectPath();
    ASSERT_TRUE(m_frame->SaveProject());

    ASSERT_TRUE(m_frame->NewProject(true));
    EXPECT_EQ(List().GetCount(), 0);
    ASSERT_TRUE(m_frame->LoadProject(path));
    EXPECT_EQ(List().GetPathsAsAdded(), (std::vector<wxString>{Wx(m_video), tone}));
    // Media information of the one selected file.
    SelectByClick(tone);
    wxCommandEvent information(wxEVT_MENU, paneids::CmdMediaInformation);
    Library().GetEventHandler()->ProcessEvent(information);
    ASSERT_FALSE(m_prompt.Questions().empty());
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains("tone.wav"));
}

TEST_F(MediaLibraryEndToEndTest, ACaptureInTheLibraryIsSavedAsAPlayableVideoInTheFolderTheUserConfirms)
{
    // A capture bundle is in the library only when a project lists it.
    fs::create_directories(m_dir / "media");
    testmedia::ClipSpec video = VideoSpec(false);
    video.frameCount = 10;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "capture.mkv", video), "");
    fs::rename(m_dir / "media" / "capture.mkv", m_dir / "media" / "capture.fwcapture");
    const wxString capture = Wx(m_dir / "media" / "capture.fwcapture");
    OpenGeneratedProject();
    m_frame->GetDocument().SetFileList({capture});
    ASSERT_TRUE(m_frame->SaveProject());
    ASSERT_TRUE(m_frame->LoadProject(m_frame->GetProjectPath()));
    ASSERT_EQ(List().GetPathsAsAdded(), std::vector<wxString>{capture});

    // Its menu's command, the folder typed into the dialog and OK.
    const wxString folder = Wx(m_dir / "saved");
    const bool confirmed = RunModalSteps([&] { ChooseFromEntryMenu(capture, 'c'); },
                                         {[&](wxDialog& dialog, wxUIActionSimulator& input) {
                                              wxWindow* edit = WaitForControl(dialog, IDC_FOLDER_CONFIRM_PATH);
                                              ASSERT_NE(edit, nullptr);
                                              // It offers the program's folder in the documents first.
                                              EXPECT_EQ(static_cast<wxTextCtrl*>(edit)->GetValue(), GetProgramFolder());
                                              ReplaceText(input, *edit, folder);
                                          },
                                          [](wxDialog& dialog, wxUIActionSimulator& input) {
                                              ClickOn(input, *dialog.FindWindow(wxID_OK));
                                          }});
    ASSERT_TRUE(confirmed);
    const wxString saved = Wx(m_dir / "saved" / "capture.avi");
    ASSERT_TRUE(RunLoopUntil([&] { return !FrontModalDialog() && FileExists(saved); }));
    MediaProbe source, result;
    ASSERT_EQ(source.Open(capture), S_OK);
    ASSERT_EQ(result.Open(saved), S_OK) << "a video every player plays";
    EXPECT_EQ(result.Facts().width, source.Facts().width);
    EXPECT_EQ(result.Facts().height, source.Facts().height);
    RgbFrame first, firstSaved;
    ASSERT_EQ(source.FrameAt(0, first), S_OK);
    ASSERT_EQ(result.FrameAt(0, firstSaved), S_OK);
    EXPECT_GT(testmedia::Psnr(first, firstSaved), 40.0);
    EXPECT_TRUE(FileExists(capture)) << "the bundle stays where it was";
}

TEST_F(MediaLibraryEndToEndTest, AnEntrysTipGoesWhenItsMenuOpensAndStaysOffTheDialogTheMenuOpened)
{
    m_frame = &MakeFrame();
    m_frame->UseProjectDialogs(); // as the program does: the size question is a dialog
    ShowWithTimeline(*m_frame);
    m_video = m_dir / "clip.mp4";
    ASSERT_EQ(testmedia::WriteClip(m_video, VideoSpec(true)), "");
    ImportFromMenu({Wx(m_video)});
    const wxPoint entry = EntryPoint(Wx(m_video));
    m_simulator.MouseMove(entry - wxPoint(3, 0));
    PumpFor(std::chrono::milliseconds(60));
    m_simulator.MouseMove(entry);
    ASSERT_TRUE(RunLoopUntil([] { return IsTooltipShown(); }));

    // The menu runs its own loop: a timer looks at the screen while it is open, then
    // chooses its first entry from the keyboard, the pointer resting on the entry. The
    // project's first video asks for the project's size.
    bool tipOverMenu = true, tipOverDialog = true, answered = false;
    wxTimer inMenu;
    inMenu.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        tipOverMenu = IsTooltipShown();
        m_simulator.Char(WXK_DOWN);
        m_simulator.Char(WXK_RETURN);
    });
    const ModalStep wait = [](wxDialog&, wxUIActionSimulator&) {};
    const std::vector<ModalStep> steps{wait, wait, wait, [&](wxDialog& dialog, wxUIActionSimulator& input) {
                                           tipOverDialog = IsTooltipShown();
                                           answered = true;
                                           ClickOn(input, *dialog.FindWindow(wxID_OK));
                                       }};
    ASSERT_TRUE(RunModalSteps(
        [&] {
            inMenu.StartOnce(1500); // longer than the toolkit waits before it shows a tip
            m_simulator.MouseClick(wxMOUSE_BTN_RIGHT);
            RunLoopUntil([&] { return answered && !FrontModalDialog(); });
        },
        steps));
    EXPECT_FALSE(tipOverMenu);
    EXPECT_FALSE(tipOverDialog);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 1);
}

// A library longer than its window shows its bar beside the pictures; the wheel, the bar
// and the keys scroll it, and the entry the keys move to comes into view.
TEST_F(MediaLibraryEndToEndTest, ALongLibraryScrollsWithTheWheelItsBarAndTheKeys)
{
    m_frame = &MakeFrame();
    ShowWithTimeline(*m_frame);
    const fs::path first = m_dir / "still0.png";
    ASSERT_EQ(testmedia::WritePicture(first, 32, 24, 0xFF3060A0), "");
    std::vector<wxString> paths{Wx(first)};
    for (int index = 1; index < 40; ++index) {
        const fs::path copy = m_dir / ("still" + std::to_string(index) + ".png");
        fs::copy_file(first, copy);
        paths.push_back(Wx(copy));
    }
    ASSERT_EQ(Library().AddFiles(paths).size(), paths.size());
    ASSERT_TRUE(RunLoopUntil([&] { return List().AreFactsRead() && List().GetScrollBar().IsShown(); }));
    const wxScrollBar& bar = *List().GetScrollBar().GetBar();
    const wxRect barRect = bar.GetScreenRect();
    EXPECT_TRUE(List().GetScreenRect().Contains(barRect));
    EXPECT_GE(barRect.width, 4);
    for (const MediaFileEntry* entry : List().GetShownEntries())
        EXPECT_LT(List().GetEntryRect(entry->id).GetRight(), bar.GetPosition().x) << "the pictures leave the bar its room";
    const auto offset = [&] { return List().GetScrollOffset(); };

    // The wheel: towards the user down, away back to the top.
    const wxPoint middle = List().GetScreenRect().GetPosition() + wxPoint(60, List().GetSize().y / 2);
    TurnWheelAt(middle, -1);
    ASSERT_TRUE(RunLoopUntil([&] { return offset() > 0; }));
    TurnWheelAt(middle, 5);
    ASSERT_TRUE(RunLoopUntil([&] { return offset() == 0; }));

    // The thumb dragged down, and a click in the trough above it back up.
    const wxPoint thumb(barRect.x + barRect.width / 2, barRect.y + 12);
    DragPointer(m_simulator, thumb, thumb + wxPoint(0, 80));
    ASSERT_TRUE(RunLoopUntil([&] { return offset() > 0; }));
    const int dragged = offset();
    Click(wxPoint(thumb.x, barRect.y + 2));
    ASSERT_TRUE(RunLoopUntil([&] { return offset() < dragged; }));

    // End selects the last entry and brings it into view; Page Up goes back a page.
    const MediaFileEntry* last = List().GetShownEntries().back();
    Click(EntryPoint(List().GetShownEntries().front()->path));
    m_simulator.Char(WXK_END);
    ASSERT_TRUE(RunLoopUntil([&] { return List().GetSelectedPaths() == std::vector<wxString>{last->path}; }));
    const wxRect lastRect = List().GetEntryRect(last->id);
    EXPECT_GE(lastRect.y, 0);
    EXPECT_LE(lastRect.GetBottom(), List().GetClientSize().y);
    const int atEnd = offset();
    ASSERT_GT(atEnd, 0);
    m_simulator.Char(WXK_PAGEUP);
    EXPECT_TRUE(RunLoopUntil([&] { return offset() < atEnd; }));

    // In a smaller window the library narrows with the centre, which needs no bar.
    m_frame->SetSize(0, 0, 800, 600);
    const wxWindow& centre = *Library().GetParent();
    EXPECT_TRUE(RunLoopUntil([&] { return centre.GetClientSize().x < 400; }));
    EXPECT_TRUE(RunLoopUntil([&] { return Library().GetSize().x <= centre.GetClientSize().x; }))
        << Library().GetSize().x << " in " << centre.GetClientSize().x;
}

TEST_F(MediaLibraryEndToEndTest, APicturePlacedBeforeAClipMovesTheClipsSoundWithItThroughSaveAndUndo)
{
    GeneratedProject empty;
    empty.sizeConfirmed = true;
    OpenProject(empty, "Linked.fwp");
    const fs::path video = m_dir / "spoken.mp4", picture = m_dir / "title.png";
    ASSERT_EQ(testmedia::WriteClip(video, VideoSpec(true)), "");
    ASSERT_EQ(testmedia::WritePicture(picture, 64, 48, 0xFF80A040), "");
    ImportFromMenu({Wx(video), Wx(picture)});

    // The video with its sound at the start, then the picture at the start, each from the
    // entry's menu ("Place on the main video").
    g_timeSelection.SetSelection(0, 0, 0);
    ChooseFromEntryMenu(Wx(video), 'v');
    const auto placed = TimesOf(StreamMainVideo, Wx(video));
    ASSERT_EQ(placed.first, 0);
    ASSERT_EQ(TimesOf(StreamMainAudio, Wx(video)), placed);
    const int steps = Steps();
    g_timeSelection.SetSelection(0, 0, 0);
    ChooseFromEntryMenu(Wx(picture), 'v');
    ASSERT_EQ(Steps(), steps + 1);
    const auto title = TimesOf(StreamMainVideo, Wx(picture));
    ASSERT_EQ(title.first, 0);
    const std::pair<int64_t, int64_t> moved{placed.first + title.second, placed.second + title.second};
    EXPECT_EQ(TimesOf(StreamMainVideo, Wx(video)), moved);
    EXPECT_EQ(TimesOf(StreamMainAudio, Wx(video)), moved) << "the sound follows its video";
    SaveScreenshot(*m_frame, "library-picture-before-clip-1200.png");
    m_frame->SetSize(800, 600);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot(*m_frame, "library-picture-before-clip-800.png");

    // Saved and opened again, the two still start together.
    const wxString path = m_frame->GetProjectPath();
    ASSERT_TRUE(m_frame->SaveProject());
    // Undo puts both back where they were.
    UndoLastStep(*m_frame);
    EXPECT_EQ(TimesOf(StreamMainVideo, Wx(video)), placed);
    EXPECT_EQ(TimesOf(StreamMainAudio, Wx(video)), placed);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 1);
    m_frame->GetDocument().SetModified(false); // the saved file is the one to read back
    ASSERT_TRUE(m_frame->LoadProject(path));
    EXPECT_EQ(TimesOf(StreamMainVideo, Wx(video)), moved);
    EXPECT_EQ(TimesOf(StreamMainAudio, Wx(video)), moved);
}
