// The sound processing pane opened in the main window, with real input under Xvfb: it
// learns the noise by itself, from a quiet stretch its worker finds in the project's
// sound, while the preview plays that stretch; the worker ends with the run and with
// the pane.
#include <cmath>
#include <set>

#include <wx/aui/auibar.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>

#include "playback/renderer/TimelineRenderer.h"
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "ui/panes/ItemParamsPane.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/QuietStretchFinder.h"
#include "ui/panes/core/SoundPaneIds.h"

namespace {

class SoundPaneEndToEndTest : public ItemPaneFrameTest {
protected:
    // Four seconds whose sound is two seconds of hiss, then a tone over the hiss.
    void OpenHissProject()
    {
        testmedia::ClipSpec spec = VideoSpec(true);
        spec.frameCount = 100;
        spec.toneAmplitude = 0.2;
        spec.toneFrom = 2.0;
        spec.hissAmplitude = 0.02;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "hiss.mp4", spec), "");
        GeneratedProject project;
        project.frameRate = 25.0;
        project.sizeConfirmed = true;
        AddClipWithSound(project, {StreamMainVideo, 0, 4 * Sec, Wx(m_dir / "hiss.mp4"), spec.width, spec.height,
                                   true, {}});
        OpenProject(project, "Hiss.fwp");
    }
    ItemParamsPane& Pane() const
    {
        return *dynamic_cast<ItemParamsPane*>(m_frame->GetPaneWindow(SwitchablePane::ItemParams));
    }
    wxWindow& PaneControl(int id) const { return *Pane().FindWindow(id); }
    const SoundProcessing& Settings() const
    {
        return dynamic_cast<TimelineRenderer&>(*Model().GetRenderer()).GetSoundProcessing();
    }
};

TEST_F(SoundPaneEndToEndTest, TheNoiseIsLearnedFromAQuietStretchWhileItPlays)
{
    OpenHissProject();
    // The sound button of the timeline's toolbar.
    wxAuiToolBar& tools = m_frame->GetTimelineDockPane().GetToolBar();
    const wxRect tool = tools.GetToolRect(MainFrame::CmdItemParams);
    ASSERT_FALSE(tool.IsEmpty());
    ClickAt(tools.ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2)));
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ItemParams; }));
    ASSERT_TRUE(static_cast<wxRadioButton&>(PaneControl(soundpane::IdFindQuiet)).GetValue()) << "the first way";
    ASSERT_FALSE(Settings().floorLearned);

    ClickAt(PaneControl(ItemParamsPane::IdLearn).GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(Pane().IsLearning());
    EXPECT_TRUE(Pane().IsWorkerRunning());
    EXPECT_FALSE(PaneControl(soundpane::IdLearnSelection).IsEnabled());
    // The stretch is found, played, and learned from once the preview stops at its end;
    // the bar moves meanwhile.
    auto& progress = static_cast<wxGauge&>(PaneControl(soundpane::IdProgress));
    std::set<int> shown;
    ASSERT_TRUE(RunLoopUntil([&] {
        shown.insert(progress.GetValue());
        return !Pane().IsLearning();
    }));
    EXPECT_GT(shown.size(), 3u);
    EXPECT_FALSE(Pane().IsWorkerRunning()) << "the run's worker is joined";
    int64_t first = 0, second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    EXPECT_EQ(second - first, QuietStretchFinder::kStretchLength);
    EXPECT_LE(second, 2 * Sec + Sec / 10) << "inside the hiss, before the tone";
    ASSERT_TRUE(Settings().floorLearned);
    EXPECT_TRUE(Settings().denoise);
    EXPECT_NEAR(Settings().noiseFloorDb, 20.0 * std::log10(0.02 / std::sqrt(3.0)), 2.0);

    // Started again, the pane closed with Esc: the run ends with it, its worker joined.
    ClickAt(PaneControl(ItemParamsPane::IdLearn).GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(Pane().IsWorkerRunning());
    m_input.Char(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() != SwitchablePane::ItemParams; }));
    EXPECT_FALSE(Pane().IsLearning());
    EXPECT_FALSE(Pane().IsWorkerRunning());
}

} // namespace
