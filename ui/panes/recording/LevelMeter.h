#pragma once
// The level display of the recording panes: a bar that fills from the left with the
// last level given, green up to three quarters of its range and red above.
#include <wx/window.h>

class LevelMeter : public wxWindow {
public:
    LevelMeter(wxWindow* parent, int id);

    void SetRange(int lower, int upper);
    // Shows value, held to the range.
    void SetPos(int value);
    int GetPos() const { return m_value; }
    int GetUpper() const { return m_upper; }

    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    int m_lower = 0;
    int m_upper = 128;
    int m_value = 0;
};
