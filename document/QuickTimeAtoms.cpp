/*
 * Builds a fixed tree of export settings as bytes. The writer appends atoms in call order, keeps
 * the start of each open atom on a stack and fills in its size when it is closed. Child counts are
 * written up front from the caller's number, so each Open must announce exactly the atoms placed
 * directly inside it, and each needs its own Close.
 */
#include "document/QuickTimeAtoms.h"

#include <cctype>
#include <string_view>

namespace {

// Writes atoms depth first; a parent's size is patched when it is closed.
class AtomWriter {
public:
    AtomWriter() : m_bytes(12, 0) {} // reserved bytes and a lock count of 0

    // The count is neither checked nor corrected later. When an atom is added or removed, the
    // number in its parent's Open has to change with it.
    void Open(std::string_view type, uint32_t id, uint16_t childCount)
    {
        m_open.push_back(m_bytes.size());
        Header(type, id, childCount);
    }

    // Closes the innermost open atom, so there must be one. The size runs from the start of its
    // header to the current end, and thus includes the nested atoms.
    void Close()
    {
        const size_t start = m_open.back();
        m_open.pop_back();
        Patch32(start, static_cast<uint32_t>(m_bytes.size() - start));
    }

    // Turns pairs of hex digits into bytes and skips other characters, so spaces are only for
    // reading. "0044" gives the bytes 00 and 44 and, with the 20-byte header, a size of 22. A
    // single digit left at the end would be dropped.
    void Leaf(std::string_view type, uint32_t id, std::string_view hexData)
    {
        const size_t start = m_bytes.size();
        Header(type, id, 0);
        // Holds the first digit of a pair; -1 means that none is waiting.
        int high = -1;
        for (char c : hexData) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                continue;
            // '7' gives 7, and 'F' gives 5 + 10 = 15.
            const int nibble = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
            if (high < 0) {
                high = nibble;
            } else {
                m_bytes.push_back(static_cast<uint8_t>(high << 4 | nibble));
                high = -1;
            }
        }
        Patch32(start, static_cast<uint32_t>(m_bytes.size() - start));
    }

    void Leaf(std::string_view type, std::string_view hexData) { Leaf(type, 1, hexData); }

    // Moves the bytes out, so it comes last, after every atom has been closed.
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    // Writes 4 + 4 + 4 + 2 + 2 + 4 = 20 bytes. That holds only for a type of exactly four
    // characters, as the length is not checked.
    void Header(std::string_view type, uint32_t id, uint16_t childCount)
    {
        Put32(0); // size, patched later
        for (char c : type)
            m_bytes.push_back(static_cast<uint8_t>(c));
        Put32(id);
        Put16(0);
        Put16(childCount);
        Put32(0);
    }

    void Put16(uint16_t value)
    {
        m_bytes.push_back(static_cast<uint8_t>(value >> 8));
        m_bytes.push_back(static_cast<uint8_t>(value));
    }

    void Put32(uint32_t value)
    {
        Put16(static_cast<uint16_t>(value >> 16));
        Put16(static_cast<uint16_t>(value));
    }

    // Overwrites four bytes already written, highest first: 22 becomes 00 00 00 16.
    void Patch32(size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }

    std::vector<uint8_t> m_bytes;
    // Offsets rather than pointers, because m_bytes may move its storage as it grows.
    std::vector<size_t> m_open;
};

// The AAC codec settings: "frma", "mp4a", an MPEG-4 elementary stream descriptor
// (object type 0x40, stream type 0x15, 64000 bit/s, low complexity at 44100 Hz mono),
// "srcq", "acbf", a terminator and eight trailing bytes.
constexpr std::string_view kAacCodecSettings =
    "0000000C 66726D61 6D703461 0000000C 6D703461 00000000 00000033 65736473 00000000 03808080 22000000 "
    "04808080 14401500 18000000 FA000000 FA000580 80800212 08068080 80010200 00000C73 72637140 00000000 "
    "00000C61 63626600 00000000 00000800 00000000 00000030 801D88";

} // namespace

std::vector<uint8_t> DefaultH264AtomContainer()
{
    AtomWriter atoms;
    // The six children are vide, isiz, soun, envi, enso and save.
    atoms.Open("sean", 1, 6);

    // Of the sixteen children fifteen are leaves; effe counts as one, and what it holds is not
    // counted here.
    atoms.Open("vide", 1, 16);
    atoms.Leaf("sptl", "61766331 00000000 00180000 0300");
    atoms.Leaf("tprl", "00000200 00000000 00000000");
    atoms.Leaf("drat", "00000000 FFFF8000 00000100 00000100");
    atoms.Leaf("mpso", "00");
    atoms.Leaf("mfra", "00000000");
    atoms.Leaf("psfr", "00000000");
    atoms.Leaf("bfra", "01");
    atoms.Leaf("mpes", "0000");
    atoms.Leaf("hard", "00000000 00000000 00000000 00000000 00000000");
    atoms.Leaf("ends", "0000");
    atoms.Leaf("cflg", "0044");
    atoms.Leaf("cmfr", "6170706C");
    // No data still makes a valid atom of just the 20-byte header.
    atoms.Leaf("clut", "");
    atoms.Leaf("vers", "0003001C 00010000");
    atoms.Open("effe", 2, 1);
    atoms.Open("fxfx", 1, 4);
    atoms.Leaf("rect", "00E8018E 022E0371");
    // Two atoms of the same type under one parent are told apart by their ids, 1 and 2.
    atoms.Leaf("spli", 1, "00000000");
    atoms.Leaf("spli", 2, "00000000");
    atoms.Leaf("twis", "");
    atoms.Close(); // fxfx
    atoms.Close(); // effe
    atoms.Leaf("trnc", "00");
    atoms.Close(); // vide

    atoms.Open("isiz", 1, 7);
    atoms.Leaf("iwdt", "00000000");
    atoms.Leaf("ihgt", "00000000");
    atoms.Leaf("clap", "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000");
    atoms.Leaf("pasp", "00000000 00000000");
    atoms.Leaf("scam", "00000000");
    atoms.Leaf("dint", "00");
    atoms.Leaf("uenf", "00");
    atoms.Close(); // isiz

    atoms.Open("soun", 1, 6);
    atoms.Leaf("ssct", "6D703461");
    // 0xAC44 is 44100, placed in the upper 16 bits of a 16.16 fixed-point number.
    atoms.Leaf("ssrt", "AC440000");
    atoms.Leaf("ssss", "0010");
    atoms.Leaf("sscc", "0001");
    atoms.Leaf("cdec", kAacCodecSettings);
    atoms.Leaf("vers", "00030014 00010000");
    atoms.Close(); // soun

    atoms.Leaf("envi", "01");
    atoms.Leaf("enso", "01");
    atoms.Open("save", 1, 2);
    atoms.Leaf("fast", "01");
    atoms.Leaf("ssty", "0001");
    atoms.Close(); // save

    atoms.Close(); // sean
    return atoms.Take();
}
