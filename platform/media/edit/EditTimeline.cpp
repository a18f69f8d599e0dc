/*
 * Holds a timeline's groups in index order: copying clones them one by one, lookup hands out
 * pointers the timeline still owns, and the duration is the largest group stop, with 0 for no
 * groups.
 */
#include "platform/media/edit/EditTimeline.h"

#include <algorithm>

EditTimeline::EditTimeline(const EditTimeline& other) { *this = other; }

EditTimeline& EditTimeline::operator=(const EditTimeline& other)
{
    // Without this check, assigning a timeline to itself would clear the groups before they could
    // be cloned.
    if (this == &other)
        return *this;
    m_groups.clear();
    for (const auto& group : other.m_groups)
        m_groups.push_back(group->CloneGroup());
    return *this;
}

EditGroup* EditTimeline::AddGroup(EditGroup::MediaType type)
{
    m_groups.push_back(std::make_unique<EditGroup>(type));
    return m_groups.back().get();
}

EditGroup* EditTimeline::Group(int index) const
{
    return index >= 0 && index < GroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}

HResult EditTimeline::RemoveGroup(int index)
{
    if (!Group(index))
        return E_INVALIDARG;
    m_groups.erase(m_groups.begin() + index);
    return S_OK;
}

int64_t EditTimeline::Duration() const
{
    int64_t duration = 0;
    for (const auto& group : m_groups)
        duration = std::max(duration, group->Stop());
    return duration;
}
