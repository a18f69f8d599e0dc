#include "app/media/MediaFolderWatch.h"

#include "model/MediaChangeRecord.h"
#include "model/TimelineItem.h"
#include "model/TimelineModel.h"
#include "platform/files/PathHelpers.h"

void MediaFolderWatch::Follow(const TimelineModel& model)
{
    for (const auto& entry : model.GetItemMap()) {
        wxString folder;
        SplitFolderAndName(entry.second->path, &folder, nullptr);
        if (!folder.empty() && m_folders.insert(WithTrailingSeparator(folder)).second)
            m_watcher.AddFolder(folder);
    }
}

std::vector<wxString> MediaFolderWatch::Apply(TimelineModel& model)
{
    std::vector<wxString> changed;
    for (const FolderChange& change : m_watcher.Poll(std::chrono::milliseconds(0)))
        model.ReplaceMediaPath(ToMediaChangeKind(change.kind), &changed, change.path, change.newPath);
    return changed;
}
