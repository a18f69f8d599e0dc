#pragma once
// The caption strip of a floating docking bar, drawn as docked captions are: the
// bar's title and a close button. Dragging it moves the floating window, a double
// click docks the bar again, the button closes it.
#include <wx/window.h>

class FloatingBarFrame;

class FloatingBarCaption : public wxWindow {
public:
    explicit FloatingBarCaption(FloatingBarFrame& frame);

    // The close button, in the strip's client coordinates.
    wxRect GetCloseButtonRect() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void EndDrag();

    FloatingBarFrame& m_frame;
    wxPoint m_grab;          // the pointer's offset from the window's corner
    bool m_dragging = false;
    bool m_closePressed = false;
};
