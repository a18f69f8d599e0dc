#pragma once
// What the media library's list tells the pane that owns it.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/panes/core/MediaLibraryOrder.h"

class MediaFileListOwner {
public:
    // An entry was taken out of the list (not by Clear).
    virtual void OnItemRemoved(const wxString& path) = 0;
    // The selection changed.
    virtual void OnSelectionChanged() = 0;
    // A double click on entry.
    virtual void OnItemActivated(const MediaFileEntry& entry) = 0;
    // No picture could be made of path; its entry is gone.
    virtual void OnThumbnailFailed(const wxString& path) = 0;
    // The selected entries are about to be removed.
    virtual void OnBeforeRemoveSelected() = 0;
    // Enter with entry as the first selected one.
    virtual void OnItemOpened(const MediaFileEntry& entry) = 0;
    // The user asks for the list's menu at screenPoint.
    virtual void OnListContextMenu(wxPoint screenPoint) = 0;
    // A click on the column heading of key.
    virtual void OnHeadingClicked(LibrarySortKey key) = 0;

protected:
    ~MediaFileListOwner() = default;
};
