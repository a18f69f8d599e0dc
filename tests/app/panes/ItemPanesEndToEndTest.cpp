// The second video's item panes in the main window, with real input under Xvfb: the
// inset is picked in the item list, its rectangle dragged on the preview, its place
// typed, its opacity and its look (frame, thickness, colour, proportions) set in the
// properties pane, each an undo step that undo and redo walk; the placement and the
// look are saved, read back, and produced as they were set; both are given to the
// other insets that the time selection reaches.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/slider.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "model/items/ItemVisualProperties.h"
#include "model/TimeSelectionModel.h"
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr uint32_t kMainColour = 0xFF2040C0; // blue
constexpr uint32_t kInsetColour = 0xFFE02020; // red
constexpr int kClipWidth = 320, kClipHeight = 240;
// The composed frame is the main clip's, though the project keeps its first size.
constexpr int kFrameWidth = kClipWidth, kFrameHeight = kClipHeight;

class ItemPanesEndToEndTest : public ItemPaneFrameTest {
protected:
    static constexpr int64_t kInsetEnd = Sec / 2;

    // With laterInset, a second inset follows the first until the main clip ends.
    void OpenInsetProject(bool laterInset = false)
    {
        testmedia::ClipSpec spec;
        spec.width = kClipWidth;
        spec.height = kClipHeight;
        spec.frameCount = 25;
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = kMainColour;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "main.mp4", spec), "");
        spec.width = 160;
        spec.height = 120;
        spec.colour = kInsetColour;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "inset.mp4", spec), "");
        GeneratedProject project;
        project.frameRate = 25.0;
        project.sizeConfirmed = true;
        project.clips.push_back({StreamMainVideo, 0, Sec, Wx(m_dir / "main.mp4"), kClipWidth, kClipHeight, false, {}});
        project.clips.push_back(
            {StreamSecondVideo, 0, kInsetEnd, Wx(m_dir / "inset.mp4"), 160, 120, false, PixelRect{16, 16, 80, 60}});
        if (laterInset)
            project.clips.push_back({StreamSecondVideo, kInsetEnd, Sec, Wx(m_dir / "inset.mp4"), 160, 120, false,
                                     PixelRect{160, 120, 80, 60}});
        OpenProject(project, "Inset.fwp");
    }

    std::vector<int> InsetIds() const { return InsetIds(Model()); }
    static std::vector<int> InsetIds(const TimelineModel& model)
    {
        std::vector<int> ids;
        model.ListItemIdsOfStream(StreamSecondVideo, &ids);
        return ids;
    }
    int InsetId() const
    {
        const std::vector<int> ids = InsetIds();
        return ids.empty() ? -1 : ids[0];
    }
    PixelRect InsetRect() const
    {
        const ItemVisualProperties* record = Model().GetItemRecord(InsetId());
        return record ? record->rect : PixelRect{};
    }
    float InsetOpacity() const { return Model().GetItemRecord(InsetId())->factor; }

    ObjectPropertiesPane& Properties() const { return m_frame->GetObjectProperties(); }
    wxTextCtrl& Field(int id) const { return *static_cast<wxTextCtrl*>(Properties().FindWindow(id)); }

    // Drags the preview's region from its middle by (dx, dy) screen pixels.
    void DragRegion(int dx, int dy)
    {
        const VideoRect& view = m_frame->GetPreviewCanvasWindow().ProjectPreview().Region().ViewRect();
        DragOnPreview(wxPoint((view.left + view.right) / 2, (view.top + view.bottom) / 2), dx, dy);
    }
};

TEST_F(ItemPanesEndToEndTest, TheInsetIsPickedPlacedUndoneSavedAndProducedWhereItWasPut)
{
    OpenInsetProject();
    ASSERT_GE(InsetId(), 0);
    m_frame->OnItemList();
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ItemList);
    ItemListPane& list = m_frame->GetItemList();
    ASSERT_EQ(list.RowCount(), 1);
    SaveScreenshot(*m_frame, "item-list-1200.png");
    auto& rows = *static_cast<wxListCtrl*>(list.FindWindow(ItemListPane::IdList));
    wxRect row;
    rows.GetItemRect(0, row);
    ClickAt(rows.ClientToScreen(row.GetPosition() + wxPoint(20, row.height / 2)), true);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ObjectProperties; }));
    EXPECT_EQ(Properties().ItemId(), InsetId());
    EXPECT_EQ(Field(ObjectPropertiesPane::IdLeft).GetValue(), "16");
    EXPECT_EQ(Field(ObjectPropertiesPane::IdWidth).GetValue(), "80");
    SaveScreenshot(*m_frame, "object-properties-1200.png");
    VideoPreviewWindow& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    ASSERT_TRUE(preview.Region().IsActive());
    ASSERT_TRUE(RunLoopUntil([&] { return preview.Region().Bounds().Width() > 0; }));
    const size_t stepsBefore = m_frame->GetDocument().GetHistorySize();

    // A drag on the preview moves the inset, keeping its size.
    const double scale = static_cast<double>(preview.Region().Bounds().Width()) / kFrameWidth;
    DragRegion(static_cast<int>(60 * scale), static_cast<int>(40 * scale));
    const PixelRect dragged = InsetRect();
    EXPECT_NEAR(dragged.x, 76, 3);
    EXPECT_NEAR(dragged.y, 56, 3);
    EXPECT_EQ(dragged.width, 80);
    EXPECT_EQ(dragged.height, 60);
    EXPECT_EQ(Field(ObjectPropertiesPane::IdLeft).GetValue(), wxString::Format("%d", dragged.x));

    // Typed values land in the record; a left edge past the frame stops at the last
    // place that keeps the inset inside.
    TypeInto(Field(ObjectPropertiesPane::IdTop), "150");
    TypeInto(Field(ObjectPropertiesPane::IdLeft), "900");
    EXPECT_EQ(InsetRect(), (PixelRect{kFrameWidth - 80, 150, 80, 60}));
    EXPECT_EQ(Field(ObjectPropertiesPane::IdLeft).GetValue(), "240");
    auto& opacity = *static_cast<wxSlider*>(Properties().FindWindow(ObjectPropertiesPane::IdOpacity));
    opacity.SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_HOME);
    PumpFor(std::chrono::milliseconds(150));
    m_input.Char(WXK_END);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_FLOAT_EQ(InsetOpacity(), 1.0f);
    EXPECT_EQ(m_frame->GetDocument().GetHistorySize(), stepsBefore + 5) << "drag, top, left, and two opacity steps";

    // Undo walks back over the opacity and the left edge, redo forward again; the pane
    // edits on in the model the undo put in place.
    m_frame->OnUndo();
    EXPECT_FLOAT_EQ(InsetOpacity(), 0.0f);
    m_frame->OnUndo();
    EXPECT_FLOAT_EQ(InsetOpacity(), 1.0f);
    m_frame->OnUndo();
    EXPECT_EQ(InsetRect(), (PixelRect{dragged.x, 150, 80, 60}));
    EXPECT_EQ(Field(ObjectPropertiesPane::IdLeft).GetValue(), wxString::Format("%d", dragged.x));
    m_frame->OnRedo();
    EXPECT_EQ(InsetRect(), (PixelRect{kFrameWidth - 80, 150, 80, 60}));
    EXPECT_EQ(Properties().ItemId(), InsetId());

    // Ctrl+Enter keeps the placement and goes back to the list.
    Field(ObjectPropertiesPane::IdWidth).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ItemList; }));
    EXPECT_FALSE(preview.Region().IsActive());

    // Saved and opened again, the inset keeps its place; produced, it shows there.
    MainFrame& reopened = SaveAndReopen();
    ASSERT_NE(reopened.GetDocument().GetModel(), nullptr);
    TimelineModel& model = *reopened.GetDocument().GetModel();
    const std::vector<int> ids = InsetIds(model);
    ASSERT_EQ(ids.size(), 1u);
    ASSERT_NE(model.GetItemRecord(ids[0]), nullptr);
    EXPECT_EQ(model.GetItemRecord(ids[0])->rect, (PixelRect{kFrameWidth - 80, 150, 80, 60}));

    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const testmedia::DecodedPictures pictures = Produce(reopened, "inset-out.mp4");
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& picture = *pictures.frames[1];
    ASSERT_EQ(picture.width, kFrameWidth);
    ASSERT_EQ(picture.height, kFrameHeight);
    ASSERT_EQ(picture.format, AV_PIX_FMT_YUV420P) << av_get_pix_fmt_name(static_cast<AVPixelFormat>(picture.format));
    // Red inside the inset's new place, blue where it was and around it.
    EXPECT_GT(RedDifferenceAt(picture, kFrameWidth - 40, 180), 180);
    EXPECT_LT(RedDifferenceAt(picture, 56, 46), 140);
    EXPECT_LT(RedDifferenceAt(picture, kFrameWidth - 100, 180), 140);
    EXPECT_LT(RedDifferenceAt(picture, kFrameWidth - 40, 140), 140);
    EXPECT_LT(RedDifferenceAt(picture, kFrameWidth - 40, 220), 140);
}

// A width past the frame is held to the frame's width with a hint, the left edge
// moving so that the inset stays inside; Esc puts back everything the pane changed.
TEST_F(ItemPanesEndToEndTest, AWidthPastTheFrameIsHeldAndEscPutsEverythingBack)
{
    OpenInsetProject();
    m_frame->SetSize(760, 540);
    PumpFor(std::chrono::milliseconds(300));
    m_frame->OnItemList();
    SaveScreenshot(*m_frame, "item-list-760.png");
    m_frame->OpenListedItem(InsetId());
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ObjectProperties);
    PumpFor(std::chrono::milliseconds(300));
    TypeInto(Field(ObjectPropertiesPane::IdWidth), "1000");
    EXPECT_EQ(InsetRect(), (PixelRect{0, 16, kFrameWidth, 60}));
    EXPECT_EQ(Field(ObjectPropertiesPane::IdWidth).GetValue(), "320");
    EXPECT_TRUE(GetHintWindow().IsShown());
    SaveScreenshot(*m_frame, "object-properties-760.png");
    auto& opacity = *static_cast<wxSlider*>(Properties().FindWindow(ObjectPropertiesPane::IdOpacity));
    opacity.SetFocus();
    m_input.Char(WXK_HOME);
    PumpFor(std::chrono::milliseconds(150));
    ASSERT_FLOAT_EQ(InsetOpacity(), 0.0f);

    // The region shows only while the play position lies within the inset's time.
    VideoPreviewWindow& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    EXPECT_TRUE(preview.Region().IsActive());
    g_timeSelection.SetPosition(kInsetEnd + Sec / 4);
    EXPECT_FALSE(preview.Region().IsActive());
    g_timeSelection.SetPosition(kInsetEnd);
    EXPECT_TRUE(preview.Region().IsActive());

    Field(ObjectPropertiesPane::IdWidth).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ItemList; }));
    EXPECT_EQ(InsetRect(), (PixelRect{16, 16, 80, 60}));
    EXPECT_FLOAT_EQ(InsetOpacity(), 1.0f);
    EXPECT_EQ(Properties().ItemId(), -1);
}

// The inset's look, each part set with the mouse as one undo step: a thick frame in a
// colour of its own, and the picture fitted into a rectangle wider than it keeping its
// proportions; saved, read back and produced so.
TEST_F(ItemPanesEndToEndTest, TheInsetsFrameAndFitAreSetUndoneAndProduced)
{
    OpenInsetProject();
    m_frame->OnItemList();
    m_frame->OpenListedItem(InsetId());
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ObjectProperties);
    PumpFor(std::chrono::milliseconds(300));
    TypeInto(Field(ObjectPropertiesPane::IdHeight), "30");
    const auto record = [&] { return *Model().GetItemRecord(InsetId()); };
    ASSERT_EQ(record().rect, (PixelRect{16, 16, 80, 30}));
    const size_t stepsBefore = m_frame->GetDocument().GetHistorySize();

    auto& style = *static_cast<wxChoice*>(Properties().FindWindow(ObjectPropertiesPane::IdFrameStyle));
    auto& swatch = *static_cast<ColourSwatchButton*>(Properties().FindWindow(ObjectPropertiesPane::IdColour));
    EXPECT_FALSE(style.IsEnabled());
    ClickCheck(*static_cast<wxCheckBox*>(Properties().FindWindow(ObjectPropertiesPane::IdFrame)));
    EXPECT_EQ(record().words[0], 1);
    EXPECT_TRUE(style.IsEnabled());
    // The thickness list opens under the pointer; two steps down is the thick frame.
    ClickAt(style.GetScreenRect().GetPosition() + wxPoint(20, style.GetSize().y / 2));
    for (const int key : {WXK_DOWN, WXK_DOWN, WXK_RETURN}) {
        m_input.Char(key);
        PumpFor(std::chrono::milliseconds(150));
    }
    ASSERT_TRUE(RunLoopUntil([&] { return record().words[1] == 2; }));
    EXPECT_EQ(record().FrameThickness(), 8);
    ClickCheck(*static_cast<wxCheckBox*>(Properties().FindWindow(ObjectPropertiesPane::IdOwnColour)));
    EXPECT_EQ(record().words[2], 1);
    ClickAt(swatch.GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(RunLoopUntil([&] { return swatch.Popup() && swatch.Popup()->IsShownOnScreen(); }));
    const int greenCell = swatch.Popup()->Grid().FindCell(RgbColour{0, 255, 0});
    ASSERT_GE(greenCell, 0);
    const PixelRect cell = swatch.Popup()->Grid().CellRect(greenCell);
    ClickAt(swatch.Popup()->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
    ASSERT_TRUE(RunLoopUntil([&] { return record().colour == 0xFF00FF00u; }));
    auto& keep = *static_cast<wxCheckBox*>(Properties().FindWindow(ObjectPropertiesPane::IdKeepProportions));
    ClickCheck(keep);
    EXPECT_EQ(record().option, 1);
    EXPECT_EQ(m_frame->GetDocument().GetHistorySize(), stepsBefore + 5);

    m_frame->OnUndo();
    EXPECT_EQ(record().option, 0);
    EXPECT_FALSE(keep.GetValue());
    m_frame->OnRedo();
    EXPECT_EQ(record().option, 1);
    EXPECT_TRUE(keep.GetValue());

    Field(ObjectPropertiesPane::IdWidth).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_RETURN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ItemList; }));
    MainFrame& reopened = SaveAndReopen();
    ASSERT_NE(reopened.GetDocument().GetModel(), nullptr);
    TimelineModel& model = *reopened.GetDocument().GetModel();
    const std::vector<int> ids = InsetIds(model);
    ASSERT_EQ(ids.size(), 1u);
    const ItemVisualProperties& read = *model.GetItemRecord(ids[0]);
    EXPECT_EQ(read.FrameThickness(), 8);
    EXPECT_EQ(read.FrameColour(), 0xFF00FF00u);
    EXPECT_TRUE(read.KeepsProportions());

    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const testmedia::DecodedPictures pictures = Produce(reopened, "framed-out.mp4");
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& picture = *pictures.frames[1];
    ASSERT_EQ(picture.format, AV_PIX_FMT_YUV420P);
    // Green frame 8 pixels in from the 80 x 30 rectangle's edges; the 40 x 30 picture
    // in its middle (x 36 to 76), the main picture between.
    EXPECT_GT(LumaAt(picture, 20, 31), 120) << "frame";
    EXPECT_LT(RedDifferenceAt(picture, 20, 31), 100) << "frame";
    EXPECT_LT(LumaAt(picture, 30, 31), 100) << "main picture beside the fitted inset";
    EXPECT_LT(RedDifferenceAt(picture, 30, 31), 140);
    EXPECT_GT(RedDifferenceAt(picture, 56, 31), 180) << "inset";
    EXPECT_LT(RedDifferenceAt(picture, 56, 60), 140) << "below the rectangle";
}

// The later inset's placement and then its look are given to the earlier one, which
// a selection across both reaches: one undo step each, off while the selection
// reaches no other inset; produced, the earlier inset shows where the later one was put.
TEST_F(ItemPanesEndToEndTest, PlacementAndLookGoToTheInsetsTheSelectionReaches)
{
    OpenInsetProject(true);
    const std::vector<int> ids = InsetIds();
    ASSERT_EQ(ids.size(), 2u);
    const auto record = [&](int id) { return *Model().GetItemRecord(id); };
    m_frame->OnItemList();
    m_frame->OpenListedItem(ids[1]);
    ASSERT_EQ(Properties().ItemId(), ids[1]);
    PumpFor(std::chrono::milliseconds(300));
    TypeInto(Field(ObjectPropertiesPane::IdLeft), "200");
    TypeInto(Field(ObjectPropertiesPane::IdTop), "20");
    ClickCheck(*static_cast<wxCheckBox*>(Properties().FindWindow(ObjectPropertiesPane::IdFrame)));
    ASSERT_EQ(record(ids[1]).rect, (PixelRect{200, 20, 80, 60}));
    ASSERT_EQ(record(ids[1]).words[0], 1);

    auto& placement = *static_cast<wxButton*>(Properties().FindWindow(ObjectPropertiesPane::IdApplyPlacement));
    auto& look = *static_cast<wxButton*>(Properties().FindWindow(ObjectPropertiesPane::IdApplyLook));
    const auto clickButton = [&](wxButton& button) {
        ClickAt(button.GetScreenRect().GetPosition() + wxPoint(button.GetSize().x / 2, button.GetSize().y / 2));
    };
    // Within the later inset only, or touching the earlier one's end, the selection
    // reaches no other inset.
    for (const auto& [first, second] : {std::pair{Sec * 3 / 5, Sec * 4 / 5}, std::pair{kInsetEnd, Sec}}) {
        g_timeSelection.SetSelection(first, second, 0);
        PumpFor(std::chrono::milliseconds(200));
        EXPECT_FALSE(placement.IsEnabled()) << first << " to " << second;
        EXPECT_FALSE(look.IsEnabled());
    }
    g_timeSelection.SetSelection(Sec / 4, Sec * 3 / 4, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return placement.IsEnabled() && look.IsEnabled(); }));
    SaveScreenshot(*m_frame, "object-properties-apply-1200.png");
    const size_t stepsBefore = m_frame->GetDocument().GetHistorySize();
    clickButton(placement);
    EXPECT_EQ(record(ids[0]).rect, (PixelRect{200, 20, 80, 60}));
    EXPECT_EQ(record(ids[0]).words[0], 0) << "the placement leaves the look";
    clickButton(look);
    EXPECT_EQ(record(ids[0]).words[0], 1);
    EXPECT_EQ(record(ids[0]).rect, (PixelRect{200, 20, 80, 60}));
    EXPECT_EQ(m_frame->GetDocument().GetHistorySize(), stepsBefore + 2);

    m_frame->OnUndo();
    EXPECT_EQ(record(ids[0]).words[0], 0);
    EXPECT_EQ(record(ids[0]).rect, (PixelRect{200, 20, 80, 60}));
    m_frame->OnUndo();
    EXPECT_EQ(record(ids[0]).rect, (PixelRect{16, 16, 80, 60}));
    EXPECT_EQ(record(ids[1]).rect, (PixelRect{200, 20, 80, 60})) << "the edited inset keeps its own";
    m_frame->OnRedo();
    m_frame->OnRedo();
    EXPECT_EQ(record(ids[0]).rect, (PixelRect{200, 20, 80, 60}));
    EXPECT_EQ(record(ids[0]).words[0], 1);

    if (!testmedia::HasH264Encoder())
        GTEST_SKIP() << "no H.264 encoder";
    const testmedia::DecodedPictures pictures = Produce(*m_frame, "applied-out.mp4");
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& picture = *pictures.frames[1];
    ASSERT_EQ(picture.format, AV_PIX_FMT_YUV420P);
    // The earlier inset in its new place; blue where it was.
    EXPECT_GT(RedDifferenceAt(picture, 240, 50), 180);
    EXPECT_LT(RedDifferenceAt(picture, 56, 46), 140);
}

// Delete all in the item list, clicked and answered Yes, takes every inset out as one
// undo step; the undo brings them all back and the list shows them again.
TEST_F(ItemPanesEndToEndTest, DeleteAllInTheListIsOneUndoStep)
{
    OpenInsetProject(true);
    const std::vector<int> insets = InsetIds();
    ASSERT_EQ(insets.size(), 2u);
    m_frame->OnItemList();
    ItemListPane& list = m_frame->GetItemList();
    ASSERT_TRUE(RunLoopUntil([&] { return list.IsShownOnScreen() && list.RowCount() == 2; }));
    const int steps = m_frame->GetDocument().GetHistoryPosition();
    m_prompt.QueueAnswer(AnswerYes);
    wxWindow& deleteAll = *list.FindWindow(ItemListPane::IdDeleteAll);
    ClickAt(deleteAll.GetScreenRect().GetPosition() + deleteAll.GetSize() / 2);
    ASSERT_TRUE(RunLoopUntil([&] { return InsetIds().empty(); }));
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), steps + 1) << "one step for the whole list";

    m_frame->OnUndo();
    EXPECT_EQ(InsetIds(), insets);
}

} // namespace
