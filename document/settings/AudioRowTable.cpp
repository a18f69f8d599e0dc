/*
 * Keeps the table of audio choices and turns its rows into values, names and compressed formats.
 * Lookups from outside go through GetAudioRow, which clamps the index, so a bad stored index still
 * gives a row. SoundOnlyFormatOf prefers a usable stored format to the table, and ChooseAudioRow
 * goes the other way, from a source format to an index.
 */
#include "document/settings/AudioRowTable.h"

#include <algorithm>
#include <array>

#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/WaveFormatBlocks.h"

namespace {

// The order matters: stored records refer to rows by index, and ChooseAudioRow depends on the
// sequence.
constexpr std::array<AudioRow, kAudioRowCount> kAudioRows = {{
    {1, 8000, 8},    {1, 11025, 16},  {2, 11025, 24},  {1, 22050, 32},  {2, 22050, 48},  {1, 44100, 64},
    {2, 44100, 96},  {2, 44100, 128}, {2, 44100, 160}, {2, 44100, 192}, {2, 44100, 256}, {2, 44100, 320},
    {1, 48000, 64},  {2, 48000, 96},  {2, 48000, 128}, {2, 48000, 192}, {2, 48000, 256}, {2, 48000, 320},
}};

} // namespace

AudioRow GetAudioRow(int index)
{
    return kAudioRows[static_cast<size_t>(std::clamp(index, 0, kAudioRowCount - 1))];
}

wxString AudioRowName(int index)
{
    return AudioRowText(GetAudioRow(index));
}

wxString AudioRowText(const AudioRow& row)
{
    // Dividing by 1000.0 keeps the fraction and %g drops needless zeros: 44100 gives 44.1 and 8000
    // gives 8.
    return wxString::Format("%g kHz %s, %d kbit/s", row.sampleRate / 1000.0, row.channels == 2 ? "stereo" : "mono",
                            row.kilobitsPerSecond);
}

AudioRow SoundOnlyFormatOf(const std::vector<uint8_t>& compressedFormat, int row)
{
    constexpr uint16_t kCompressedTag = 0x0700;
    // The completeness test comes first, so the bytes are indexed only in a block that passed it.
    if (IsCompleteWaveFormat(compressedFormat) && (compressedFormat[0] | compressedFormat[1] << 8) == kCompressedTag) {
        const int channels = WaveChannels(compressedFormat);
        const int rate = static_cast<int>(WaveSampleRate(compressedFormat));
        // Bytes 8 to 11, lowest first. The top byte is widened before the shift, as a value of
        // 0x80 or more would not fit a signed int. For example 0x80, 0x3E, 0, 0 is 16000 bytes per
        // second, which makes 128 kbit/s.
        const int64_t bytesPerSecond = static_cast<int64_t>(compressedFormat[8]) | compressedFormat[9] << 8 |
                                       compressedFormat[10] << 16 | static_cast<int64_t>(compressedFormat[11]) << 24;
        const int kilobits = static_cast<int>(bytesPerSecond * 8 / 1000);
        // The limits are the lowest and highest values in the table; a format beyond them falls
        // back to the row.
        if (channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 48000 && kilobits >= 8 && kilobits <= 320)
            return {channels, rate, kilobits};
    }
    return GetAudioRow(row);
}

int ChooseAudioRow(const std::vector<uint8_t>& format)
{
    const int channels = WaveChannels(format);
    const int rate = static_cast<int>(WaveSampleRate(format));
    int taken = -1;
    for (int index = 0; index < kAudioRowCount; ++index) {
        const AudioRow& row = kAudioRows[static_cast<size_t>(index)];
        if (channels < row.channels || rate < row.sampleRate)
            continue;
        // Bit rate does not count, so the first of several rows with equal channels and rate
        // stays. A 44100 Hz stereo source climbs through rows 0 to 6 and ends at 6, as rows 7 to
        // 11 add nothing and the rest need 48000 Hz.
        if (taken < 0 || row.channels > kAudioRows[static_cast<size_t>(taken)].channels ||
            row.sampleRate > kAudioRows[static_cast<size_t>(taken)].sampleRate)
            taken = index;
    }
    return taken < 0 ? kAudioRowCount - 1 : taken;
}

std::vector<uint8_t> BuildExtraAudioFormat(int index)
{
    const AudioRow row = GetAudioRow(std::max(index, 0));
    return MakeCompressedAudioFormat({static_cast<uint16_t>(row.channels),
                                      static_cast<uint32_t>(row.kilobitsPerSecond) * 1000,
                                      static_cast<uint32_t>(row.sampleRate)});
}
