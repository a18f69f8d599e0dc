/*
 * Extends a copy of the document's list, with a set beside it to spot duplicates, and writes the
 * copy back only when it grew.
 */
#include "app/media/MediaLibraryImport.h"

#include <unordered_set>

#include <wx/hashmap.h>

#include "document/project/ProjectDocument.h"
#include "model/timeline/TimelineModel.h"

int AddFilesToLibrary(ProjectDocument& document, const std::vector<wxString>& paths)
{
    std::vector<wxString> listed = document.GetFileList();
    std::unordered_set<wxString, wxStringHash, wxStringEqual> known(listed.begin(), listed.end());
    int added = 0;
    for (const wxString& path : paths) {
        // The model gets every path, even one listed already; duplicates are held back only from
        // the list and the count.
        if (TimelineModel* model = document.GetModel())
            model->AddMediaPath(path);
        if (known.insert(path).second) {
            listed.push_back(path);
            ++added;
        }
    }
    if (added > 0) {
        document.SetFileList(listed);
        document.SetModified(true);
    }
    return added;
}
