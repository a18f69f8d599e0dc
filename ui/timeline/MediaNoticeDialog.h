#pragma once
// Tells the user something about a file just put on the timeline, with a check box
// that stops the notice from coming again. Focus starts on the check box, so Space
// ticks it and Return closes.
#include <wx/checkbox.h>

#include "ui/toolkit/DialogBase.h"

class MediaNoticeDialog : public DialogBase {
public:
    static constexpr int kDialogId = 1996;

    MediaNoticeDialog(wxWindow* parent, const wxString& message);

    bool GetDoNotShowAgain() const { return m_doNotShowAgain->GetValue(); }

private:
    wxCheckBox* m_doNotShowAgain;
};
