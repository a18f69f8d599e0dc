/*
 * Packs lists of pointer samples, rectangles and button messages into bytes and unpacks them
 * again. Writer and Reader move one integer at a time, lowest byte first, so the layout depends
 * neither on the machine's byte order nor on struct padding. Each Pack and its Unpack must name
 * the fields in the same order.
 */
#include "document/media/ActivityBlocks.h"

namespace activityblocks {

namespace {

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    template <typename T>
    Writer& operator<<(T value)
    {
        // Passing through the unsigned type of the same width gives the plain bit pattern: a
        // 16-bit -2 becomes 0xFFFE and is written as FE FF.
        const auto bits = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
        for (size_t i = 0; i < sizeof(T); ++i)
            m_bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }

private:
    std::vector<uint8_t>& m_bytes;
};

// Does no bounds check of its own. UnpackWith tests the block's size first, which holds only while
// the record sizes below match the fields read.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    template <typename T>
    Reader& operator>>(T& value)
    {
        uint64_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<uint64_t>(m_bytes[m_at + i]) << (8 * i);
        m_at += sizeof(T);
        // Undoes the writer's casts: the bytes FE FF gather to 0xFFFE, which as a 16-bit signed
        // value is -2 again.
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        return *this;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

// Bytes per packed record, not sizeof of the structs: 8 for a pointer sample, 20 each for a
// rectangle and a button message. A change to a field's width or to the list of fields must be
// made here too.
constexpr size_t PointerBytes = 4 + 2 + 2;
constexpr size_t RectangleBytes = 4 + 4 * 4;
constexpr size_t ButtonBytes = 4 * 5;

template <typename Record, typename Read>
bool UnpackWith(std::span<const uint8_t> bytes, size_t recordBytes, size_t limit, std::vector<Record>& out, Read read)
{
    // Both tests come before out is touched, so a refused block leaves its old contents. With
    // 8-byte records and a limit of 3, 20 bytes fail the first test and 32 bytes the second. An
    // empty block passes and clears out.
    if (bytes.size() % recordBytes != 0 || bytes.size() / recordBytes > limit)
        return false;
    out.clear();
    out.reserve(bytes.size() / recordBytes);
    Reader reader(bytes);
    for (size_t index = 0; index < bytes.size() / recordBytes; ++index) {
        Record record;
        read(reader, record);
        out.push_back(record);
    }
    return true;
}

} // namespace

std::vector<uint8_t> Pack(const std::vector<PointerSample>& records)
{
    std::vector<uint8_t> bytes;
    Writer writer(bytes);
    for (const PointerSample& r : records)
        writer << r.timeMs << r.x << r.y;
    return bytes;
}

std::vector<uint8_t> Pack(const std::vector<RectangleEntry>& records)
{
    std::vector<uint8_t> bytes;
    Writer writer(bytes);
    for (const RectangleEntry& r : records)
        writer << r.timeMs << r.left << r.top << r.right << r.bottom;
    return bytes;
}

std::vector<uint8_t> Pack(const std::vector<ButtonMessage>& records)
{
    std::vector<uint8_t> bytes;
    Writer writer(bytes);
    for (const ButtonMessage& r : records)
        writer << r.timeMs << r.x << r.y << r.message << r.extra;
    return bytes;
}

bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<PointerSample>& out)
{
    return UnpackWith(bytes, PointerBytes, limit, out,
                      [](Reader& in, PointerSample& r) { in >> r.timeMs >> r.x >> r.y; });
}

bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<RectangleEntry>& out)
{
    return UnpackWith(bytes, RectangleBytes, limit, out, [](Reader& in, RectangleEntry& r) {
        in >> r.timeMs >> r.left >> r.top >> r.right >> r.bottom;
    });
}

bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<ButtonMessage>& out)
{
    return UnpackWith(bytes, ButtonBytes, limit, out, [](Reader& in, ButtonMessage& r) {
        in >> r.timeMs >> r.x >> r.y >> r.message >> r.extra;
    });
}

} // namespace activityblocks
