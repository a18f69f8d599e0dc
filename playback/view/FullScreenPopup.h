#pragma once
// The window the preview canvas shows its video in over a whole monitor: borderless,
// above every other window, without a mouse cursor. Escape or closing it leaves full
// screen; Space plays or pauses and the preview's keys reach the canvas. The main window makes one and hands it to the canvas. UI thread only.
#include <wx/frame.h>

class PreviewCanvas;

class FullScreenPopup : public wxFrame {
public:
    explicit FullScreenPopup(wxWindow* mainWindow);

    void SetCanvas(PreviewCanvas* canvas) { m_canvas = canvas; }
    // Covers the monitor nearest to the main window, its task bar area included.
    void FitToMonitor();

private:
    void OnKey(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    wxWindow* m_mainWindow; // the owner; outlives the popup
    PreviewCanvas* m_canvas = nullptr;
};
