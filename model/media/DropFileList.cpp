/*
 * Converts between a list of paths and the byte block of a file drop. Building turns each path
 * into UTF-16 units, sizes a zeroed block from their count and writes header and names; parsing
 * walks the units back into names and rejects the whole block at the first fault.
 */
#include "model/media/DropFileList.h"

namespace {

constexpr size_t HeaderSize = 20;

std::vector<uint16_t> ToUtf16(const wxString& text)
{
    std::vector<uint16_t> units;
    for (wxUniChar c : text) {
        uint32_t code = c.GetValue();
        // Code points above 0xFFFF become two units: 0x1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(code));
        }
    }
    return units;
}

void PutLittleEndian32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLittleEndian32(const uint8_t* at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}

// The text of UTF-16 units; none for a lone or misplaced surrogate.
std::optional<wxString> FromUtf16(const std::vector<uint16_t>& units)
{
    wxString text;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t code = units[i];
        if (code >= 0xDC00 && code < 0xE000)
            return std::nullopt;
        if (code >= 0xD800 && code < 0xDC00) {
            if (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000)
                return std::nullopt;
            // Joins the pair again, 0xD83D and 0xDE00 to 0x1F600, and steps past the second unit.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        text += wxUniChar(code);
    }
    return text;
}

} // namespace

const uint8_t* DropFileList::BuildDropFiles()
{
    std::vector<std::vector<uint16_t>> names;
    size_t totalUnits = 0; // each name and its zero
    for (const wxString& path : m_paths) {
        names.push_back(ToUtf16(path));
        totalUnits += names.back().size() + 1;
    }
    // Whole 32-byte units, always more than the header, the names and the last zero.
    const size_t blockSize = ((2 * totalUnits + 24) / 32 + 1) * 32;
    // The zero fill supplies the names' ends and the list's end, which are not written below. A
    // path of 5 units needs 20 + 12 + 2 = 34 bytes and gets 64.
    m_block.assign(blockSize, 0);

    PutLittleEndian32(&m_block[0], HeaderSize); // offset of the file list
    PutLittleEndian32(&m_block[16], 1);         // the names are wide characters

    size_t offset = HeaderSize;
    for (const auto& name : names) {
        for (uint16_t unit : name) {
            m_block[offset++] = static_cast<uint8_t>(unit & 0xFF);
            m_block[offset++] = static_cast<uint8_t>(unit >> 8);
        }
        offset += 2; // the name's zero; the zeroed rest ends the list
    }
    // The pointer holds until the next build or the end of this object; paths added later are not
    // in the block.
    return m_block.data();
}

std::optional<std::vector<wxString>> DropFileList::Parse(std::span<const uint8_t> block)
{
    if (block.size() < HeaderSize)
        return std::nullopt;
    const uint32_t listOffset = GetLittleEndian32(block.data());
    if (listOffset < HeaderSize || listOffset > block.size() || GetLittleEndian32(block.data() + 16) == 0)
        return std::nullopt;
    std::vector<wxString> paths;
    std::vector<uint16_t> name;
    // Stops before an odd last byte; an offset equal to the block's size reads nothing and ends in
    // the failure below.
    for (size_t at = listOffset; at + 1 < block.size(); at += 2) {
        const uint16_t unit = static_cast<uint16_t>(block[at] | block[at + 1] << 8);
        if (unit != 0) {
            // Tested before the unit is added, so a name of exactly kMaxPathUnits is still
            // accepted.
            if (name.size() == kMaxPathUnits)
                return std::nullopt;
            name.push_back(unit);
            continue;
        }
        if (name.empty()) // the second zero in a row ends the list
            return paths.empty() ? std::nullopt : std::optional(std::move(paths));
        std::optional<wxString> path = FromUtf16(name);
        if (!path || paths.size() == kMaxPaths)
            return std::nullopt;
        paths.push_back(std::move(*path));
        name.clear();
    }
    // The block ran out before the closing zero, so names already read are dropped too.
    return std::nullopt;
}
