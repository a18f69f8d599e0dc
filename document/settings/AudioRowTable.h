#pragma once
// The audio rows of the extra audio-only output and of the sound-only output (type
// 13): eighteen choices of channels, sample rate and bit rate, in rising quality, and
// the 30-byte compressed audio format built from a row.
#include <cstdint>
#include <vector>

#include <wx/string.h>

struct AudioRow {
    int channels;
    int sampleRate;
    int kilobitsPerSecond;
};

inline constexpr int kAudioRowCount = 18;
// The row of a new record.
inline constexpr int kDefaultAudioRow = 5;

// Row index's values; an index below 0 counts as 0 and one above 17 as 17.
AudioRow GetAudioRow(int index);
// "44.1 kHz stereo, 96 kbit/s".
wxString AudioRowName(int index);
wxString AudioRowText(const AudioRow& row);
// The sound a sound-only output is made with: its compressed format when that is a
// whole one of the rows' kind (tag 0x0700), else the row its record names.
AudioRow SoundOnlyFormatOf(const std::vector<uint8_t>& compressedFormat, int row);
// The best row a source of format's channels and sample rate fills: walking the rows
// in order, a row is taken when the format has at least its channels and sample rate
// and it has more channels or a higher rate than the row taken before; 17 when none is.
int ChooseAudioRow(const std::vector<uint8_t>& format);
// The compressed format of row index (an index above 17 counts as 17): the 30-byte
// block of tag 0x0700 with the row's channels and rate, bytes per second = kilobits
// per second x 1000 / 8 (MakeCompressedAudioFormat).
std::vector<uint8_t> BuildExtraAudioFormat(int index);
