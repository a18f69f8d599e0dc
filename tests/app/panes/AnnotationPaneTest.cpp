// The annotation pane, the editor of the zoom regions, in the main window with real
// clicks: its command link opens it on the project's regions; its add button puts a
// region at the play position as one undo step (a region standing there already is
// chosen instead); a row chosen moves the play position to its region; Done brings
// the library back.
#include <wx/listctrl.h>

#include "model/TimeSelectionModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/toolkit/panels/PanelElement.h"
#include "ui/timeline/core/TimelineTrackIds.h"

namespace {

class AnnotationPaneTest : public ItemPaneFrameTest {
protected:
    AnnotationPane& Pane() const { return m_frame->GetAnnotationPane(); }
    int Regions() const
    {
        int count = 0;
        Model().GetZoomKeyframeCount(&count);
        return count;
    }
    void ClickButton(int id)
    {
        const wxWindow& button = *Pane().FindWindow(id);
        ClickAt(button.GetScreenRect().GetPosition() + button.GetSize() / 2);
    }
    void ClickRow(int row)
    {
        wxRect rect;
        ASSERT_TRUE(Pane().List().GetItemRect(row, rect));
        ClickAt(Pane().List().ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
    }
    void MoveTo(int64_t time)
    {
        g_timeSelection.SetSelection(time, time, 0);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == time; }));
    }
};

} // namespace

TEST_F(AnnotationPaneTest, ItsLinkOpensTheRegionsWhereOneIsAddedAndChosenAndDoneClosesIt)
{
    OpenGeneratedProject();
    ZoomKeyframe region;
    region.id = 5;
    region.ownerItemId = Model().GetNthItemIdOfStream(StreamMainVideo, 1);
    region.relativeTime = 1;
    region.start = Sec / 2;
    region.end = region.start + Sec / 5;
    region.right = 32;
    region.bottom = 24;
    ASSERT_EQ(Model().AddZoomKeyframe(region), S_OK);
    m_frame->GetTimelineDock().Reload(&Model());
    MoveTo(Sec / 2);

    CommandLinksPane& links = m_frame->GetCommandLinks();
    PanelElement* link = links.FindLink(dockids::LinkAnnotations);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(RunLoopUntil([&] { return links.IsShownOnScreen() && link->IsUsable(); }));
    const wxRect place = link->GetScreenRect();
    ClickAt(place.GetPosition() + place.GetSize() / 2);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::Annotation; }));
    EXPECT_EQ(Pane().GetId(), AnnotationPane::kPaneId);
    EXPECT_TRUE(m_frame->GetTimelineDock().IsTrackVisible(TrackIdStream3));
    ASSERT_EQ(Pane().RowCount(), 1);
    EXPECT_EQ(Pane().RowId(0), 5);
    EXPECT_EQ(Pane().GetEditedItem(), -1);

    // A new region at the play position: listed first (in time order) and edited.
    ClickButton(AnnotationPane::IdAdd);
    ASSERT_TRUE(RunLoopUntil([&] { return Regions() == 2; }));
    const int added = m_frame->ZoomRegionAt(Sec / 2);
    ASSERT_GE(added, 0);
    EXPECT_EQ(Pane().RowCount(), 2);
    EXPECT_EQ(Pane().RowId(0), added);
    EXPECT_EQ(Pane().GetEditedItem(), added);
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), 1);
    SaveScreenshot(*m_frame, "annotation-pane-1200.png");
    // Where one stands, adding chooses it instead.
    ClickButton(AnnotationPane::IdAdd);
    EXPECT_EQ(Regions(), 2);
    EXPECT_TRUE(m_prompt.Questions().empty());

    // A row chosen: the play position goes to its region.
    ClickRow(1);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == 3 * Sec / 2; }));
    EXPECT_EQ(Pane().GetEditedItem(), 5);

    ClickButton(AnnotationPane::IdDone);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
}
