#pragma once
// The rows of the player audio page's lists: the sound formats of the packaged
// player movie (three lists), the uncompressed and compressed choices of the other
// player outputs, and the sound rows of the MPEG-4 player.
#include <span>

#include <wx/string.h>

// A choice of the player outputs other than the movie alone: kind 2 is compressed
// (a is the bit rate in kbit/s, b the sample rate), kind 1 uncompressed (a is the
// sample rate, b the channels).
struct PlayerAudioTriple {
    int kind;
    int a;
    int b;
};

// The packaged movie's lists: 0 the 8- and 16-bit formats (12 rows), 1 the 16-bit
// formats (24 rows), 2 the compressed formats (15 rows).
int Type8AudioRowCount(int list);
wxString Type8AudioRowText(int list, int row);

// choice 0: 12 uncompressed rows; choice 1: 18 compressed rows.
std::span<const PlayerAudioTriple> PlayerAudioTriples(int choice);
wxString PlayerAudioTripleText(const PlayerAudioTriple& triple);
// The first row of choice holding the three values, or -1.
int FindPlayerAudioTriple(int choice, int flag, int a, int b);

// The MPEG-4 player's 28 sound rows; a row's value is its index.
inline constexpr int kType14AudioRowCount = 28;
wxString Type14AudioRowText(int row);
