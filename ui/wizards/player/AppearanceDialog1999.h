#pragma once
// The page a player opens when its video ends: whether it does, which page (a web page
// on this computer, an address on the web, or the program's own page), how large its
// window is and how long the player waits. The fields are copied when the dialog opens
// and written back only on OK, once the page is one the player can open.
#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;
class wxCheckBox;
class wxComboBox;
class wxSpinCtrl;

class AppearanceDialog1999 : public DialogBase {
public:
    AppearanceDialog1999(wxWindow* parent, ProductionSettings& settings);

    wxCheckBox* OpenCheck() const { return m_open; }
    wxComboBox* PageField() const { return m_page; }
    wxSpinCtrl* SizeField() const { return m_size; }
    wxSpinCtrl* DelayField() const { return m_delay; }
    // OK: every field once the page is usable; false, with a message, otherwise.
    bool Confirm();

private:
    void Browse();
    wxSpinCtrl* AddNumberRow(wxSizer* grid, int labelId, int id, int value, int minimum, int maximum);

    ProductionSettings& m_settings;
    wxCheckBox* m_open = nullptr;
    wxComboBox* m_page = nullptr;
    wxSpinCtrl* m_size = nullptr;
    wxSpinCtrl* m_delay = nullptr;
};
