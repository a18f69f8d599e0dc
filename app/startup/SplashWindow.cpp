/*
 * Loads, shows and closes the start-up picture. Input and the timer both end in CloseSplash, which
 * clears the owner's pointer before it hides and destroys the window. Without a usable image the
 * window stays hidden, but a timer that was asked for still runs and can close it.
 */
#include "app/startup/SplashWindow.h"

#include <utility>

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "platform/files/PathHelpers.h"

namespace {

constexpr int kRetryMs = 100;

wxBitmap LoadAlphaImage(const wxString& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!FileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG) || !image.HasAlpha())
        return wxBitmap();
    return wxBitmap(image);
}

} // namespace

SplashWindow::SplashWindow(const wxString& imagePath, int timeoutMs, int flags, SplashWindow** ownerSlot)
    : wxFrame(nullptr, wxID_ANY, "Framewright", wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW),
      m_image(LoadAlphaImage(imagePath)), m_flags(flags), m_ownerSlot(ownerSlot), m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SplashWindow::OnPaint, this);
    Bind(wxEVT_TIMER, &SplashWindow::OnTimer, this);
    if (m_flags & kCloseOnInput) {
        Bind(wxEVT_KEY_DOWN, &SplashWindow::OnInput, this);
        for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
            Bind(type, &SplashWindow::OnInput, this);
    }
    if (timeoutMs != -1)
        m_timer.StartOnce(timeoutMs);
    if (!m_image.IsOk())
        return;
    SetClientSize(m_image.GetWidth(), m_image.GetHeight());
    Centre(wxBOTH);
    Show();
    // Paints at once instead of waiting for the event loop, which start-up may keep busy.
    Update();
}

void SplashWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    if (m_image.IsOk())
        dc.DrawBitmap(m_image, 0, 0, true);
}

void SplashWindow::OnInput(wxEvent&)
{
    CloseSplash(this);
}

void SplashWindow::OnTimer(wxTimerEvent&)
{
    const wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // wxApp::GetTopWindow can return the splash itself while no other top window is set, so that
    // case counts as no main window and the timer is started again.
    if (!(m_flags & kCloseWithoutMainWindow) && (!main || main == this || !main->IsShown())) {
        m_timer.StartOnce(kRetryMs);
        return;
    }
    CloseSplash(this);
}

void CloseSplash(SplashWindow* closing)
{
    if (!closing)
        return;
    // The slot is forgotten as it is cleared: Destroy deletes a frame later, and a second call
    // until then must not wipe a pointer the owner has set anew.
    if (closing->m_ownerSlot)
        *std::exchange(closing->m_ownerSlot, nullptr) = nullptr;
    closing->m_timer.Stop();
    closing->Hide();
    closing->Destroy();
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; main && main != closing && main->IsShown())
        main->Raise();
}
