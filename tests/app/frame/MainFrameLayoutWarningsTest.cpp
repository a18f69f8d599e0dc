// The main window's first layouts give every widget a sound size: GTK says nothing
// while the window starts at the size of the first start or at 800 × 600, a menu
// opens before its items came in, and the window fills its bars and settles. The
// display gets a window manager for the test, as the program's first window is shown
// another way when one tells the size of its frame.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "tests/app/frame/MainFrameFixture.h"
#include "tests/app/frame/WindowManager.h"
#include "tests/ui/toolkit/GtkWarnings.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"

namespace {

using namespace std::chrono_literals;

class MainFrameLayoutWarningsTest : public MainFrameTestBase {
protected:
    // What may have kept the clicks from the menu bar: a widget holding the toolkit's
    // grab, and where the pointer is against the bar.
    static std::string WhatHeldTheClick(MainFrame& frame)
    {
        GtkWidget* grab = gtk_grab_get_current();
        const wxRect bar = frame.GetMenuBar()->GetScreenRect();
        const wxPoint pointer = wxGetMousePosition();
        return std::string("grab: ") + (grab ? G_OBJECT_TYPE_NAME(grab) : "none") + "; pointer " +
               std::to_string(pointer.x) + "," + std::to_string(pointer.y) + "; bar " + std::to_string(bar.x) + "," +
               std::to_string(bar.y) + " " + std::to_string(bar.width) + "x" + std::to_string(bar.height) +
               "; window active: " + (frame.IsActive() ? "yes" : "no") + "; under the pointer: " + DescribeWindowUnderPointer();
    }

    // Opens the File menu with a click on its title while the menus' items are still
    // to come (clicked again while the menu did not open within a few seconds), moves
    // down its items, takes its picture and closes it again.
    static void OpenAMenuBeforeItsItems(MainFrame& frame, const char* screenshot)
    {
        wxUIActionSimulator input;
        for (int attempt = 0; attempt < 5 && !frame.IsDockedPieceBuilt(DockedPiece::MenuItems); ++attempt) {
            frame.Raise();
            // The window manager frames the window and moves it after it was shown: a
            // click on where the bar was would land on the frame's title bar, whose
            // icon opens the manager's window menu.
            WaitUntilPlaced(frame);
            const wxRect bar = frame.GetMenuBar()->GetScreenRect();
            input.MouseMove(bar.x + 15, bar.y + bar.height / 2);
            PumpFor(100ms);
            if (TitleUnderPointer() != frame.GetTitle().utf8_string()) {
                input.Char(WXK_ESCAPE); // closes a menu of the manager's that is in the way
                PumpFor(300ms);
                continue;
            }
            input.MouseClick();
            // A busy machine may show the menu late: a second click before then would
            // close it again.
            const auto giveUp = std::chrono::steady_clock::now() + 3s;
            RunLoopUntil([&] {
                return frame.IsDockedPieceBuilt(DockedPiece::MenuItems) || std::chrono::steady_clock::now() > giveUp;
            });
        }
        ASSERT_TRUE(frame.IsDockedPieceBuilt(DockedPiece::MenuItems)) << WhatHeldTheClick(frame);
        for (const int key : {WXK_DOWN, WXK_DOWN}) {
            input.Char(key);
            PumpFor(100ms);
        }
        SaveScreenshot(frame, screenshot);
        input.Char(WXK_ESCAPE);
        PumpFor(100ms);
    }
};

// The window as the program starts it, at the size of the first start and at
// 800 × 600, with a menu opened before its items came in and then left to fill its
// bars and settle.
TEST_F(MainFrameLayoutWarningsTest, GtkSaysNothingWhileTheWindowStartsAtEitherSize)
{
    const WindowManager manager;
    if (!manager.Runs())
        GTEST_SKIP() << "no window manager (openbox) to run on the display";
    for (const wxSize size : {wxSize(), wxSize(800, 600)}) {
        SCOPED_TRACE(size.x ? "800 x 600" : "the size of the first start");
        const GtkWarnings warnings;
        std::optional<IdleTurnsHeld> held(std::in_place);
        MainFrame& frame = StartFrame();
        if (size.x)
            frame.SetSize(size);
        ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        PumpFor(100ms);
        ASSERT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::MenuItems));
        OpenAMenuBeforeItsItems(frame, size.x ? "early-menu-800x600.png" : "early-menu-first-start.png");
        held.reset();
        ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
        PumpFor(500ms);
        EXPECT_TRUE(frame.GetMenuBar()->IsShownOnScreen());
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
        for (const std::string& message : warnings.Messages())
            ADD_FAILURE() << "GTK: " << message;
    }
}

} // namespace
