#pragma once
// Drives modal dialogs with real input: action opens one, and while one is up each step
// runs in turn, 0.4 s apart, on the dialog in front (a step may open another); dialogs
// still open 20 s later are cancelled rather than left waiting. True when every step ran.
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/ui/toolkit/WxTestSupport.h"

using ModalStep = std::function<void(wxDialog&, wxUIActionSimulator&)>;

inline bool& StepRetryFlag()
{
    static bool retry = false;
    return retry;
}
// The dialog's control id, or null after asking RunModalSteps to run the step again at
// the next tick (a dialog the previous step opens may not be up yet).
inline wxWindow* WaitForControl(wxDialog& dialog, int id)
{
    wxWindow* control = dialog.FindWindow(id);
    if (!control)
        StepRetryFlag() = true;
    return control;
}

// The modal dialog in front: the one opened last.
inline wxDialog* FrontModalDialog()
{
    wxDialog* front = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            front = dialog;
    return front;
}

inline bool RunModalSteps(const std::function<void()>& action, const std::vector<ModalStep>& steps)
{
    size_t next = 0;
    wxTimer stepping, guard;
    stepping.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dialog = FrontModalDialog();
        if (!dialog || next >= steps.size())
            return;
        dialog->Raise();
        wxUIActionSimulator simulator;
        StepRetryFlag() = false;
        steps[next](*dialog, simulator);
        if (!StepRetryFlag())
            ++next;
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* dialog = FrontModalDialog())
            dialog->EndModal(wxID_CANCEL);
        if (FrontModalDialog())
            guard.StartOnce(500);
    });
    stepping.Start(400);
    guard.StartOnce(20000);
    action();
    return next == steps.size();
}

// Real clicks and typing on a dialog's windows. A click is handled once the step has
// returned, so that a dialog it opens runs its own loop outside the step.
inline void ClickOn(wxUIActionSimulator& simulator, const wxWindow& window, wxPoint offset = wxDefaultPosition)
{
    const wxRect rect = window.GetScreenRect();
    simulator.MouseMove(offset == wxDefaultPosition ? rect.GetPosition() + rect.GetSize() / 2
                                                    : rect.GetPosition() + offset);
    wxYield();
    simulator.MouseClick();
}

inline void ReplaceText(wxUIActionSimulator& simulator, wxWindow& edit, const wxString& text)
{
    ClickOn(simulator, edit);
    wxYield();
    simulator.Char('a', wxMOD_CONTROL);
    simulator.Text(text.utf8_str());
    wxYield();
}

// Clicks the tab of page index (found by hit-testing along the tab strip).
inline void ClickTab(wxUIActionSimulator& simulator, wxNotebook& pages, int index)
{
    const int y = pages.FromDIP(12);
    int first = -1, last = -1;
    for (int x = 0; x < pages.GetSize().x; ++x) {
        if (pages.HitTest(wxPoint(x, y)) == index) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    if (first >= 0)
        ClickOn(simulator, pages, wxPoint((first + last) / 2, y));
}
