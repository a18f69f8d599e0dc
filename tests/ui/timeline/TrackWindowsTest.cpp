/*
 * Drives real timeline windows with simulated mouse and keyboard input, then checks what the
 * model, the container and the pixels on screen made of it. The fixture fills a model with three
 * clips and a marker, builds a clip row and a marker row over it and hands both the container's
 * time scale, so a scroll or a longer timeline reaches the two together. Input travels through the
 * desktop, which is why the frame is raised and the event loop pumped before results are read.
 * Expected positions are computed from the time scale or from element rectangles, so they don't
 * depend on the zoom the window happens to get.
 */
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/markers/TimelineMarker.h"
#include "resources/StringTable.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/SharedTooltip.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/elements/EntryElements.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/uiaction.h>

namespace {

// The container as a timeline control would use it, recording the edits it hears of.
class RecordingContainer : public TrackContainerWnd {
public:
    using TrackContainerWnd::TrackContainerWnd;
    // Descriptions are kept in call order, so a test can check both how many edits were opened and
    // what the latest one was called.
    void BeginEdit(const wxString& description) override { edits.push_back(description); }
    void EndEdit() override { ++endedEdits; }
    // Only the number of notices is kept; the row and the element passed in are ignored.
    void OnElementDropped(TrackPaneBase*, TrackElement*) override { ++drops; }

    std::vector<wxString> edits;
    int endedEdits = 0;
    int drops = 0;
};

// Member order matters here: the model reference needs m_world, and the container needs the frame
// as its parent. The windows are plain pointers because wxWidgets parents delete their children,
// so destroying the frame disposes of the container and both rows.
class TrackWindowsTest : public WxServicesTest {
protected:
    TrackWindowsTest()
    {
        // The clips cover 1 to 3 s, 4 to 6 s and 8 to 12 s. The gaps between them matter: tests
        // look for background colour there, place an extra element in one and move the pointer
        // into one to leave a clip.
        m_clipIds = {AddItem(m_model, StreamMainVideo, 1 * Sec, 3 * Sec), AddItem(m_model, StreamMainVideo, 4 * Sec, 6 * Sec),
                     AddItem(m_model, StreamMainVideo, 8 * Sec, 12 * Sec)};
        auto marker = std::make_unique<TimelineMarker>();
        // The marker element and the pixel test both find the marker again by this id.
        marker->id = 7;
        marker->ownerItemId = m_clipIds[0];
        marker->time = 5 * Sec;
        m_model.AddMarker(std::move(marker));

        m_frame->SetSize(60, 60, 800, 260);
        // The client area is smaller than the 800 by 260 frame by its title bar and borders, so it
        // is asked for instead of assumed.
        m_container->SetSize(m_frame->GetClientSize());
        m_clips = new TrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(), 60);
        m_marks = new TrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(), 30);
        for (const int id : m_clipIds) {
            auto clip = std::make_unique<ItemClipElement>(m_clips, &m_container->GetTimeScale(), ItemHandle(&m_model, id, -1));
            const TimelineItem& item = ItemOf(m_model, id);
            m_clips->AddElement(std::move(clip), item.start, item.end);
        }
        auto mark = std::make_unique<MarkerElement>(m_marks, &m_container->GetTimeScale(), &m_model, 7);
        // Read before the move on the next line, which leaves mark null. The element is then added
        // with equal start and end, since a mark has a position but no length.
        const int64_t markTime = mark->GetStart();
        m_marks->AddElement(std::move(mark), markTime, markTime);
        m_container->AppendChild(m_clips, 4);
        m_container->AppendChild(m_marks, 0);
        m_frame->Show();
        // Clicks and screenshots need the rows really on the screen, so construction waits for
        // that and then gives pending paint and size events some time to be handled.
        RunLoopUntil([&] { return m_clips->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
    }
    ~TrackWindowsTest() override
    {
        // Gone before the model it shows.
        m_frame->Destroy();
        // Destroy only queues a top-level window for deletion; the idle pass carries it out.
        // Without it the rows could still exist when m_world, which is destroyed after this body,
        // is already gone.
        wxTheApp->ProcessIdle();
    }

    TrackElement& Clip(int index) const { return *m_clips->GetElementAt(index); }
    // The simulator works in desktop coordinates while the tests think in coordinates of a row, so
    // pointer targets inside a row pass through here.
    wxPoint ScreenPoint(const TrackWnd* track, int x, int y) const { return track->ClientToScreen(wxPoint(x, y)); }

    // Presses at from, moves to to in small steps and releases there.
    void Drag(const TrackWnd* track, wxPoint from, wxPoint to)
    {
        m_frame->Raise();
        m_simulator.MouseMove(ScreenPoint(track, from.x, from.y));
        PumpFor(std::chrono::milliseconds(100));
        m_simulator.MouseDown();
        PumpFor(std::chrono::milliseconds(100));
        for (int step = 1; step <= 10; ++step) {
            // Multiplying before dividing keeps short drags alive in integer arithmetic: for a
            // distance of 2 pixels, step 5 gives 2 * 5 / 10 = 1, while 2 / 10 would stay 0. Step
            // 10 lands exactly on the target.
            const wxPoint at = from + (to - from) * step / 10;
            m_simulator.MouseMove(ScreenPoint(track, at.x, at.y));
            PumpFor(std::chrono::milliseconds(30));
        }
        m_simulator.MouseUp();
        PumpFor(std::chrono::milliseconds(200));
    }

    // The row as it stands on the screen, saved as a PNG and read back.
    wxImage Screenshot(const TrackWnd* track, const TempDir& folder) const
    {
        const wxSize size = track->GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner scope ends the memory DC before the bitmap is converted, because a bitmap
            // should not be read while it is still selected into a DC.
            wxMemoryDC memory(bitmap);
            // Copying from the screen captures what the user would see, so the row has to be
            // visible and uncovered at this moment.
            wxScreenDC screen;
            const wxPoint origin = track->ClientToScreen(wxPoint(0, 0));
            memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
        }
        const wxString path = (folder / "row.png").string();
        // Image handlers are global to the process, so the PNG handler is added only if an earlier
        // test or the program has not done so. wxImage takes ownership of it.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        // A second screenshot in the same folder overwrites this file, which does no harm: the
        // image returned earlier already holds its pixels in memory.
        bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
        return wxImage(path, wxBITMAP_TYPE_PNG);
    }

    // Goes through the painter's own conversion, so the result can be compared directly with
    // palette entries and with values such as 0xFF0000 for pure red.
    static TrackColour PixelAt(const wxImage& image, int x, int y)
    {
        return WxElementPainter::FromWx(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    std::vector<int> m_clipIds;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "timeline");
    RecordingContainer* m_container = new RecordingContainer(m_frame);
    TrackWnd* m_clips = nullptr;
    TrackWnd* m_marks = nullptr;
    wxUIActionSimulator m_simulator;
};

TEST_F(TrackWindowsTest, ClipsAndMarksAppearWhereTheModelPutsThem)
{
    g_timeSelection.SetSelection(Sec / 2, Sec / 2, 0);
    // 7 s lies in the gap between the second and third clips, so the position line crosses no clip
    // and the column beside it can be expected to show plain background.
    g_timeSelection.SetPosition(7 * Sec);
    // A solid colour lets a single pixel tell the picture from the empty frame, wherever inside
    // the picture it is read.
    wxImage red(16, 12);
    red.SetRGB(wxRect(0, 0, 16, 12), 255, 0, 0);
    static_cast<ItemClipElement&>(Clip(0)).AddThumbnail(std::make_unique<WxThumbnailPicture>(red), 0);
    PumpFor(std::chrono::milliseconds(200));
    TempDir folder;
    const TimeScale& scale = m_container->GetTimeScale();
    const wxImage clips = Screenshot(m_clips, folder);
    ASSERT_TRUE(clips.IsOk());
    const int middle = clips.GetHeight() / 2;
    const TrackPalette& palette = m_clips->GetTrackPalette();
    for (const int id : m_clipIds) {
        const TimelineItem& item = ItemOf(m_model, id);
        const int left = scale.TimeToX(item.start);
        const int right = scale.TimeToX(item.end);
        // A clip that runs past the right side of the screenshot is skipped, since its right edge
        // has no pixel to read.
        if (right > clips.GetWidth())
            continue;
        // The right edge is exclusive. With left 100 and right 200, the frame is expected at
        // columns 100 and 199, and background at 98 and 201.
        EXPECT_EQ(PixelAt(clips, left, middle), palette.frameNormal) << "clip " << id << " at x " << left;
        EXPECT_EQ(PixelAt(clips, right - 1, middle), palette.frameNormal) << "clip " << id;
        EXPECT_EQ(PixelAt(clips, left - 2, middle), palette.background) << "clip " << id;
        EXPECT_EQ(PixelAt(clips, right + 1, middle), palette.background) << "clip " << id;
    }
    // The first clip's picture starts inside its frame, the others show an empty frame.
    const int firstInside = scale.TimeToX(ItemOf(m_model, m_clipIds[0]).start) + 4;
    const int secondInside = scale.TimeToX(ItemOf(m_model, m_clipIds[1]).start) + 4;
    // Both samples lie 6 pixels right of the clip's left edge, beyond the frame line and still
    // within the picture's width.
    EXPECT_EQ(PixelAt(clips, firstInside + 2, middle), 0xFF0000U);
    EXPECT_EQ(PixelAt(clips, secondInside + 2, middle), palette.emptyFrame);
    const wxImage marks = Screenshot(m_marks, folder);
    const int markX = scale.TimeToX(m_model.FindMarker(7)->GetTime());
    EXPECT_EQ(PixelAt(marks, markX, marks.GetHeight() / 2), 0x00C800U);
    EXPECT_EQ(PixelAt(marks, markX + 12, marks.GetHeight() / 2), palette.background);

    // The play position is one column in the text colour across every row.
    const int positionX = scale.TimeToX(7 * Sec);
    // Row 3 is near the top, away from the middle line the other checks use. Testing the next
    // column as well proves that the line is one pixel wide.
    for (const wxImage* row : {&clips, &marks}) {
        EXPECT_EQ(PixelAt(*row, positionX, 3), palette.text);
        EXPECT_EQ(PixelAt(*row, positionX + 1, 3), palette.background);
    }
}

TEST_F(TrackWindowsTest, ClickingAClipSelectsItAndDraggingItMovesTheItem)
{
    const wxRect second = m_clips->GetElementRect(Clip(1));
    const wxPoint centre(second.x + second.width / 2, 30);
    m_frame->Raise();
    m_simulator.MouseMove(ScreenPoint(m_clips, centre.x, centre.y));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(m_clips->GetSelectedElement(), &Clip(1));
    // A plain click already opens an edit, although nothing has moved yet.
    ASSERT_EQ(m_container->edits.size(), 1U);
    EXPECT_EQ(m_container->edits[0], LoadResourceString(kStringClipEdit));

    // Taken before the drag, so the expected shift uses the scale under which the 40 pixels are
    // travelled.
    const int64_t unitsPerPixel = m_container->GetTimeScale().GetUnitsPerPixel();
    // A press soon after the click would be a double click.
    PumpFor(std::chrono::milliseconds(800));
    Drag(m_clips, centre, centre + wxPoint(40, 0));
    // Start and end shift by the same amount, so the move keeps the item's length of 2 s.
    EXPECT_EQ(ItemOf(m_model, m_clipIds[1]).start, 4 * Sec + 40 * unitsPerPixel);
    EXPECT_EQ(ItemOf(m_model, m_clipIds[1]).end, 6 * Sec + 40 * unitsPerPixel);
    EXPECT_GE(m_container->drops, 1);
}

TEST_F(TrackWindowsTest, TheSelectedClipShowsTheFocusFrameOnlyWhileItsRowHasTheFocus)
{
    const wxRect second = m_clips->GetElementRect(Clip(1));
    // Dark dots along the top of the focus frame, inside the clip's own frame, as the
    // row paints itself now.
    auto focusDots = [&] {
        const wxSize size = m_clips->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC memory(bitmap);
            // Painting into a bitmap asks the row directly, so the count doesn't depend on when
            // the screen was last refreshed.
            m_clips->PaintRow(memory, wxRect(wxPoint(0, 0), size));
        }
        const wxImage row = bitmap.ConvertToImage();
        int dots = 0;
        // A pixel counts as dark when the top two bits of each channel are clear, that is, each is
        // below 64. GetRight is inclusive: for x 100 and width 80 it is 179, and the columns
        // tested are 103 to 176.
        for (int x = second.x + 3; x < second.GetRight() - 2; ++x)
            dots += (PixelAt(row, x, 2) & 0xC0C0C0U) == 0 ? 1 : 0;
        return dots;
    };
    EXPECT_EQ(focusDots(), 0);

    m_frame->Raise();
    m_simulator.MouseMove(ScreenPoint(m_clips, second.x + second.width / 2, 30));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_EQ(m_clips->GetSelectedElement(), &Clip(1));
    ASSERT_TRUE(m_clips->HasFocus());
    // The frame is dotted, so only part of the columns are dark. For a clip 80 pixels wide, more
    // than 20 dots are wanted, which a few stray dark pixels would not reach.
    EXPECT_GT(focusDots(), second.width / 4);
    // The arguments are left, top, right and bottom, the sides the dot count above relies on.
    EXPECT_EQ(Clip(1).GetFocusFrameRect(), TrackRect(second.x + 3, 2, second.GetRight() - 2, second.height - 2));

    // A click on the marker row takes the keyboard away: the frame goes with it.
    m_simulator.MouseMove(ScreenPoint(m_marks, 700, 10));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_FALSE(m_clips->HasFocus());
    EXPECT_EQ(focusDots(), 0);
}

TEST_F(TrackWindowsTest, DraggingAClipEdgeTrimsTheItem)
{
    const wxRect first = m_clips->GetElementRect(Clip(0));
    const int64_t unitsPerPixel = m_container->GetTimeScale().GetUnitsPerPixel();
    // Pressing one pixel inside the right edge takes hold of the edge, not the body. The pointer
    // travels 50 pixels left, so only the end may change, by 50 times the units per pixel.
    Drag(m_clips, {first.GetRight() - 1, 30}, {first.GetRight() - 51, 30});
    EXPECT_EQ(ItemOf(m_model, m_clipIds[0]).start, 1 * Sec);
    EXPECT_EQ(ItemOf(m_model, m_clipIds[0]).end, 3 * Sec - 50 * unitsPerPixel);
}

TEST_F(TrackWindowsTest, ScrollBarAndWheelMoveEveryRowWithTheTimeScale)
{
    ASSERT_TRUE(m_container->IsHorizontalBarShown());
    const int clipBefore = m_clips->GetElementRect(Clip(2)).x;
    const wxScrollBar* bar = m_container->GetHorizontalBar();
    const wxRect barRect = bar->GetScreenRect();
    m_frame->Raise();
    // How far one click here scrolls depends on the platform's scroll bar, so the test reads the
    // new position and derives its later expectations from it.
    m_simulator.MouseMove(barRect.GetRight() - 20, barRect.y + barRect.height / 2);
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    RunLoopUntil([&] { return m_container->GetScrollPosition().x > 0; });
    const int position = m_container->GetScrollPosition().x;
    ASSERT_GT(position, 0);
    EXPECT_EQ(m_container->GetTimeScale().GetScrollOffset(), position);
    // Element rectangles are relative to the visible part, so scrolling right by some pixels moves
    // them left by the same number.
    EXPECT_EQ(m_clips->GetElementRect(Clip(2)).x, clipBefore - position);

    // A wheel turn back over a row scrolls one line back.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // Rotation equal to delta is one notch, and a positive value means turning away from the user.
    // The event goes straight to the marker row, so the pointer's place doesn't matter.
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    m_marks->GetEventHandler()->ProcessEvent(wheel);
    // One line is a tenth of the visible width but at least 5 pixels: 78 for a view of 780. From
    // position 50 the scroll would therefore stop at 0, which the max below allows for.
    const int line = std::max(5, m_container->GetTrackParent()->GetClientSize().x / 10);
    EXPECT_EQ(m_container->GetScrollPosition().x, std::max(0, position - line));
    EXPECT_EQ(m_container->GetTimeScale().GetScrollOffset(), m_container->GetScrollPosition().x);

    // The content ends before the view once the last clip goes: the view comes back.
    m_clips->RemoveElement(&Clip(2));
    PumpFor(std::chrono::milliseconds(100));
    // The second clip now ends last, at 6 s, and that content fits the view, so both the offset
    // and the bar have to go.
    EXPECT_EQ(m_container->GetTimeScale().GetEndTime(), 6 * Sec);
    EXPECT_EQ(m_container->GetTimeScale().GetScrollOffset(), 0);
    EXPECT_FALSE(m_container->IsHorizontalBarShown());
}

TEST_F(TrackWindowsTest, AMoveWithinTheDragDistanceMovesNothing)
{
    const wxRect second = m_clips->GetElementRect(Clip(1));
    const wxPoint centre(second.x + second.width / 2, 30);
    // Two pixels stay below the distance at which a press turns into a drag. The press still
    // selects the clip, as the last check shows.
    Drag(m_clips, centre, centre + wxPoint(2, 0));
    EXPECT_EQ(ItemOf(m_model, m_clipIds[1]).start, 4 * Sec);
    EXPECT_EQ(m_clips->GetSelectedElement(), &Clip(1));
}

TEST_F(TrackWindowsTest, DeleteRemovesADeletableElementAndRefusesOthers)
{
    auto fixed = std::make_unique<PlainItemElement>(m_clips, &m_container->GetTimeScale(),
                                                    ItemHandle(&m_model, m_clipIds[2], -1), TypeIdPlainItemA);
    // Kept before ownership passes to the row, so the element can still be addressed afterwards.
    TrackElement* undeletable = fixed.get();
    m_clips->AddElement(std::move(fixed), 6 * Sec + Sec / 4, 7 * Sec);
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks after a call
    // still run.
    auto pressDeleteOn = [&](TrackElement& element) {
        // A click selects a clip; an element that cannot move is selected as a
        // keyboard walk would select it.
        if (element.IsMovable()) {
            const wxRect rect = m_clips->GetElementRect(element);
            m_frame->Raise();
            m_simulator.MouseMove(ScreenPoint(m_clips, rect.x + rect.width / 2, 30));
            PumpFor(std::chrono::milliseconds(100));
            m_simulator.MouseClick();
        } else {
            m_clips->SelectElement(&element, true);
        }
        PumpFor(std::chrono::milliseconds(300));
        ASSERT_EQ(m_clips->GetSelectedElement(), &element);
        m_simulator.Char(WXK_DELETE);
        PumpFor(std::chrono::milliseconds(200));
    };
    // Counted with the extra element in place: three clips and one fixed element make 4, and one
    // successful delete leaves 3.
    const int count = m_clips->GetElementCount();
    // The refused delete comes first, so the finished edit counted at the end can only belong to
    // the clip.
    pressDeleteOn(*undeletable);
    EXPECT_EQ(m_clips->GetElementCount(), count);
    EXPECT_EQ(m_container->endedEdits, 0);

    pressDeleteOn(Clip(0));
    EXPECT_EQ(m_clips->GetElementCount(), count - 1);
    ASSERT_FALSE(m_container->edits.empty());
    // Selecting the clip with the mouse may record an edit of its own, so the latest description
    // is the one compared.
    EXPECT_EQ(m_container->edits.back(), LoadResourceString(kStringDeleteElement));
    EXPECT_EQ(m_container->endedEdits, 1);
}

TEST_F(TrackWindowsTest, HoveringAClipShowsItsNameAndTimesInTheToolTip)
{
    ItemOf(m_model, m_clipIds[1]).displayName = "Second clip";
    const wxRect second = m_clips->GetElementRect(Clip(1));
    m_frame->Raise();
    m_simulator.MouseMove(ScreenPoint(m_clips, second.x + 20, 30));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseMove(ScreenPoint(m_clips, second.x + 30, 30));
    ASSERT_TRUE(RunLoopUntil([&] { return SharedTooltip::IsShownFor(&Clip(1)); }));
    EXPECT_TRUE(SharedTooltip::GetText().StartsWith("Second clip\n"));
    // The clip shows its file's name; the tip names the whole path.
    const wxString path = ItemOf(m_model, m_clipIds[1]).path;
    EXPECT_TRUE(SharedTooltip::GetText().Contains(path));
    // AfterLast returns the part behind the final slash, or the whole string if there is none.
    EXPECT_EQ(Clip(1).GetText(), path.AfterLast('/'));
    // Thirty pixels left of the clip is the gap before it, so the tip has to vanish because the
    // pointer left the clip.
    m_simulator.MouseMove(ScreenPoint(m_clips, second.x - 30, 30));
    EXPECT_TRUE(RunLoopUntil([&] { return !SharedTooltip::IsShownFor(&Clip(1)); }));
}

TEST_F(TrackWindowsTest, HoldingADraggedClipPastTheRightEdgeScrollsOnAndExtendsTheTimeline)
{
    const wxRect first = m_clips->GetElementRect(Clip(0));
    const int width = m_clips->GetClientSize().x;
    const int64_t endBefore = m_container->GetTimeScale().GetEndTime();
    m_frame->Raise();
    m_simulator.MouseMove(ScreenPoint(m_clips, first.x + 20, 30));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(100));
    // The last move ends 60 to 99 pixels beyond the row's right edge, whatever its width.
    for (int x = first.x + 40; x < width + 100; x += 40) {
        m_simulator.MouseMove(ScreenPoint(m_clips, x, 30));
        PumpFor(std::chrono::milliseconds(30));
    }
    // The moves may already have scrolled the view, so the baseline is taken here. The pointer
    // then rests for 800 ms, and further scrolling has to come without mouse movement.
    const int scrolledBefore = m_container->GetScrollPosition().x;
    PumpFor(std::chrono::milliseconds(800));
    const int scrolled = m_container->GetScrollPosition().x;
    m_simulator.MouseUp();
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_GT(scrolled, scrolledBefore);
    EXPECT_GT(m_container->GetTimeScale().GetEndTime(), endBefore);
    // The clip began at first.x, which stood for 1 s. The bound is thus the time at the right edge
    // before scrolling, and a later start proves the drop used the scrolled view.
    EXPECT_GT(ItemOf(m_model, m_clipIds[0]).start, 1 * Sec + (width - first.x) * m_container->GetScale());
}

} // namespace
