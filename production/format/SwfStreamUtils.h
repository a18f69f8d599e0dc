#pragma once
// Values and blocks on any SWF stream, and the record header of SWF tags.
#include <cstdint>
#include <string>

#include "production/format/SwfStream.h"

uint16_t ReadU16(SwfStream& stream);
uint32_t ReadU32(SwfStream& stream);
void WriteU16(SwfStream& stream, uint16_t value);
void WriteU32(SwfStream& stream, uint32_t value);
// A zero-terminated narrow string (the terminator is read, not returned).
std::string ReadNarrowString(SwfStream& stream);
// Copies count bytes from source's current position to target.
void CopyBlock(SwfStream& target, SwfStream& source, uint64_t count);
// Copies the whole of source, from its start, to target.
void CopyStream(SwfStream& target, SwfStream& source);
// Writes a 32-bit value at position and returns to where the stream was.
void WriteU32At(SwfStream& stream, uint64_t position, uint32_t value);

// The long form of a tag's record header: (code << 6) | 0x3F as 16 bits, then the
// 32-bit length, both little-endian.
void WriteLongTagHeader(SwfStream& stream, uint16_t code, uint32_t length);
