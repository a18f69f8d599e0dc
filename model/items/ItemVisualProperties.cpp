/*
 * Copies placement records, whole or in part, and derives the inset's frame thickness. Assignment,
 * which the copy constructor also uses, duplicates the keyframe and extra records, while the two
 * Take methods change only placement or look and leave times, sizes and keyframes alone.
 */
#include "model/items/ItemVisualProperties.h"

namespace {

std::vector<std::shared_ptr<ItemVisualProperties>> CopyEntries(
    const std::vector<std::shared_ptr<ItemVisualProperties>>& source)
{
    std::vector<std::shared_ptr<ItemVisualProperties>> copies;
    copies.reserve(source.size());
    // Each entry goes through the copy constructor, so its own keyframes are duplicated too; null
    // entries keep their index.
    for (const auto& entry : source)
        copies.push_back(entry ? std::make_shared<ItemVisualProperties>(*entry) : nullptr);
    return copies;
}

} // namespace

int ItemVisualProperties::FrameThickness() const
{
    constexpr int kThickness[kFrameStyleCount] = {2, 4, 8};
    if (!words[0])
        return 0;
    // A style outside 0 to 2 falls back to the thin frame: words[1] = 2 gives 8 pixels, words[1] =
    // 3 gives 2.
    return words[1] >= 0 && words[1] < kFrameStyleCount ? kThickness[words[1]] : kThickness[0];
}

void ItemVisualProperties::TakePlacementOf(const ItemVisualProperties& source)
{
    rect = source.rect;
    factor = source.factor;
}

void ItemVisualProperties::TakeLookOf(const ItemVisualProperties& source)
{
    option = source.option;
    for (int i = 0; i < 3; ++i)
        words[i] = source.words[i];
    colour = source.colour;
}

ItemVisualProperties& ItemVisualProperties::operator=(const ItemVisualProperties& source)
{
    if (this == &source)
        return *this;
    firstTime = source.firstTime;
    secondTime = source.secondTime;
    rect = source.rect;
    sourceWidth = source.sourceWidth;
    sourceHeight = source.sourceHeight;
    factor = source.factor;
    itemId = source.itemId;
    for (int i = 0; i < 3; ++i)
        words[i] = source.words[i];
    mode = source.mode;
    option = source.option;
    colour = source.colour;
    firstLength = source.firstLength;
    secondLength = source.secondLength;
    thirdValue = source.thirdValue;
    keyframes = CopyEntries(source.keyframes);
    extras = CopyEntries(source.extras);
    return *this;
}
