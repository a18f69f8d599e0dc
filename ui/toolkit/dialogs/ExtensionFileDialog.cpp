/*
 * Listens to the native file chooser while it is open, so that a change of file type rewrites the
 * typed name. ShowModal connects the signal, the static FilterChanged passes it to
 * OnFilterChanged, and OnTypeChange works out the new name.
 */
#include "ui/toolkit/dialogs/ExtensionFileDialog.h"

#include <glib-object.h>

#include "ui/toolkit/core/FileTypeExtension.h"

ExtensionFileDialog::ExtensionFileDialog(wxWindow* parent, const wxString& title, const wxString& defaultFolder,
                                         const wxString& fileName, const wxString& filter,
                                         std::vector<wxString> extensions, long style)
    : wxFileDialog(parent, title, defaultFolder, fileName, filter, style),
      m_extensions(std::move(extensions))
{
}

// The last argument is the this pointer that ShowModal gave to g_signal_connect, so the cast must
// name this same class.
void ExtensionFileDialog::FilterChanged(void*, void*, void* dialog)
{
    static_cast<ExtensionFileDialog*>(dialog)->OnFilterChanged();
}

int ExtensionFileDialog::ShowModal()
{
    // The native chooser tells of a new type only through its "filter" property.
    const gulong handler = g_signal_connect(GetHandle(), "notify::filter", G_CALLBACK(FilterChanged), this);
    const int result = wxFileDialog::ShowModal();
    // Without this, showing the dialog again would leave two handlers on the chooser.
    g_signal_handler_disconnect(GetHandle(), handler);
    return result;
}

void ExtensionFileDialog::OnFilterChanged()
{
    const wxString typed = GetFilename();
    // wx counts filters from 0; the extension list from 1.
    const wxString name = OnTypeChange(typed, GetFilterIndex() + 1);
    if (name != typed)
        SetFilename(name);
}

wxString ExtensionFileDialog::OnTypeChange(const wxString& typedName, int filterIndex) const
{
    return ReplaceExtensionForFilter(typedName, filterIndex, m_extensions);
}
