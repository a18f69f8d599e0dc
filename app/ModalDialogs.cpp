#include "app/ModalDialogs.h"

#include <wx/dialog.h>

#include "app/WelcomeDialog.h"

bool IsModalDialogOpen()
{
    for (const wxWindow* window : wxTopLevelWindows) {
        const auto* dialog = wxDynamicCast(window, wxDialog);
        if (dialog && dialog->IsModal() && !dynamic_cast<const WelcomeDialog*>(dialog))
            return true;
    }
    return false;
}
