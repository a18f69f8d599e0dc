#pragma once
// The font name box of a formatting toolbar: the installed font families, each with a
// font-type glyph before its name.
#include <wx/bmpcbox.h>
#include <wx/fontenc.h>

#include "ui/toolkit/controls/FontComboBase.h"

class FontPickerCombo : public wxBitmapComboBox, public FontComboBase {
public:
    FontPickerCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxSize(180, -1));

    // Lists the families (of one encoding, or all), keeping the typed or chosen face.
    void FillFontList(wxFontEncoding encoding = wxFONTENCODING_SYSTEM);
    // Selects the item of face (compared without case); unknown faces are typed in.
    void SelectFace(const wxString& face);

private:
    wxBitmap m_glyph;
};
