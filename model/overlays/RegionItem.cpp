/*
 * Copies, compares and checks region items field by field. Assignment also serves the copy
 * constructor, so a field added to the struct must be added both there and in SameContent, or
 * copies lose it and changes to it go unnoticed.
 */
#include "model/overlays/RegionItem.h"

RegionItem& RegionItem::operator=(const RegionItem& other)
{
    // Without this test, self-assignment would drop the item's own cache.
    if (this == &other)
        return *this;
    id = other.id;
    name = other.name;
    picturePath = other.picturePath;
    backColour = other.backColour;
    textColour = other.textColour;
    extraValue = other.extraValue;
    textFlag = other.textFlag;
    textOption = other.textOption;
    richText = other.richText;
    left = other.left;
    top = other.top;
    width = other.width;
    height = other.height;
    spareA = other.spareA;
    spareB = other.spareB;
    frameWidth = other.frameWidth;
    frameHeight = other.frameHeight;
    // The cache was derived from the old content, so it must not outlive it.
    cache.reset();
    entries = other.entries;
    isNew = other.isNew;
    return *this;
}

bool RegionItem::HasUnusableRect() const
{
    // Only the size is tested, not left and top. With a frame of 0 by 0 every positive size is too
    // large.
    return width <= 0.0f || height <= 0.0f || width > static_cast<float>(frameWidth) ||
           height > static_cast<float>(frameHeight);
}

void RegionItem::CoverFrame()
{
    left = 0.0f;
    top = 0.0f;
    width = static_cast<float>(frameWidth);
    height = static_cast<float>(frameHeight);
}

bool RegionItem::SameContent(const RegionItem& other) const
{
    return id == other.id && name == other.name && picturePath == other.picturePath &&
           backColour == other.backColour && textColour == other.textColour && extraValue == other.extraValue &&
           textFlag == other.textFlag && textOption == other.textOption && richText == other.richText &&
           left == other.left && top == other.top && width == other.width && height == other.height &&
           spareA == other.spareA && spareB == other.spareB && frameWidth == other.frameWidth &&
           frameHeight == other.frameHeight && entries == other.entries && isNew == other.isNew;
}
