#pragma once
// Asks for the name and description of a new preset, with the summary of the
// settings it will hold; OK needs a name.
#include "ui/toolkit/dialogs/DialogBase.h"

class wxTextCtrl;

class PresetNameDialog : public DialogBase {
public:
    PresetNameDialog(wxWindow* parent, const wxString& name, const wxString& description, const wxString& summary);

    bool TransferDataFromWindow() override;

    wxString Name() const { return m_chosenName; }
    wxString Description() const { return m_chosenDescription; }
    wxTextCtrl* NameField() const { return m_name; }
    wxTextCtrl* DescriptionField() const { return m_description; }

private:
    wxTextCtrl* m_name;
    wxTextCtrl* m_description;
    wxString m_chosenName;
    wxString m_chosenDescription;
};
