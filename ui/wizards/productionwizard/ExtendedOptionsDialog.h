#pragma once
// The extended production options: none, or one of three ways to place the outputs
// (the first puts each output into a folder named after its title, the second uses
// a text and a sub-option), and one further option shown for every choice. Opens the
// production information dialog over the same record.
#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class ExtendedOptionsDialog : public DialogBase {
public:
    ExtendedOptionsDialog(wxWindow* parent, ProductionSettings& settings);

    // Stores the choice; with the text option and no text, asks first (Cancel keeps
    // the dialog open and stores nothing).
    bool TransferDataFromWindow() override;
    void UpdateControls();

    wxRadioButton* Choice(int controlId) const;
    wxTextCtrl* TextField() const { return m_text; }
    wxCheckBox* SubOption() const { return m_subOption; }
    wxCheckBox* Option6() const { return m_option6; }

private:
    ProductionSettings& m_settings;
    wxRadioButton* m_none;
    wxRadioButton* m_ownFolder;
    wxRadioButton* m_textOption;
    wxRadioButton* m_option3;
    wxTextCtrl* m_text;
    wxCheckBox* m_subOption;
    wxCheckBox* m_option6;
    wxButton* m_info;
};
