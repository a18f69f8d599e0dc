#pragma once
// The sound the packaged player outputs carry (the movie of type 8, the stream of type
// 9): MP3 at the sample rate, channels and bit rate their audio rows name. The rate is
// brought down to one the Flash containers take (11025 Hz times a power of two), and
// rows that name nothing known give the full-rate stereo sound. The encoder and the
// settings summary both read it, so that the summary names what the file holds.
class OutputSettings;
class PackageSettings;
class PlayerPageSettings;

struct PlayerSound {
    int sampleRate = 44100;
    int channels = 2;
    int kilobitsPerSecond = 128;
    bool operator==(const PlayerSound&) const = default;
};

// The rows of output's type: the player page's list for type 8, the package record's
// list for any other type.
PlayerSound PlayerSoundOf(const OutputSettings& output, const PlayerPageSettings& page,
                          const PackageSettings& package);
