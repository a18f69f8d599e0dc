/*
 * Moves a wave format between its fields and its stored form one byte at a time through four small
 * helpers, so the result depends on neither the machine's byte order nor the padding of the
 * struct. ToBytes and FromBytes spell out the same offsets and have to change together.
 */
#include "platform/media/probe/WaveFormat.h"

namespace {
void Put16(uint8_t* at, uint16_t value)
{
    // The low byte goes first: 44100 (0xAC44) is stored as 44 AC.
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
void Put32(uint8_t* at, uint32_t value)
{
    Put16(at, static_cast<uint16_t>(value));
    Put16(at + 2, static_cast<uint16_t>(value >> 16));
}
uint16_t Get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }
// The upper half is widened before the shift, as a value of 0x8000 or more would not fit a signed
// int once shifted.
uint32_t Get32(const uint8_t* at) { return Get16(at) | (static_cast<uint32_t>(Get16(at + 2)) << 16); }
} // namespace

WaveFormat WaveFormat::Pcm16(uint32_t samplesPerSecond, uint16_t channels)
{
    WaveFormat format;
    format.channels = channels;
    format.samplesPerSecond = samplesPerSecond;
    format.bitsPerSample = 16;
    // Two bytes per sample: stereo gives 4 bytes per sample frame, and at 48000 Hz 192000 bytes
    // per second.
    format.blockAlign = static_cast<uint16_t>(channels * 2);
    format.averageBytesPerSecond = format.blockAlign * samplesPerSecond;
    return format;
}

WaveFormat WaveFormat::Unset()
{
    return {0xFFFF, 0xFFFF, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFF, 0xFFFF, 0xFFFF};
}

bool WaveFormat::IsComplete() const
{
    return formatTag != 0xFFFF && channels != 0xFFFF && samplesPerSecond != 0xFFFFFFFFu &&
           averageBytesPerSecond != 0xFFFFFFFFu && blockAlign != 0xFFFF && bitsPerSample != 0xFFFF &&
           extraSize != 0xFFFF;
}

std::array<uint8_t, WaveFormat::kByteSize> WaveFormat::ToBytes() const
{
    std::array<uint8_t, kByteSize> bytes{};
    Put16(&bytes[0], formatTag);
    Put16(&bytes[2], channels);
    Put32(&bytes[4], samplesPerSecond);
    Put32(&bytes[8], averageBytesPerSecond);
    Put16(&bytes[12], blockAlign);
    Put16(&bytes[14], bitsPerSample);
    Put16(&bytes[16], extraSize);
    return bytes;
}

bool WaveFormat::FromBytes(std::span<const uint8_t> bytes, WaveFormat& out)
{
    // Too short an input leaves out as it was.
    if (bytes.size() < kByteSize)
        return false;
    const uint8_t* at = bytes.data();
    out = {Get16(at), Get16(at + 2), Get32(at + 4), Get32(at + 8), Get16(at + 12), Get16(at + 14), Get16(at + 16)};
    return true;
}
