#pragma once
// A save dialog whose file name follows the chosen file type: each filter of its
// filter string has an extension (by its 1-based index), and a name typed with one
// extension gets the extension of the type the user picked. The file chooser tells
// the program of a new type only when it closes, so the name is brought in step then.
#include <vector>

#include <wx/filedlg.h>

class ExtensionFileDialog : public wxFileDialog {
public:
    ExtensionFileDialog(wxWindow* parent, const wxString& title, const wxString& defaultFolder,
                        const wxString& fileName, const wxString& filter, std::vector<wxString> extensions,
                        long style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT);

    int ShowModal() override;
    // The name for filterIndex: its extension replaced when a name was typed and the
    // index has one.
    wxString OnTypeChange(const wxString& typedName, int filterIndex) const;

private:
    std::vector<wxString> m_extensions;
};
