/*
 * Covers one monitor with a borderless window and turns its keys and close events into calls on
 * the canvas. Full screen is left through the canvas's ToggleFullScreen, not by destroying the
 * popup. Until SetCanvas has been called, events pass on to their default handling.
 */
#include "playback/view/FullScreenPopup.h"

#include <wx/display.h>

#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrTitle = 410706;

} // namespace

FullScreenPopup::FullScreenPopup(wxWindow* mainWindow)
    : wxFrame(mainWindow, wxID_ANY, LoadResourceString(kStrTitle), wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      m_mainWindow(mainWindow)
{
    SetBackgroundColour(*wxBLACK);
    SetCursor(wxCursor(wxCURSOR_BLANK));
    // Keys reach the popup whichever of its windows has the focus.
    Bind(wxEVT_CHAR_HOOK, &FullScreenPopup::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, &FullScreenPopup::OnClose, this);
    Bind(wxEVT_DISPLAY_CHANGED, [this](wxDisplayChangedEvent& event) {
        // The popup is resized first, so that the canvas fits its video to the new area.
        FitToMonitor();
        if (m_canvas && IsShown())
            m_canvas->FitVideoArea();
        event.Skip();
    });
}

void FullScreenPopup::FitToMonitor()
{
    const int index = wxDisplay::GetFromWindow(m_mainWindow);
    // A main window that lies on no monitor gives wxNOT_FOUND, and the first monitor is used.
    SetSize(wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry());
}

void FullScreenPopup::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Space with a modifier falls through to HandleKey, and a key the canvas does not take is
    // skipped so that normal processing goes on.
    if (!m_canvas)
        event.Skip();
    else if (key == WXK_ESCAPE)
        m_canvas->ToggleFullScreen();
    else if (key == WXK_SPACE && event.GetModifiers() == wxMOD_NONE)
        m_canvas->TogglePlayback();
    else if (!m_canvas->HandleKey(key, event.GetModifiers(), true))
        event.Skip();
}

void FullScreenPopup::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed goes on to the default handler, which destroys the window.
    if (m_canvas && event.CanVeto()) {
        event.Veto();
        m_canvas->ToggleFullScreen();
        return;
    }
    event.Skip();
}
