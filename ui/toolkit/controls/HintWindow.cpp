/*
 * Keeps one lazily made hint window and reuses it for each text. Callers set the position first,
 * because ShowText moves the window to the stored point plus offset; the timer or HideHint then
 * takes it off the screen without destroying it.
 */
#include "ui/toolkit/controls/HintWindow.h"

#include <utility>

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {

HintWindow* g_hintWindow = nullptr;

} // namespace

HintWindow::HintWindow()
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW),
      m_text(new wxStaticText(this, wxID_ANY, wxString())), m_timer(this)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    m_text->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxALL, 8);
    SetSizer(sizer);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { HideHint(); });
}

void HintWindow::Show(wxWindow* owner, int stringId, int durationMs)
{
    ShowText(owner, wxString(), LoadResourceString(stringId), durationMs);
}

void HintWindow::ShowText(wxWindow* owner, const wxString& title, const wxString& text, int durationMs)
{
    m_owner = owner;
    m_text->SetLabel(title.empty() ? text : title + "\n" + text);
    // Wrapping comes before Fit so that the window is sized to the broken lines.
    m_text->Wrap(320);
    GetSizer()->Fit(this);
    Move(m_point + m_offset);
    // Qualified because this class's own Show takes other arguments and hides the inherited one.
    wxFrame::Show();
    if (durationMs > 0)
        m_timer.StartOnce(durationMs);
}

void HintWindow::HideHint()
{
    // Stopped so that a pending timeout can't hide a later hint.
    m_timer.Stop();
    m_owner = nullptr;
    Hide();
}

HintWindow& GetHintWindow()
{
    if (!g_hintWindow)
        g_hintWindow = new HintWindow;
    return *g_hintWindow;
}

void HideHintWindow()
{
    if (g_hintWindow)
        g_hintWindow->HideHint();
}

void ShowHintAtControl(wxWindow& control, const wxString& text, int durationMs)
{
    HintWindow& hint = GetHintWindow();
    // A control at (100, 200) of size 80 by 24 gives (140, 212).
    const wxPoint centre = control.GetScreenRect().GetPosition() + control.GetSize() / 2;
    hint.SetPosition(centre.x, centre.y);
    hint.ShowText(&control, wxString(), text, durationMs);
}

void DestroyHintWindow()
{
    // The pointer is cleared first, so a later GetHintWindow makes a new window.
    if (g_hintWindow)
        std::exchange(g_hintWindow, nullptr)->Destroy();
}
