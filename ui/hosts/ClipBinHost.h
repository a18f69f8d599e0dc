#pragma once
// What the media library pane asks of the main window.
#include <vector>

#include <wx/string.h>

#include "ui/hosts/SettingsHost.h"

class ProjectDocument;

class ClipBinHost : public SettingsHost {
public:
    // Takes files dropped on the window: opens a project among them, else adds the
    // media files to the library; false when none of them can be used.
    virtual bool OnFilesDropped(const std::vector<wxString>& paths) = 0;
    // Marks the project modified; the document, or null without one.
    virtual ProjectDocument* TouchDocument() = 0;

protected:
    ~ClipBinHost() = default;
};
