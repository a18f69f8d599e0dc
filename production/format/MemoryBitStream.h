#pragma once
// A SWF stream over bytes in memory that grows as it is written.
#include <vector>

#include "production/format/SwfStream.h"

class MemoryBitStream : public SwfStream {
public:
    static constexpr size_t kGrowthStep = 1024;

    MemoryBitStream() = default;
    explicit MemoryBitStream(std::vector<uint8_t> bytes) { Attach(std::move(bytes)); }

    // Takes over bytes and starts at their beginning.
    void Attach(std::vector<uint8_t> bytes);
    // The bytes written or attached (pending bits are written first).
    const std::vector<uint8_t>& Bytes();
    std::vector<uint8_t> Take();

    uint64_t Length() const override { return m_bytes.size(); }
    uint64_t Position() const override { return m_position; }

protected:
    bool GetByte(uint8_t& value) override;
    void PutByte(uint8_t value) override;
    void SetPosition(uint64_t position) override;

private:
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
};
