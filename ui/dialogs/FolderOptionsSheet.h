#pragma once
// The production information of a settings record (titles, credits, folders, details)
// in three pages. OK keeps what the pages took; anything else puts the list back as it
// was before the sheet opened.
#include <wx/notebook.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;
class PropertyValueList;

class FolderOptionsSheet : public DialogBase {
public:
    FolderOptionsSheet(wxWindow* parent, PropertyValueList& values);

    wxNotebook* Pages() const { return m_pages; }
    // OK: every page takes its texts into the list.
    void Confirm();

private:
    void FitToWorkArea(wxWindow* parent);

    wxNotebook* m_pages;
};

// Runs the sheet over the settings' property values: true on OK; false, with the list
// as it was, otherwise and for null settings.
bool RunFolderOptionsSheet(wxWindow* parent, ProductionSettings* settings);
