#pragma once
// How a project tree is read into the document. The defaults are those of an undo
// step, which rebuilds the timeline alone.
#include <cstdint>

#include <wx/string.h>

#include "document/markup/MarkupFiles.h"

struct ProjectLoadOptions {
    // Read the media list, the chapter list and the properties too.
    bool fullLoad = false;
    // Hand the closing reflow's renderer update to the model's thread (false: at once).
    bool queueReflow = true;
    // Look for media files that changed since the project was saved.
    bool refreshChangedMedia = false;
    // The project file that relative media paths are resolved against; empty for none.
    wxString projectPath = wxString();
    // Only note where the tree's working copy lies; the open project stays as it is.
    bool peekOnly = false;
    // Opening a file of an earlier version offers to save a converted copy beside it
    // (false when the caller converts the project itself).
    bool offerConvertedCopy = true;
    // A project file larger than this is opened only when the user agrees.
    uint64_t askAboveBytes = kLargeProjectFileBytes;
};
