#pragma once
// Real input into a dialog's controls, as the user gives it.
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "tests/ui/toolkit/WxTestSupport.h"

// Types text into an edit with real keys, replacing what it held.
inline void TypeIntoEdit(wxTextCtrl* edit, const char* text)
{
    edit->SetFocus();
    edit->SelectAll();
    PumpFor(std::chrono::milliseconds(100));
    wxUIActionSimulator input;
    input.Text(text);
    PumpFor(std::chrono::milliseconds(200));
}

// Clicks a check box's box and waits until its state changed.
inline void ClickCheckBox(wxCheckBox* check)
{
    wxUIActionSimulator input;
    const wxRect rect = check->GetScreenRect();
    const bool before = check->GetValue();
    input.MouseMove(rect.GetPosition() + wxPoint(8, rect.height / 2));
    PumpFor(std::chrono::milliseconds(50));
    input.MouseClick();
    RunLoopUntil([&] { return check->GetValue() != before; });
}
