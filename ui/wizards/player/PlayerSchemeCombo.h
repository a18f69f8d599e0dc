#pragma once
// The player page's list of colour schemes: each row shows the scheme's four colours
// as swatches before its name, in the order of the scheme table.
#include "ui/toolkit/controls/IconComboBox.h"

class PlayerSchemeCombo : public IconComboBox {
public:
    PlayerSchemeCombo(wxWindow* parent, wxWindowID id);

    // Selects the scheme named layoutName (the first when none is).
    void SelectScheme(const wxString& layoutName);

protected:
    wxCoord OnMeasureItem(size_t item) const override;
    void DrawItemContent(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    int SwatchSide() const;
};
