#pragma once
// How the production's description is written: two switches and a list row.
#include "ui/toolkit/dialogs/DialogBase.h"

class OutputListSettings;
class wxCheckBox;
class wxChoice;

class DescriptionOptionsDialog : public DialogBase {
public:
    DescriptionOptionsDialog(wxWindow* parent, OutputListSettings& options);

    bool TransferDataFromWindow() override;

private:
    OutputListSettings& m_options;
    wxCheckBox* m_option1463;
    wxCheckBox* m_option1464;
    wxChoice* m_list;
};
