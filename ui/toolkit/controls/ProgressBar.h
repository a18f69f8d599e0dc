#pragma once
// A progress bar with a floating-point range, drawn in the theme's highlight colour
// as a gradient, with the filled share (or a text) written over it.
#include <wx/window.h>

class ProgressBar : public wxWindow {
public:
    // The default maximum; it also scales the percent label.
    static constexpr double DefaultMaximum = 100.0;

    ProgressBar(wxWindow* parent, wxWindowID id, const wxSize& size = wxSize(360, 20));

    // Ignored unless maximum > minimum.
    void SetRange(double minimum, double maximum);
    // Ignored outside the range; the bar keeps its position.
    void SetPos(double position);
    double GetPos() const { return m_position; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    // Shows the filled share as a number (the default), or else the text.
    void ShowPercent(bool percent);
    void SetLabelText(const wxString& text);
    wxString LabelText() const;

    // Draws the whole bar into dc at the given size (the paint handler draws into
    // an off-screen buffer with it).
    void Draw(wxDC& dc, const wxSize& size) const;

private:
    void OnPaint(wxPaintEvent& event);

    double m_minimum = 0.0;
    double m_maximum = DefaultMaximum;
    double m_position = 0.0;
    bool m_showPercent = true;
    wxString m_text;
    wxColour m_startColour;
    wxColour m_endColour;
};
