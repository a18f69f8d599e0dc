/*
 * Builds and splits integers byte by byte with shifts, so results do not depend on the machine's
 * own byte order, pointers need no alignment, and the caller must only provide the two or four
 * bytes.
 */
#pragma once
// Fixed-order integer fields of the byte formats we read, write and patch in place
// (little-endian RIFF and SWF, big-endian atoms and script data).
#include <cstdint>

inline uint16_t GetLe16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

inline uint32_t GetLe32(const uint8_t* bytes)
{
    // The upper half is widened before the shift; as a uint16_t it would become a signed int,
    // which 0x8000 shifted by 16 does not fit.
    return static_cast<uint32_t>(GetLe16(bytes)) | static_cast<uint32_t>(GetLe16(bytes + 2)) << 16;
}

inline void PutLe16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

inline void PutLe32(uint8_t* bytes, uint32_t value)
{
    PutLe16(bytes, static_cast<uint16_t>(value));
    PutLe16(bytes + 2, static_cast<uint16_t>(value >> 16));
}

inline uint16_t GetBe16(const uint8_t* bytes)
{
    // The bytes 0x12, 0x34 give 0x1234 here and 0x3412 from GetLe16.
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

inline uint32_t GetBe32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(GetBe16(bytes)) << 16 | GetBe16(bytes + 2);
}

inline void PutBe16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 8);
    bytes[1] = static_cast<uint8_t>(value);
}

inline void PutBe32(uint8_t* bytes, uint32_t value)
{
    PutBe16(bytes, static_cast<uint16_t>(value >> 16));
    PutBe16(bytes + 2, static_cast<uint16_t>(value));
}
