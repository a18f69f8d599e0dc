#include "model/DropFileList.h"

namespace {

constexpr size_t HeaderSize = 20;

std::vector<uint16_t> ToUtf16(const wxString& text)
{
    std::vector<uint16_t> units;
    for (wxUniChar c : text) {
        uint32_t code = c.GetValue();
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
    return m_block.data();
}
