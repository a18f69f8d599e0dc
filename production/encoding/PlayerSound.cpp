/*
 * Reads the audio row the settings choose, turns it into a PlayerSound and fits that to the Flash
 * limits. The table lookups return nothing for a row they don't hold, and PlayerSoundOf then uses
 * the struct's defaults. ForFlash runs last for every source, so the limits hold for PCM formats
 * and table rows alike.
 */
#include "production/encoding/PlayerSound.h"

#include <algorithm>
#include <optional>

#include "document/output/OutputType.h"
#include "document/settings/AudioRowTable.h"
#include "document/settings/OutputSettings.h"
#include "document/settings/PackageSettings.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/PlayerPageSettings.h"

namespace {

constexpr int kFlashBaseRate = 11025;
constexpr int kFlashHighestRate = 44100;
// The MP3 bit rates (kbit/s) at the full rate and at the lower rates.
constexpr int kFullRateLowest = 32, kFullRateHighest = 320, kLowRateLowest = 8, kLowRateHighest = 160;

PlayerSound OfPcm(const std::vector<uint8_t>& format)
{
    // The PCM format sets only rate and channels; the bit rate stays at the default of 128 kbit/s.
    PlayerSound sound;
    sound.sampleRate = static_cast<int>(WaveSampleRate(format));
    sound.channels = WaveChannels(format);
    return sound;
}

PlayerSound OfChoice(const CompressedAudioChoice& choice)
{
    return {static_cast<int>(choice.sampleRate), choice.channels, static_cast<int>(choice.bitRate / 1000)};
}

// The package list's rows by their stereo flag, sample rate and bit rate (bit/s).
std::optional<PlayerSound> PackageRow(int stereo, int rate, int bitsPerSecond)
{
    for (int index = 0; index < kCompressedAudioChoiceCount; ++index) {
        const CompressedAudioChoice choice = GetCompressedAudioChoice(index);
        // Any nonzero flag means stereo, and a zero flag matches every row whose channel count is
        // not 2.
        if ((choice.channels == 2) == (stereo != 0) && static_cast<int>(choice.sampleRate) == rate &&
            static_cast<int>(choice.bitRate) == bitsPerSecond)
            return OfChoice(choice);
    }
    return std::nullopt;
}

std::optional<PlayerSound> AudioTableRow(int stereo, int rate, int bitsPerSecond)
{
    for (int index = 0; index < kAudioRowCount; ++index) {
        const AudioRow row = GetAudioRow(index);
        if ((row.channels == 2) == (stereo != 0) && row.sampleRate == rate && row.kilobitsPerSecond * 1000 == bitsPerSecond)
            return PlayerSound{row.sampleRate, row.channels, row.kilobitsPerSecond};
    }
    return std::nullopt;
}

PlayerSound ForFlash(PlayerSound sound)
{
    // Doubles from 11025 while the result stays within both the source rate and 44100: 48000 gives
    // 44100, 32000 gives 22050. A source below 11025, such as 8000, is raised to 11025.
    int rate = kFlashBaseRate;
    while (rate * 2 <= std::min(sound.sampleRate, kFlashHighestRate))
        rate *= 2;
    sound.sampleRate = rate;
    sound.channels = std::clamp(sound.channels, 1, 2);
    const bool full = rate == kFlashHighestRate;
    // The bit rate limits depend on the rate just chosen, so this comes after the loop: 320 kbit/s
    // stays at 44100 Hz but becomes 160 at 22050 Hz.
    sound.kilobitsPerSecond = std::clamp(sound.kilobitsPerSecond, full ? kFullRateLowest : kLowRateLowest,
                                         full ? kFullRateHighest : kLowRateHighest);
    return sound;
}

} // namespace

PlayerSound PlayerSoundOf(const OutputSettings& output, const PlayerPageSettings& page, const PackageSettings& package)
{
    std::optional<PlayerSound> sound;
    if (output.format.outputType == OutputType::Player) {
        // List numbers above 2 count as 2, the compressed list.
        switch (std::min(page.type8AudioList, 2)) {
        case 0: sound = OfPcm(MakePcmFormatFromFirstList(page.type8AudioRow0)); break;
        case 1: sound = OfPcm(MakePcmFormatFromSecondList(page.type8AudioRow1)); break;
        default: sound = OfChoice(GetCompressedAudioChoice(page.type8AudioRow2)); break;
        }
    } else if (package.audioListChoice == 0) {
        sound = PackageRow(package.audioRowFlag0, package.audioRowA0, package.audioRowB0);
    } else {
        sound = AudioTableRow(package.audioRowFlag1, package.audioRowA1, package.audioRowB1);
    }
    return ForFlash(sound.value_or(PlayerSound{}));
}
