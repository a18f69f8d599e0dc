/*
 * Builds little-endian values, strings, block copies and tag headers from SwfStream's byte calls,
 * so a read past the end leaves these functions as SwfStreamError.
 */
#include "production/format/SwfStreamUtils.h"

namespace {
constexpr uint16_t kLongLengthMark = 0x3F;
}

uint16_t ReadU16(SwfStream& stream)
{
    // The low byte is read in a statement of its own because the operands of | have no fixed order
    // of evaluation.
    const uint8_t low = stream.ReadByte();
    return static_cast<uint16_t>(low | stream.ReadByte() << 8);
}

uint32_t ReadU32(SwfStream& stream)
{
    const uint16_t low = ReadU16(stream);
    return static_cast<uint32_t>(low) | static_cast<uint32_t>(ReadU16(stream)) << 16;
}

void WriteU16(SwfStream& stream, uint16_t value)
{
    stream.WriteByte(static_cast<uint8_t>(value));
    stream.WriteByte(static_cast<uint8_t>(value >> 8));
}

void WriteU32(SwfStream& stream, uint32_t value)
{
    WriteU16(stream, static_cast<uint16_t>(value));
    WriteU16(stream, static_cast<uint16_t>(value >> 16));
}

// Without a terminator the read runs to the end of the stream and throws.
std::string ReadNarrowString(SwfStream& stream)
{
    std::string text;
    for (uint8_t c = stream.ReadByte(); c != 0; c = stream.ReadByte())
        text.push_back(static_cast<char>(c));
    return text;
}

void CopyBlock(SwfStream& target, SwfStream& source, uint64_t count)
{
    for (uint64_t i = 0; i < count; ++i)
        target.WriteByte(source.ReadByte());
}

void CopyStream(SwfStream& target, SwfStream& source)
{
    source.Seek(0);
    CopyBlock(target, source, source.Length());
}

void WriteU32At(SwfStream& stream, uint64_t position, uint32_t value)
{
    const uint64_t previous = stream.Position();
    stream.Seek(position);
    WriteU32(stream, value);
    stream.Seek(previous);
}

void WriteLongTagHeader(SwfStream& stream, uint16_t code, uint32_t length)
{
    // Code 9 gives 0x027F, stored as 7F 02. Codes must stay below 1024, since only 10 bits are
    // left for them.
    WriteU16(stream, static_cast<uint16_t>(code << 6 | kLongLengthMark));
    WriteU32(stream, length);
}
