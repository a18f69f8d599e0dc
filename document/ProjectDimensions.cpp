/*
 * Holds the project's pixel size, remembers it in the profile and tests it against the limits.
 */
#include "document/ProjectDimensions.h"

#include "document/DocumentIds.h"
#include "platform/profile/ProfileStore.h"
#include "resources/StringTable.h"

ProjectDimensions::ProjectDimensions() : name(LoadResourceString(kStrProjectName))
{
}

bool ProjectDimensions::SetCurrentSize(uint32_t newWidth, uint32_t newHeight, const wxString& section)
{
    width = newWidth;
    height = newHeight;
    // One zero is enough to store both defaults: 1920 by 0 writes the default width too. The
    // members keep the values passed in.
    if (newWidth == 0 || newHeight == 0) {
        newWidth = kDefaultWidth;
        newHeight = kDefaultHeight;
    }
    ProfileStore& profile = GetProfile();
    profile.WriteInt(section, "ProjectWidth", static_cast<int>(newWidth));
    return profile.WriteInt(section, "ProjectHeight", static_cast<int>(newHeight));
}

bool ProjectDimensions::ExceedsLimits() const
{
    // A size equal to the limit is still accepted.
    return width > static_cast<uint32_t>(maximumWidth) || height > static_cast<uint32_t>(maximumHeight);
}
