/*
 * Picks a preset's picture by borrowing: the pointer leads into the preset itself or into the
 * static asset list, so the caller must not free it, nor keep it past a change of the preset's
 * picture.
 */
#include "document/assets/PresetListPicture.h"

#include "document/assets/AssetDescriptor.h"
#include "document/assets/PresetEntry.h"

const PictureImage* PresetListPicture(const PresetEntry& preset)
{
    if (preset.Picture())
        return &*preset.Picture();
    for (const std::unique_ptr<AssetDescriptor>& asset : GetAssetDescriptorList()) {
        if (asset->GetName() != preset.GetName())
            continue;
        for (const AssetImage* picture : {asset->GetFirstPicture(), asset->GetSecondPicture()})
            if (picture && picture->Image())
                return &*picture->Image();
    }
    return nullptr;
}
