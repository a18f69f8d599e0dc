#pragma once
// Tells the user something about a file just put on the timeline, with a check box
// that stops the notice from coming again.
#include "ui/toolkit/dialogs/CheckedMessageDialog.h"

class MediaNoticeDialog : public CheckedMessageDialog {
public:
    static constexpr int kDialogId = 1996;

    MediaNoticeDialog(wxWindow* parent, const wxString& message);

    bool GetDoNotShowAgain() const { return IsChecked(); }
};
