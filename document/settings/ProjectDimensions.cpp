/*
 * Keeps a project's frame size, writes it to the profile, and stores the dimensions as an ordered
 * list of named values. WriteElement and ReadElement mirror each other and must change together.
 * The maximum size and confirmedBefore are not stored, so reading leaves them as they were.
 */
#include "document/settings/ProjectDimensions.h"

#include "document/DocumentIds.h"
#include "document/markup/MarkupDocument.h"
#include "platform/profile/ProfileStore.h"
#include "resources/StringTable.h"

ProjectDimensions::ProjectDimensions() : name(LoadResourceString(kStrCustomSize))
{
}

bool ProjectDimensions::SetCurrentSize(uint32_t newWidth, uint32_t newHeight, const wxString& section)
{
    // The fields take the arguments as given, zeros included; only the profile gets the default.
    // For 0 x 720 the fields hold 0 and 720, the profile 800 and 600.
    width = newWidth;
    height = newHeight;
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
    // One side over its maximum is enough: with the initial limits 1280 x 1024 passes and 1280 x
    // 1025 does not.
    return width > static_cast<uint32_t>(maximumWidth) || height > static_cast<uint32_t>(maximumHeight);
}

namespace {
const wxString kName = wxT("name");
const wxString kWidth = wxT("width");
const wxString kHeight = wxT("height");
const wxString kGatherMode = wxT("gatherMode");
// These two names store isCustom and confirmed. Renaming them would make ReadElement stop here in
// existing projects.
const wxString kOption2 = wxT("option2");
const wxString kOption3 = wxT("option3");
const wxString kProjectFolder = wxT("projectFolder");
const wxString kPresetIndex = wxT("presetIndex");
const wxString kMode = wxT("mode");
} // namespace

// Whatever out held before is dropped; out must not be null.
void ProjectDimensions::WriteElement(MarkupDocument* out) const
{
    *out = MarkupDocument();
    out->WriteText(kName, name);
    out->WriteValue(kWidth, MarkupValueType::UInt32, width);
    out->WriteValue(kHeight, MarkupValueType::UInt32, height);
    out->WriteValue(kGatherMode, MarkupValueType::Int32, gatherMode);
    out->WriteValue(kOption2, MarkupValueType::Int32, isCustom);
    out->WriteValue(kOption3, MarkupValueType::Int32, confirmed);
    out->WriteText(kProjectFolder, projectFolder);
    out->WriteValue(kPresetIndex, MarkupValueType::Int32, presetIndex);
    out->WriteValue(kMode, MarkupValueType::Int32, mode);
}

bool ProjectDimensions::ReadElement(const MarkupDocument& element)
{
    // One cursor runs through all the reads, so they must follow the order of WriteElement.
    int cursor = 0;
    const MarkupValueType int32 = MarkupValueType::Int32;
    return element.ReadText(kName, name, cursor) && element.ReadValue(kWidth, width, cursor, MarkupValueType::UInt32) &&
           element.ReadValue(kHeight, height, cursor, MarkupValueType::UInt32) &&
           element.ReadValue(kGatherMode, gatherMode, cursor, int32) &&
           element.ReadValue(kOption2, isCustom, cursor, int32) && element.ReadValue(kOption3, confirmed, cursor, int32) &&
           element.ReadText(kProjectFolder, projectFolder, cursor) &&
           element.ReadValue(kPresetIndex, presetIndex, cursor, int32) && element.ReadValue(kMode, mode, cursor, int32);
}
