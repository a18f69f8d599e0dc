/*
 * Pairs each missing path with its replacement by index in two parallel vectors, and looks for
 * files by name in a list of folders. SearchFolders and TakeReplacementsFrom both record through
 * AddReplacement, which grows the two vectors together. SearchFolders does not consult earlier
 * replacements, so a caller asks ReplacementOf first.
 */
#include "document/project/MediaSearchLists.h"

#include "model/timeline/TimelineModel.h"

#include <algorithm>

#include <wx/filename.h>

wxString MediaSearchLists::ReplacementOf(const wxString& path) const
{
    for (size_t index = 0; index < missingPaths.size(); ++index) {
        if (missingPaths[index] == path)
            return replacements[index];
    }
    return wxString();
}

wxString MediaSearchLists::SearchFolders(const wxString& path)
{
    // The folder part of path is dropped, and the name is looked for directly in each search
    // folder, not in subfolders.
    const wxString name = wxFileName(path).GetFullName();
    if (name.empty())
        return wxString();
    for (const wxString& folder : searchFolders) {
        const wxFileName candidate(folder, name);
        if (candidate.FileExists()) {
            AddReplacement(path, candidate.GetFullPath());
            return candidate.GetFullPath();
        }
    }
    return wxString();
}

void MediaSearchLists::AddFolder(const wxString& folder)
{
    // Folders are compared as exact text and searched in the order they were added.
    if (!folder.empty() && std::find(searchFolders.begin(), searchFolders.end(), folder) == searchFolders.end())
        searchFolders.push_back(folder);
}

void MediaSearchLists::TakeReplacementsFrom(const TimelineModel& model)
{
    const std::vector<wxString>& paths = model.GetReplacedPaths();
    const std::vector<wxString>& replacementPaths = model.GetReplacementPaths();
    for (size_t index = 0; index < paths.size() && index < replacementPaths.size(); ++index) {
        // A replacement already recorded here takes precedence over the model's.
        if (ReplacementOf(paths[index]).empty())
            AddReplacement(paths[index], replacementPaths[index]);
    }
    for (const wxString& folder : model.GetSearchFolders())
        AddFolder(folder);
}

void MediaSearchLists::AddReplacement(const wxString& path, const wxString& replacement)
{
    missingPaths.push_back(path);
    replacements.push_back(replacement);
}
