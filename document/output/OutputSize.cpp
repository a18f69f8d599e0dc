/*
 * Turns a format's size mode into a frame size, using two fixed size tables. ComputeOutputSize and
 * FitToOutputBox read modes 1 to 3 alike, but the first reports the named size as it stands, while
 * the second limits it to the largest output size and can shape it to the source picture. Table
 * rows are read through EntryOf, so an index outside a table becomes 0 x 0 instead of a read past
 * its end.
 */
#include "document/output/OutputSize.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "document/settings/OutputFormatRecord.h"
#include "document/output/ProductionEngine.h"

namespace {

// Sizes the output page offers (first table) and the sizes of the device templates
// (second table). Stored settings refer to them by index: only append.
constexpr std::array<FrameSize, 8> kFirstTable = {{
    {320, 240}, {640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}, {160, 120}}};
constexpr std::array<FrameSize, 8> kSecondTable = {{
    {176, 144}, {352, 288}, {480, 320}, {720, 480}, {720, 576}, {854, 480}, {1280, 720}, {1920, 1080}}};

template <size_t Size>
FrameSize EntryOf(const std::array<FrameSize, Size>& table, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Size)
        return {0, 0};
    return table[index];
}

} // namespace

FrameSize FirstSizeTableEntry(int index)
{
    return EntryOf(kFirstTable, index);
}

FrameSize SecondSizeTableEntry(int index)
{
    return EntryOf(kSecondTable, index);
}

int FirstSizeTableCount()
{
    return static_cast<int>(kFirstTable.size());
}

int SecondSizeTableCount()
{
    return static_cast<int>(kSecondTable.size());
}

// The sides are limited separately, so the aspect can change: 6400 x 2400 becomes 3200 x 2400.
FrameSize ClampToLargestOutputSize(FrameSize size)
{
    return {std::min(size.width, kLargestOutputSize.width), std::min(size.height, kLargestOutputSize.height)};
}

void ComputeOutputSize(const OutputFormatRecord& format, const ExportJob* job, int* width, int* height)
{
    if (!width || !height)
        return;
    *width = 0;
    *height = 0;
    FrameSize size{0, 0};
    switch (format.sizeMode) {
    case 1:
        size = FirstSizeTableEntry(format.sizePresetIndex);
        break;
    case 2:
        size = {format.customWidth, format.customHeight};
        break;
    case 3:
        size = SecondSizeTableEntry(format.sizeTemplateIndex);
        break;
    default:
        if (job)
            job->GetFrameSize(&size.width, &size.height);
        break;
    }
    *width = size.width;
    *height = size.height;
}

FrameSize FitToOutputBox(const OutputFormatRecord& format, FrameSize source)
{
    // Returning here keeps the divisions by the source's sides below from dividing by zero.
    if (source.width <= 0 || source.height <= 0)
        return source;
    FrameSize box{0, 0};
    switch (format.sizeMode) {
    case 1: box = FirstSizeTableEntry(format.sizePresetIndex); break;
    case 2: box = {format.customWidth, format.customHeight}; break;
    case 3: box = SecondSizeTableEntry(format.sizeTemplateIndex); break;
    default: return source;
    }
    // An index outside its table or an unset custom size ends here; scaling to a 0 x 0 box would
    // give a 2 x 2 frame.
    if (box.width <= 0 || box.height <= 0)
        return source;
    box = ClampToLargestOutputSize(box);
    if (!format.keepAspectRatio)
        return box;
    // The largest size of the picture's aspect inside the box.
    const double scale =
        std::min(static_cast<double>(box.width) / source.width, static_cast<double>(box.height) / source.height);
    // A 1920 x 1080 source in a 640 x 480 box has scales 0.333 and 0.444; the smaller gives 640 x
    // 360. The minimum of 2 keeps a very flat picture from rounding to a side of 0.
    return {std::max(2, static_cast<int>(std::lround(source.width * scale))),
            std::max(2, static_cast<int>(std::lround(source.height * scale)))};
}
