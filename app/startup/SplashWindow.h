#pragma once
// The start-up picture: a borderless top-most window centred on the screen that
// shows an image with an alpha channel while the main window is built. It closes
// when start-up says so, on a key or mouse press (with CloseOnInput), or at its
// time-out once a main window is shown (checking again every 100 ms until then).
// GTK allows windows on one thread only, so it lives on the UI thread; start-up
// yields to it between its steps.
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

class SplashWindow : public wxFrame {
public:
    static constexpr int kCloseOnInput = 1;
    static constexpr int kCloseWithoutMainWindow = 4;

    // A missing image or one without alpha shows nothing; the window still exists
    // until it is closed. timeoutMs of -1 sets no timer.
    // ownerSlot (may be null) points at the pointer that refers to this window; it is
    // cleared when the splash closes.
    SplashWindow(const wxString& imagePath, int timeoutMs, int flags, SplashWindow** ownerSlot);
    bool HasImage() const { return m_image.IsOk(); }

private:
    friend void CloseSplash(SplashWindow* splash);
    void OnPaint(wxPaintEvent& event);
    void OnInput(wxEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxBitmap m_image;
    int m_flags;
    SplashWindow** m_ownerSlot;
    wxTimer m_timer;
};

// Closes the splash (null does nothing); its owner's pointer is cleared.
void CloseSplash(SplashWindow* splash);
