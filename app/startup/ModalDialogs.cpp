#include "app/startup/ModalDialogs.h"

#include <wx/dialog.h>

#include "app/startup/WelcomeDialog.h"

bool IsModalDialogOpen()
{
    for (const wxWindow* window : wxTopLevelWindows) {
        // The welcome dialog hands projects over itself, and takes hand-offs.
        const auto* dialog = dynamic_cast<const wxDialog*>(window);
        if (dialog && dialog->IsModal() && !dynamic_cast<const WelcomeDialog*>(dialog))
            return true;
    }
    return false;
}
