/*
 * Adds bit fields to the byte operations a derived stream supplies. Reads and writes share one
 * pending byte, and m_dirty tells which of them owns it, so a switch from one to the other first
 * writes out or drops that byte.
 */
#include "production/format/SwfStream.h"

uint8_t SwfStream::ReadByte()
{
    FlushBits();
    uint8_t value = 0;
    if (!GetByte(value))
        throw SwfStreamError("read past the end of the stream");
    return value;
}

void SwfStream::WriteByte(uint8_t value)
{
    FlushBits();
    PutByte(value);
}

uint32_t SwfStream::ReadBits(int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        if (m_pendingCount == 0 || m_dirty) {
            // ReadByte flushes, which clears the pending fields, so they are set only afterwards.
            // From a byte 0x78, ReadBits(5) gives 15 and leaves 3 bits pending.
            const uint8_t next = ReadByte();
            m_pendingBits = next;
            m_pendingCount = 8;
        }
        --m_pendingCount;
        value = value << 1 | ((m_pendingBits >> m_pendingCount) & 1u);
    }
    return value;
}

void SwfStream::WriteBits(uint32_t value, int count)
{
    if (!m_dirty) {
        m_pendingBits = 0;
        m_pendingCount = 0;
    }
    for (int i = count - 1; i >= 0; --i) {
        m_pendingBits = static_cast<uint8_t>(m_pendingBits | ((value >> i) & 1u) << (7 - m_pendingCount));
        m_dirty = true;
        if (++m_pendingCount == 8) {
            PutByte(m_pendingBits);
            m_pendingBits = 0;
            m_pendingCount = 0;
            m_dirty = false;
        }
    }
}

void SwfStream::FlushBits()
{
    if (m_dirty && m_pendingCount > 0)
        PutByte(m_pendingBits);
    m_pendingBits = 0;
    m_pendingCount = 0;
    m_dirty = false;
}

void SwfStream::Seek(uint64_t position)
{
    FlushBits();
    SetPosition(position);
}

void SwfStream::SeekRelative(int64_t offset)
{
    FlushBits();
    const uint64_t position = Position();
    if (offset < 0 && static_cast<uint64_t>(-offset) > position)
        throw SwfStreamError("seek before the start of the stream");
    // A negative offset wraps when made unsigned, and the sum wraps back: 10 with -4 gives 6.
    SetPosition(position + static_cast<uint64_t>(offset));
}
