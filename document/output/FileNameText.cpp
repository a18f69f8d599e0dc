/*
 * Finds, replaces and removes extensions and tidies separators in path texts. The extension
 * functions all rest on ExtensionDot, so they agree on what counts as an extension.
 */
#include "document/output/FileNameText.h"

#include <wx/arrstr.h>

namespace {

// Index of the extension's dot in path, or npos.
size_t ExtensionDot(const wxString& path)
{
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == wxString::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // In a.b/c the last dot lies before nameStart, and in .profile it lies on it; neither starts
    // an extension. In a.tar.gz the extension is gz alone.
    if (dot == wxString::npos || dot <= nameStart)
        return wxString::npos;
    return dot;
}

} // namespace

wxString SetFileExtension(const wxString& path, const wxString& extension)
{
    return StripFileExtension(path) + "." + extension;
}

wxString GetFileExtension(const wxString& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == wxString::npos ? wxString() : path.Mid(dot + 1);
}

wxString StripFileExtension(const wxString& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == wxString::npos ? path : path.Left(dot);
}

bool HasFileExtension(const wxString& path)
{
    return ExtensionDot(path) != wxString::npos;
}

wxString NormalizePath(const wxString& path)
{
    wxString result = path.StartsWith("/") ? "/" : "";
    bool first = true;
    // The '\0' turns off wxSplit's backslash escaping, so a backslash in a name is kept. From
    // /a//./b/ the components a and b remain, giving /a/b/.
    for (const wxString& component : wxSplit(path, '/', '\0')) {
        if (component.empty() || component == ".")
            continue;
        if (!first)
            result += '/';
        result += component;
        first = false;
    }
    // The root / already ends in a separator and must not get a second one.
    if (path.EndsWith("/") && !result.EndsWith("/"))
        result += '/';
    return result;
}
