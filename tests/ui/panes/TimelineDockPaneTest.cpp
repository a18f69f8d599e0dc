// The docked timeline pane: switching between the timeline and the storyboard (the
// toolbar follows, the timeline keeps its zoom and scroll positions), the toolbar's
// zoom buttons pressed with the pointer, the tracks menu, files added in each view, and
// pictures of the pane at two sizes (saved where FW_SCREENSHOT_DIR names a folder).
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "tests/ui/panes/StoryboardFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/TimelineTrackIds.h"

namespace {

// The pane with one button of the window's after its own.
class TimelineDockPaneTest : public StoryboardTest {
protected:
    TimelineDockPaneTest() : StoryboardTest({900, 360}, {{4242, "window tool", wxBitmap(16, 16), true}}) {}
};

std::vector<int> ToolIds(const wxAuiToolBar& bar)
{
    std::vector<int> ids;
    for (size_t index = 0; index < bar.GetToolCount(); ++index) {
        const wxAuiToolBarItem* item = bar.FindToolByIndex(static_cast<int>(index));
        if (item->GetKind() != wxITEM_SEPARATOR)
            ids.push_back(item->GetId());
    }
    return ids;
}

} // namespace

TEST_F(TimelineDockPaneTest, SwitchingViewsKeepsTheTimelinesZoomAndTheToolbarFollows)
{
    OpenProject({0xFFCC2222, 0xFF22CC22, 0xFF2222CC});
    TimelinePane& timeline = m_dock->GetTimelinePane();
    EXPECT_TRUE(m_dock->IsTimelineViewShown());
    EXPECT_TRUE(timeline.IsShown());
    const std::vector<int> timelineTools = ToolIds(m_dock->GetToolBar());
    EXPECT_EQ(timelineTools.front(), dockids::CmdSwitchView);
    EXPECT_EQ(timelineTools.back(), 4242) << "the window's tools follow the pane's";

    timeline.ZoomIn();
    timeline.ZoomIn();
    timeline.GetControl().SetScrollPosition(40, 0);
    const int64_t scale = timeline.GetControl().GetScale();
    const int scroll = timeline.GetControl().GetScrollPosition().x;
    ShowStoryboard();
    EXPECT_FALSE(m_dock->IsTimelineViewShown());
    EXPECT_FALSE(timeline.IsShown());
    EXPECT_EQ(ToolIds(m_dock->GetToolBar()), std::vector<int>{dockids::CmdSwitchView});
    EXPECT_EQ(Strip().GetClipCount(), 3);
    m_dock->SwitchView(false); // shown already: nothing changes
    EXPECT_EQ(Strip().GetClipCount(), 3);

    timeline.ZoomOut(); // a zoom change meanwhile does not stay
    m_dock->SwitchView(true);
    EXPECT_EQ(timeline.GetControl().GetScale(), scale);
    EXPECT_EQ(timeline.GetControl().GetScrollPosition().x, scroll);
    EXPECT_EQ(ToolIds(m_dock->GetToolBar()), timelineTools);

    // Another project in between: it starts with its own zoom.
    ShowStoryboard();
    ProjectDocument other;
    m_dock->SetDocument(&other);
    timeline.ZoomOut();
    m_dock->SwitchView(true);
    EXPECT_NE(timeline.GetControl().GetScale(), scale);
    m_dock->SetDocument(&m_document);
}

TEST_F(TimelineDockPaneTest, TheToolbarsZoomButtonsZoomTheTimeline)
{
    OpenProject({0xFFCC2222, 0xFF22CC22});
    TimelineControl& control = m_dock->GetTimelinePane().GetControl();
    wxAuiToolBar& bar = m_dock->GetToolBar();
    const auto press = [&](int command) {
        const wxRect tool = bar.GetToolRect(command);
        Click(bar.ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2)));
    };
    int64_t before = control.GetScale();
    press(dockids::CmdZoomIn);
    EXPECT_LT(control.GetScale(), before);
    before = control.GetScale();
    press(dockids::CmdZoomOut);
    EXPECT_GT(control.GetScale(), before);
    // Fit: the two seconds of the project fill the width.
    press(dockids::CmdZoomToFit);
    const TimeScale& scale = control.GetTimeScale();
    EXPECT_NEAR(scale.TimeToX(2 * Sec) - scale.TimeToX(0), scale.GetWidth(), scale.GetWidth() / 10 + 2);
    // The selection: zoomed to its half second.
    g_timeSelection.SetSelection(Sec / 2, Sec, 0);
    press(dockids::CmdZoomToSelection);
    EXPECT_LT(control.GetScale(), before);
    g_timeSelection.SetSelection(0, 0, 0);
}

TEST_F(TimelineDockPaneTest, TheTracksMenuTicksTheShownTracksAndTogglesThem)
{
    OpenProject({0xFFCC2222});
    TimelinePane& timeline = m_dock->GetTimelinePane();
    timeline.ShowTrack(TrackIdAudio, true);
    timeline.ShowTrack(TrackIdSecondVideo, false);
    timeline.SetStripVisible(false);
    const std::unique_ptr<wxMenu> menu = m_dock->BuildTracksMenu();
    EXPECT_TRUE(menu->IsChecked(dockids::CmdTrackAudio));
    EXPECT_TRUE(menu->IsChecked(dockids::CmdTrackMainAudio));
    EXPECT_FALSE(menu->IsChecked(dockids::CmdTrackSecondVideo));
    EXPECT_FALSE(menu->IsChecked(dockids::CmdTrackMarks));

    m_dock->RunTracksMenuCommand(dockids::CmdTrackMarks);
    EXPECT_TRUE(timeline.IsStripVisible());
    m_dock->RunTracksMenuCommand(dockids::CmdTrackAudio);
    EXPECT_FALSE(timeline.IsTrackVisible(TrackIdAudio));
    m_dock->RunTracksMenuCommand(1);
    EXPECT_TRUE(timeline.IsTrackVisible(TrackIdMainAudio)) << "an unknown command changes nothing";
}

TEST_F(TimelineDockPaneTest, FilesAddedGoToTheShownView)
{
    OpenProject({0xFFCC2222});
    const wxString video = MakeVideo("added.mp4", 0xFF888800), sound = MakeSound("tone.wav");
    ShowStoryboard();
    m_dock->AddFiles({video});
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Strip().GetClipCount(), 2);
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{1, StripCell::Clip}));
    EXPECT_EQ(m_listener.kept, 1);
    // The storyboard takes no sound as a clip: the project stays as it was, no step kept.
    m_dock->AddFiles({sound});
    EXPECT_EQ(Model().GetItemCount(StreamAudio), 0);
    EXPECT_EQ(Strip().GetClipCount(), 2);
    EXPECT_EQ(m_listener.kept, 1);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(TimelineDockPaneTest, PicturesOfThePaneAtTwoSizes)
{
    for (const wxSize size : {wxSize(1000, 320), wxSize(420, 200)}) {
        m_frame->SetSize(size);
        m_clips.clear();
        m_document.StartNew();
        OpenProject({0xFFCC3333, 0xFF33AA55, 0xFF3355CC, 0xFFCCAA33, 0xFF9933CC});
        ShowStoryboard();
        ASSERT_TRUE(Strip().SetGapTransition(1, "CrossFade"));
        ASSERT_TRUE(RunLoopUntil([&] { return Strip().AreShownPicturesReady() && Strip().GetGap(1)->image; }));
        Strip().SetFocus();
        Strip().SetSelection({2, StripCell::Clip});
        const std::string width = std::to_string(size.x);
        SaveScreenshot(*m_frame, ("dock-storyboard-" + width + ".png").c_str());
        m_dock->SwitchView(true);
        SaveScreenshot(*m_frame, ("dock-timeline-" + width + ".png").c_str());
    }
}
