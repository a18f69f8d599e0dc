#include "app/startup/ModalDialogs.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include "app/startup/WelcomeDialog.h"

namespace {

bool IsWelcomeDialog(const wxDialog* dialog)
{
    return dynamic_cast<const WelcomeDialog*>(dialog) != nullptr;
}

// The toolkit's native dialogs never appear among wx's top-level windows; every modal
// dialog, native or not, passes through this hook while it is shown.
class OpenModalDialogs : public wxModalDialogHook {
public:
    int Count() const { return m_open; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!IsWelcomeDialog(dialog))
            ++m_open;
        return wxID_NONE; // the dialog is shown as usual
    }
    void Exit(wxDialog* dialog) override
    {
        if (!IsWelcomeDialog(dialog) && m_open > 0)
            --m_open;
    }

private:
    int m_open = 0;
};

OpenModalDialogs& Watch()
{
    static OpenModalDialogs watch;
    return watch;
}

} // namespace

void WatchModalDialogs()
{
    static bool registered = false;
    if (!registered)
        Watch().Register();
    registered = true;
}

bool IsModalDialogOpen()
{
    if (Watch().Count() > 0)
        return true;
    for (const wxWindow* window : wxTopLevelWindows) {
        const auto* dialog = dynamic_cast<const wxDialog*>(window);
        if (dialog && dialog->IsModal() && !IsWelcomeDialog(dialog))
            return true;
    }
    return false;
}
