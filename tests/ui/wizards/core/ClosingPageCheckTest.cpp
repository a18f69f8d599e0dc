// Which pages a player may open when its video ends: local web pages that exist, web
// addresses of .html pages, and the program's own page from the work folder.
#include <gtest/gtest.h>

#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "ui/wizards/core/ClosingPageCheck.h"

namespace {

const wxString kNoPage = "No media file";

TEST(ClosingPageCheck, AcceptsWebPagesThatExistAndHtmlAddresses)
{
    TempDir dir;
    const wxString page = PathText(dir.MakeFile("thanks.HTM"));
    const wxString notes = PathText(dir.MakeFile("notes.txt"));
    const wxString gone = PathText(dir / "gone.html");
    const wxString work = PathText(dir.Path());
    struct Case {
        wxString text;
        ClosingPageProblem problem;
        wxString path;
    };
    const Case cases[] = {
        {page, ClosingPageProblem::None, {}},
        {notes, ClosingPageProblem::NotAPage, notes},
        {PathText(dir / "folder"), ClosingPageProblem::NotAPage, PathText(dir / "folder")},
        {gone, ClosingPageProblem::Missing, gone},
        {"https://example.org/more.html", ClosingPageProblem::None, {}},
        {"www.example.org/more.html?from=player#top", ClosingPageProblem::None, {}},
        {"https://example.org/more.php", ClosingPageProblem::WebNotHtml, "https://example.org/more.php"},
        {"https://example.org/", ClosingPageProblem::WebNotHtml, "https://example.org/"},
        // The stand-in for no page of the user's needs the program's own page.
        {kNoPage, ClosingPageProblem::Missing, DefaultClosingPagePath(work)},
    };
    for (const Case& c : cases) {
        const ClosingPageVerdict verdict = CheckClosingPage(c.text, kNoPage, work);
        EXPECT_EQ(verdict.problem, c.problem) << c.text;
        EXPECT_EQ(verdict.path, c.path) << c.text;
    }
    dir.MakeFile("pages/closing.html");
    EXPECT_EQ(DefaultClosingPagePath(work), PathText(dir / "pages" / "closing.html"));
    EXPECT_EQ(CheckClosingPage(kNoPage, kNoPage, work).problem, ClosingPageProblem::None);
}

} // namespace
