/*
 * Turns a production record into the text and the numeric key of a history column.
 * HistoryColumnText chooses by caption id and leaves the longer cases to the helpers; some of them
 * also fill the key, the others leave it at the 0 set on entry. FindHistoryColumn goes by column
 * id, a different number, so the two must not be mixed.
 */
#include "production/history/HistoryColumns.h"

#include <ctime>

#include <wx/datetime.h>

#include "document/output/OutputSize.h"
#include "production/history/HistoryIds.h"
#include "production/history/ProductionRecord.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

// The first number is the id FindHistoryColumn compares, the second the caption id
// HistoryColumnText switches on. The columns marked true are those whose key stays 0 there. A new
// row needs a case there too, or its text is empty.
const std::vector<HistoryColumn> kColumns = {
    {1, 3086, true},   {2, 3096, false}, {3, 3087, true},  {4, 3095, false}, {5, 3094, false}, {6, 3097, false},
    {7, 3090, false},  {8, 3091, false}, {9, 3092, true},  {10, 3093, true}, {11, 3089, false}, {12, 3088, false},
};

wxString OutputTypeText(uint32_t type)
{
    // Types without a case, such as 10 and 11, are shown as AVI video.
    switch (type) {
    case 3: return "Encoded video";
    case 4: return "Profile video";
    case 5: return "Animated GIF";
    case 6: return "Screen codec AVI";
    case 7: return "MOV movie";
    case 8: return "Player with video";
    case 9: return "Streamed player";
    case 12: return "MP4 video";
    case 13: return LoadResourceString(IDS_AUDIO_ONLY);
    case 14: return "MP4 player";
    default: return "AVI video";
    }
}

template <typename Field>
int64_t SumOf(const ProductionRecord& record, Field field)
{
    int64_t sum = 0;
    for (const ProducedFileEntry& file : record.files)
        sum += static_cast<int64_t>(file.*field);
    return sum;
}

// Serves the shown text only; the key keeps a negative value as it is.
uint64_t NonNegative(int64_t value) { return static_cast<uint64_t>(value < 0 ? 0 : value); }

wxString FrameSizeText(const ProductionRecord& record, int64_t* key)
{
    const OutputFormatRecord& format = record.settings.output.format;
    const uint32_t type = format.outputType;
    if (type == 13)
        return LoadResourceString(IDS_AUDIO_ONLY);
    int width = 0, height = 0;
    // For type 12 the variant decides the size unless size mode 2 asks for the custom one. Modes
    // other than 1, 2 and 3 leave 0 x 0 for the remaining types, shown as unknown.
    if (type == 12 && format.sizeMode != 2) {
        const FrameSize size = Mpeg4VariantSize(format.mpeg4Variant);
        width = size.width;
        height = size.height;
    } else if (format.sizeMode == 2) {
        width = format.customWidth;
        height = format.customHeight;
    } else if (format.sizeMode == 1 || format.sizeMode == 3) {
        width = format.currentWidth;
        height = format.currentHeight;
    }
    // An unknown size leaves the key at 0. A known one gets its area, 640 x 480 giving 307200,
    // multiplied in 64 bits so that it cannot overflow.
    if (width <= 0 || height <= 0)
        return LoadResourceString(IDS_UNKNOWN_SIZE);
    *key = static_cast<int64_t>(width) * height;
    return wxString::Format("%d x %d", width, height);
}

wxString FrameRateText(const ProductionRecord& record, int64_t* key)
{
    const uint32_t type = record.settings.output.format.outputType;
    if (type == 13)
        return LoadResourceString(IDS_NOT_APPLICABLE);
    const CodecSettings& rate = record.settings.output.format.videoFrameRate;
    // The zero divisor is ruled out before dividing. The division drops the fraction, so 30000 /
    // 1001 shows 29, and a rate below 1 shows as unknown.
    const uint32_t value = type == 3 || type == 4 || rate.divisor == 0 ? 0 : rate.rate / rate.divisor;
    *key = value;
    return value == 0 ? LoadResourceString(IDS_UNKNOWN_VALUE) : wxString::Format("%u fps", value);
}

wxString ColourDepthText(const ProductionRecord& record)
{
    const uint32_t type = record.settings.output.format.outputType;
    // Type 12 counts as 24 bits whatever depth the record holds; -1 stands for audio only, which
    // has no depth.
    const int depth = type == 12 ? 24 : type == 13 ? -1 : record.settings.output.format.colourDepth;
    switch (depth) {
    case -1: return LoadResourceString(IDS_NOT_APPLICABLE);
    case 8: return "256 colours";
    case 16: return LoadResourceString(IDS_DEPTH_16);
    case 24: return LoadResourceString(IDS_DEPTH_24);
    case 32: return LoadResourceString(IDS_DEPTH_32);
    default: return LoadResourceString(IDS_UNKNOWN_VALUE);
    }
}

wxString CompressorText(const ProductionRecord& record)
{
    const OutputFormatRecord& format = record.settings.output.format;
    if (format.outputType == 5 || format.videoCodecName.empty())
        return LoadResourceString(IDS_NO_COMPRESSOR);
    return format.videoCodecName;
}

wxString StampText(int64_t stamp)
{
    const wxDateTime time(static_cast<time_t>(stamp));
    return time.IsValid() ? time.Format("%Y-%m-%d %H:%M:%S") : wxString();
}

} // namespace

const std::vector<HistoryColumn>& HistoryColumnTable() { return kColumns; }

// The result points into the constant table, so the caller must not free it; an unknown id gives
// null.
const HistoryColumn* FindHistoryColumn(int id)
{
    for (const HistoryColumn& column : kColumns)
        if (column.id == id)
            return &column;
    return nullptr;
}

wxString HistoryColumnText(int captionId, const ProductionRecord& record, int64_t* key)
{
    int64_t ignored = 0;
    // A caller that passes no key gets a local one, so the cases below can write to it without a
    // test.
    key = key ? key : &ignored;
    *key = 0;
    switch (captionId) {
    case 3086:
        return record.displayName;
    case 3087:
        return OutputTypeText(record.settings.output.format.outputType);
    case 3088:
        *key = SumOf(record, &ProducedFileEntry::estimatedElapsedMs);
        return FormatHoursMinutesSeconds(NonNegative(*key));
    case 3089:
        *key = SumOf(record, &ProducedFileEntry::estimatedSize);
        return FormatByteSize(NonNegative(*key));
    case 3090:
        return FrameSizeText(record, key);
    case 3091:
        return FrameRateText(record, key);
    case 3092:
        return CompressorText(record);
    case 3093:
        return ColourDepthText(record);
    case 3094:
        *key = SumOf(record, &ProducedFileEntry::elapsedMs);
        return FormatHoursMinutesSeconds(NonNegative(*key));
    case 3095:
        *key = SumOf(record, &ProducedFileEntry::size);
        return FormatByteSize(NonNegative(*key));
    case 3096:
        *key = record.timeStamp;
        return StampText(record.timeStamp);
    // Taken from the first file only, unlike the sums above. The elapsed times reach the same
    // formatter in milliseconds, so this field counts 10000 units to the millisecond: 600000000
    // becomes 60000, one minute. The key keeps the undivided value.
    case 3097:
        *key = record.files.empty() ? 0 : record.files.front().producedDuration;
        return FormatHoursMinutesSeconds(NonNegative(*key) / 10'000);
    default:
        return {};
    }
}
