#pragma once
// A horizontal slider drawn from bitmaps: a track tiled across the width and a thumb
// drawn with a transparent key colour, each with optional disabled and (thumb) hover
// variants. While the thumb is dragged, or jumps to a click on the track, the parent
// hears wxEVT_SCROLL_THUMBTRACK carrying GetTrackedPos(); it moves the position itself.
#include <wx/bitmap.h>
#include <wx/control.h>

#include "ui/toolkit/core/SliderScale.h"
#include "ui/toolkit/drawing/ThemeAttributes.h"

class BitmapSlider : public ThemeAttributes<wxControl> {
public:
    BitmapSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

    void SetThumbBitmap(const wxBitmap& bitmap);
    void SetThumbHoverBitmap(const wxBitmap& bitmap);
    void SetThumbDisabledBitmap(const wxBitmap& bitmap);
    void SetTrackBitmap(const wxBitmap& bitmap);
    void SetTrackDisabledBitmap(const wxBitmap& bitmap);
    // The thumb colour left out when drawing it.
    void SetKeyColour(const wxColour& colour);

    // A changed range moves the position to 0.
    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int GetPos() const { return m_position; }
    // The value under the thumb while it is dragged.
    int GetTrackedPos() const { return Scale().ValueAt(m_dragLeft); }
    bool IsDragging() const { return m_dragging; }
    wxRect ThumbRect() const;
    bool Enable(bool enable = true) override
    {
        // Owners bring their controls up to date on timers: only a change repaints.
        const bool changed = wxControl::Enable(enable);
        if (changed)
            Refresh();
        return changed;
    }

private:
    SliderScale Scale() const;
    void Notify();
    void EndDrag();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    wxSize DoGetBestSize() const override;

    int m_minimum = 0;
    int m_maximum = 0;
    int m_position = 0;
    bool m_dragging = false;
    int m_dragLeft = 0;
    int m_grabOffset = 0;
    bool m_hover = false;
    wxColour m_keyColour = *wxBLACK;
    wxBitmap m_thumb, m_thumbHover, m_thumbDisabled, m_track, m_trackDisabled;
};
