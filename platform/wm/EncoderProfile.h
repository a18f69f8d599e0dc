#pragma once
// One profile of the encoded-video output: what the encoder writes, stream by stream.
// A profile names its streams in order; the production takes the first video stream
// for the picture and the first audio stream for the sound.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

struct EncoderProfileStream {
    enum class Kind { Audio, Video, Picture };
    Kind kind = Kind::Video;
    int64_t bitsPerSecond = 0;
    // Video: frames per second (0: the project's rate) and seconds between key frames
    // (0: the encoder's choice).
    int framesPerSecond = 0;
    int keyFrameSeconds = 0;
    // Audio.
    int sampleRate = 0;
    int channels = 0;

    bool operator==(const EncoderProfileStream&) const = default;
};

struct EncoderProfile {
    wxString name;
    wxString description;
    std::vector<EncoderProfileStream> streams;

    // The first stream of kind, or none.
    const EncoderProfileStream* FirstOf(EncoderProfileStream::Kind kind) const;
    bool operator==(const EncoderProfile&) const = default;
};

// The profiles the program has built in, in the order they are offered.
std::span<const EncoderProfile> BuiltInEncoderProfiles();
// The built-in profile of that name (letter case counts), or none.
const EncoderProfile* FindBuiltInEncoderProfile(const wxString& name);
