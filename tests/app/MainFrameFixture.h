#pragma once
// UI tests of the main window: frames made for one test are gone when it ends,
// whether the test or the window's own close destroyed them.
#include <vector>

#include <wx/weakref.h>

#include "app/MainFrame.h"
#include "tests/app/AppUiFixture.h"

class MainFrameTestBase : public AppUiTest {
protected:
    MainFrame& MakeFrame(AutoSaveTimer::Clock clock = std::chrono::steady_clock::now)
    {
        auto* frame = new MainFrame(*m_profile, std::move(clock));
        m_frames.emplace_back(frame);
        return *frame;
    }
    ~MainFrameTestBase() override
    {
        for (wxWeakRef<MainFrame>& frame : m_frames) {
            if (frame)
                delete frame.get();
        }
    }

    std::vector<wxWeakRef<MainFrame>> m_frames;
};
