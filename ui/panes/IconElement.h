#pragma once
// A panel element that shows a picture (the links' icons) and clicks as its command.
#include <wx/bitmap.h>

#include "ui/toolkit/panels/PanelElement.h"

class IconElement : public PanelElement {
public:
    // Placed at (x, y) and as large as icon.
    IconElement(PanelContainer& container, wxWindow* owner, int x, int y, int commandId, const wxBitmap& icon);

    void SetIcon(const wxBitmap& icon);
    void Draw(wxDC& dc) override;

private:
    wxBitmap m_icon;
};
