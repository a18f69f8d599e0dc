// The main window's docking bars under a window manager, driven with the real mouse
// and keys: the timeline floats at the size it had and docks again the ways a user
// tries (a double click on its caption, dragged back over its place, the View menu);
// while it floats the window's shortcuts and the gallery's drops work in it and
// dialogs come up above it; and the window comes back where it was with its docks at
// the sizes the user left them.
#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/frame/PreviewCanvasBinding.h"
#include "tests/app/frame/WindowManager.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TransitionGallery.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/toolkit/dialogs/QuestionDialog.h"
#include "ui/toolkit/panels/FloatingBarCaption.h"
#include "ui/toolkit/panels/FloatingBarFrame.h"

namespace {

using namespace std::chrono_literals;

class MainFrameDockingBarsTest : public TimelineFrameTest {
protected:
    // Opens the generated project of two clips in a window under the window manager.
    bool Open()
    {
        if (!m_manager.Runs())
            return false;
        OpenGeneratedProject();
        m_frame->InitHotkeys(); // as the program does once the frame is built
        return true;
    }

    wxAuiPaneInfo& Bar() const { return m_frame->GetDockManager().GetPane(MainFrame::kTimelineBar); }
    int CaptionHeight() const
    {
        return m_frame->GetDockManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    }
    // A point on the caption of the docked timeline, and on the floating one's.
    wxPoint DockedCaption() const
    {
        const wxRect bar = Bar().window->GetScreenRect();
        return {bar.x + 80, bar.y - CaptionHeight() / 2 - 1};
    }
    wxPoint FloatingCaption() const
    {
        const auto* frame = dynamic_cast<FloatingBarFrame*>(Bar().frame);
        if (!frame || !frame->GetCaption()) {
            ADD_FAILURE() << "the timeline floats without a caption";
            return {};
        }
        const wxRect caption = frame->GetCaption()->GetScreenRect();
        return {caption.x + 80, caption.y + caption.height / 2};
    }
    wxSize TimelineSize() const { return Bar().window->GetSize(); }
    // The window that shows where a dragged bar would dock; null until one was shown.
    wxWindow* DockingHint() const
    {
        for (wxWindow* child : m_frame->GetChildren())
            if (child->IsTopLevel() && child->HasFlag(wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT) &&
                !dynamic_cast<wxAuiFloatingFrame*>(child))
                return child;
        return nullptr;
    }

    void Drag(wxPoint from, wxPoint to)
    {
        m_frame->Raise();
        DragPointer(m_input, from, to);
        PumpFor(400ms);
    }
    void DoubleClick(wxPoint at)
    {
        m_input.MouseMove(at);
        PumpFor(100ms);
        m_input.MouseDblClick();
        PumpFor(400ms);
    }
    // Drags the docked timeline up by its caption until it floats.
    void FloatByCaption()
    {
        Drag(DockedCaption(), DockedCaption() - wxPoint(0, 300));
        ASSERT_TRUE(RunLoopUntil([&] { return Bar().IsFloating() && Bar().frame && Bar().frame->IsShownOnScreen(); }));
    }
    // Drags the item of list under from to the point to. The list runs the drag in a
    // loop of its own from inside whichever pointer move started it, which then stays
    // busy until the drop: two timers take turns moving the pointer, so that the other
    // one carries the drag on. A move waits for its event in a loop of its own too, so
    // until the drag begins the other timer stays out of it: were both inside, neither
    // could go on. The pointer waits a third of the way for the drag to begin.
    void DragListItem(wxWindow& list, wxPoint from, wxPoint to)
    {
        bool begun = false, released = false;
        int step = 0, moving = 0;
        wxEvtHandler watch; // ahead of the list's own handler
        watch.Bind(wxEVT_LIST_BEGIN_DRAG, [&](wxListEvent& event) {
            begun = true;
            event.Skip();
        });
        list.PushEventHandler(&watch);
        const auto tick = [&](wxTimerEvent&) {
            if (released || (moving > 0 && !begun))
                return;
            ++moving;
            if (step == 3 && !begun)
                m_input.MouseMove(from + (to - from) * 3 / 10 + wxPoint(0, m_jiggle ^= 1));
            else if (++step <= 10)
                m_input.MouseMove(from + (to - from) * step / 10);
            else
                released = m_input.MouseUp();
            --moving;
        };
        wxTimer first, second;
        first.Bind(wxEVT_TIMER, tick);
        second.Bind(wxEVT_TIMER, tick);
        m_input.MouseMove(from);
        PumpFor(100ms);
        m_input.MouseDown();
        PumpFor(50ms);
        first.Start(60);
        PumpFor(30ms);
        second.Start(60);
        EXPECT_TRUE(RunLoopUntil([&] { return released; }));
        first.Stop();
        second.Stop();
        list.PopEventHandler();
        PumpFor(200ms);
    }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(300ms);
    }

    const WindowManager m_manager;
    wxUIActionSimulator m_input;
    int m_jiggle = 0;
};

TEST_F(MainFrameDockingBarsTest, TheTimelineDocksAgainTheWaysAUserTries)
{
    if (!Open())
        GTEST_SKIP() << "no window manager (openbox) to run on the display";
    const wxSize docked = TimelineSize();
    EXPECT_EQ(DockingHint(), nullptr) << "the hint is made when a drag first shows it";

    // Dragged out by its caption, it floats as large as it was docked.
    FloatByCaption();
    EXPECT_EQ(TimelineSize(), docked);
    SaveScreenshot(*Bar().frame, "timeline-floating.png");
    DoubleClick(FloatingCaption());
    ASSERT_TRUE(RunLoopUntil([&] { return Bar().IsDocked(); })) << "a double click on its caption";
    EXPECT_EQ(TimelineSize(), docked);

    // A double click on the docked caption floats it; dragged back over its place it docks.
    DoubleClick(DockedCaption());
    ASSERT_TRUE(RunLoopUntil([&] { return Bar().IsFloating(); }));
    const wxRect client(m_frame->ClientToScreen(wxPoint(0, 0)), m_frame->GetClientSize());
    Drag(FloatingCaption(), wxPoint(client.x + client.width / 2, client.GetBottom() - docked.y / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return Bar().IsDocked(); })) << "dragged back over its place";
    EXPECT_EQ(TimelineSize(), docked);
    ASSERT_NE(DockingHint(), nullptr) << "the hint showed over its place";
    EXPECT_FALSE(DockingHint()->IsShown()) << "and went with the drop";

    // The View menu's Timeline, its item before the last, brings the floating timeline back.
    FloatByCaption();
    m_frame->Raise();
    for (int attempt = 0; attempt < 5 && Bar().IsFloating(); ++attempt) {
        m_frame->GetPaneWindow(SwitchablePane::ClipBin)->SetFocus();
        PumpFor(100ms);
        Press('v', wxMOD_ALT);
        Press(WXK_UP);
        Press(WXK_UP);
        Press(WXK_RETURN);
    }
    EXPECT_TRUE(Bar().IsDocked()) << "View > Timeline";
    EXPECT_TRUE(Bar().IsShown());
}

TEST_F(MainFrameDockingBarsTest, WhileTheTimelineFloatsTheWindowsKeysDropsAndDialogsWork)
{
    if (!Open())
        GTEST_SKIP() << "no window manager (openbox) to run on the display";
    FloatByCaption();
    wxFrame* floating = Bar().frame;

    // Delete takes the clicked clip away and Ctrl+Z brings it back, pressed in the
    // floating timeline.
    const auto mainClips = [&] { return Model().GetItemCount(StreamMainVideo); };
    floating->Raise();
    m_input.MouseMove(Pane().ClientToScreen(PointAt(0, Sec / 2)));
    PumpFor(100ms);
    m_input.MouseClick();
    PumpFor(300ms);
    ASSERT_EQ(wxGetTopLevelParent(wxWindow::FindFocus()), floating);
    Press(WXK_DELETE);
    ASSERT_EQ(mainClips(), 1);
    Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(mainClips(), 2) << "Ctrl+Z in the floating timeline";

    // A dialog of the window comes up above the floating timeline.
    const std::string dialogTitle = "Floating timeline question";
    std::vector<std::string> stacked;
    RunModalSteps(
        [&] {
            QuestionDialog question(m_frame, dialogTitle, "Above the timeline?");
            question.ShowModal();
        },
        {[&](wxDialog& dialog, wxUIActionSimulator&) {
            stacked = StackedWindowTitles();
            dialog.EndModal(wxID_CANCEL);
        }});
    const auto above = std::ranges::find(stacked, dialogTitle);
    const auto timeline = std::ranges::find(stacked, floating->GetTitle().utf8_string());
    ASSERT_NE(above, stacked.end());
    ASSERT_NE(timeline, stacked.end());
    EXPECT_GT(above, timeline);

    // The gallery's cross-fade dragged onto the floating storyboard's junction.
    m_frame->Raise();
    const wxRect tool = m_frame->GetToolbar()->GetToolRect(MainFrame::CmdTransitionGallery);
    m_input.MouseMove(m_frame->GetToolbar()->ClientToScreen(tool.GetPosition() + tool.GetSize() / 2));
    PumpFor(100ms);
    m_input.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::TransitionGallery; }));
    ClipStripView& strip = m_frame->GetTimelineDockPane().GetStrip();
    ASSERT_TRUE(RunLoopUntil([&] { return strip.IsShownOnScreen() && strip.GetClipCount() == 2; }));
    TransitionGallery& gallery = m_frame->GetTransitionGallery().GetGallery();
    wxRect item;
    ASSERT_TRUE(gallery.GetItemRect(0, item));
    const EdgeRect junction = strip.GetLayout().TransitionRect(0);
    m_frame->Raise();
    DragListItem(gallery, gallery.ClientToScreen(item.GetPosition() + item.GetSize() / 2),
                 strip.ClientToScreen(wxPoint((junction.left + junction.right) / 2, (junction.top + junction.bottom) / 2)));
    EXPECT_TRUE(RunLoopUntil([&] { return Model().GetItemCount(StreamTransition) == 1; }));
}

TEST_F(MainFrameDockingBarsTest, TheWindowComesBackWhereItWasWithItsDocksAtTheirSizes)
{
    if (!m_manager.Runs())
        GTEST_SKIP() << "no window manager (openbox) to run on the display";
    // Starts the window as the program does; its place on the screen.
    const auto start = [&] {
        m_frame = &StartFrame();
        EXPECT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen() && m_frame->AreFirstScreenPiecesBuilt(); }));
        PumpFor(300ms);
        return m_frame->GetScreenRect();
    };
    const auto close = [&] {
        m_frame->Close();
        EXPECT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    };
    // What the user sets: the preview's width and the timeline's height.
    const auto previewWidth = [&] { return m_frame->GetDockManager().GetPane(MainFrame::kPreviewBar).window->GetSize().x; };
    const auto timelineHeight = [&] { return TimelineSize().y; };

    // Left where the window manager put it, with the edges of the preview and of the
    // timeline dragged.
    const wxRect placed = start();
    const wxRect preview = m_frame->GetDockManager().GetPane(MainFrame::kPreviewBar).window->GetScreenRect();
    const int middle = preview.y + preview.height / 2;
    Drag(wxPoint(preview.x - 4, middle), wxPoint(preview.x - 154, middle));
    const wxPoint timelineEdge = DockedCaption() - wxPoint(0, CaptionHeight() / 2 + 4);
    Drag(timelineEdge, timelineEdge - wxPoint(0, 120));
    const int preview1 = previewWidth(), timeline1 = timelineHeight();
    ASSERT_GT(preview1, preview.width + 100);
    ASSERT_GT(timeline1, 300);
    close();
    EXPECT_EQ(start(), placed);
    EXPECT_EQ(previewWidth(), preview1);
    EXPECT_EQ(timelineHeight(), timeline1);
    SaveScreenshot(*m_frame, "layout-restarted.png");

    // Moved by its title bar.
    Drag(placed.GetPosition() + wxPoint(placed.width / 3, 8), placed.GetPosition() + wxPoint(placed.width / 3 + 60, 48));
    const wxRect moved = m_frame->GetScreenRect();
    ASSERT_NE(moved, placed);
    close();
    EXPECT_EQ(start(), moved);
    EXPECT_EQ(previewWidth(), preview1);
    EXPECT_EQ(timelineHeight(), timeline1);
}

TEST_F(MainFrameDockingBarsTest, TheBarsAreDrawnAgainOnlyWhereTheyShow)
{
    if (!Open())
        GTEST_SKIP() << "no window manager (openbox) to run on the display";
    int renders = 0;
    const auto countRender = [&](wxAuiManagerEvent& event) {
        ++renders;
        event.Skip();
    };
    DockingBarManager& bars = m_frame->GetDockManager();
    bars.Bind(wxEVT_AUI_RENDER, countRender);
    PumpFor(300ms);

    // A window docked in a bar repaints: the captions, sashes and borders around it stay.
    renders = 0;
    Bar().window->Refresh();
    PumpFor(300ms);
    EXPECT_EQ(renders, 0);

    // The timeline's caption is to be painted again.
    const wxRect timeline = Bar().window->GetRect();
    m_frame->RefreshRect(wxRect(timeline.x, timeline.y - CaptionHeight(), timeline.width, CaptionHeight()));
    PumpFor(300ms);
    EXPECT_GE(renders, 1);
    bars.Unbind(wxEVT_AUI_RENDER, countRender);
}

} // namespace
