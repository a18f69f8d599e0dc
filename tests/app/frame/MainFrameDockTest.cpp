// The timeline dock and the command links in the main window, driven with the real
// mouse: the storyboard's edits are the timeline's and come back with one undo, and
// the links run their commands and grey out as the window's state says.
#include <algorithm>
#include <map>

#include <wx/aui/auibar.h>
#include <wx/scrolbar.h>
#include <wx/image.h>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/timeline/TrackHandle.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/ui/toolkit/ScreenAccess.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/FontTextElement.h"
#include "ui/panes/LinkGroup.h"
#include "ui/panes/LinkGroupPanel.h"
#include "ui/panes/LinkHeaderStrip.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/ClipTrackWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/elements/TrackElement.h"

namespace {

class MainFrameDockTest : public MainFrameTestBase {
protected:
    MainFrameDockTest() : m_frame(MakeFrame()) { ShowWithTimeline(m_frame); }

    TimelineDockPane& Dock() const { return m_frame.GetTimelineDockPane(); }
    TimelineModel& Model() const { return *m_frame.GetDocument().GetModel(); }

    // Solid-colour one-second clips on the main video, shown in the dock.
    void AddClips(const std::vector<uint32_t>& colours)
    {
        TrackHandle main(&Model(), StreamMainVideo);
        for (const uint32_t colour : colours) {
            const auto path = m_dir / ("clip" + std::to_string(m_clips.size()) + ".mp4");
            ASSERT_EQ(testmedia::WriteClip(path, {.frameCount = 25, .pattern = testmedia::Pattern::Solid, .colour = colour}),
                      "");
            m_clips.push_back(wxString::FromUTF8(path.string()));
            ASSERT_NE(main.InsertMediaAtIndex(nullptr, m_clips.back(), static_cast<int>(m_clips.size()) - 1, 0, 1), 0);
        }
        Dock().Reload();
    }
    std::vector<wxString> ModelOrder() const { return MainClipFiles(Model()); }
    // The main clips' files as the timeline shows them, left to right.
    std::vector<wxString> TimelineOrder() const
    {
        const auto& video = *static_cast<ClipTrackWnd*>(Dock().GetTimelinePane().GetControl().FindTrack(TrackIdMainVideo));
        std::vector<int> ids;
        Model().ListItemIdsOfStream(StreamMainVideo, &ids);
        std::map<int, wxString> byX;
        for (const int id : ids) {
            const TrackElement* element = video.FindClipElement(id);
            if (!element)
                return {};
            wxString path;
            Model().GetItemTitle(&path, id);
            byX[video.GetElementRect(*element).x] = path;
        }
        std::vector<wxString> paths;
        for (const auto& [x, path] : byX)
            paths.push_back(path);
        return paths;
    }
    void ClickAt(wxPoint screen)
    {
        m_simulator.MouseMove(screen);
        PumpFor(std::chrono::milliseconds(80));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }
    void ClickElement(const PanelElement& element)
    {
        const wxRect rect = element.GetScreenRect();
        ClickAt(rect.GetPosition() + wxSize(std::min(rect.width / 2, 20), rect.height / 2));
    }
    void ClickTool(wxAuiToolBar& bar, int command)
    {
        const wxRect tool = bar.GetToolRect(command);
        ASSERT_FALSE(tool.IsEmpty()) << command;
        ClickAt(bar.ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2)));
    }
    wxPoint CellCentre(int clip) const
    {
        const ClipStripView& strip = Dock().GetStrip();
        const EdgeRect rect = strip.GetLayout().ClipRect(clip);
        return strip.ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    }
    PanelElement& Link(int command) const
    {
        PanelElement* link = m_frame.GetCommandLinks().FindLink(command);
        EXPECT_NE(link, nullptr) << command;
        return *link;
    }

    MainFrame& m_frame;
    std::vector<wxString> m_clips;
    wxUIActionSimulator m_simulator;
};

TEST_F(MainFrameDockTest, TheStoryboardsMoveIsTheTimelinesAndOneUndoTakesItBack)
{
    AddClips({0xFFCC2222, 0xFF22CC22, 0xFF2222CC});
    const std::vector<wxString> before = m_clips;
    const std::vector<wxString> moved = {m_clips[2], m_clips[0], m_clips[1]};
    ASSERT_EQ(TimelineOrder(), before);

    ClickTool(Dock().GetToolBar(), dockids::CmdSwitchView);
    ASSERT_FALSE(Dock().IsTimelineViewShown());
    ClipStripView& strip = Dock().GetStrip();
    ASSERT_TRUE(RunLoopUntil([&] { return strip.IsShownOnScreen() && strip.GetClipCount() == 3; }));
    const int history = m_frame.GetDocument().GetHistoryPosition();
    m_frame.Raise();
    ASSERT_TRUE(DragThroughDropLoop(m_simulator, CellCentre(2),
                                    CellCentre(0) - wxPoint(strip.GetLayout().ThumbnailWidth() / 3, 0)));
    ASSERT_TRUE(RunLoopUntil([&] { return !strip.IsDraggingOwnClip() && ModelOrder() == moved; }));
    EXPECT_EQ(m_frame.GetDocument().GetHistoryPosition(), history + 1) << "one undo step";

    ClickTool(Dock().GetToolBar(), dockids::CmdSwitchView);
    ASSERT_TRUE(Dock().IsTimelineViewShown());
    EXPECT_EQ(TimelineOrder(), moved);

    // The window's undo button: the order before the move, on the timeline and in the
    // storyboard.
    wxAuiToolBar& toolbar = *m_frame.GetToolbar();
    ASSERT_TRUE(RunLoopUntil([&] { return toolbar.GetToolEnabled(MainFrame::CmdUndo); }));
    ClickTool(toolbar, MainFrame::CmdUndo);
    ASSERT_TRUE(RunLoopUntil([&] { return ModelOrder() == before; }));
    EXPECT_EQ(TimelineOrder(), before);
    Dock().SwitchView(false);
    EXPECT_EQ(strip.GetItem(0)->path, before[0]);
}

TEST_F(MainFrameDockTest, CommandLinksRunTheirCommandsAndGreyOutAsTheStateSays)
{
    CommandLinksPane& links = m_frame.GetCommandLinks();
    // No clips: the edits of the main video are greyed out, the import is not.
    ASSERT_TRUE(RunLoopUntil([&] { return !Link(dockids::LinkTransitions).IsEnabled(); }));
    EXPECT_FALSE(Link(dockids::LinkOverlayObjects).IsEnabled());
    EXPECT_TRUE(Link(dockids::LinkImportMedia).IsEnabled());

    AddClips({0xFFCC2222, 0xFF22CC22});
    ASSERT_TRUE(RunLoopUntil([&] { return Link(dockids::LinkTransitions).IsEnabled(); }));
    ClickElement(Link(dockids::LinkTransitions));
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame.GetShownPane() == SwitchablePane::TransitionGallery; }));
    EXPECT_TRUE(RunLoopUntil([&] { return !Link(dockids::LinkTransitions).IsEnabled(); }))
        << "the pane that is shown is not offered again";
    m_frame.OnGalleryClosed();

    // The header's large link, a windowless element: the open dialog comes up.
    const size_t asked = m_prompt.FileChoices().size();
    m_prompt.QueueFile(std::nullopt);
    LinkHeaderStrip& header = links.GetHeaderStrip();
    const wxRect open = header.GetFirstLink()->GetRect();
    ClickAt(header.ClientToScreen(wxPoint(open.x + open.width / 2, open.y + open.height / 2)));
    EXPECT_TRUE(RunLoopUntil([&] { return m_prompt.FileChoices().size() == asked + 1; }));

    // A group's title folds it; the fold is kept for the next window.
    PanelElement& produce = Link(dockids::LinkProduce);
    ASSERT_TRUE(produce.IsShown());
    ClickElement(*links.GetGroupPanel().FindGroup(dockids::kGroupShare)->GetTitle());
    EXPECT_TRUE(links.IsGroupCollapsed(dockids::kGroupShare));
    EXPECT_FALSE(produce.IsShown());
    m_frame.Close(true);
    ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.front(); }));
    EXPECT_TRUE(MakeFrame().GetCommandLinks().IsGroupCollapsed(dockids::kGroupShare));
}

TEST_F(MainFrameDockTest, CommandLinkGroupsAnswerTheKeyboardSkipFoldedLinksAndTipTheLinkUnderThePointer)
{
    CommandLinksPane& links = m_frame.GetCommandLinks();
    LinkGroup& start = *links.GetGroupPanel().FindGroup(dockids::kGroupStart);
    LinkGroup& edit = *links.GetGroupPanel().FindGroup(dockids::kGroupEdit);
    m_frame.Raise();

    // The link under the pointer gives the group its tip.
    PanelElement& import = Link(dockids::LinkImportMedia);
    wxString tip;
    ASSERT_TRUE(import.GetToolTip(&tip));
    m_simulator.MouseMove(import.GetScreenRect().GetPosition() + wxSize(4, import.GetRect().height / 2));
    ASSERT_TRUE(RunLoopUntil([&] { return start.GetHotElement() == &import; }));
    EXPECT_EQ(start.GetToolTipText(), tip);

    // A click on the title folds the group and leaves the focus there; Enter unfolds it.
    ClickElement(*start.GetTitle());
    ASSERT_TRUE(links.IsGroupCollapsed(dockids::kGroupStart));
    ASSERT_EQ(wxWindow::FindFocus(), &start);
    m_simulator.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return !links.IsGroupCollapsed(dockids::kGroupStart); }));
    EXPECT_TRUE(import.IsShown());

    // Folded again, Tab goes from the title to the arrow and then past the hidden
    // links to the next group.
    ClickElement(*start.GetTitle());
    ASSERT_TRUE(links.IsGroupCollapsed(dockids::kGroupStart));
    EXPECT_FALSE(import.IsShown());
    m_simulator.Char(WXK_TAB);
    ASSERT_TRUE(RunLoopUntil([&] { return start.GetFocusedElement() != start.GetTitle(); }));
    EXPECT_EQ(wxWindow::FindFocus(), &start);
    m_simulator.Char(WXK_TAB);
    EXPECT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &edit; }));
}

// In a small window the links' column is too short for its groups: its bar is in
// sight beside them, and the wheel, the bar and Tab onto a group out of sight scroll it.
TEST_F(MainFrameDockTest, TheCommandLinksColumnScrollsWithTheWheelItsBarAndTheFocus)
{
    m_frame.SetSize(0, 0, 800, 600);
    m_frame.Raise();
    PumpFor(std::chrono::milliseconds(300));
    LinkGroupPanel& column = m_frame.GetCommandLinks().GetGroupPanel();
    LinkGroup& start = *column.FindGroup(dockids::kGroupStart);
    LinkGroup& edit = *column.FindGroup(dockids::kGroupEdit);
    LinkGroup& share = *column.FindGroup(dockids::kGroupShare);
    ASSERT_TRUE(RunLoopUntil([&] { return column.GetScrollBar().IsShown(); })) << "the groups overflow the column";
    const wxScrollBar& bar = *column.GetScrollBar().GetBar();
    const wxRect barRect = bar.GetScreenRect();
    EXPECT_TRUE(column.GetScreenRect().Contains(barRect));
    EXPECT_GE(barRect.width, 4);
    EXPECT_LE(start.GetScreenRect().GetRight(), barRect.x) << "the groups leave the bar its room";
    const auto top = [&] { return start.GetPosition().y; };
    ASSERT_EQ(top(), 0);

    // The wheel over a group: towards the user scrolls down, away back to the top.
    const wxPoint overStart = start.GetScreenRect().GetPosition() + wxPoint(30, 40);
    TurnWheelAt(overStart, -1);
    ASSERT_TRUE(RunLoopUntil([&] { return top() < 0; }));
    TurnWheelAt(overStart, 5);
    ASSERT_TRUE(RunLoopUntil([&] { return top() == 0; }));

    // The thumb dragged down, and a click in the trough above it back up.
    const wxPoint thumb(barRect.x + barRect.width / 2, barRect.y + 12);
    DragPointer(m_simulator, thumb, thumb + wxPoint(0, 60));
    ASSERT_TRUE(RunLoopUntil([&] { return top() < 0; }));
    const int dragged = top();
    ClickAt(wxPoint(thumb.x, barRect.y + 2));
    ASSERT_TRUE(RunLoopUntil([&] { return top() > dragged; }));
    ASSERT_TRUE(RunLoopUntil([&] {
        TurnWheelAt(overStart, 5);
        return top() == 0;
    }));

    // Tab from the folded-out Edit group's last element brings the focus to the Share
    // group below the column's end, and the column scrolls it whole into view.
    ASSERT_GT(share.GetRect().GetBottom(), column.GetClientSize().y);
    edit.FocusElement(edit.GetTitle());
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &edit; }));
    m_simulator.Char(WXK_TAB); // the unfold arrow (the links are greyed out)
    m_simulator.Char(WXK_TAB);
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &share; }));
    EXPECT_TRUE(RunLoopUntil([&] {
        return share.GetPosition().y >= 0 && share.GetRect().GetBottom() < column.GetClientSize().y;
    })) << share.GetPosition().y << " " << share.GetRect().GetBottom() << " of " << column.GetClientSize().y;
}

// The darkest stroke of a tool's picture (0 black, 255 white), its clear pixels left out.
int DarkestStroke(const wxAuiToolBar& bar, int command)
{
    const wxImage picture = bar.FindTool(command)->GetBitmapFor(const_cast<wxAuiToolBar*>(&bar)).ConvertToImage();
    int darkest = 255;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (!picture.HasAlpha() || picture.GetAlpha(x, y) > 128)
                darkest = std::min(darkest, (picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y)) / 3);
    return darkest;
}

// The zoom buttons are enabled while there is something to zoom, drawn as strongly as
// the view switch beside them, name the keys that zoom too, and zoom when clicked.
TEST_F(MainFrameDockTest, TheZoomButtonsShowTheyWorkNameTheirKeysAndZoom)
{
    wxAuiToolBar& bar = Dock().GetToolBar();
    const int zoomTools[] = {dockids::CmdZoomIn, dockids::CmdZoomOut, dockids::CmdZoomToFit};
    const auto allEnabled = [&](bool enabled) {
        return std::ranges::all_of(zoomTools, [&](int tool) { return bar.GetToolEnabled(tool) == enabled; });
    };
    EXPECT_TRUE(RunLoopUntil([&] { return allEnabled(false); })) << "an empty project has nothing to zoom";
    AddClips({0xFFCC2222, 0xFF22CC22});
    EXPECT_TRUE(RunLoopUntil([&] { return allEnabled(true); }));
    for (const int tool : zoomTools)
        EXPECT_LE(DarkestStroke(bar, tool), DarkestStroke(bar, dockids::CmdSwitchView) + 48) << tool;
    for (const int tool : {dockids::CmdZoomIn, dockids::CmdZoomOut})
        EXPECT_TRUE(bar.GetToolShortHelp(tool).Contains("Ctrl")) << bar.GetToolShortHelp(tool);

    const TimeScale& scale = Dock().GetTimelinePane().GetControl().GetTimeScale();
    const int64_t before = scale.GetUnitsPerPixel();
    ClickTool(bar, dockids::CmdZoomIn);
    EXPECT_LT(scale.GetUnitsPerPixel(), before);
    ClickTool(bar, dockids::CmdZoomOut);
    ClickTool(bar, dockids::CmdZoomOut);
    EXPECT_GT(scale.GetUnitsPerPixel(), before);
}

} // namespace
