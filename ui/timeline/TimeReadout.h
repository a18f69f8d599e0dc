#pragma once
// The small box in tool-tip colours that the time ruler shows beside the pointer:
// the time under the pointer, or while a range is dragged the time with the range.
// The ruler sizes it to its text and has it draw itself into the ruler's own paint;
// it is no window of its own.
#include <wx/dc.h>
#include <wx/window.h>

class TimeReadout {
public:
    // owner: the window it is drawn in, whose desktop metrics it follows.
    explicit TimeReadout(const wxWindow& owner);

    void SetText(const wxString& text) { m_text = text; }
    const wxString& GetText() const { return m_text; }
    // Each line centred, or starting at the left.
    void SetCentred(bool centred) { m_centred = centred; }
    // Shortens an over-long first line, then sizes the box to the text.
    void FitToText();
    wxSize GetSize() const { return m_size; }
    // The box and the text, filling rect of dc; a text wider than rect is cut.
    void Draw(wxDC& dc, const wxRect& rect) const;
    // The border width the box and its text keep.
    int EdgeWidth() const;

private:
    const wxWindow& m_owner;
    wxString m_text;
    bool m_centred = false;
    wxSize m_size;
};
