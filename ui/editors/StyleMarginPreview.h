#pragma once
// The style manager's picture preview: the picture scaled to fit inside a black frame,
// with its nine-slice margins as four red lines and, when used, the marker point as a
// green cross.
#include <wx/image.h>
#include <wx/window.h>

#include "ui/editors/core/StyleEditEntries.h"

class StyleMarginPreview : public wxWindow {
public:
    StyleMarginPreview(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Shows picture (none when it is not ok) with numbers; repaints.
    void SetPicture(const wxImage& picture, const StyleNumbers& numbers, bool markerOn);
    // Where the picture is drawn and at what scale; empty without a picture.
    wxRect PictureRect(double* scale = nullptr) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxImage m_picture;
    StyleNumbers m_numbers;
    bool m_markerOn = false;
};
