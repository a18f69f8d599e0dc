#pragma once
// UI tests of the main window: frames made for one test are gone when it ends,
// whether the test or the window's own close destroyed them.
#include <vector>

#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "app/frame/MainFrame.h"
#include "document/project/UndoSnapshot.h"
#include "tests/app/frame/AppUiFixture.h"
#include "ui/timeline/TimelinePane.h"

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
