#include "ui/toolkit/dialogs/ExtensionFileDialog.h"

#include <wx/filefn.h>

#include "ui/toolkit/core/FileTypeExtension.h"

ExtensionFileDialog::ExtensionFileDialog(wxWindow* parent, const wxString& title, const wxString& defaultFolder,
                                         const wxString& fileName, const wxString& filter,
                                         std::vector<wxString> extensions, long style)
    : wxFileDialog(parent, title, defaultFolder, fileName, filter, style),
      m_extensions(std::move(extensions))
{
}

int ExtensionFileDialog::ShowModal()
{
    const int initialFilter = GetFilterIndex();
    const int result = wxFileDialog::ShowModal();
    if (result == wxID_OK && GetFilterIndex() != initialFilter) {
        // wx counts filters from 0; the extension list from 1.
        const wxString path = OnTypeChange(GetPath(), GetFilterIndex() + 1);
        // The user confirmed overwriting the name shown, not this one: never replace an
        // existing file that was not confirmed.
        if (!wxFileExists(path))
            SetPath(path);
    }
    return result;
}

wxString ExtensionFileDialog::OnTypeChange(const wxString& typedName, int filterIndex) const
{
    return ReplaceExtensionForFilter(typedName, filterIndex, m_extensions);
}
