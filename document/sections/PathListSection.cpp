/*
 * Writes the model's moved-media lists into one element and adds them back on load. Save pairs old
 * and new paths by index and puts the search folders after them. Load walks the element twice,
 * first for the replaced paths and then for the folders, and passes each stored text through
 * ResolveStoredMediaPath, whose empty result ends the load with an error. What was added before
 * such an error stays in the model.
 */
#include "document/sections/PathListSection.h"

#include "document/DocumentIds.h"
#include "document/markup/MarkupDocument.h"
#include "document/package/MediaNameMap.h"
#include "document/project/ProjectFormat.h"
#include "document/project/StoredMediaPath.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"

#include <algorithm>

#include <wx/filename.h>

using namespace ProjectFormat;

namespace PathListSection {

namespace {

bool SameFolder(const wxString& a, const wxString& b)
{
    // Compared as directories rather than as text, so "/a/b" and "/a/b/" count as one folder.
    return wxFileName::DirName(a).SameAs(wxFileName::DirName(b));
}

} // namespace

void Save(const TimelineModel& model, MarkupDocument& out, bool fullPaths, MediaNameMap* nameMap)
{
    const std::vector<wxString>& oldPaths = model.GetReplacedPaths();
    const std::vector<wxString>& newPaths = model.GetReplacementPaths();
    out.BeginElement(PathSectionElement);
    // Stops at the end of the shorter list, so a path without a partner is not written.
    for (size_t index = 0; index < oldPaths.size() && index < newPaths.size(); ++index) {
        wxString oldPath = oldPaths[index];
        wxString newPath = newPaths[index];
        if (!fullPaths) {
            oldPath = wxFileName(oldPath).GetFullName();
            newPath = PathAsStored(newPath, false, nameMap);
        }
        out.BeginElement(ReplacedPathElement);
        out.WriteText(OldPathValue, oldPath);
        out.WriteText(NewPathValue, newPath);
        out.EndElement(ReplacedPathElement);
    }
    if (fullPaths) {
        for (const wxString& folder : model.GetSearchFolders())
            out.WriteText(SearchFolderValue, folder);
    }
    out.EndElement(PathSectionElement);
}

bool Load(TimelineModel& model, const MarkupDocument& element, const wxString& projectPath, wxString* error)
{
    int cursor = 0;
    MarkupDocument entry;
    while (element.FindChild(ReplacedPathElement, entry, cursor)) {
        wxString oldPath, stored;
        int at = 0;
        entry.ReadText(OldPathValue, oldPath, at);
        entry.ReadText(NewPathValue, stored, at);
        // A pair with a missing or empty half is passed over and does not fail the load.
        if (oldPath.empty() || stored.empty())
            continue;
        const wxString newPath = ResolveStoredMediaPath(stored, projectPath);
        if (newPath.empty()) {
            *error = FormatResourceString(IDS_PROJECT_BAD_MEDIA_PATH, stored);
            return false;
        }
        model.AddReplacedPath(oldPath, newPath);
    }
    // Back to the start of the element, because the first walk has moved the cursor on.
    cursor = 0;
    wxString stored;
    while (element.ReadText(SearchFolderValue, stored, cursor)) {
        if (stored.empty())
            continue;
        const wxString folder = ResolveStoredMediaPath(stored, projectPath);
        if (folder.empty()) {
            *error = FormatResourceString(IDS_PROJECT_BAD_MEDIA_PATH, stored);
            return false;
        }
        // Looked up again for each stored folder, so that a folder added a moment ago is compared
        // too and one stored twice is added once.
        const std::vector<wxString>& folders = model.GetSearchFolders();
        if (std::none_of(folders.begin(), folders.end(), [&](const wxString& f) { return SameFolder(f, folder); }))
            model.AddSearchFolder(folder);
    }
    return true;
}

} // namespace PathListSection
