#pragma once
// An audio format in the conventional wave-format layout: the 18 bytes that audio
// headers, settings blocks and items store, little-endian, in this field order.
// Unset fields hold all ones (0xFFFF, 0xFFFFFFFF), as items keep them before probing.
#include <array>
#include <cstdint>
#include <span>

struct WaveFormat {
    static constexpr uint16_t kFormatPcm = 1;
    static constexpr size_t kByteSize = 18;

    uint16_t formatTag = kFormatPcm;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;

    // A 16-bit PCM format with block align and byte rate derived from the rest.
    static WaveFormat Pcm16(uint32_t samplesPerSecond, uint16_t channels);
    // Every field all ones.
    static WaveFormat Unset();
    // True when no field holds its unset value.
    bool IsComplete() const;

    std::array<uint8_t, kByteSize> ToBytes() const;
    // False when fewer than 18 bytes are given; extra bytes are the caller's.
    static bool FromBytes(std::span<const uint8_t> bytes, WaveFormat& out);

    bool operator==(const WaveFormat&) const = default;
};
