#pragma once
// Parts of a picture file (a screenshot of a page, a written poster) told apart by
// their colours: the mean colour of a region and how much its pixels differ from it.
#include <cstdint>
#include <filesystem>

#include "platform/base/PixelRect.h"
#include "platform/media/probe/RgbFrame.h"

namespace testmedia {

// The picture of a still-picture file; empty when it cannot be read.
RgbFrame ReadPicture(const std::filesystem::path& path);
// The mean colour of the region's pixels (0xFFRRGGBB); the region is clipped to the
// picture.
uint32_t MeanColour(const RgbFrame& picture, PixelRect region);
// The largest difference of a pixel's red, green or blue from the region's mean: 0 for
// one plain colour, large for a picture.
int ColourSpread(const RgbFrame& picture, PixelRect region);

} // namespace testmedia
