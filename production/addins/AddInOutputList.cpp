/*
 * Works out which file names go with a produced file from the list in its folder, falling back to
 * the file's own name when the list is missing, unreadable, lacks its element or leaves the file
 * out.
 */
#include "production/addins/AddInOutputList.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "platform/files/PathHelpers.h"

namespace AddInOutputList {

std::vector<wxString> OutputNamesFor(const wxString& path, const wxString& folder)
{
    const wxString name = GetFileNameOfPath(path);
    const std::vector<wxString> alone = {name};
    wxString text;
    if (!FileExists(folder + kFileName) || !ReadFileText(folder + kFileName, text))
        return alone;
    const MarkupDocument document = MarkupDocument::FromText(text);
    MarkupDocument list;
    int cursor = 0;
    if (!document.FindChild(kListElement, list, cursor))
        return alone;
    std::vector<wxString> names;
    bool namesFile = false;
    wxString entry;
    for (int at = 0; list.ReadText(kEntry, entry, at);) {
        // With folder /out/, the entry /out/a.mp4 becomes a.mp4, while /out/sub/a.mp4 becomes
        // sub/a.mp4, which is not a plain name and is skipped.
        if (entry.StartsWith(folder))
            entry.erase(0, folder.length());
        // The entries come from outside: only names of files in this folder count.
        if (!IsPlainFileName(entry) || entry == kFileName)
            continue;
        namesFile = namesFile || entry == name;
        names.push_back(entry);
    }
    return namesFile ? names : alone;
}

} // namespace AddInOutputList
