#pragma once
// When the welcome dialog comes up: at start (when no file was named) if the user
// asked for it, or whenever forced. The user's choice of its check box is stored
// either way.
#include "document/preferences/PathList.h"

class HandOffTarget;
class ProfileStore;
class wxWindow;

class WelcomeScreen {
public:
    static const wxString kSection;
    static const wxString kShowEntry;

    WelcomeScreen(ProfileStore& profile, HandOffTarget& handOff) : m_profile(profile), m_handOff(handOff) {}

    // The next Show brings the dialog up whatever the setting says.
    void Force() { m_forced = true; }
    // Shows the dialog over frame with the recent projects; true when it was shown.
    bool Show(wxWindow* frame, const PathList& recentProjects);

private:
    ProfileStore& m_profile;
    HandOffTarget& m_handOff;
    bool m_forced = false;
};
