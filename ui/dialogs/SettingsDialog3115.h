#pragma once
// A name edited on its own, shown whole and selected: the overlay object's rename.
#include "ui/dialogs/RenameDialog.h"

class SettingsDialog3115 : public RenameDialog {
public:
    SettingsDialog3115(wxWindow* parent, const wxString& text);
};
