/*
 * Reads an object file, parses its text as a MarkupDocument and has CreateObjectsFromDocument
 * build the objects. The first goes to the caller and the others are destroyed on return. Key
 * files are looked up in the default media folder alone.
 */
#include "document/media/ObjectFileLoader.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/OverlayObjectElements.h"
#include "model/media/MediaFolders.h"

#include <wx/filename.h>

#include <atomic>
#include <vector>

namespace {

// Shared by the user-interface thread and the media-information worker.
std::atomic<int> g_loadedObjectCounter{1};

} // namespace

bool IsObjectFilePath(const wxString& path)
{
    return wxFileName(path).GetExt().CmpNoCase(ObjectFileExtension) == 0;
}

std::unique_ptr<OverlayObject> LoadObjectFromFile(const wxString& path, TimelineItems* host)
{
    wxString text;
    if (!ReadFileText(path, text) || text.empty())
        return nullptr;
    const std::vector<wxString> folders = {GetDefaultMediaFolder()};
    std::vector<std::unique_ptr<OverlayObject>> objects;
    CreateObjectsFromDocument(MarkupDocument::FromText(text), folders, host, objects);
    // A file whose objects are all of unknown types ends here too.
    if (objects.empty())
        return nullptr;
    std::unique_ptr<OverlayObject> first = std::move(objects.front());
    // fetch_add returns the old value, so the first object loaded gets 1 and threads loading at
    // once get different ids.
    first->id = g_loadedObjectCounter.fetch_add(1);
    return first;
}
