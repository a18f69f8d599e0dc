#pragma once
// A save dialog whose file name follows the chosen file type: each filter of its
// filter string has an extension (by its 1-based index), and when the user picks
// another type, the name typed so far takes that type's extension at once.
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
    // The chooser changed its type: the typed name follows.
    void OnFilterChanged();
    static void FilterChanged(void* chooser, void* property, void* dialog);

    std::vector<wxString> m_extensions;
};
