#pragma once
// What the media library pane asks of the main window.
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/hosts/SettingsHost.h"

class ProjectDocument;
struct PreviewLayout;

class ClipBinHost : public SettingsHost {
public:
    // Takes files dropped on the window: opens a project among them, else adds the
    // media files to the library; false when none of them can be used.
    virtual bool OnFilesDropped(const std::vector<wxString>& paths) = 0;
    // Marks the project modified; the document, or null without one.
    virtual ProjectDocument* TouchDocument() = 0;
    // Files came into the library or left it: the project's media list follows.
    virtual void OnLibraryChanged() {}
    // The library's selection changed to paths (in the library's order).
    virtual void OnLibrarySelectionChanged(const std::vector<wxString>&) {}
    // Enter or a double click on a library file: it goes onto the timeline.
    virtual void OnLibraryFileOpened(const wxString&) {}
    // The library's menu for its selection (selected), at a screen point.
    virtual void OnLibraryContextMenu(const std::vector<wxString>&, wxPoint) {}
    // The layout values whose shown flag follows the library's preview strip; null
    // when none are kept.
    virtual PreviewLayout* GetPreviewState() { return nullptr; }
    // Whether the second video shows in the library's strip, and choosing that (or the
    // floating preview pane again).
    virtual bool IsSecondVideoInLibrary() const { return false; }
    virtual void UseLibrarySurface(bool) {}
    // The media files the project's timeline uses.
    virtual std::vector<wxString> GetUsedMediaPaths() { return {}; }

protected:
    ~ClipBinHost() = default;
};
