/*
 * Parses a block made of a 32-bit count and that many length-prefixed strings. PayloadReader keeps
 * the position and compares each read with the bytes that remain, so ReadPaths stops at the first
 * short or malformed string. The caller's vector is replaced only once the whole list has been
 * read.
 */
#include "playback/ClipFormatPayload.h"

#include <optional>

namespace {

class PayloadReader {
public:
    explicit PayloadReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    size_t Remaining() const { return m_bytes.size() - m_offset; }

    // Little-endian, so the bytes 34 12 give 0x1234. The result has 32 bits, so width may be at
    // most 4.
    std::optional<uint32_t> Read(size_t width)
    {
        if (Remaining() < width)
            return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(m_bytes[m_offset + i]) << (8 * i);
        m_offset += width;
        return value;
    }

    // The length prefix; wide tells whether the text is UTF-16.
    std::optional<uint32_t> ReadLength(bool* wide)
    {
        *wide = false;
        // The second round exists for the UTF-16 marker, which may come once: FF FE FF 05 means
        // five UTF-16 units.
        for (int marker = 0; marker < 2; ++marker) {
            const auto byte = Read(1);
            // Lengths widen in steps: a byte below 0xFF is the length itself, 0xFF leads to a
            // 16-bit word and 0xFFFF there to 32 bits. FF 2C 01 is therefore 300.
            if (!byte || *byte < 0xFF)
                return byte;
            const auto word = Read(2);
            if (!word)
                return std::nullopt;
            if (*word == 0xFFFE) { // the UTF-16 marker, then the length again
                if (*wide)
                    return std::nullopt;
                *wide = true;
                continue;
            }
            if (*word < 0xFFFF)
                return word;
            const auto dword = Read(4);
            if (!dword || *dword == 0xFFFFFFFFu) // 64-bit lengths are never a path
                return std::nullopt;
            return dword;
        }
        return std::nullopt;
    }

    std::optional<wxString> ReadString()
    {
        bool wide = false;
        const auto length = ReadLength(&wide);
        if (!length || *length > ClipFormatPayload::kMaxPathLength)
            return std::nullopt;
        // The length counts UTF-16 units in a wide string, so five of them take 10 bytes.
        const size_t bytes = static_cast<size_t>(*length) * (wide ? 2 : 1);
        if (Remaining() < bytes)
            return std::nullopt;
        const char* data = reinterpret_cast<const char*>(m_bytes.data() + m_offset);
        m_offset += bytes;
        if (!wide)
            return wxString::FromUTF8(data, bytes);
        return wxString(data, wxMBConvUTF16LE(), bytes);
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_offset = 0;
};

} // namespace

bool ClipFormatPayload::ReadPaths(std::span<const uint8_t> bytes, std::vector<wxString>* paths)
{
    PayloadReader reader(bytes);
    const auto count = reader.Read(4);
    // Every string takes at least its length byte.
    if (!count || static_cast<int32_t>(*count) < 0 || *count > reader.Remaining())
        return false;
    std::vector<wxString> read;
    for (uint32_t i = 0; i < *count; ++i) {
        auto path = reader.ReadString();
        if (!path)
            return false;
        read.push_back(std::move(*path));
    }
    *paths = std::move(read);
    return true;
}
