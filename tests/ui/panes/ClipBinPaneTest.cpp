// The media library pane in a frame of its own: files checked on the way in, the two
// views, the keys, the drop rules, answers that arrive for entries gone, and pictures
// of the pane at two sizes (saved where FW_SCREENSHOT_DIR names a folder).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "platform/profile/ProfileStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"
#include "ui/hosts/ClipBinHost.h"
#include "ui/panes/ClipBinDropTarget.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/timeline/core/editing/LibraryDragData.h"

namespace {

namespace fs = std::filesystem;

// Runs the real ClipBinPane in a shown frame, with this host recording what the pane reports.
// Files enter through AddFiles or a drop; their facts and pictures follow in the background, so
// tests run the event loop until the list has them before checking. Clicks and keys are simulated
// at screen positions, which requires the frame to be on screen. The host belongs to the fixture
// while wxWidgets deletes the windows later, so the pane has to be detached from it before its
// frame is destroyed.
class RecordingHost : public ClipBinHost {
public:
    ProductionSettings* GetSettings(ProductionSettings** out) override
    {
        if (out)
            *out = nullptr;
        return nullptr;
    }
    bool OnFilesDropped(const std::vector<wxString>& paths) override
    {
        droppedOnWindow = paths;
        return true;
    }
    ProjectDocument* TouchDocument() override { return nullptr; }
    void OnLibraryChanged() override { ++changes; }
    void OnLibrarySelectionChanged(const std::vector<wxString>& paths) override { selection = paths; }
    void OnLibraryFileOpened(const wxString& path) override { opened.push_back(path); }
    std::vector<wxString> GetUsedMediaPaths() override { return used; }

    // selection and droppedOnWindow hold the latest call only, while opened grows from call to
    // call. used goes the other way: a test fills it and the pane asks for it.
    std::vector<wxString> droppedOnWindow, selection, opened, used;
    int changes = 0;
};

class ClipBinPaneTest : public WxServicesTest {
protected:
    ClipBinPaneTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "library", wxPoint(0, 0), wxSize(640, 480));
        m_pane = new ClipBinPane(m_frame);
        m_pane->SetHost(&m_host);
        m_frame->Show();
        // The result is not checked here because a fatal googletest assertion cannot be used in a
        // constructor; RemakeFrame, a plain void method, does assert it.
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
    }
    ~ClipBinPaneTest() override
    {
        // The frame goes at the next idle time, after the host: what the pane still has
        // queued must not reach a host that is gone.
        m_pane->SetHost(nullptr);
        // The pane is a child of the frame and is deleted along with it, so it needs no Destroy of
        // its own.
        m_frame->Destroy();
    }

    wxString MakeVideo(const char* name, int frames = 10)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = frames;
        // WriteClip returns an empty text on success and the error otherwise. EXPECT is used
        // because ASSERT would need a function returning void.
        EXPECT_EQ(testmedia::WriteClip(m_dir / name, spec), "");
        return PathText(m_dir / name);
    }
    wxString MakePicture(const char* name, uint32_t colour)
    {
        EXPECT_EQ(testmedia::WritePicture(m_dir / name, 64, 48, colour), "");
        return PathText(m_dir / name);
    }
    wxString MakeSound(const char* name)
    {
        testmedia::ClipSpec spec;
        // No frames and one second of audio make a file with sound only.
        spec.frameCount = 0;
        spec.audioRate = 22050;
        spec.audioSeconds = 1.0;
        EXPECT_EQ(testmedia::WriteClip(m_dir / name, spec), "");
        return PathText(m_dir / name);
    }
    MediaFileListView& List() const { return m_pane->GetList(); }
    // True for an empty list as well, so a wait on it means something only after files have been
    // added. It also covers entries that are scrolled out of view.
    bool AllPicturesIn() const
    {
        for (const MediaFileEntry* entry : List().GetShownEntries())
            if (!List().HasThumbnail(entry->id))
                return false;
        return true;
    }
    // Gives screen coordinates, which the simulator needs, while the list reports its rectangles
    // in client coordinates. A path that is not shown gives the default point and not an error.
    wxPoint EntryCentre(const wxString& path) const
    {
        for (const MediaFileEntry* entry : List().GetShownEntries())
            if (entry->path == path) {
                const wxRect rect = List().GetEntryRect(entry->id);
                return List().ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            }
        return {};
    }
    // The simulator's events pass through the window system, so the loop has to run after the move
    // and again after the click for the pane to receive them.
    void Click(wxPoint point)
    {
        m_simulator.MouseMove(point);
        PumpFor(std::chrono::milliseconds(50));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(100));
    }
    // The client area of window as the screen shows it, taken as a person's screenshot
    // tool takes it (the server's own pixels).
    wxImage ScreenPixels(wxWindow& window) const
    {
        return ScreenPixelsOf(ClientAreaOnScreen(window), m_dir / "screen.png");
    }
    // Makes a new frame of size around a new pane and waits until it is on screen.
    void RemakeFrame(wxSize size)
    {
        // The same order as in the destructor: detach the host, then destroy. The loop must run
        // afterwards, because a frame's Destroy only schedules the deletion.
        m_pane->SetHost(nullptr);
        m_frame->Destroy();
        PumpFor(std::chrono::milliseconds(300)); // the frame before is gone from the screen
        m_frame = new wxFrame(nullptr, wxID_ANY, "library", wxPoint(0, 0), size);
        m_pane = new ClipBinPane(m_frame);
        m_pane->SetHost(&m_host);
        m_frame->Show();
        ASSERT_TRUE(RunLoopUntil([&] { return m_pane->IsShownOnScreen(); }));
    }
    TempDir m_dir;
    RecordingHost m_host;
    // Plain pointers, as wxWidgets owns both windows; RemakeFrame replaces the two together.
    wxFrame* m_frame;
    ClipBinPane* m_pane;
    wxUIActionSimulator m_simulator;
};

} // namespace

TEST_F(ClipBinPaneTest, FilesAreCheckedOnTheWayInAndTheRefusedAreNamed)
{
    const wxString video = MakeVideo("clip.mp4");
    const wxString broken = PathText(m_dir.MakeFile("broken.mp4", "no video here"));
    const wxString text = PathText(m_dir.MakeFile("notes.txt", "text"));
    // The fourth path is the first one in capitals. It counts as the same file and is dropped
    // without a message, so one file is added and just two are named, in the order given.
    const std::vector<wxString> added = m_pane->AddFiles({video, broken, text, video.Upper().BeforeLast('/') + "/CLIP.MP4"});
    EXPECT_EQ(added, std::vector<wxString>{video});
    const std::vector<wxString> told = m_prompt.QuestionTexts();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].Contains("broken.mp4"));
    EXPECT_TRUE(told[1].Contains("notes.txt"));
    // The host is told once per call that adds something, not once per file. Adding does not touch
    // g_libraryChanged, which the next test sees go up when the list is emptied.
    EXPECT_EQ(m_host.changes, 1);
    EXPECT_EQ(g_libraryChanged, 0);

    // Already listed, in another letter case: nothing happens, the host is not told.
    EXPECT_TRUE(m_pane->AddFiles({video.Upper().BeforeLast('/') + "/clip.MP4"}).empty() ||
                List().GetCount() == 1);
    EXPECT_TRUE(m_pane->AddFiles({video}).empty());
    EXPECT_EQ(m_host.changes, 1);
    EXPECT_EQ(List().GetCount(), 1);
}

TEST_F(ClipBinPaneTest, ClicksSelectTheKeysActAndRemovingTheLastFileMarksTheLibraryChanged)
{
    const wxString red = MakePicture("red.png", 0xFFFF0000), blue = MakePicture("blue.png", 0xFF0000FF);
    m_pane->AddFiles({red, blue});
    ASSERT_TRUE(RunLoopUntil([&] { return AllPicturesIn(); }));

    Click(EntryCentre(red));
    EXPECT_EQ(m_host.selection, std::vector<wxString>{red});
    // Enter opens what is selected, so the click has to come first; the end of the test repeats
    // the key with nothing selected.
    m_simulator.Char(WXK_RETURN);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_host.opened, std::vector<wxString>{red});
    m_simulator.Char('a', wxMOD_CONTROL);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_host.selection.size(), 2u);
    m_simulator.Char(WXK_DELETE);
    // Both entries are selected at this point, so one key press empties the list. That raises
    // g_libraryChanged once, and the host is given an empty selection.
    ASSERT_TRUE(RunLoopUntil([&] { return List().GetCount() == 0; }));
    EXPECT_EQ(g_libraryChanged, 1);
    EXPECT_TRUE(m_host.selection.empty());

    // Enter with nothing selected does nothing.
    m_simulator.Char(WXK_RETURN);
    // That nothing happens cannot be waited for as a condition, so the loop runs for a fixed time.
    // The count stays at the one file opened earlier.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_host.opened.size(), 1u);
}

TEST_F(ClipBinPaneTest, DetailsShowTheFactsAndTheSettingsComeBackFromTheProfile)
{
    const wxString video = MakeVideo("clip.mp4", 25), sound = MakeSound("tone.wav"), still = MakePicture("a.png", 0xFF00FF00);
    m_pane->AddFiles({video, sound, still});
    // The size and length texts are filled in by the background reading, so looking at the entry
    // earlier could find them empty.
    ASSERT_TRUE(RunLoopUntil([&] { return List().AreFactsRead() && AllPicturesIn(); }));
    m_pane->ShowDetails();
    const MediaFileEntry* clip = nullptr;
    for (const MediaFileEntry* entry : List().GetShownEntries())
        if (entry->path == video)
            clip = entry;
    ASSERT_NE(clip, nullptr);
    // The helper sets no size for the video, so this is the default size of ClipSpec.
    EXPECT_EQ(clip->dimensionsText, "64 x 48");
    EXPECT_FALSE(clip->durationText.empty());
    const wxString tip = List().GetInfoTip(*clip);
    EXPECT_TRUE(tip.Contains("clip.mp4") && tip.Contains("64 x 48"));
    m_pane->SortBy(LibrarySortKey::Size);
    m_pane->ToggleGroups();

    std::unique_ptr<ProfileStore> profile = CreateMemoryProfile();
    m_pane->SaveSettings(*profile, "Library");
    // A fresh pane that has been through none of the calls above, so what it shows afterwards
    // comes from the profile. It must read the same section name, and it needs no host for this.
    auto* other = new ClipBinPane(m_frame);
    other->LoadSettings(*profile, "Library");
    EXPECT_EQ(other->GetList().GetViewMode(), MediaFileListView::ViewMode::Details);
    EXPECT_EQ(other->GetList().GetOrder().key, LibrarySortKey::Size);
    EXPECT_FALSE(other->GetList().GetOrder().groups);
    other->Destroy();

    // Removing unused media keeps what the timeline uses.
    m_host.used = {video};
    m_pane->RemoveUnusedMedia();
    EXPECT_EQ(m_pane->GetAllPaths(), std::vector<wxString>{video});
}

TEST_F(ClipBinPaneTest, AListSortedByAFactFollowsTheFactsAsTheyArrive)
{
    // Sizes and lengths are read in the background: a list sorted by one before the
    // files come in takes its order once they are known.
    // Lengths a second and more apart: lengths compare by whole seconds.
    const wxString longest = MakeVideo("a.mp4", 110), shortest = MakeVideo("b.mp4", 10), middle = MakeVideo("c.mp4", 60);
    for (const LibrarySortKey key : {LibrarySortKey::Size, LibrarySortKey::Duration}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The list is emptied and the key is set before the files come in, so the order can only
        // come from facts that arrive later. The condition avoids a second SortBy with the key
        // already in use.
        m_pane->Clear();
        if (List().GetOrder().key != key)
            m_pane->SortBy(key);
        m_pane->AddFiles({longest, shortest, middle});
        ASSERT_TRUE(RunLoopUntil([&] { return List().AreFactsRead(); }));
        std::vector<std::string> shown;
        for (const MediaFileEntry* entry : List().GetShownEntries()) {
            shown.push_back(entry->name.utf8_string());
            EXPECT_FALSE(entry->sizeText.empty());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"b.mp4", "c.mp4", "a.mp4"}));
    }
}

TEST_F(ClipBinPaneTest, DropsOfMediaComeInWhileOtherSetsAndTheLibrarysOwnDragGoElsewhere)
{
    const wxString video = MakeVideo("clip.mp4"), still = MakePicture("a.png", 0xFF123456);
    const wxString project = PathText(m_dir.MakeFile("other.fwp", "<project/>"));
    ClipBinDropTarget target(*m_pane);
    EXPECT_TRUE(ClipBinDropTarget::TakesFiles({video, still}));
    // This file is never created, so TakesFiles decides by the name. A single file that is no
    // media, as in the next check, turns down the whole set.
    EXPECT_TRUE(ClipBinDropTarget::TakesFiles({PathText(m_dir / "capture.fwcapture")})) << "converted on the way in";
    EXPECT_FALSE(ClipBinDropTarget::TakesFiles({video, project}));

    EXPECT_TRUE(target.DropFiles({video, project}));
    EXPECT_EQ(m_host.droppedOnWindow, (std::vector<wxString>{video, project})) << "the whole set goes to the window";
    EXPECT_TRUE(target.DropFiles({video, still}));
    ASSERT_TRUE(RunLoopUntil([&] { return List().GetCount() == 2; }));

    // The library's own drag data names its selection by path and entry id.
    List().SelectAll();
    const std::unique_ptr<wxDataObject> data = List().MakeDragData();
    const wxDataFormat own(LibraryDragData::kFormatName);
    ASSERT_TRUE(data->IsSupported(own));
    // GetDataHere writes into memory provided by the caller, so the buffer has to be given the
    // size reported for this format first.
    std::vector<uint8_t> bytes(data->GetDataSize(own));
    ASSERT_TRUE(data->GetDataHere(own, bytes.data()));
    const auto items = LibraryDragData::Decode(bytes);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    // Entry ids must differ, since they are what tells the dragged entries apart besides their
    // paths.
    EXPECT_NE((*items)[0].id, (*items)[1].id);
}

TEST_F(ClipBinPaneTest, AnswersForAnEntryRemovedMeanwhileAreDropped)
{
    // Many entries, removed at once while their facts and pictures are on their way.
    const wxString video = MakeVideo("clip.mp4");
    std::vector<wxString> copies;
    for (int index = 0; index < 30; ++index) {
        const fs::path copy = m_dir / ("copy" + std::to_string(index) + ".mp4");
        fs::copy_file(m_dir / "clip.mp4", copy);
        copies.push_back(PathText(copy));
    }
    // The test runs no event loop between these four calls, so the copies are removed before it
    // starts waiting for answers. The video added last is the one entry that may receive any.
    m_pane->AddFiles(copies);
    List().SelectAll();
    m_pane->RemoveSelected();
    m_pane->AddFiles({video});
    ASSERT_TRUE(RunLoopUntil([&] { return List().AreFactsRead() && AllPicturesIn(); }));
    // The video's own answers are in by now; the extra time lets late ones for the removed copies
    // arrive, so that a picture wrongly kept shows up in the count.
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(List().GetShownEntries().front()->path, video);
    EXPECT_EQ(List().ThumbnailCount(), 1u) << "no picture kept for a removed entry";
}

TEST_F(ClipBinPaneTest, PicturesOfThePaneAtTwoSizes)
{
    const std::vector<wxString> files = {MakeVideo("screen recording.mp4", 25), MakeVideo("intro.mp4", 12),
                                         MakeSound("voice over.wav"), MakeSound("music.wav"),
                                         MakePicture("logo.png", 0xFF3366CC), MakePicture("title card.png", 0xFFCC6633),
                                         MakePicture("a picture with a rather long name.png", 0xFF33AA55)};
    // The second size is small enough that not all seven entries need fit on screen, so the wait
    // below asks for the first entry's picture and not for all, which might never come.
    for (const wxSize size : {wxSize(640, 480), wxSize(300, 220)}) {
        RemakeFrame(size);
        // RemakeFrame has put in a new, empty pane, so the files are added again for each size.
        m_pane->AddFiles(files);
        // Pictures are made for the entries on screen only.
        ASSERT_TRUE(RunLoopUntil(
            [&] { return List().AreFactsRead() && List().HasThumbnail(List().GetShownEntries().front()->id); }));
        Click(EntryCentre(files[4]));
        const std::string width = std::to_string(size.x);
        SaveScreenshot(*m_frame, ("library-icons-" + width + ".png").c_str());
        m_pane->ShowDetails();
        SaveScreenshot(*m_frame, ("library-details-" + width + ".png").c_str());
        EXPECT_EQ(List().GetCount(), 7);
    }
}

// The hint of the empty library, as the screen shows it: every line of it between the
// pane's edges, from a wide pane down to a narrow one.
TEST_F(ClipBinPaneTest, TheEmptyLibrarysHintStaysWithinThePaneAtEveryWidth)
{
    for (const int width : {640, 300, 180, 110}) {
        SCOPED_TRACE(width);
        RemakeFrame(wxSize(width, 300));
        List().Refresh();
        // Refresh only marks the window for painting; Update has it painted at once, and the pause
        // after it gives the screen time to show the result.
        List().Update();
        PumpFor(std::chrono::milliseconds(800));
        const wxSize size = List().GetClientSize();
        const wxImage image = ScreenPixels(List());
        // The pixel columns are compared with the list's width below, which holds only if the
        // image is not scaled or cropped.
        ASSERT_EQ(image.GetSize(), size);
        const wxColour ground = List().GetBackgroundColour();
        // These start values mean that nothing was found; each differing pixel then widens the
        // range from left to right.
        int left = size.x, right = -1;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (std::abs(image.GetRed(x, y) - ground.Red()) + std::abs(image.GetGreen(x, y) - ground.Green()) +
                        std::abs(image.GetBlue(x, y) - ground.Blue()) > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Needed before the two checks below: with no hint drawn, the start values of left and
        // right would pass both of them.
        ASSERT_GE(right, 0) << "no hint on the screen";
        EXPECT_GE(left, 3);
        // The last column is size.x - 1, so this keeps three columns free at the right, as many as
        // columns 0 to 2 at the left.
        EXPECT_LE(right, size.x - 4);
        SaveScreenshot(*m_frame, ("library-empty-" + std::to_string(width) + ".png").c_str());
    }
}
