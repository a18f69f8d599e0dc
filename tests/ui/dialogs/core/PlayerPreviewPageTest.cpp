/*
 * Parses the short command texts of the preview page into a kind and a size, and builds the page
 * itself from a layout, picture names and a title. A text that is not a known command gives an
 * empty optional, and markup in the title is escaped so that it shows as text.
 */
#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/PlayerPreviewPage.h"

namespace {

TEST(PlayerPreviewPageTest, OnlyTheAllowedCommandsAreTaken)
{
    const auto ready = ParsePlayerPreviewCommand("ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->kind, PlayerPreviewCommand::Ready);
    const auto area = ParsePlayerPreviewCommand("videoArea 640 480");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->kind, PlayerPreviewCommand::VideoArea);
    EXPECT_EQ(area->size, (FrameSize{640, 480}));
    // Matching is exact: a capital letter, a trailing space, a missing or extra number, a negative
    // one and an over-large one each refuse the whole text.
    for (const char* refused : {"Ready", "ready ", "open /etc/passwd", "videoArea 640", "videoArea 640 480 1",
                                "videoArea -1 480", "videoArea 640 x", "videoArea 9999999 480", ""})
        EXPECT_FALSE(ParsePlayerPreviewCommand(refused)) << refused;
}

TEST(PlayerPreviewPageTest, ProjectTextsCannotChangeThePage)
{
    ProductionSettings settings;
    OutputSizeLayout layout;
    layout.totalWidth = 800;
    layout.totalHeight = 520;
    layout.videoWidth = 640;
    layout.videoHeight = 480;
    PlayerLayoutTemplate layoutTemplate;
    const wxString page = BuildPlayerPreviewPage(layout, layoutTemplate, settings, {"it's.png", ""},
                                                 "</title><script>alert(1)</script>");
    EXPECT_EQ(page.Find("<script>alert"), wxNOT_FOUND);
    EXPECT_NE(page.Find("&lt;/title&gt;"), wxNOT_FOUND);
    EXPECT_EQ(page.Find("url('it's.png')"), wxNOT_FOUND) << "a quote in a file name cannot end the address";
    EXPECT_NE(page.Find("width:640px;height:480px"), wxNOT_FOUND);
}

} // namespace
