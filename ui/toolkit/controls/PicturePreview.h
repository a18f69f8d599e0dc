#pragma once
// The preview canvas's still-picture display: a picture from the shipped data scaled
// down to fit on black, read the first time it is wanted (a window that is never shown
// never reads it). A click turns a water ripple over the picture on or off; while
// it is on, the ripple follows the pointer.
#include <memory>
#include <optional>

#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ui/toolkit/core/RippleEffect.h"

class PicturePreview : public wxWindow {
public:
    static constexpr int RepaintMilliseconds = 25;

    // Loads picturePath (the shipped still picture when empty); no picture when it
    // cannot be read.
    PicturePreview(wxWindow* parent, wxWindowID id, const wxString& picturePath = {},
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    bool HasContent() const { return Picture().IsOk(); }
    // Where the picture is drawn; 0, 0, 1, 1 without one.
    wxRect GetPictureRect() const;
    bool IsEffectOn() const { return m_effect != nullptr; }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

    static wxString DefaultPicturePath();

private:
    const wxImage& Picture() const;
    void ToggleEffect(const wxPoint& point);
    wxPoint ToImage(const wxPoint& client) const;
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxString m_picturePath;
    mutable std::optional<wxImage> m_picture;
    std::unique_ptr<RippleEffect> m_effect;
    wxPoint m_lastPoint = wxDefaultPosition; // in image pixels; none before the first move
    wxTimer m_timer;
};
