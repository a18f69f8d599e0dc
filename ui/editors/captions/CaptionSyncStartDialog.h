#pragma once
// Asked when timing starts over captions that exist: start again from an empty
// caption list, or continue from the caption at the caret.
#include <wx/dialog.h>

class wxRadioButton;

class CaptionSyncStartDialog : public wxDialog {
public:
    enum : int { IdRestart = 1917, IdContinue = 1918 };

    explicit CaptionSyncStartDialog(wxWindow* parent);

    bool RestartChosen() const;

private:
    wxRadioButton* m_restart;
};
