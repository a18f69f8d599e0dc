#pragma once
// The style manager's picture preview: the picture scaled to fit inside a black frame,
// with its nine-slice margins as four red lines and, when used, the marker point as a
// green cross. The lines can be dragged: each stays inside the picture and clear of
// its opposite, and the new number is reported as it changes.
#include <functional>
#include <optional>

#include <wx/image.h>
#include <wx/window.h>

#include "ui/editors/core/StyleEditEntries.h"

class StyleMarginPreview : public wxWindow {
public:
    // How far from a line (in pixels) a press takes hold of it.
    static constexpr int kGrabReach = 4;

    StyleMarginPreview(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Shows picture (none when it is not ok) with numbers; repaints.
    void SetPicture(const wxImage& picture, const StyleNumbers& numbers, bool markerOn);
    // Told of every number a drag moves to (in picture pixels).
    void SetDragHandler(std::function<void(StyleField, int)> handler) { m_onDrag = std::move(handler); }
    // Where the picture is drawn and at what scale; empty without a picture.
    wxRect PictureRect(double* scale = nullptr) const;
    // Where the line of field is drawn: an x for the left, right and marker x lines, a
    // y for the others.
    int LinePosition(StyleField field) const;

private:
    // The line within reach of point, the nearest when several are.
    std::optional<StyleField> FieldAt(wxPoint point) const;
    // The number field takes with its line at point, kept inside the picture and clear
    // of the opposite line.
    int ValueAt(StyleField field, wxPoint point) const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void EndDrag();

    wxImage m_picture;
    StyleNumbers m_numbers;
    bool m_markerOn = false;
    std::optional<StyleField> m_dragged;
    std::function<void(StyleField, int)> m_onDrag;
};
