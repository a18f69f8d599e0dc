/*
 * Computes one side of a frame from the other and reads a custom size from two text fields. A
 * custom size is parsed, refused if a side is 0, optionally rounded, and clamped last. Conversions
 * to int are capped at INT32_MAX, so large input saturates instead of wrapping.
 */
#include "ui/wizards/core/OutputSizeRules.h"

#include <algorithm>
#include <cmath>

#include "document/output/OutputSize.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

int Proportional(int side, int numerator, int denominator)
{
    if (side <= 0 || numerator <= 0 || denominator <= 0)
        return 0;
    // The product is taken as a double to avoid int overflow. A width of 641 in a 1920 x 1080
    // frame gives 360.56, cut to 360.
    const double other = std::trunc(static_cast<double>(side) * numerator / denominator);
    return static_cast<int>(std::min(other, static_cast<double>(INT32_MAX)));
}

int RoundUpToFour(uint32_t side)
{
    // Widened first, since adding 3 to a side near the 32-bit limit would wrap to a small number;
    // 641 becomes 644.
    return static_cast<int>(std::min<uint64_t>((static_cast<uint64_t>(side) + 3) / 4 * 4, INT32_MAX));
}

} // namespace

int HeightForWidth(int width, int renderWidth, int renderHeight)
{
    return Proportional(width, renderHeight, renderWidth);
}

int WidthForHeight(int height, int renderWidth, int renderHeight)
{
    return Proportional(height, renderWidth, renderHeight);
}

CustomSizeReading ReadCustomSize(const wxString& widthText, const wxString& heightText, bool roundToFour)
{
    CustomSizeReading reading;
    const uint32_t width = LeadingNumber(widthText);
    const uint32_t height = LeadingNumber(heightText);
    // Width is tested first, so two unusable fields report the width. A refused reading keeps its
    // default size.
    if (width == 0) {
        reading.refusedStringId = WizardText::SizeNoWidth;
        return reading;
    }
    if (height == 0) {
        reading.refusedStringId = WizardText::SizeNoHeight;
        return reading;
    }
    FrameSize size{roundToFour ? RoundUpToFour(width) : static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                   roundToFour ? RoundUpToFour(height) : static_cast<int>(std::min<uint32_t>(height, INT32_MAX))};
    reading.size = ClampToLargestOutputSize(size);
    // Compared with the size after rounding, so rounding alone does not count as clamping.
    reading.clamped = !(reading.size == size);
    return reading;
}
