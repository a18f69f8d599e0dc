/*
 * Holds the fixed table of encoder profiles and finds streams and profiles by linear search. Audio
 * and Video each fill in a stream of their kind and leave the other kind's fields at 0. Profiles
 * puts them together once, in a static array that both public functions read.
 */
#include "platform/wm/EncoderProfile.h"

#include <array>

namespace {

using Kind = EncoderProfileStream::Kind;

EncoderProfileStream Video(int64_t bits, int fps)
{
    EncoderProfileStream stream;
    stream.kind = Kind::Video;
    stream.bitsPerSecond = bits;
    stream.framesPerSecond = fps;
    stream.keyFrameSeconds = 5;
    return stream;
}

EncoderProfileStream Audio(int64_t bits, int rate, int channels)
{
    EncoderProfileStream stream;
    stream.kind = Kind::Audio;
    stream.bitsPerSecond = bits;
    stream.sampleRate = rate;
    stream.channels = channels;
    return stream;
}

const std::array<EncoderProfile, 5>& Profiles()
{
    // The stream rates of a profile add up to the figure in its name: 24,000 + 32,000 makes 56
    // kbit/s, and 128,000 + 1,372,000 makes 1.5 Mbit/s. The array lives until the process exits,
    // so spans and pointers into it stay valid.
    static const std::array<EncoderProfile, 5> profiles = {{
        {"Video for dial-up (56 kbit/s)", "Small video for slow connections: 15 frames per second, mono sound.",
         {Audio(24'000, 22050, 1), Video(32'000, 15)}},
        {"Video for broadband (300 kbit/s)", "Video for web pages: 25 frames per second, stereo sound.",
         {Audio(32'000, 44100, 2), Video(268'000, 25)}},
        {"Video for local playback (768 kbit/s)", "Good video for playing from a disc: 30 frames per second.",
         {Audio(64'000, 44100, 2), Video(704'000, 30)}},
        {"Video for local playback (1.5 Mbit/s)", "High quality video: 30 frames per second, stereo sound.",
         {Audio(128'000, 44100, 2), Video(1'372'000, 30)}},
        {"Screen recording (250 kbit/s)", "Screen recordings with little motion: 10 frames per second.",
         {Audio(32'000, 22050, 1), Video(218'000, 10)}},
    }};
    return profiles;
}

} // namespace

// The result points into streams, so it must not be used after that vector changes or the profile
// is gone.
const EncoderProfileStream* EncoderProfile::FirstOf(EncoderProfileStream::Kind kind) const
{
    for (const EncoderProfileStream& stream : streams)
        if (stream.kind == kind)
            return &stream;
    return nullptr;
}

std::span<const EncoderProfile> BuiltInEncoderProfiles()
{
    return Profiles();
}

const EncoderProfile* FindBuiltInEncoderProfile(const wxString& name)
{
    for (const EncoderProfile& profile : Profiles())
        if (profile.name == name)
            return &profile;
    return nullptr;
}
