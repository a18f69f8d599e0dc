#pragma once
// The folders of the open project's media, watched while it is open: a media file
// moved, renamed or deleted outside the editor is carried into the items that use
// it. Changes wait in the watcher until Apply takes them, so none is lost while the
// editor is busy producing.
#include <set>
#include <vector>

#include <wx/string.h>

#include "platform/shell/FolderWatcher.h"

class TimelineModel;

class MediaFolderWatch {
public:
    // Starts watching the folders of the model's media files not watched yet.
    void Follow(const TimelineModel& model);
    // Applies the changes that arrived to the model; the media paths it changed.
    std::vector<wxString> Apply(TimelineModel& model);

private:
    FolderWatcher m_watcher;
    std::set<wxString> m_folders;
};
