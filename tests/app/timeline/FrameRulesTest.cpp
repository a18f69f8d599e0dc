// The main window's rules that need no window: which open pane refuses a timeline
// edit, how a width change is shared, and the project's title.
#include <gtest/gtest.h>

#include "app/commands/EditPermission.h"
#include "app/frame/FrameResize.h"
#include "app/frame/ProjectTitle.h"

namespace {

TEST(EditPermissionTest, OpenPanesRefuseTheEditsTheyWorkOn)
{
    struct Case {
        int kind;
        int flag;
        OpenEditingPanes open;
        int hint;
    };
    OpenEditingPanes none;
    OpenEditingPanes annotationAndItemParams;
    annotationAndItemParams.annotation = annotationAndItemParams.itemParams = true;
    OpenEditingPanes itemListAndAudio;
    itemListAndAudio.itemList = itemListAndAudio.audioRecord = true;
    OpenEditingPanes objectProperties;
    objectProperties.objectProperties = true;
    OpenEditingPanes taskPanel;
    taskPanel.taskPanelShown = true;
    OpenEditingPanes caption;
    caption.caption = true;
    const Case cases[] = {
        {0, 0, none, 0},
        {0, 0, taskPanel, 1610},
        {0, 0, annotationAndItemParams, 1602}, // the last matching rule names the hint
        {0, 1, annotationAndItemParams, 0},    // a flagged edit is always allowed
        {2, 0, itemListAndAudio, 1608},
        {2, 0, objectProperties, 1609},
        {4, 0, annotationAndItemParams, 1602},
        {4, 0, taskPanel, 0},
        {7, 0, caption, 1603},
        {3, 0, annotationAndItemParams, 0},    // other kinds are never refused
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditRefusalHint(c.kind, c.flag, c.open), c.hint) << "kind " << c.kind << " flag " << c.flag;
}

TEST(FrameResizeTest, CanvasTakesItsShareOfAWidthChange)
{
    struct Case {
        int canvas, library, dx, share;
    };
    const Case cases[] = {
        {200, 600, 80, 20},
        {200, 600, -80, -20},
        {100, 200, 10, 3},   // 103.3 truncated
        {100, 200, -10, -4}, // 96.7 truncated toward zero before the old width goes off
        {0, 500, 40, 0},
        {0, 0, 40, 40},      // no width to share: the canvas takes it all
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasShareOfWidthChange(c.canvas, c.library, c.dx), c.share)
            << c.canvas << "+" << c.library << " by " << c.dx;
}

TEST(ProjectTitleTest, NamesTheProjectAndMarksChanges)
{
    EXPECT_EQ(EnsureProjectExtension("/p/show.fwp"), "/p/show.fwp");
    EXPECT_EQ(EnsureProjectExtension("/p/show.avi"), "/p/show.avi.fwp");
    EXPECT_EQ(EnsureProjectExtension("/p/show"), "/p/show.fwp");
    EXPECT_EQ(ProjectWindowTitle("", false), "Untitled.fwp - Framewright");
    EXPECT_EQ(ProjectWindowTitle("/home/u/Demo reel.fwp", false), "Demo reel.fwp - Framewright");
    EXPECT_EQ(ProjectWindowTitle("/home/u/Demo reel.fwp", true), "Demo reel.fwp* - Framewright");
}

} // namespace
