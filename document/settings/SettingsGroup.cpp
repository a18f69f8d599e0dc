/*
 * Loads a group by running its own visitor over a profile-reading archive.
 */
#include "document/settings/SettingsGroup.h"

void SettingsGroup::LoadFromProfile(const wxString& section)
{
    SettingsArchive archive(ArchiveMode::ReadProfile, section);
    Serialize(archive);
}
