// Help contexts open their own page of the help folder, or the contents page.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "ui/toolkit/services/HelpSystem.h"

TEST(HelpSystemTest, AContextOpensItsPageOrTheContents)
{
    TempDir dir;
    dir.MakeFile("help/index.html");
    // A context's page is named by its number, while the application context gets index.html.
    dir.MakeFile("help/9869958.html");
    std::vector<wxString> opened;
    // The opener records each URL and reports success, so the order of opened shows which call
    // asked for which page.
    const HelpSystem help(wxString::FromUTF8((dir / "help").string()), [&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(help.ShowContext(9869958));
    EXPECT_TRUE(help.ShowContext(HelpSystem::kApplicationContext));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].StartsWith("file://"));
    EXPECT_TRUE(opened[0].EndsWith("/help/9869958.html"));
    EXPECT_TRUE(opened[1].EndsWith("/help/index.html"));
}
