#pragma once
// How the docking tool bars draw and measure their buttons: as the toolkit's generic
// tool bar art does, pixel for pixel, without its cost on every paint. Each label is
// measured once per font instead of on every measure and every paint of its button, a
// disabled button's faded picture is made once instead of on every paint, and the
// gripper's dots are one picture instead of a call per dot.
#include <map>

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>

#include "ui/toolkit/drawing/TextExtentCache.h"

class DockToolBarArt : public wxAuiGenericToolBarArt {
public:
    wxAuiToolBarArt* Clone() override;
    void SetFont(const wxFont& font) override;
    void UpdateColoursFromSystem() override;

    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;

private:
    // Where a button's picture and label go.
    struct Placement {
        wxPoint picture;
        wxPoint label;
    };

    // The label's width, and the height of any line of text, in the bar's font (set on dc).
    wxSize LabelExtent(wxDC& dc, const wxString& label);
    int LineHeight(wxDC& dc);
    // The picture a button shows in its state.
    wxBitmap PictureOf(wxWindow* wnd, const wxAuiToolBarItem& item);
    // The picture goes in pictureArea, the label in the button's whole rect.
    Placement Place(wxWindow* wnd, const wxRect& pictureArea, const wxRect& rect, wxSize picture, wxSize text) const;
    void FillHighlight(wxDC& dc, const wxRect& rect, int lightness) const;
    void DrawContent(wxDC& dc, const wxAuiToolBarItem& item, const wxBitmap& picture, const Placement& place);
    wxBitmap GripperDots(wxWindow* wnd, const wxRect& rect) const;

    TextExtentCache m_extents;
    // Faded pictures of disabled buttons, by the picture they fade (kept alive here,
    // so that its data cannot be reused for another picture).
    std::map<const wxObjectRefData*, std::pair<wxBitmap, wxBitmap>> m_fadedPictures;
    wxBitmap m_gripper;
    wxRect m_gripperRect;
    unsigned int m_gripperFlags = 0;
};
