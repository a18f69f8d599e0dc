/*
 * Turns a preview request into a player layout and into an HTML page on disk, and checks both.
 * FitPreviewRequest scales a production size to the window, FillPreviewDefaults sets what the
 * request leaves open, and PreviewLayoutOf reads the layout from the result, in that order; the
 * first step is left out where the defaults alone are tested. ProducePreviewFile writes the page
 * into the request's folder and returns its path, or an empty text when it refuses.
 */
#include <gtest/gtest.h>

#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "production/player/PlayerArea.h"
#include "tests/support/TempDir.h"
#include "ui/dialogs/core/PlayerPreviewFile.h"

namespace {

// The request points at the settings and the template held beside it, so a test can still change
// those after construction, but a copy of the fixture would point into the original.
struct PreviewFixture {
    PreviewFixture()
    {
        settings.playerPage.option2388 = 1; // controls shown: the bar takes its height
        settings.output.placementMode = 2;  // a second area of its own, not inset
        request.settings = &settings;
        request.playerTemplate = &layoutTemplate;
        request.controlSize = {524, 254};
        request.folder = wxString::FromUTF8(dir.Path().string());
    }
    TempDir dir;
    ProductionSettings settings;
    PlayerLayoutTemplate layoutTemplate;
    PlayerPreviewRequest request;
};

TEST(PlayerPreviewFileTest, DefaultSizesFillTheWindowAroundTheSecondAreaAndTheBar)
{
    struct Case {
        bool besideVideo, secondArea;
        int sideWidth;
        FrameSize video, second, total;
    };
    const int bar = kPlayerControlBarHeight, gap = kPlayerCompanionGap;
    // The second area defaults to 120 x 120, which leaves the video 524 - 120 = 404. The total
    // height is the video plus the bar, with the gap left outside it. A side width of -1 asks for
    // the default.
    const Case cases[] = {
        {false, false, -1, {524, 254 - bar - gap}, {0, 0}, {524, 254 - gap}},
        {true, true, -1, {404, 254 - bar - gap}, {120, 120}, {524, 254 - gap}},
        {false, true, -1, {404, 254 - bar - gap}, {120, 120}, {524, 254 - gap}},
        // A side of 0 drops both sides: the video takes the width the side leaves.
        {true, false, 0, {524, 254 - bar - gap}, {0, 0}, {524, 254 - gap}},
    };
    for (const Case& c : cases) {
        PreviewFixture preview;
        preview.layoutTemplate.besideVideo = c.besideVideo;
        preview.layoutTemplate.secondArea = c.secondArea;
        preview.request.sideWidth = c.sideWidth;
        const OutputSizeLayout layout = PreviewLayoutOf(FillPreviewDefaults(preview.request));
        EXPECT_EQ(layout.Video(), c.video) << c.besideVideo << c.secondArea << c.sideWidth;
        EXPECT_EQ(layout.Second(), c.second) << c.besideVideo << c.secondArea << c.sideWidth;
        EXPECT_EQ(layout.Total(), c.total) << c.besideVideo << c.secondArea << c.sideWidth;
    }
}

TEST(PlayerPreviewFileTest, AProductionSizeIsScaledDownToFitTheWindowNeverUp)
{
    struct Case {
        bool secondArea;
        FrameSize video, second, shownVideo, shownSecond;
    };
    // One factor serves both areas: 904 + 144 = 1048 is twice the window's 524, so 904 x 412
    // becomes 452 x 206 and 144 x 96 becomes 72 x 48.
    const Case cases[] = {
        {false, {320, 180}, {}, {320, 180}, {0, 0}},            // fits: as it is
        {false, {1048, 412}, {}, {524, 206}, {0, 0}},           // half the size fits
        {true, {904, 412}, {144, 96}, {452, 206}, {72, 48}},    // the second area scales with it
        {true, {200, 100}, {1, 1}, {200, 100}, {1, 1}},
    };
    for (const Case& c : cases) {
        PreviewFixture preview;
        preview.layoutTemplate.secondArea = c.secondArea;
        const PlayerPreviewRequest fitted = FitPreviewRequest(preview.request, c.video, c.second);
        const OutputSizeLayout layout = PreviewLayoutOf(FillPreviewDefaults(fitted));
        EXPECT_EQ(layout.Video(), c.shownVideo) << c.video.width;
        EXPECT_EQ(layout.Second(), c.shownSecond) << c.video.width;
        EXPECT_LE(layout.totalWidth, 524);
        EXPECT_LE(layout.totalHeight, 254);
    }
}

TEST(PlayerPreviewFileTest, AnInsetSecondAreaStaysWithinTheVideo)
{
    PreviewFixture preview;
    preview.settings.output.placementMode = 1;
    AnnotationsEnabled(preview.settings.playerPage) = 1;
    preview.layoutTemplate.secondArea = true;
    // The second area is asked for at 640 x 480, larger than the 160 x 120 video it sits in, and
    // is cut down to the video's size.
    const PlayerPreviewRequest fitted = FitPreviewRequest(preview.request, {160, 120}, {640, 480});
    const OutputSizeLayout layout = PreviewLayoutOf(FillPreviewDefaults(fitted));
    EXPECT_EQ(layout.Video(), (FrameSize{160, 120}));
    EXPECT_EQ(layout.Second(), (FrameSize{160, 120}));
    EXPECT_EQ(layout.totalWidth, 160) << "inset: no width of its own";
}

TEST(PlayerPreviewFileTest, ThePageIsWrittenIntoThePreviewFolderAtTheAskedSize)
{
    PreviewFixture preview;
    // A size set in the request goes into the page as it is, though 640 x 360 is larger than the
    // 524 x 254 window; scaling is left to FitPreviewRequest.
    preview.request.width = 640;
    preview.request.height = 360;
    preview.request.pictures.videoFile = "video.png";
    preview.request.title = "Demo <1>";
    const wxString path = ProducePreviewFile(preview.request);
    ASSERT_EQ(path, WithTrailingSeparator(preview.request.folder) + kDefaultPreviewPage);
    wxString page;
    ASSERT_TRUE(ReadFileText(path, page));
    EXPECT_NE(page.Find("width:640px;height:360px"), wxNOT_FOUND);
    EXPECT_NE(page.Find("url('video.png')"), wxNOT_FOUND);
    EXPECT_NE(page.Find("Demo &lt;1&gt;"), wxNOT_FOUND);

    // Asked again at another size, the same page is written over.
    preview.request.width = 320;
    preview.request.height = 180;
    ASSERT_EQ(ProducePreviewFile(preview.request), path);
    ASSERT_TRUE(ReadFileText(path, page));
    EXPECT_NE(page.Find("width:320px;height:180px"), wxNOT_FOUND);
}

TEST(PlayerPreviewFileTest, NothingIsWrittenWithoutAWindowOrOutsideTheFolder)
{
    // A page name has to be a plain file name: a step to the parent folder, an absolute path and a
    // subfolder are each refused with an empty path.
    for (const char* name : {"../escaped.html", "/tmp/elsewhere.html", "sub/page.html", ".."}) {
        PreviewFixture preview;
        preview.request.pageName = name;
        EXPECT_EQ(ProducePreviewFile(preview.request), "") << name;
        EXPECT_FALSE(FileExists(WithTrailingSeparator(preview.request.folder) + "../escaped.html"));
    }
    PreviewFixture preview;
    preview.request.controlSize = {};
    EXPECT_EQ(ProducePreviewFile(preview.request), "");
    // The window size is put back so that the missing template is the sole reason for the second
    // refusal.
    preview.request.controlSize = {524, 254};
    preview.request.playerTemplate = nullptr;
    EXPECT_EQ(ProducePreviewFile(preview.request), "");
}

} // namespace
