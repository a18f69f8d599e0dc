#pragma once
// A byte and bit stream under the SWF reader and writer. Multi-byte values are
// little-endian; bit fields are taken from the most significant bit of each byte on.
// Pending bits are written out (padded with zeros) before any byte access or seek,
// and a read past the end throws SwfStreamError.
#include <cstdint>
#include <stdexcept>

class SwfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SwfStream {
public:
    virtual ~SwfStream() = default;

    uint8_t ReadByte();
    void WriteByte(uint8_t value);
    uint32_t ReadBits(int count);
    void WriteBits(uint32_t value, int count);
    // Writes a partly filled bit byte, and drops the rest of a partly read one.
    void FlushBits();

    void Seek(uint64_t position);
    void SeekRelative(int64_t offset);
    void Skip(uint64_t count) { SeekRelative(static_cast<int64_t>(count)); }
    virtual uint64_t Length() const = 0;
    virtual uint64_t Position() const = 0;

protected:
    // False at the end of the data.
    virtual bool GetByte(uint8_t& value) = 0;
    virtual void PutByte(uint8_t value) = 0;
    virtual void SetPosition(uint64_t position) = 0;

private:
    uint8_t m_pendingBits = 0;
    int m_pendingCount = 0; // bits read and not yet taken, or written and not yet put
    bool m_dirty = false;   // the pending bits are written ones
};
