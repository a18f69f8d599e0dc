/*
 * Runs the splash window in a live event loop and checks the ways it goes: by CloseSplash, by a
 * mouse click and by its time-out. Each test gives the window the address of its own pointer, and
 * reads the window's end from that pointer turning null.
 */
#include <wx/uiaction.h>

#include "app/startup/SplashWindow.h"
#include "tests/app/frame/AppUiFixture.h"

namespace {

wxString SplashImage()
{
    return wxString::FromUTF8(std::getenv("FW_SOURCE_DIR")) + "/data/splash.png";
}

TEST(SplashWindowTest, ComesAndGoes)
{
    SplashWindow* splash = nullptr;
    splash = new SplashWindow(SplashImage(), 30000, SplashWindow::kCloseOnInput, &splash);
    ASSERT_TRUE(splash->HasImage());
    // The pointer must be null right after CloseSplash, but the window object may live until the
    // loop runs again, so its destruction is watched through a weak reference.
    wxWeakRef<wxWindow> window(splash);
    ASSERT_TRUE(RunLoopUntil([&] { return splash->IsShownOnScreen(); }));
    CloseSplash(splash);
    EXPECT_EQ(splash, nullptr);
    EXPECT_TRUE(RunLoopUntil([&] { return !window; }));
}

TEST(SplashWindowTest, ClickClosesIt)
{
    SplashWindow* splash = nullptr;
    splash = new SplashWindow(SplashImage(), 30000, SplashWindow::kCloseOnInput, &splash);
    ASSERT_TRUE(RunLoopUntil([&] { return splash->IsShownOnScreen(); }));
    // Other suites may share the display: click again while the splash is still up.
    wxUIActionSimulator simulator;
    for (int attempt = 0; attempt < 10 && splash; ++attempt) {
        // The window is used only before the first pump of a round, since pumping may close it and
        // null the pointer.
        splash->Raise();
        simulator.MouseMove(splash->GetScreenRect().GetPosition() + wxPoint(40, 40));
        PumpFor(std::chrono::milliseconds(100));
        simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(splash, nullptr);
}

TEST(SplashWindowTest, MissingImageShowsNothingAndStillCloses)
{
    SplashWindow* splash = nullptr;
    // A short time-out here, so that it can run out within the wait below.
    splash = new SplashWindow("/nonexistent/splash.png", 50, SplashWindow::kCloseWithoutMainWindow, &splash);
    EXPECT_FALSE(splash->HasImage());
    EXPECT_FALSE(splash->IsShown());
    EXPECT_TRUE(RunLoopUntil([&] { return splash == nullptr; })) << "the time-out closes it";
}

} // namespace
