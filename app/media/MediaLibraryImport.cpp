#include "app/media/MediaLibraryImport.h"

#include <algorithm>

#include "document/ProjectDocument.h"
#include "model/TimelineModel.h"

int AddFilesToLibrary(ProjectDocument& document, const std::vector<wxString>& paths)
{
    std::vector<wxString> listed = document.GetFileList();
    int added = 0;
    for (const wxString& path : paths) {
        if (TimelineModel* model = document.GetModel())
            model->AddMediaPath(path);
        if (std::find(listed.begin(), listed.end(), path) == listed.end()) {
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
