#pragma once
// The small box in tool-tip colours that the time ruler shows beside the pointer:
// the time under the pointer, or while a range is dragged the time with the range.
// The ruler keeps it as a hidden child, sizes it to its text and has it draw itself
// into the ruler's own paint; shown on its own it paints through a back buffer.
#include <wx/window.h>

class TimeReadout : public wxWindow {
public:
    // A hidden child of parent with an empty rectangle.
    explicit TimeReadout(wxWindow* parent);

    void SetText(const wxString& text) { m_text = text; }
    const wxString& GetText() const { return m_text; }
    // Each line centred, or starting at the left.
    void SetCentred(bool centred) { m_centred = centred; }
    // Shortens an over-long first line, then moves the window to (x, y) of the
    // parent's client area and sizes it to the text.
    void FitToText(int x, int y);
    // The box and the text, filling rect of dc; a text wider than rect is cut.
    void Draw(wxDC& dc, const wxRect& rect) const;
    // The border width the box and its text keep.
    int EdgeWidth() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_text;
    bool m_centred = false;
};
