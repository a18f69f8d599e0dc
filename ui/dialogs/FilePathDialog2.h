#pragma once
// Opening a project package: the package file and the folder it is unpacked into (the
// folder used last), each with a browse button, and whether the project opens once it
// is unpacked. OK refuses a missing package and a folder that unpacking would refuse.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;

class FilePathDialog2 : public DialogBase {
public:
    FilePathDialog2(wxWindow* parent, ProductionSettings& settings, const wxString& packagePath,
                    const wxString& filter);

    wxTextCtrl* PackageEdit() const { return m_package; }
    wxTextCtrl* FolderEdit() const { return m_folder; }
    wxCheckBox* Option() const { return m_option; }
    wxString GetPackage() const { return m_package->GetValue(); }
    wxString GetFolder() const { return m_chosenFolder; }
    bool IsOptionChecked() const { return m_option->GetValue(); }
    bool Confirm();

private:
    bool Refuse(wxTextCtrl* edit, const wxString& text);

    ProductionSettings& m_settings;
    wxString m_filter;
    wxTextCtrl* m_package;
    wxTextCtrl* m_folder;
    wxCheckBox* m_option;
    wxString m_chosenFolder;
};
