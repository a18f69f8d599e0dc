#pragma once
// The editing timeline: the groups of one project, each an output of its own (the
// main video, a second video, the audio). Copies are deep, so a production can
// render its own copy while the project goes on being edited.
#include <memory>
#include <vector>

#include "platform/media/edit/EditGroup.h"

class EditTimeline {
public:
    EditTimeline() = default;
    EditTimeline(const EditTimeline& other);
    EditTimeline& operator=(const EditTimeline& other);

    // Appends a new group; its index is GroupCount() − 1 afterwards.
    EditGroup* AddGroup(EditGroup::MediaType type);
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    // Null for an index out of range.
    EditGroup* Group(int index) const;
    HResult RemoveGroup(int index);
    void Clear() { m_groups.clear(); }

    // The end of the latest content of any group.
    int64_t Duration() const;

private:
    std::vector<std::unique_ptr<EditGroup>> m_groups;
};
