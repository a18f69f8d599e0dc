#pragma once
// What the preferences pages reach besides the settings copy: the application profile
// and its section, the main window's hotkey table and accelerators with the menu text of
// a command, and the companion program's link. Pointers stay the caller's.
#include <functional>
#include <vector>

#include <wx/string.h>

#include "document/preferences/HotkeyTable.h"

class CompanionIntegration;
class ProfileStore;

struct PreferencesContext {
    // The profile entry that offers the clean-up page (1, the default) or hides it (0).
    static inline const wxString kCleanupPageEntry = wxT("CleanupPage");

    ProfileStore* profile = nullptr;
    wxString profileSection;
    HotkeyTable* hotkeys = nullptr;
    // Every accelerator of the main window, those of hotkey commands included.
    std::vector<AcceleratorEntry> accelerators;
    // The menu text of a command without its mnemonic and accelerator; empty when the
    // menus have no such command.
    std::function<wxString(int command)> commandText;
    CompanionIntegration* companion = nullptr;
    // Where a relative working folder is taken.
    wxString programDataFolder;
};
