/*
 * Decides which names may stand in an archive and derives such names from file paths, passing each
 * derived name through the same check.
 */
#include "platform/archive/ArchiveEntryName.h"

#include <filesystem>

#include <wx/tokenzr.h>

bool IsSafeArchiveEntryName(const wxString& name)
{
    if (name.empty() || name.StartsWith("/") || name.Contains("\\") || name.Contains(wxUniChar(0)))
        return false;
    if (name.length() >= 2 && name[1] == ':')
        return false; // "C:..." would be a drive on other systems
    wxString body = name;
    if (body.EndsWith("/"))
        body.RemoveLast();
    // Empty parts must be returned for the loop to refuse them: "a//b" yields "a", "" and "b".
    wxStringTokenizer parts(body, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

wxString EntryNameRelativeTo(const wxString& filePath, const wxString& folder)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::path(filePath.utf8_string()).lexically_normal();
    const fs::path base = fs::path(folder.utf8_string()).lexically_normal();
    // Worked out from the text alone, without following links: "/a/b/c.txt" against "/a" gives
    // "b/c.txt", while "/x/c.txt" gives "../x/c.txt", which the check refuses.
    const fs::path relative = file.lexically_relative(base);
    const wxString name = wxString::FromUTF8(relative.generic_string());
    return IsSafeArchiveEntryName(name) ? name : wxString();
}
