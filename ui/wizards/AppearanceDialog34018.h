#pragma once
// The player bar's pictures and looks: a text, the picture beside the bar, the
// player's own picture (with a companion or a streamed video only), its size in
// percent and the bar's colour. The fields are copied when the dialog opens and
// written back only on OK.
#include "ui/toolkit/DialogBase.h"

class ColourSwatchButton;
class PathList;
class ProductionSettings;
class wxComboBox;
class wxSpinCtrl;
class wxTextCtrl;

class AppearanceDialog34018 : public DialogBase {
public:
    AppearanceDialog34018(wxWindow* parent, ProductionSettings& settings);

    wxTextCtrl* TextField() const { return m_text; }
    wxComboBox* PictureField() const { return m_picture; }
    wxComboBox* PlayerPictureField() const { return m_playerPicture; }
    wxSpinCtrl* SizeField() const { return m_size; }
    ColourSwatchButton* ColourButton() const { return m_colour; }
    // OK: the fields when both pictures are usable; false, with a hint, otherwise.
    bool Confirm();

private:
    wxComboBox* AddPictureRow(wxSizer* grid, int labelId, const wxString& fixedEntry, const PathList& recent,
                              const wxString& current);
    void Browse(wxComboBox* field);
    bool AcceptsPicture(wxComboBox* field, const wxString& fixedEntry);

    ProductionSettings& m_settings;
    wxTextCtrl* m_text = nullptr;
    wxComboBox* m_picture = nullptr;
    wxComboBox* m_playerPicture = nullptr;
    wxSpinCtrl* m_size = nullptr;
    ColourSwatchButton* m_colour = nullptr;
};
