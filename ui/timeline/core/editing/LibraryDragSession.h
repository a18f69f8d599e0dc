#pragma once
// The files of a drag from the media library while it runs in this program. A drop
// target is handed a drag's data only at the drop, so the timeline judges the files
// by their kinds during the drag from here. The library opens one around its drag;
// sessions nest, the innermost being current. UI thread only.
#include <vector>

#include <wx/string.h>

class LibraryDragSession {
public:
    explicit LibraryDragSession(std::vector<wxString> paths);
    ~LibraryDragSession();
    LibraryDragSession(const LibraryDragSession&) = delete;
    LibraryDragSession& operator=(const LibraryDragSession&) = delete;

    // The files of the library's drag under way; null when none runs.
    static const std::vector<wxString>* Current();

private:
    std::vector<wxString> m_paths;
    LibraryDragSession* m_outer;
};
