/*
 * Keeps a stream's bytes in a vector with one position shared by reading and writing; whatever
 * hands over or replaces the vector flushes pending bits first.
 */
#include "production/format/MemoryBitStream.h"

void MemoryBitStream::Attach(std::vector<uint8_t> bytes)
{
    // Must precede the swap of buffers, as the pending bits belong to the old bytes.
    FlushBits();
    m_bytes = std::move(bytes);
    m_position = 0;
}

const std::vector<uint8_t>& MemoryBitStream::Bytes()
{
    FlushBits();
    return m_bytes;
}

std::vector<uint8_t> MemoryBitStream::Take()
{
    FlushBits();
    m_position = 0;
    return std::move(m_bytes);
}

bool MemoryBitStream::GetByte(uint8_t& value)
{
    if (m_position >= m_bytes.size())
        return false;
    value = m_bytes[m_position++];
    return true;
}

void MemoryBitStream::PutByte(uint8_t value)
{
    // Before the end a byte is overwritten; at the end the vector grows by one.
    if (m_position >= m_bytes.size()) {
        if (m_bytes.size() == m_bytes.capacity())
            m_bytes.reserve(m_bytes.size() + kGrowthStep);
        m_bytes.resize(m_position + 1);
    }
    m_bytes[m_position++] = value;
}

void MemoryBitStream::SetPosition(uint64_t position)
{
    // The end itself is allowed, so that writing can append there.
    if (position > m_bytes.size())
        throw SwfStreamError("seek past the end of the stream");
    m_position = static_cast<size_t>(position);
}
