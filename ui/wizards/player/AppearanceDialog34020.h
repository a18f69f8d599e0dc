#pragma once
// The picture shown on the player's page. The field is copied when the dialog opens
// and written back, with its recent pictures, only on OK.
#include <memory>

#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/wizards/player/PictureComboField.h"

class ProductionSettings;

class AppearanceDialog34020 : public DialogBase {
public:
    AppearanceDialog34020(wxWindow* parent, ProductionSettings& settings);

    PictureComboField& Picture() const { return *m_picture; }
    // OK: the picture when it is usable; false, with a hint, otherwise.
    bool Confirm();

private:
    ProductionSettings& m_settings;
    std::unique_ptr<PictureComboField> m_picture;
};
