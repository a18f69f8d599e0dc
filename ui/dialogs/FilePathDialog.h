#pragma once
// Where a project package is written: a path (its folder from the folders packages
// went to before, its name from the project's) with a browse button, and whether the
// recordings' own files go into the package. OK makes the extension the package's,
// refuses paths that cannot be written, asks before replacing a file and creates the
// folder.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;

class FilePathDialog : public DialogBase {
public:
    // nameSource: a path whose file title names the package (the project's).
    // extension: without its dot; filter: the file dialog's.
    FilePathDialog(wxWindow* parent, ProductionSettings& settings, const wxString& nameSource,
                   const wxString& extension, const wxString& filter);

    wxTextCtrl* PathEdit() const { return m_path; }
    wxCheckBox* Option() const { return m_option; }
    wxString GetPath() const { return m_chosen; }
    bool IsOptionChecked() const { return m_option->GetValue(); }
    bool Confirm();

private:
    void OnBrowse();

    ProductionSettings& m_settings;
    wxString m_extension;
    wxString m_filter;
    wxTextCtrl* m_path;
    wxCheckBox* m_option;
    wxString m_chosen;
};
