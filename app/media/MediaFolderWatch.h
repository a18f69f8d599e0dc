#pragma once
// The folders of the open project's media and of the media library's files, watched
// while the project is open: a media file moved, renamed or deleted outside the editor
// is carried into the items that use it, and handed back so that the library follows
// it too. Changes wait in the watcher until Apply takes them, so none is lost while
// the editor is busy producing.
#include <set>
#include <vector>

#include <wx/string.h>

#include "platform/shell/FolderWatcher.h"

class TimelineModel;

class MediaFolderWatch {
public:
    // Starts watching the folders of the model's media files not watched yet.
    void Follow(const TimelineModel& model);
    // Starts watching the folders of paths not watched yet.
    void Follow(const std::vector<wxString>& paths);
    // Applies the changes that arrived to the model (changedMediaPaths gets the media
    // paths it changed) and returns them all.
    std::vector<FolderChange> Apply(TimelineModel& model, std::vector<wxString>* changedMediaPaths);

private:
    void FollowFolderOf(const wxString& path);

    FolderWatcher m_watcher;
    std::set<wxString> m_folders;
};
