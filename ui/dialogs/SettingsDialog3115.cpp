/*
 * Reuses the rename dialog with other ids and a fixed caption, without the label.
 */
#include "ui/dialogs/SettingsDialog3115.h"

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

SettingsDialog3115::SettingsDialog3115(wxWindow* parent, const wxString& text)
    : RenameDialog(parent, IDD_NAME_TEXT, IDC_NAME_TEXT, LoadResourceString(IDS_NAME_TEXT_CAPTION), text, false)
{
}
