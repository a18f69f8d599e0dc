// The region item pane in the main window, with real input under Xvfb: a new region
// joins the project only when the user keeps it, as one undo step; a region item is
// named, given a text and a background colour and sized on the preview, each an undo
// step that undo and redo walk; it is saved, read back and
// produced where it was placed. Cancelling puts an item back or takes a new one away,
// and a picture that cannot be read holds the commit. In a low pane the text keeps
// its lines and the fields scroll. A library recording opens the region item of its
// number, and the placing hint greets the first three openings.
#include <fstream>

#include <wx/image.h>
#include <wx/scrolwin.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "document/richtext/RtfToRichText.h"
#include "document/media/RecordingFileWriter.h"
#include "model/media/RecordingNumber.h"
#include "model/overlays/RegionItemCollection.h"
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/panes/items/RegionItemPane.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/FontSizeCombo.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr uint32_t kRegionMainColour = 0xFF2040C0; // blue
constexpr int kRegionFrameWidth = 320, kRegionFrameHeight = 240;
constexpr RgbColour kRed{255, 0, 0};

class RegionItemPaneEndToEndTest : public ItemPaneFrameTest {
protected:
    void OpenBlueProject()
    {
        testmedia::ClipSpec spec;
        spec.width = kRegionFrameWidth;
        spec.height = kRegionFrameHeight;
        spec.frameCount = 25;
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = kRegionMainColour;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "main.mp4", spec), "");
        GeneratedProject project;
        project.frameRate = 25.0;
        project.sizeConfirmed = true;
        project.clips.push_back({StreamMainVideo, 0, Sec, Wx(m_dir / "main.mp4"), kRegionFrameWidth,
                                 kRegionFrameHeight, false, {}});
        OpenProject(project, "Regions.fwp");
    }

    RegionItemPane& Pane() const { return m_frame->GetRegionItemPane(); }
    template <typename Control>
    Control& PaneControl(int id) const
    {
        return *static_cast<Control*>(Pane().FindWindow(id));
    }
    const RegionItem* Item(int id) const
    {
        RegionItem* item = nullptr;
        return Model().GetRegionItems().FindItem(id, &item) ? item : nullptr;
    }
    size_t HistorySize() const { return m_frame->GetDocument().GetHistorySize(); }
    // Pixels of the preview's picture that are not the blue of the clip.
    int CoveredPixels() const
    {
        const std::shared_ptr<const RgbFrame> shown = m_frame->GetPreviewCanvasWindow().ProjectPreview().ShownFrame();
        int covered = 0;
        for (int y = 0; shown && y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x)
                covered += testmedia::ColourNear(shown->Pixel(x, y), kRegionMainColour, 40) ? 0 : 1;
        return covered;
    }

    void PressKey(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(150));
    }
    // Chooses a View menu item from the keyboard: Alt+V, then, with ups, End and that
    // many steps up from the menu's last item, else downs steps down from its first,
    // and Enter; again while the shown pane stays.
    void ChooseFromViewMenu(int ups, int downs)
    {
        const SwitchablePane before = m_frame->GetShownPane();
        for (int attempt = 0; attempt < 5 && m_frame->GetShownPane() == before; ++attempt) {
            m_frame->Raise();
            m_frame->GetPaneWindow(before)->SetFocus();
            PumpFor(std::chrono::milliseconds(100));
            m_input.Char('v', wxMOD_ALT);
            PumpFor(std::chrono::milliseconds(200));
            if (ups > 0)
                m_input.Char(WXK_END);
            for (int up = 0; up < ups; ++up)
                m_input.Char(WXK_UP);
            for (int down = 0; down < downs; ++down)
                m_input.Char(WXK_DOWN);
            m_input.Char(WXK_RETURN);
            PumpFor(std::chrono::milliseconds(300));
        }
    }
    // View > Region items, the last pane of the menu, above its three bars' items.
    void OpenRegionItemsFromViewMenu()
    {
        ChooseFromViewMenu(3, 0);
        ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::RegionItem);
    }
    void ClickButton(int id)
    {
        wxWindow& button = PaneControl<wxWindow>(id);
        ClickAt(button.GetScreenRect().GetPosition() + button.GetSize() / 2);
    }
};

// Opening the pane starts a new region that the project does not hold yet: leaving
// for another pane takes it away, Done adds it as one undo step, and Cancel on a later
// new region takes only that one away.
TEST_F(RegionItemPaneEndToEndTest, ARegionIsAddedOnlyWhenTheUserKeepsIt)
{
    OpenBlueProject();
    const size_t steps = HistorySize();
    OpenRegionItemsFromViewMenu();
    const int draft = Pane().ItemId();
    ASSERT_NE(Item(draft), nullptr);
    EXPECT_TRUE(RunLoopUntil([&] { return CoveredPixels() > 100; })) << "the new region shows in the preview";
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdName), "Draft");
    EXPECT_EQ(HistorySize(), steps) << "nothing is added yet";

    ChooseFromViewMenu(0, 0); // the library, the menu's first item
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ClipBin);
    EXPECT_EQ(Model().GetRegionItems().GetItemCount(), 0);
    EXPECT_EQ(HistorySize(), steps);
    EXPECT_TRUE(RunLoopUntil([&] { return CoveredPixels() == 0; })) << CoveredPixels() << " left in the preview";

    OpenRegionItemsFromViewMenu();
    const int kept = Pane().ItemId();
    EXPECT_EQ(Item(kept)->name, "Region 1");
    ClickButton(RegionItemPane::IdCommit);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    EXPECT_EQ(HistorySize(), steps + 1);

    OpenRegionItemsFromViewMenu();
    const int cancelled = Pane().ItemId();
    EXPECT_EQ(Item(cancelled)->name, "Region 2");
    ClickButton(RegionItemPane::IdCancel);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    EXPECT_EQ(Item(cancelled), nullptr);
    ASSERT_NE(Item(kept), nullptr);
    EXPECT_EQ(Model().GetRegionItems().GetItemCount(), 1);
    EXPECT_EQ(HistorySize(), steps + 1);

    m_frame->OnUndo();
    EXPECT_EQ(Model().GetRegionItems().GetItemCount(), 0) << "the one step took the kept region back";
}

TEST_F(RegionItemPaneEndToEndTest, ARegionIsAddedEditedUndoneSavedAndProducedWhereItWasPlaced)
{
    OpenBlueProject();
    const size_t stepsBefore = HistorySize();
    m_frame->OnRegionItem();
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::RegionItem);
    const int id = Pane().ItemId();
    ASSERT_GE(id, 0);
    ASSERT_NE(Item(id), nullptr);
    // A new item is numbered after the items there are and covers the frame but a margin.
    EXPECT_EQ(Item(id)->name, "Region 1");
    EXPECT_EQ(PaneControl<wxTextCtrl>(RegionItemPane::IdName).GetValue(), "Region 1");
    const int inset = RegionItemPane::kNewItemInset;
    EXPECT_EQ(Item(id)->left, inset);
    EXPECT_EQ(Item(id)->width, kRegionFrameWidth - 2 * inset);
    EXPECT_EQ(Item(id)->height, kRegionFrameHeight - 2 * inset);
    // Kept, it is one step; opened again, each change is a step of its own.
    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    EXPECT_EQ(HistorySize(), stepsBefore + 1);
    ASSERT_TRUE(m_frame->OpenRegionItem(id));
    PumpFor(std::chrono::milliseconds(300)); // the shown pane takes the focus first
    VideoPreviewWindow& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    ASSERT_TRUE(preview.Region().IsActive());
    ASSERT_TRUE(RunLoopUntil([&] { return preview.Region().Bounds().Width() > 0; }));
    SaveScreenshot(*m_frame, "region-item-1200.png");

    // Name and text, each typed in one go, are one step each.
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdName), "Banner");
    RichTextCtrl& text = Pane().Editor().Edit();
    ClickInto(text);
    text.SelectAll();
    m_input.Text("Hello");
    ASSERT_TRUE(RunLoopUntil([&] { return RtfToPlainText(Item(id)->richText) == "Hello"; }));
    EXPECT_EQ(Item(id)->name, "Banner");
    EXPECT_EQ(HistorySize(), stepsBefore + 3);

    // The background colour is picked from the swatch's grid.
    auto& swatch = PaneControl<ColourSwatchButton>(RegionItemPane::IdBackColour);
    ClickAt(swatch.GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return swatch.Popup() && swatch.Popup()->IsShownOnScreen(); }));
    const int redCell = swatch.Popup()->Grid().FindCell(kRed);
    ASSERT_GE(redCell, 0);
    const PixelRect cell = swatch.Popup()->Grid().CellRect(redCell);
    ClickAt(swatch.Popup()->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
    ASSERT_TRUE(RunLoopUntil([&] { return Item(id)->backColour == 0x0000FF; }));
    EXPECT_EQ(HistorySize(), stepsBefore + 4);

    // The bottom right handle dragged up and left halves the region.
    const double scale = static_cast<double>(preview.Region().Bounds().Width()) / kRegionFrameWidth;
    const VideoRect& view = preview.Region().ViewRect();
    DragOnPreview(wxPoint(view.right - 1, view.bottom - 1), -static_cast<int>(144 * scale),
                  -static_cast<int>(104 * scale));
    const RegionItem sized = *Item(id);
    EXPECT_NEAR(sized.width, 144, 4);
    EXPECT_NEAR(sized.height, 104, 4);
    EXPECT_EQ(sized.left, inset);
    EXPECT_EQ(HistorySize(), stepsBefore + 5);

    // Undo takes the size back and then the colour, the pane showing the item as it
    // is; redo walks forward again.
    m_frame->OnUndo();
    EXPECT_EQ(Item(id)->width, kRegionFrameWidth - 2 * inset);
    m_frame->OnUndo();
    EXPECT_EQ(Item(id)->backColour, RegionItem::DefaultBackColour);
    EXPECT_EQ(swatch.Colour(), (RgbColour{255, 255, 255}));
    EXPECT_EQ(PaneControl<wxTextCtrl>(RegionItemPane::IdName).GetValue(), "Banner");
    EXPECT_EQ(Pane().ItemId(), id);
    m_frame->OnRedo();
    m_frame->OnRedo();
    EXPECT_EQ(Item(id)->backColour, 0x0000FFu);
    EXPECT_EQ(Item(id)->width, sized.width);
    EXPECT_EQ(swatch.Colour(), kRed);

    // Ctrl+Enter keeps the item and goes back to the library.
    text.SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    EXPECT_FALSE(preview.Region().IsActive());
    EXPECT_EQ(Pane().ItemId(), -1);
    EXPECT_FALSE(Model().GetRegionItems().IsEditing());

    MainFrame& reopened = SaveAndReopen();
    ASSERT_NE(reopened.GetDocument().GetModel(), nullptr);
    TimelineModel& model = *reopened.GetDocument().GetModel();
    RegionItem* read = nullptr;
    ASSERT_TRUE(model.GetRegionItems().FindItem(id, &read));
    RegionItem expected = sized;
    expected.isNew = 0; // marks an item of this session only
    EXPECT_TRUE(read->SameContent(expected)) << read->name << " " << read->width;

    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const testmedia::DecodedPictures pictures = Produce(reopened, "region-out.mp4");
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& picture = *pictures.frames[1];
    ASSERT_EQ(picture.width, kRegionFrameWidth);
    ASSERT_EQ(picture.height, kRegionFrameHeight);
    ASSERT_EQ(picture.format, AV_PIX_FMT_YUV420P) << av_get_pix_fmt_name(static_cast<AVPixelFormat>(picture.format));
    // Red inside the region (away from its text in the middle), blue around it.
    const int right = static_cast<int>(sized.left + sized.width), bottom = static_cast<int>(sized.top + sized.height);
    EXPECT_GT(RedDifferenceAt(picture, inset + 8, inset + 8), 180);
    EXPECT_GT(RedDifferenceAt(picture, right - 10, bottom - 10), 180);
    EXPECT_LT(RedDifferenceAt(picture, right + 12, bottom - 10), 140);
    EXPECT_LT(RedDifferenceAt(picture, inset + 8, bottom + 12), 140);
    EXPECT_LT(RedDifferenceAt(picture, inset / 2, inset / 2), 140);
}

// Esc takes a new item away again and puts an existing one back as it was; a picture
// that cannot be read holds the commit with a hint until its box is cleared.
TEST_F(RegionItemPaneEndToEndTest, InALowPaneTheTextKeepsItsLinesAndEveryFieldTakesInput)
{
    OpenBlueProject();
    m_frame->SetSize(800, 600);
    PumpFor(std::chrono::milliseconds(300));
    m_frame->OnRegionItem();
    const int id = Pane().ItemId();
    ASSERT_NE(Item(id), nullptr);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot(*m_frame, "region-item-800.png");

    // The user raises the timeline's edge by 150 pixels: the pane above it gets low.
    const int paneHeight = Pane().GetSize().y;
    const wxPoint edge(Pane().GetScreenRect().GetLeft() + 200, Pane().GetScreenRect().GetBottom() + 3);
    m_input.MouseMove(edge);
    PumpFor(std::chrono::milliseconds(60));
    m_input.MouseDown();
    for (int step = 1; step <= 5; ++step) {
        m_input.MouseMove(edge - wxPoint(0, 30 * step));
        PumpFor(std::chrono::milliseconds(60));
    }
    m_input.MouseUp();
    ASSERT_TRUE(RunLoopUntil([&] { return Pane().GetSize().y < paneHeight - 100; })) << Pane().GetSize().y;
    SaveScreenshot(*m_frame, "region-item-800-low.png");

    RichTextCtrl& text = Pane().Editor().Edit();
    EXPECT_GE(text.GetSize().y, 4 * text.GetCharHeight()) << "the text keeps room for a few lines";
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdName), "Low");
    // The fields scroll: brought to their end, as the scroll bar does, the text takes typing.
    auto* body = dynamic_cast<wxScrolledWindow*>(Pane().Editor().GetParent());
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->GetVirtualSize().y, body->GetClientSize().y);
    body->Scroll(0, body->GetVirtualSize().y);
    PumpFor(std::chrono::milliseconds(200));
    SaveScreenshot(*m_frame, "region-item-800-low-text.png");
    ClickInto(text);
    text.SelectAll();
    m_input.Text("Fits");
    ASSERT_TRUE(RunLoopUntil([&] { return RtfToPlainText(Item(id)->richText) == "Fits"; }));
    EXPECT_EQ(Item(id)->name, "Low");
}

TEST_F(RegionItemPaneEndToEndTest, CancelPutsItemsBackAndAnUnreadablePictureHoldsTheCommit)
{
    OpenBlueProject();
    m_frame->SetSize(760, 540);
    PumpFor(std::chrono::milliseconds(300));
    m_frame->OnRegionItem();
    const int dropped = Pane().ItemId();
    ASSERT_NE(Item(dropped), nullptr);
    SaveScreenshot(*m_frame, "region-item-760.png");
    EXPECT_TRUE(RunLoopUntil([&] { return CoveredPixels() > 100; })) << "the new item shows in the preview";
    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    EXPECT_EQ(Item(dropped), nullptr);
    EXPECT_EQ(Model().GetRegionItems().GetItemCount(), 0);
    EXPECT_TRUE(RunLoopUntil([&] { return CoveredPixels() == 0; })) << CoveredPixels() << " left in the preview";

    m_frame->OnRegionItem();
    const int id = Pane().ItemId();
    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    const RegionItem kept = *Item(id);

    ASSERT_TRUE(m_frame->OpenRegionItem(id));
    EXPECT_FALSE(m_frame->OpenRegionItem(id + 100));
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::RegionItem);
    PumpFor(std::chrono::milliseconds(300)); // the shown pane takes the focus first
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdName), "Renamed");
    const std::filesystem::path notAPicture = m_dir / "notes.png";
    { std::ofstream(notAPicture) << "not a picture"; }
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdPicturePath), notAPicture.string().c_str());
    PressKey(WXK_TAB);
    EXPECT_TRUE(GetHintWindow().IsShown());
    EXPECT_TRUE(Item(id)->picturePath.empty()) << "an unreadable picture is not taken from the field";
    HideHintWindow();
    auto& usePicture = PaneControl<wxCheckBox>(RegionItemPane::IdUsePicture);
    ClickCheck(usePicture);
    ASSERT_TRUE(usePicture.GetValue());
    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_EQ(m_frame->GetShownPane(), SwitchablePane::RegionItem);
    EXPECT_TRUE(GetHintWindow().IsShown());
    HideHintWindow();
    ClickCheck(usePicture);
    ASSERT_FALSE(usePicture.GetValue());
    EXPECT_EQ(Item(id)->name, "Renamed");

    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    ASSERT_NE(Item(id), nullptr);
    EXPECT_TRUE(Item(id)->SameContent(kept)) << Item(id)->name;
}

// Recording 7, picked in the library and previewed, plays in the clip player with the
// region of region item 7 on the player's region view (its edges summed as reals and
// their fractions dropped).
TEST_F(RegionItemPaneEndToEndTest, APreviewedRecordingShowsItsRegionOnTheClipPlayer)
{
    OpenBlueProject();
    RecordingContent recording;
    recording.parts[0] = Wx(m_dir / "main.mp4");
    const wxString path = Wx(m_dir / ("7." + RecordingExtension.ToStdString()));
    ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(path, recording)));
    auto region = Model().GetRegionItems().CreateItem();
    region->id = 7;
    region->frameWidth = kRegionFrameWidth;
    region->frameHeight = kRegionFrameHeight;
    region->left = 30.7f;
    region->top = 20.2f;
    region->width = 100.5f;
    region->height = 60.9f;
    ASSERT_TRUE(Model().GetRegionItems().AddItem(std::move(region)));
    m_frame->GetLibrary().AddFiles({path});
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetLibrary().GetList().AreFactsRead(); }));

    ClickAt(LibraryEntryPoint(path));
    ASSERT_EQ(m_frame->GetLibrary().GetSelectedPaths(), std::vector<wxString>{path});
    wxCommandEvent preview(wxEVT_MENU, MainFrame::CmdPreviewLibraryFile);
    m_frame->ProcessWindowEvent(preview);
    PreviewPlayerWnd& player = m_frame->GetPreviewCanvasWindow().ClipPlayer();
    ASSERT_TRUE(RunLoopUntil([&] { return player.Player().VideoWidth() > 0; }));
    EXPECT_EQ(player.Player().Path(), path);
    EXPECT_EQ(player.Region().CommittedRegion(), (FrameRegion{30, 20, 101, 61}));
}

// Recordings 7 and 8 are in the library and the project has a region item numbered 7.
// Picked in the library, 8 opens nothing and 7 opens its region item. The placing hint shows
// at the first three openings only, counted across starts of the program. Given a
// picture, the region is saved, read back and produced with it.
TEST_F(RegionItemPaneEndToEndTest, ALibraryRecordingOpensItsRegionItemTheHintGreetsThreeOpeningsAndAPictureIsProduced)
{
    OpenBlueProject();
    std::vector<wxString> recordings;
    for (const int number : {7, 8}) {
        RecordingContent recording;
        recording.parts[0] = Wx(m_dir / "main.mp4");
        const wxString path = Wx(m_dir / (std::to_string(number) + "." + RecordingExtension.ToStdString()));
        ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(path, recording)));
        recordings.push_back(path);
    }
    auto region = Model().GetRegionItems().CreateItem();
    region->id = 7;
    region->name = "Take seven";
    region->frameWidth = kRegionFrameWidth;
    region->frameHeight = kRegionFrameHeight;
    region->width = 100;
    region->height = 60;
    ASSERT_TRUE(Model().GetRegionItems().AddItem(std::move(region)));
    m_frame->GetLibrary().AddFiles(recordings);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetLibrary().GetList().AreFactsRead(); }));
    ASSERT_TRUE(m_frame->GetSettings().general.showHints);
    ASSERT_EQ(m_frame->GetSettings().general.regionHintCount, 0);

    const auto openFromLibrary = [&](const wxString& path) {
        ClickAt(LibraryEntryPoint(path));
        EXPECT_EQ(m_frame->GetLibrary().GetSelectedPaths(), std::vector<wxString>{path});
        wxCommandEvent command(wxEVT_MENU, MainFrame::CmdRegionItemFromLibrary);
        m_frame->ProcessWindowEvent(command);
    };
    openFromLibrary(recordings[1]);
    EXPECT_EQ(m_frame->GetShownPane(), SwitchablePane::ClipBin);
    EXPECT_FALSE(GetHintWindow().IsShown());
    EXPECT_EQ(Model().GetRegionItems().GetItemCount(), 1);

    openFromLibrary(recordings[0]);
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::RegionItem);
    EXPECT_EQ(Pane().ItemId(), 7);
    EXPECT_EQ(PaneControl<wxTextCtrl>(RegionItemPane::IdName).GetValue(), "Take seven");
    EXPECT_TRUE(GetHintWindow().IsShown());
    EXPECT_EQ(m_frame->GetSettings().general.regionHintCount, 1);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot(*m_frame, "region-item-recording-1200.png");
    ASSERT_TRUE(RunLoopUntil([] { return !GetHintWindow().IsShown(); })) << "the hint goes by itself";

    for (const int opening : {2, 3, 4}) {
        PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
        PumpFor(std::chrono::milliseconds(50));
        PressKey(WXK_ESCAPE);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
        HideHintWindow();
        ASSERT_TRUE(m_frame->OpenRegionItem(7));
        EXPECT_EQ(GetHintWindow().IsShown(), opening <= 3) << opening;
    }
    EXPECT_EQ(m_frame->GetSettings().general.regionHintCount, 3);

    // A picture typed into its field fills the region; kept, saved and read back, it
    // is produced there.
    wxInitAllImageHandlers(); // as the program does when it starts
    const std::filesystem::path green = m_dir / "green.png";
    ASSERT_EQ(testmedia::WritePicture(green, 40, 24, 0xFF00FF00), "");
    TypeInto(PaneControl<wxTextCtrl>(RegionItemPane::IdPicturePath), green.string().c_str());
    PressKey(WXK_TAB);
    EXPECT_TRUE(PaneControl<wxCheckBox>(RegionItemPane::IdUsePicture).GetValue());
    EXPECT_EQ(Item(7)->picturePath, Wx(green));
    PaneControl<wxTextCtrl>(RegionItemPane::IdName).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    PressKey(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    MainFrame& reopened = SaveAndReopen();
    ASSERT_NE(reopened.GetDocument().GetModel(), nullptr);
    RegionItem* read = nullptr;
    ASSERT_TRUE(reopened.GetDocument().GetModel()->GetRegionItems().FindItem(7, &read));
    EXPECT_EQ(read->picturePath, Wx(green));
    // The count is kept for the next start.
    EXPECT_EQ(reopened.GetSettings().general.regionHintCount, 3);

    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const testmedia::DecodedPictures pictures = Produce(reopened, "region-picture-out.mp4");
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& picture = *pictures.frames[1];
    ASSERT_EQ(picture.format, AV_PIX_FMT_YUV420P);
    // Green over the region's 100 x 60 pixels, blue beyond it.
    EXPECT_GT(LumaAt(picture, 50, 30), 130);
    EXPECT_LT(RedDifferenceAt(picture, 50, 30), 80);
    EXPECT_LT(LumaAt(picture, 150, 100), 110);
}

} // namespace

// Tabbing through the pane's fields leaves the font size box showing the text's size,
// and a size typed into it for the selected text stays shown once the focus moves on.
TEST_F(RegionItemPaneEndToEndTest, TheFontSizeBoxKeepsItsSizeWhenTabbedThroughAndWhenTypedIn)
{
    OpenBlueProject();
    m_frame->OnRegionItem();
    const int id = Pane().ItemId();
    ASSERT_NE(Item(id), nullptr);
    FontSizeCombo& size = Pane().Editor().SizeCombo();
    const wxString shown = size.GetValue();
    ASSERT_FALSE(shown.empty());

    ClickInto(PaneControl<wxTextCtrl>(RegionItemPane::IdName));
    bool visited = false;
    for (int press = 0; press < 20 && !(visited && wxWindow::FindFocus() != &size); ++press) {
        PressKey(WXK_TAB);
        visited = visited || wxWindow::FindFocus() == &size;
        EXPECT_EQ(size.GetValue(), shown) << "after Tab " << press + 1;
    }
    ASSERT_TRUE(visited) << "Tab reaches the size box";
    SaveScreenshot(*m_frame, "region-item-size-tabbed-1200.png");

    // The text selected, 24 typed into the box: the box keeps it and the text takes it.
    RichTextCtrl& text = Pane().Editor().Edit();
    ClickInto(text);
    text.SelectAll();
    ClickInto(size);
    size.SelectAll();
    ASSERT_NE(shown, "24");
    m_input.Text("24");
    PressKey(WXK_TAB);
    EXPECT_NE(wxWindow::FindFocus(), &size);
    EXPECT_EQ(size.GetValue(), "24");
    ASSERT_TRUE(RunLoopUntil([&] { return Item(id)->richText.find("\\fs48") != std::string::npos; }))
        << Item(id)->richText;
    m_frame->SetSize(800, 600);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot(*m_frame, "region-item-size-typed-800.png");
}
