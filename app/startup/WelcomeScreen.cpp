/*
 * Decides from the stored setting or a pending force whether to run the dialog, then stores its
 * check box.
 */
#include "app/startup/WelcomeScreen.h"

#include "app/startup/WelcomeDialog.h"
#include "platform/profile/ProfileStore.h"

const wxString WelcomeScreen::kSection = wxT("MainWindow");
const wxString WelcomeScreen::kShowEntry = wxT("ShowWelcome");

bool WelcomeScreen::Show(wxWindow* frame, const PathList& recentProjects)
{
    // Any value other than 1 counts as off.
    const bool showAtStartup = m_profile.GetInt(kSection, kShowEntry, 1) == 1;
    if (!showAtStartup && !m_forced)
        return false;
    // Cleared before the modal loop, so a Force made meanwhile still holds for the next Show.
    m_forced = false;
    WelcomeDialog dialog(frame, m_handOff, showAtStartup);
    dialog.SetRecentList(recentProjects);
    dialog.ShowModal();
    m_profile.WriteInt(kSection, kShowEntry, dialog.ShowAtStartup() ? 1 : 0);
    return true;
}
