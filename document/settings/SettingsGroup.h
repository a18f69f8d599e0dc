#pragma once
// The base of every settings group: reading from the profile and the visitor are
// its two virtual operations. A group's constructor resets it (mode 0) and its
// assignment copies it (mode 1) through the same visitor, with ResetGroup and
// CopyGroup.
#include <wx/string.h>

#include "document/settings/SettingsArchive.h"

class SettingsGroup {
public:
    virtual ~SettingsGroup() = default;
    // Reads the group from the profile section.
    virtual void LoadFromProfile(const wxString& section);
    virtual void Serialize(SettingsArchive& archive) = 0;

    bool operator==(const SettingsGroup&) const = default;

protected:
    SettingsGroup() = default;
    SettingsGroup(const SettingsGroup&) = default;
    SettingsGroup& operator=(const SettingsGroup&) = default;
};

template <typename Group>
void ResetGroup(Group& group)
{
    SettingsArchive archive(ArchiveMode::Reset);
    group.Visit(archive, nullptr);
}

// Copying a group onto itself does nothing.
template <typename Group>
void CopyGroup(Group& group, const Group& source)
{
    if (&group == &source)
        return;
    SettingsArchive archive(ArchiveMode::Copy);
    group.Visit(archive, &source);
}
