#pragma once
// The parameters a package's player starts with: one fragment per chosen option in a
// fixed order, the colour, and the file it plays. The file name is escaped so that no
// name can close the quoted value or add a parameter of its own.
#include <wx/string.h>

#include "ui/wizards/setup/SetupWizardOptions.h"

wxString BuildPlayerOptionsText(const SetupPlayerOptions& player, const wxString& sourceFileName);
// value with backslashes and the special characters preceded by a backslash, and
// line breaks and tabs written as \n, \r and \t.
wxString BackslashEscape(const wxString& value, const wxString& special = wxString());
