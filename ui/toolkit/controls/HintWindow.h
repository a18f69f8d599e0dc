#pragma once
// The one hint balloon of the process: a small borderless window beside a point on
// the screen that shows a short text until it is hidden or its time runs out. Panes,
// dialogs and editors share it through GetHintWindow().
#include <wx/frame.h>
#include <wx/timer.h>

class wxStaticText;

class HintWindow : public wxFrame {
public:
    HintWindow();

    void SetOffset(int dx, int dy) { m_offset = {dx, dy}; }
    void SetPosition(int x, int y) { m_point = {x, y}; }
    // Shows a string of the table for owner; durationMs 0 keeps it until hidden.
    void Show(wxWindow* owner, int stringId, int durationMs);
    void ShowText(wxWindow* owner, const wxString& title, const wxString& text, int durationMs = 0);
    void HideHint();
    wxWindow* GetOwner() const { return m_owner; }
    // A hint never keeps the program running once its main window has gone.
    bool ShouldPreventAppExit() const override { return false; }

private:
    wxStaticText* m_text;
    wxTimer m_timer;
    wxPoint m_offset;
    wxPoint m_point;
    wxWindow* m_owner = nullptr; // compared only
};

// The shared hint window, made on the first call; DestroyHintWindow ends it (the
// program does so before it exits).
HintWindow& GetHintWindow();
// Hides the shared hint window when there is one (none is made for this).
void HideHintWindow();
void DestroyHintWindow();
// Shows text in the shared hint window at the middle of control, for durationMs.
void ShowHintAtControl(wxWindow& control, const wxString& text, int durationMs = 4000);
