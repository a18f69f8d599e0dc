#pragma once
// What the UI test suites share: pumping wx events until something happened, and a
// fixture that installs the wx dispatcher and a scripted prompt for one test.
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "ui/toolkit/services/WxUiDispatcher.h"

// Processes pending wx events until done() holds, for 10 s at most; done()'s answer.
template <typename Done>
bool PumpUntil(Done done)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

// Runs the toolkit's event loop (window-system events and timers too, which
// pending-event processing alone leaves waiting) until done() holds, for 10 s at most.
template <typename Done>
bool RunLoopUntil(Done done)
{
    return PumpUntil([&] {
        wxTheApp->Yield(true);
        return done();
    });
}

// Runs the event loop until a top-level window of type Window is shown on the screen;
// that window, or null after 10 s.
template <typename Window>
Window* WaitForShownWindow()
{
    Window* shown = nullptr;
    RunLoopUntil([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if ((shown = dynamic_cast<Window*>(window)) && shown->IsShownOnScreen())
                return true;
        shown = nullptr;
        return false;
    });
    return shown;
}

// Runs the event loop for a while, so the window system catches up.
inline void PumpFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    RunLoopUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

// Runs action while keys are typed, 0.7 s on, into the modal dialog it opens; a
// dialog the keys miss is cancelled after 6 s rather than left waiting. True when a
// modal dialog was up when the keys came.
inline bool RunAnsweringModalDialog(const std::function<void()>& action,
                                    const std::function<void(wxUIActionSimulator&)>& keys)
{
    const auto eachModalDialog = [](const std::function<void(wxDialog&)>& call) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                call(*dialog);
    };
    bool seen = false;
    wxTimer typing, guard;
    typing.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        eachModalDialog([&](wxDialog&) { seen = true; });
        wxUIActionSimulator simulator;
        keys(simulator);
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { eachModalDialog([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); }); });
    typing.StartOnce(700);
    guard.StartOnce(6000);
    action();
    return seen;
}

// Presses the left button at screen point from, moves to to in ten steps and releases
// it there.
inline void DragPointer(wxUIActionSimulator& simulator, wxPoint from, wxPoint to)
{
    simulator.MouseMove(from);
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(100));
    for (int step = 1; step <= 10; ++step) {
        simulator.MouseMove(from + (to - from) * step / 10);
        PumpFor(std::chrono::milliseconds(30));
    }
    simulator.MouseUp();
    PumpFor(std::chrono::milliseconds(200));
}

// The same for a drag that runs its own loop (a drag and drop): the pointer goes on
// from a timer inside that loop. The first move (by threshold) must start the drag.
// True once the button was released there.
inline bool DragThroughDropLoop(wxUIActionSimulator& simulator, wxPoint from, wxPoint to,
                                wxPoint threshold = wxPoint(12, 0))
{
    int step = 0;
    wxTimer mover;
    mover.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++step;
        if (step <= 10)
            simulator.MouseMove(from + (to - from) * step / 10);
        else if (step == 12)
            simulator.MouseUp();
    });
    simulator.MouseMove(from);
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(50));
    mover.Start(60);
    simulator.MouseMove(from + threshold); // past the drag threshold: the drag starts
    const bool released = RunLoopUntil([&] { return step > 12; });
    mover.Stop();
    return released;
}

class WxServicesTest : public ::testing::Test {
protected:
    WxServicesTest()
    {
        SetUiDispatcher(&m_dispatcher);
        SetUserPrompt(&m_prompt);
    }
    ~WxServicesTest() override
    {
        wxTheApp->ProcessPendingEvents();
        SetUserPrompt(nullptr);
        SetUiDispatcher(nullptr);
    }

    WxUiDispatcher m_dispatcher;
    ScriptedPrompt m_prompt;
};
