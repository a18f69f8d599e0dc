#pragma once
// Drives a modal dialog with real input: action opens it, and while it is up each step
// runs in turn, 0.4 s apart, on the dialog in front; a dialog still open 20 s later is
// cancelled rather than left waiting. True when every step ran.
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/ui/toolkit/WxTestSupport.h"

using ModalStep = std::function<void(wxDialog&, wxUIActionSimulator&)>;

inline wxDialog* FrontModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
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
        steps[next++](*dialog, simulator);
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* dialog = FrontModalDialog())
            dialog->EndModal(wxID_CANCEL);
    });
    stepping.Start(400);
    guard.StartOnce(20000);
    action();
    return next == steps.size();
}

// Real clicks and typing on a dialog's windows.
inline void ClickOn(wxUIActionSimulator& simulator, const wxWindow& window, wxPoint offset = wxDefaultPosition)
{
    const wxRect rect = window.GetScreenRect();
    simulator.MouseMove(offset == wxDefaultPosition ? rect.GetPosition() + rect.GetSize() / 2
                                                    : rect.GetPosition() + offset);
    wxYield();
    simulator.MouseClick();
    wxYield();
}

inline void ReplaceText(wxUIActionSimulator& simulator, wxWindow& edit, const wxString& text)
{
    ClickOn(simulator, edit);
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
