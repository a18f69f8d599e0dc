/*
 * Gathers the folders of media paths into one watcher and turns what it reports into path
 * replacements in the model. Follow has to run for new media before changes in its folder can
 * reach Apply.
 */
#include "app/media/MediaFolderWatch.h"

#include "model/media/MediaChangeRecord.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"

void MediaFolderWatch::FollowFolderOf(const wxString& path)
{
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    // The insert tells whether the folder is new, so ten items from one folder add one watch. A
    // path without a folder is skipped.
    if (!folder.empty() && m_folders.insert(WithTrailingSeparator(folder)).second)
        m_watcher.AddFolder(folder);
}

void MediaFolderWatch::Follow(const TimelineModel& model)
{
    for (const auto& entry : model.GetItemMap())
        FollowFolderOf(entry.second->path);
}

void MediaFolderWatch::Follow(const std::vector<wxString>& paths)
{
    for (const wxString& path : paths)
        FollowFolderOf(path);
}

std::vector<FolderChange> MediaFolderWatch::Apply(TimelineModel& model, std::vector<wxString>* changedMediaPaths)
{
    std::vector<FolderChange> changes = m_watcher.Poll(std::chrono::milliseconds(0));
    for (const FolderChange& change : changes)
        model.ReplaceMediaPath(ToMediaChangeKind(change.kind), changedMediaPaths, change.path, change.newPath);
    return changes;
}
