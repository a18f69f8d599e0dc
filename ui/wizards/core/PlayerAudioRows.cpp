/*
 * Supplies the rows of the player audio lists and turns them into display text. The rows come from
 * three sources: the shared format functions for type 8, fixed tables of triples, and plain
 * arithmetic on the index for type 14. All texts pass through the same two formatters, one for
 * uncompressed and one for compressed sound.
 */
#include "ui/wizards/core/PlayerAudioRows.h"

#include <array>

#include "document/settings/PlayerAudioFormats.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// Each entry is kind, sample rate, channels; the 16 bits are not stored but supplied when the text
// is made.
constexpr std::array<PlayerAudioTriple, 12> kUncompressedTriples = {{
    {1, 8000, 1}, {1, 8000, 2}, {1, 11025, 1}, {1, 11025, 2}, {1, 16000, 1}, {1, 16000, 2},
    {1, 22050, 1}, {1, 22050, 2}, {1, 32000, 1}, {1, 32000, 2}, {1, 44100, 1}, {1, 44100, 2},
}};
// Each entry is kind, kbit/s, sample rate, so the rate sits in another place than in the
// uncompressed table.
constexpr std::array<PlayerAudioTriple, 18> kCompressedTriples = {{
    {2, 16, 22050}, {2, 24, 22050}, {2, 32, 22050}, {2, 48, 22050}, {2, 56, 22050}, {2, 64, 22050},
    {2, 32, 44100}, {2, 48, 44100}, {2, 56, 44100}, {2, 64, 44100}, {2, 80, 44100}, {2, 96, 44100},
    {2, 112, 44100}, {2, 128, 44100}, {2, 160, 44100}, {2, 192, 44100}, {2, 256, 44100}, {2, 320, 44100},
}};
// Four rows belong to each bit rate, and 7 times 4 must stay equal to kType14AudioRowCount or the
// index in Type14AudioRowText leaves the table.
constexpr std::array<int, 7> kType14BitRates = {32, 48, 64, 96, 128, 192, 256};

wxString ChannelsText(int channels)
{
    return LoadResourceString(channels == 1 ? PlayerOptionsText::Mono : PlayerOptionsText::Stereo);
}

wxString UncompressedText(int rate, int bits, int channels)
{
    return FormatResourceString(PlayerOptionsText::UncompressedRow, rate, bits, ChannelsText(channels));
}

wxString CompressedText(int kbits, int rate, int channels)
{
    return FormatResourceString(PlayerOptionsText::CompressedRow, kbits, rate, ChannelsText(channels));
}

} // namespace

int Type8AudioRowCount(int list)
{
    return list == 0 ? 12 : list == 1 ? 24 : kCompressedAudioChoiceCount;
}

wxString Type8AudioRowText(int list, int row)
{
    if (list == 2) {
        const CompressedAudioChoice choice = GetCompressedAudioChoice(row);
        // The stored bit rate is in bit/s and is cut to whole kbit/s for display.
        return CompressedText(static_cast<int>(choice.bitRate / 1000), static_cast<int>(choice.sampleRate),
                              choice.channels);
    }
    // The row is turned into a wave format first, and the text is read back from that format, so
    // both agree.
    const std::vector<uint8_t> format = list == 0 ? MakePcmFormatFromFirstList(row) : MakePcmFormatFromSecondList(row);
    return UncompressedText(static_cast<int>(WaveSampleRate(format)), WaveBitsPerSample(format), WaveChannels(format));
}

// Any choice except 1 gives the uncompressed rows. The span views a constant table with static
// lifetime, so callers may keep it.
std::span<const PlayerAudioTriple> PlayerAudioTriples(int choice)
{
    if (choice == 1)
        return kCompressedTriples;
    return kUncompressedTriples;
}

wxString PlayerAudioTripleText(const PlayerAudioTriple& triple)
{
    // Compressed triples hold no channel count and are shown as stereo.
    if (triple.kind == 2)
        return CompressedText(triple.a, triple.b, 2);
    return UncompressedText(triple.a, 16, triple.b);
}

int FindPlayerAudioTriple(int choice, int flag, int a, int b)
{
    const std::span<const PlayerAudioTriple> rows = PlayerAudioTriples(choice);
    // Flag 1 stands for kind 2 and flag 0 for the rest, so a flag that disagrees with choice finds
    // nothing. Choice 0 with flag 0, 22050 and 2 gives row 7.
    for (size_t row = 0; row < rows.size(); ++row)
        if ((rows[row].kind == 2 ? 1 : 0) == flag && rows[row].a == a && rows[row].b == b)
            return static_cast<int>(row);
    return -1;
}

wxString Type14AudioRowText(int row)
{
    // Bit rate first, then the sample rate, then the channels.
    const int clamped = row < 0 || row >= kType14AudioRowCount ? 0 : row;
    // Row 13 reads as 96 kbit/s (13 / 4 = 3), 22050 Hz (6 is even) and stereo (13 is odd). Rows
    // out of range show row 0.
    const int kbits = kType14BitRates[static_cast<size_t>(clamped / 4)];
    const int rate = (clamped / 2) % 2 == 0 ? 22050 : 44100;
    return CompressedText(kbits, rate, clamped % 2 == 0 ? 1 : 2);
}
