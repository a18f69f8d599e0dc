#pragma once
// The player bar's pictures and looks: a text, the picture beside the bar, the
// player's own picture (with a companion or a streamed video only), its size in
// percent and the bar's colour. The fields are copied when the dialog opens and
// written back only on OK.
#include "ui/toolkit/dialogs/DialogBase.h"

#include <memory>

#include "ui/wizards/player/PictureComboField.h"

class ColourSwatchButton;
class ProductionSettings;
class wxSpinCtrl;
class wxTextCtrl;

class AppearanceDialog34018 : public DialogBase {
public:
    AppearanceDialog34018(wxWindow* parent, ProductionSettings& settings);

    wxTextCtrl* TextField() const { return m_text; }
    wxComboBox* PictureField() const { return m_picture->Combo(); }
    wxComboBox* PlayerPictureField() const { return m_playerPicture->Combo(); }
    wxSpinCtrl* SizeField() const { return m_size; }
    ColourSwatchButton* ColourButton() const { return m_colour; }
    // OK: the fields when both pictures are usable; false, with a hint, otherwise.
    bool Confirm();

private:
    ProductionSettings& m_settings;
    wxTextCtrl* m_text = nullptr;
    std::unique_ptr<PictureComboField> m_picture;
    std::unique_ptr<PictureComboField> m_playerPicture;
    wxSpinCtrl* m_size = nullptr;
    ColourSwatchButton* m_colour = nullptr;
};
