#pragma once
// Gathers a project's media into its project folder: every file an item, a media
// segment or a recording entry of the file list uses from another folder is copied
// (or moved) there on a worker behind a progress run, and each reference to a file
// that arrived is pointed at its copy. Two sources of the same name get distinct
// destinations, and a source used many times is transferred once. UI thread.
#include <wx/string.h>

#include "platform/base/HResult.h"

class ProductionSettings;
class ProjectDocument;

class MediaCopy {
public:
    // The folder and the mode (1 copy, above 1 move) come from the settings'
    // dimensions. E_FAIL without settings; otherwise 0, after telling the user which
    // files could not be transferred.
    static HResult CopyMediaIntoProjectFolder(ProjectDocument& document, const wxString& projectPath,
                                              ProductionSettings* settings);
};
