#pragma once
// The introduction that greets the first opening of the caption pane: how captions
// are written, started and timed, with a check box that keeps it coming back.
#include <wx/dialog.h>

class wxCheckBox;

class CaptionIntroDialog : public wxDialog {
public:
    enum : int { IdShowAgain = 1918 };

    explicit CaptionIntroDialog(wxWindow* parent);

    // Whether the introduction is to be shown the next time the pane opens.
    bool ShowAgain() const;

private:
    wxCheckBox* m_showAgain;
};
