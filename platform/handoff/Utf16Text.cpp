/*
 * Converts between wxString and the little-endian UTF-16 of the packets. Writing takes two steps,
 * ToUtf16 and then PutUtf16Le, so a caller can count the units before laying out bytes; reading
 * checks surrogate pairs as it decodes.
 */
#include "platform/handoff/Utf16Text.h"

#include "platform/base/ByteOrder.h"

std::vector<uint16_t> ToUtf16(const wxString& text)
{
    std::vector<uint16_t> units;
    units.reserve(text.length());
    for (const wxUniChar character : text) {
        const uint32_t code = character.GetValue();
        if (code < 0x10000) {
            units.push_back(static_cast<uint16_t>(code));
        } else {
            // Characters above 0xFFFF become a surrogate pair: 0x1F600 gives offset 0xF600, hence
            // 0xD83D and 0xDE00.
            const uint32_t offset = code - 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return units;
}

void PutUtf16Le(uint8_t* at, std::span<const uint16_t> units)
{
    for (const uint16_t unit : units) {
        PutLe16(at, unit);
        at += 2;
    }
}

std::optional<wxString> ReadZeroTerminatedUtf16(std::span<const uint8_t> bytes)
{
    wxString text;
    // An odd last byte is never read as half a unit.
    for (size_t offset = 0; offset + 1 < bytes.size(); offset += 2) {
        const uint32_t unit = GetLe16(bytes.data() + offset);
        if (unit == 0)
            return text;
        // A low surrogate is valid only after a high one, which the code below consumes together
        // with it.
        if (unit >= 0xDC00 && unit < 0xE000)
            return std::nullopt;
        if (unit < 0xD800 || unit >= 0xE000) {
            text += wxUniChar(unit);
            continue;
        }
        offset += 2;
        if (offset + 1 >= bytes.size())
            return std::nullopt;
        const uint32_t low = GetLe16(bytes.data() + offset);
        if (low < 0xDC00 || low >= 0xE000)
            return std::nullopt;
        text += wxUniChar(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }
    // Running out of bytes before a zero unit is a failure, even for empty input.
    return std::nullopt;
}
