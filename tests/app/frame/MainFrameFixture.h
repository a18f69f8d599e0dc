#pragma once
// UI tests of the main window: frames made for one test are gone when it ends,
// whether the test or the window's own close destroyed them.
#include <functional>
#include <vector>

#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "app/frame/MainFrame.h"
#include "document/project/UndoSnapshot.h"
#include "tests/app/frame/AppUiFixture.h"
#include "ui/timeline/TimelinePane.h"

// Windows get no idle turns while it lives, unless they ask for them.
struct IdleTurnsHeld {
    IdleTurnsHeld() { wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED); }
    ~IdleTurnsHeld()
    {
        wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
        wxWakeUpIdle();
    }
    IdleTurnsHeld(const IdleTurnsHeld&) = delete;
    IdleTurnsHeld& operator=(const IdleTurnsHeld&) = delete;
};

// Presses key (with modifiers) in the frame until taken, with a retry in case the
// display's keyboard focus was elsewhere at first.
inline void PressUntil(MainFrame& frame, wxWindow& focus, int key, int modifiers, const std::function<bool()>& taken)
{
    wxUIActionSimulator keys;
    for (int attempt = 0; attempt < 5 && !taken(); ++attempt) {
        frame.Raise();
        focus.SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        keys.Char(key, modifiers);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        RunLoopUntil([&] { return taken() || std::chrono::steady_clock::now() >= end; });
    }
}

inline bool HasFocusWithin(const wxWindow* window)
{
    for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
        if (focus == window)
            return true;
    }
    return false;
}

class MainFrameTestBase : public AppUiTest {
protected:
    MainFrame& MakeFrame(AutoSaveTimer::Clock clock = std::chrono::steady_clock::now)
    {
        auto* frame = new MainFrame(*m_profile, std::move(clock));
        m_frames.emplace_back(frame);
        // The docking bars' contents are in before any input can reach the window.
        for (const DockedPiece piece : kDockedPieces)
            frame->EnsureDockedPiece(piece);
        return *frame;
    }
    // A frame made and shown as the program starts it: the docking bars' contents come
    // in the idle turns after its first paint, or when something asks for them first.
    MainFrame& StartFrame()
    {
        auto* frame = new MainFrame(*m_profile);
        m_frames.emplace_back(frame);
        frame->InitHotkeys();
        frame->RestoreWindowPlacement();
        frame->Update();
        return *frame;
    }
    // Shows frame at 1200 × 900 in front and waits until its timeline pane is on screen.
    static void ShowWithTimeline(MainFrame& frame)
    {
        frame.SetSize(0, 0, 1200, 900);
        frame.Show();
        frame.Raise();
        ASSERT_TRUE(RunLoopUntil([&] { return frame.GetTimelineDock().IsShownOnScreen(); }));
        PumpFor(std::chrono::milliseconds(200));
    }
    // Goes back one undo step, as the undo command does.
    static void UndoLastStep(MainFrame& frame)
    {
        ProjectDocument& document = frame.GetDocument();
        UndoSnapshot current;
        frame.FillViewState(&current);
        MarkupDocument layout;
        int64_t start = 0, end = 0, span = 0, scroll = 0;
        ASSERT_NE(document.RestoreSnapshot(document.GetHistoryPosition() - 1, &frame.GetSettings(), &layout, &current,
                                           &start, &end, &span, &scroll),
                  0);
        frame.BindPanesToDocument();
    }

    // Chooses the Project menu's first item, the import, from the keyboard (tried again
    // while the menu did not open); the test's prompt answers the file dialog.
    void ImportThroughMenu(MainFrame& frame)
    {
        wxUIActionSimulator simulator;
        const size_t asked = m_prompt.FileChoices().size();
        for (int attempt = 0; attempt < 5 && m_prompt.FileChoices().size() == asked; ++attempt) {
            frame.Raise();
            frame.GetPaneWindow(SwitchablePane::ClipBin)->SetFocus();
            PumpFor(std::chrono::milliseconds(100));
            simulator.Char('p', wxMOD_ALT);
            PumpFor(std::chrono::milliseconds(200));
            simulator.Char(WXK_RETURN);
            PumpFor(std::chrono::milliseconds(300));
        }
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
