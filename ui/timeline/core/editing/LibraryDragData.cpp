/*
 * Turns the files of a library drag into a flat run of bytes and back. Encode appends field after
 * field to a growing vector; Decode walks the bytes once through a Reader, whose position only
 * moves forward, so fields must be taken in the order they were written. The first field that
 * fails ends the decoding with no items at all, not with a partial list.
 */
#include "ui/timeline/core/editing/LibraryDragData.h"

#include <algorithm>

namespace LibraryDragData {

namespace {

// Shifting out the low byte first gives the same order on every machine: 0xFFFE in two bytes
// becomes FE, FF.
void PutUnsigned(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int index = 0; index < bytes; ++index)
        out.push_back(static_cast<uint8_t>(value >> (8 * index)));
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool Take(int bytes, uint32_t* value)
    {
        // m_at never passes the size, so the subtraction cannot wrap, as adding to the position
        // could.
        if (m_bytes.size() - m_at < static_cast<size_t>(bytes))
            return false;
        *value = 0;
        for (int index = 0; index < bytes; ++index)
            *value |= static_cast<uint32_t>(m_bytes[m_at++]) << (8 * index);
        return true;
    }
    std::optional<wxString> TakeText(uint32_t units)
    {
        // The limit is tested before any text is built, and the rest is halved rather than units
        // doubled, so a huge length prefix can neither overflow nor cause a large allocation.
        if (units > kMaxPathLength || (m_bytes.size() - m_at) / 2 < units)
            return std::nullopt;
        const char* start = reinterpret_cast<const char*>(m_bytes.data() + m_at);
        wxString text(start, wxMBConvUTF16LE(), 2 * units);
        m_at += 2 * units;
        // Only well-formed text without a zero unit names a path: converted back, it
        // gives the same units.
        const wxScopedCharBuffer again = text.mb_str(wxMBConvUTF16LE());
        if (text.find(wxUniChar(0)) != wxString::npos || again.length() != 2 * units ||
            !std::equal(start, start + 2 * units, again.data()))
            return std::nullopt;
        return text;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

// The length prefix after the marker: one byte, or 0xFF and two bytes, or 0xFFFF
// too and four bytes.
std::optional<uint32_t> TakeLength(Reader& reader)
{
    uint32_t length = 0;
    if (!reader.Take(1, &length))
        return std::nullopt;
    if (length < 0xFF)
        return length;
    // Take clears the value first, so the 0xFF just read leaves nothing behind in length.
    if (!reader.Take(2, &length))
        return std::nullopt;
    if (length < 0xFFFF)
        return length;
    if (!reader.Take(4, &length))
        return std::nullopt;
    return length;
}

} // namespace

std::vector<uint8_t> Encode(const std::vector<Item>& items)
{
    std::vector<uint8_t> out;
    PutUnsigned(out, items.size(), 4);
    const wxMBConvUTF16LE utf16;
    for (const Item& item : items) {
        const wxScopedCharBuffer units = item.path.mb_str(utf16);
        const size_t count = units.length() / 2;
        out.push_back(0xFF);
        PutUnsigned(out, 0xFFFE, 2);
        // A length equal to an escape value has to use the next longer form, or TakeLength would
        // read on: 254 is the single byte FE, 255 becomes FF FF 00, and 65535 becomes FF FF FF FF
        // FF 00 00.
        if (count < 0xFF) {
            PutUnsigned(out, count, 1);
        } else if (count < 0xFFFF) {
            PutUnsigned(out, 0xFF, 1);
            PutUnsigned(out, count, 2);
        } else {
            PutUnsigned(out, 0xFFFFFF, 3);
            PutUnsigned(out, count, 4);
        }
        out.insert(out.end(), units.data(), units.data() + 2 * count);
        PutUnsigned(out, item.id, 4);
    }
    return out;
}

std::optional<std::vector<Item>> Decode(std::span<const uint8_t> bytes)
{
    Reader reader(bytes);
    uint32_t count = 0;
    // The count sizes no allocation; one larger than the bytes can hold fails at the first item
    // missing.
    if (!reader.Take(4, &count) || count > kMaxItems)
        return std::nullopt;
    std::vector<Item> items;
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t lead = 0, marker = 0;
        if (!reader.Take(1, &lead) || lead != 0xFF || !reader.Take(2, &marker) || marker != 0xFFFE)
            return std::nullopt;
        const std::optional<uint32_t> length = TakeLength(reader);
        if (!length || *length == 0)
            return std::nullopt;
        std::optional<wxString> path = reader.TakeText(*length);
        Item item;
        if (!path || path->empty() || !reader.Take(4, &item.id))
            return std::nullopt;
        item.path = *path;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace LibraryDragData
