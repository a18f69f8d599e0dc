/*
 * Checks what the user gets to see after a production: a popup with the player page and the files,
 * or one file or page opened on the desktop. The fixture puts in a launcher that records what it
 * is asked to open, and holds settings that the tests change before they call
 * ShowProductionResult. The popup is reached through ResultPopupOwner, and messages through the
 * scripted prompt. Showing, clicking and destroying windows happen in the event loop, so the tests
 * run that loop before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

#include "document/output/ProductionResult.h"
#include "document/settings/ProductionSettings.h"
#include "document/view/DesktopResultLauncher.h"
#include "document/view/ResultPopupWindow.h"
#include "resources/StringTable.h"
#include "tests/document/view/ScriptedResultLauncher.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

class ResultPopupTest : public WxServicesTest {
protected:
    ResultPopupTest()
    {
        // The launcher is registered by address and is a member of this fixture, so the destructor
        // has to unregister it.
        SetResultLauncher(&m_launcher);
        m_settings.output.format.outputType = 9;
        m_settings.playerPage.playerPageSwitch = 1;
        // With output type 9, page style 1 leads to the popup. The table of cases further down
        // shows that the same type with style 0 opens nothing.
        m_settings.playerPage.pageStyle = 1;
        m_settings.outputList.outputListOption1487 = 0;
        m_settings.outputList.outputInOwnFolder = 0;
    }
    ~ResultPopupTest() override
    {
        // The order matters. The popup is given up first, the loop then runs so that the window is
        // really destroyed, and only after that is the launcher taken away.
        ResultPopupOwner::Reset(nullptr);
        PumpFor(std::chrono::milliseconds(50));
        SetResultLauncher(nullptr);
    }

    ScriptedResultLauncher m_launcher;
    ProductionSettings m_settings;
};

// The popup shows the player page the production wrote beside its video, in a web view
// with room for the player at its own size, above the production's files; a file is
// opened on the desktop by a double click or the Open button.
TEST_F(ResultPopupTest, ShowsThePlayerPageAndTheProductionsFilesAndOpensTheChosenOne)
{
    TempDir dir;
    const wxString video = PathText(dir.MakeFile("out.mp4", "video"));
    const wxString page = PathText(dir.MakeFile("out.html", "<!DOCTYPE html><html><body style=\"background:#0a0\">"
                                                            "<p id=\"shown\">player</p></body></html>"));
    m_settings.output.format.outputType = 14;
    m_settings.general.playerTotalWidth = 400;
    m_settings.general.playerTotalHeight = 300;
    // The files are passed by name and listed with the folder of the video. The page moves ahead
    // of the video although it is passed second, and description.xml is listed although this test
    // does not create it.
    ShowProductionResult(video, &m_settings, {"out.mp4", "out.html", "description.xml"});
    ResultPopupWindow* popup = ResultPopupOwner::Current();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunLoopUntil([&] { return popup->IsShownOnScreen(); }));
    // The player page first, then the other files beside it.
    const std::vector<wxString> expected = {page, video, PathText(dir / "description.xml")};
    EXPECT_EQ(popup->Files(), expected);
    EXPECT_EQ(popup->FileList()->GetString(1), "out.mp4");

    // Double-click the second file with the real mouse.
    wxListBox* list = popup->FileList();
    popup->Raise();
    PumpFor(std::chrono::milliseconds(100));
    wxUIActionSimulator mouse;
    // Simulated mouse input can get lost, so the double click is tried up to five times. Waiting
    // after each try lets a late click arrive before the next one, and the loop ends at the first
    // file opened.
    for (int attempt = 0; attempt < 5 && m_launcher.opened.empty(); ++attempt) {
        // An estimate of the row height. One and a half rows down is the middle of the second row:
        // with a character height of 16 a row is 24 high, and y = 36 lies between 24 and 48.
        const int rowHeight = list->GetCharHeight() + 8;
        mouse.MouseMove(list->ClientToScreen(wxPoint(30, rowHeight + rowHeight / 2)));
        mouse.MouseDblClick();
        RunLoopUntil([&] { return !m_launcher.opened.empty(); });
    }
    // Exactly one, so a double click must not open the file twice.
    ASSERT_EQ(m_launcher.opened.size(), 1u);
    EXPECT_EQ(m_launcher.opened.front(), video);

    // The Open button opens the selection too.
    m_launcher.opened.clear();
    list->SetFocus();
    mouse.MouseMove(popup->OpenButton()->GetScreenRect().GetPosition() + wxPoint(5, 5));
    mouse.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return !m_launcher.opened.empty(); }));
    EXPECT_EQ(m_launcher.opened.front(), video);

#if FW_HAVE_WEBVIEW
    wxWebView* view = popup->PageView();
    // Skipped only here, so that the file list and both ways of opening are checked even on a
    // system without a web view.
    if (!view)
        GTEST_SKIP() << "no web view on this system: the page was not shown";
    // The view may be larger than the player size set above, but not smaller.
    EXPECT_GE(view->GetSize().x, 400);
    EXPECT_GE(view->GetSize().y, 300);
    wxString shown;
    // The page loads in the background. The script is repeated until it runs and finds the
    // paragraph, and a failed run counts as not loaded yet.
    EXPECT_TRUE(RunLoopUntil([&] {
        return view->RunScript("document.getElementById('shown') ? 'yes' : 'no'", &shown) && shown == "yes";
    })) << "the page is shown: " << view->GetCurrentURL();
#else
    GTEST_SKIP() << "built without a web view: the page was not shown";
#endif
}

TEST_F(ResultPopupTest, SecondResultReplacesThePopup)
{
    ShowProductionResult("/videos/a.flv", &m_settings);
    ResultPopupWindow* first = ResultPopupOwner::Current();
    ShowProductionResult("/videos/b.flv", &m_settings);
    ResultPopupWindow* second = ResultPopupOwner::Current();
    ASSERT_NE(second, nullptr);
    // The first pointer is only compared, not followed, because its window may be gone by now.
    EXPECT_NE(first, second);
    // wxWidgets destroys top-level windows with a delay, so the loop has to run before the popups
    // are counted.
    PumpFor(std::chrono::milliseconds(50));
    int popups = 0;
    for (wxWindow* window : wxTopLevelWindows)
        popups += dynamic_cast<ResultPopupWindow*>(window) != nullptr;
    EXPECT_EQ(popups, 1);
}

TEST_F(ResultPopupTest, OtherTypesOpenTheFileAndTellAFailure)
{
    struct Case {
        uint32_t type;
        int pageStyle;
        // How many times the launcher is asked to open something.
        size_t opens;
        int failureId; // 0: nothing told
    };
    // The first case opens nothing and tells nothing. In the second, type 5 asks the launcher
    // once, that fails, and message 61528 is shown with the path of the video filled in.
    const Case cases[] = {{9, 0, 0, 0}, {5, 1, 1, 61528}, {7, 1, 1, 135}, {6, 1, 1, 420}};
    m_launcher.openSucceeds = false;
    for (const Case& c : cases) {
        m_launcher.opened.clear();
        // Queued before the call, because the message is shown and answered while
        // ShowProductionResult runs.
        if (c.failureId)
            m_prompt.QueueAnswer(AnswerOk);
        // The prompt collects its questions over all cases, so each case is measured against the
        // count before it.
        const size_t questions = m_prompt.Questions().size();
        m_settings.output.format.outputType = c.type;
        m_settings.playerPage.pageStyle = c.pageStyle;
        ShowProductionResult("/videos/out.avi", &m_settings);
        EXPECT_EQ(m_launcher.opened.size(), c.opens) << c.type;
        EXPECT_EQ(ResultPopupOwner::Current(), nullptr) << c.type;
        // Stops the test if the count is wrong, so that back() below does not read the message of
        // an earlier case.
        ASSERT_EQ(m_prompt.Questions().size(), questions + (c.failureId ? 1 : 0)) << c.type;
        if (c.failureId) {
            EXPECT_EQ(m_prompt.Questions().back().text, FormatResourceString(c.failureId, wxString("/videos/out.avi")));
        }
    }
}

} // namespace

// The page listing the outputs opens in the browser; without one, the message names
// the page's file so that the user can open it.
TEST_F(ResultPopupTest, AListingPageThatCannotBeOpenedIsNamedInTheMessage)
{
    m_settings.output.format.outputType = 5;
    // Type 5 alone opens the video itself, as the table above shows. With this option the listing
    // page is opened instead, as an address.
    m_settings.outputList.outputListOption1487 = 1;
    ShowProductionResult("/videos/out.avi", &m_settings);
    ASSERT_EQ(m_launcher.opened.size(), 1u);
    EXPECT_TRUE(m_launcher.opened[0].StartsWith("file://")) << m_launcher.opened[0];
    EXPECT_TRUE(m_prompt.Questions().empty());

    m_launcher.openSucceeds = false;
    m_prompt.QueueAnswer(AnswerOk);
    ShowProductionResult("/videos/out.avi", &m_settings);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    const wxString page = m_launcher.opened.back().Mid(wxString("file://").size());
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(page)) << m_prompt.Questions().back().text << " / " << page;
}
