/*
 * Turns an animation into GIF bytes in memory, then hands them to the atomic writer in one piece.
 * EncodeGif appends the parts in the order the format needs: header, global palette, loop block,
 * then for each frame its control block, placement and compressed indices, and last the trailer. A
 * fresh LzwPacker for each frame writes to the same output vector, so the frame's header bytes
 * must be there before it runs. The caller must supply width × height indices per frame, as the
 * count is not compared.
 */
#include "production/format/GifFile.h"

#include <algorithm>
#include <string_view>

#include "platform/files/AtomicFileWriter.h"

namespace {

// Low byte first, as GIF stores its numbers. Bits above the sixteenth are dropped; 300 (0x012C)
// gives 2C 01.
void Put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Variable-width LZW as GIF uses it, packed low bit first into sub-blocks of at most
// 255 bytes.
class LzwPacker {
public:
    LzwPacker(std::vector<uint8_t>& out, int minimumCodeSize) : m_out(out), m_minimum(minimumCodeSize) {}

    // Greedy matching: prefix is the code of the longest known run so far, and it is emitted only
    // when the next index makes a run the table lacks. With a minimum of 2, the indices 1, 1, 1
    // give the codes 4 (clear), 1, 6 and 5 (end), where 6 is the new code for the pair 1, 1. Each
    // index must lie below the clear code.
    void Encode(const std::vector<uint8_t>& indices)
    {
        const int clear = 1 << m_minimum;
        const int end = clear + 1;
        Reset();
        Emit(clear);
        int prefix = -1;
        for (const uint8_t index : indices) {
            if (prefix < 0) {
                prefix = index;
                continue;
            }
            // A prefix has at most 12 bits and an index 8, so a key stays below 2^20 and cannot
            // equal the UINT32_MAX that marks a free slot.
            const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | index;
            const int found = Find(key);
            if (found >= 0) {
                prefix = found;
                continue;
            }
            Emit(prefix);
            if (m_next < kMaxCodes) {
                Add(key, m_next++);
                // A decoder adds each entry one code later, so the width grows only once m_next
                // has passed the power of two. At width 3, adding code 7 makes m_next 8 and keeps
                // 3 bits; adding code 8 makes it 9 and gives 4.
                if (m_next > (1 << m_width) && m_width < 12)
                    ++m_width;
            } else {
                // The table is full. The clear code must go out at the old width, before Reset
                // narrows it.
                Emit(clear);
                Reset();
            }
            prefix = index;
        }
        if (prefix >= 0)
            Emit(prefix);
        Emit(end);
        Flush();
    }

private:
    static constexpr int kMaxCodes = 4096;
    static constexpr size_t kTableSize = 8191; // prime, above the code count

    void Reset()
    {
        m_width = m_minimum + 1;
        m_next = (1 << m_minimum) + 2;
        m_keys.assign(kTableSize, UINT32_MAX);
        m_codes.assign(kTableSize, 0);
    }
    size_t Slot(uint32_t key) const
    {
        // The product wraps at 32 bits, which only scatters the keys. The probing ends because
        // fewer than 4096 of the 8191 slots are ever taken.
        size_t slot = (key * 2654435761u) % kTableSize;
        while (m_keys[slot] != UINT32_MAX && m_keys[slot] != key)
            slot = (slot + 1) % kTableSize;
        return slot;
    }
    int Find(uint32_t key) const
    {
        const size_t slot = Slot(key);
        return m_keys[slot] == key ? m_codes[slot] : -1;
    }
    void Add(uint32_t key, int code)
    {
        const size_t slot = Slot(key);
        m_keys[slot] = key;
        m_codes[slot] = static_cast<uint16_t>(code);
    }
    void Emit(int code)
    {
        // At most 7 bits are left over from the last call and a code adds at most 12, so 32 bits
        // hold them.
        m_bits |= static_cast<uint32_t>(code) << m_bitCount;
        m_bitCount += m_width;
        while (m_bitCount >= 8) {
            PushByte(static_cast<uint8_t>(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }
    void PushByte(uint8_t byte)
    {
        m_block.push_back(byte);
        if (m_block.size() == 255)
            WriteBlock();
    }
    void WriteBlock()
    {
        m_out.push_back(static_cast<uint8_t>(m_block.size()));
        m_out.insert(m_out.end(), m_block.begin(), m_block.end());
        m_block.clear();
    }
    void Flush()
    {
        if (m_bitCount > 0)
            PushByte(static_cast<uint8_t>(m_bits & 0xFF));
        m_bits = 0;
        m_bitCount = 0;
        // An empty block would write a length of 0, which readers take as the terminator.
        if (!m_block.empty())
            WriteBlock();
        m_out.push_back(0); // block terminator
    }

    std::vector<uint8_t>& m_out;
    const int m_minimum;
    int m_width = 0, m_next = 0;
    std::vector<uint32_t> m_keys;
    std::vector<uint16_t> m_codes;
    std::vector<uint8_t> m_block;
    uint32_t m_bits = 0;
    int m_bitCount = 0;
};

} // namespace

std::vector<uint8_t> EncodeGif(const GifAnimation& animation)
{
    const int depth = std::clamp(animation.depth, 1, 8);
    const int entries = 1 << depth;
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, animation.width);
    Put16(out, animation.height);
    // Both size fields hold depth - 1, so depth 8 gives 0xF7.
    out.push_back(static_cast<uint8_t>(0x80 | ((depth - 1) << 4) | (depth - 1))); // global table, its size
    out.push_back(0); // background index
    out.push_back(0); // square pixels
    // The header promises exactly 2^depth entries: a short palette is filled up with black, a long
    // one is cut.
    for (int i = 0; i < entries; ++i) {
        const GifColour colour = i < static_cast<int>(animation.palette.size()) ? animation.palette[static_cast<size_t>(i)]
                                                                                : GifColour{};
        out.insert(out.end(), {colour.red, colour.green, colour.blue});
    }
    // Loop without end.
    const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0, 0, 0};
    out.insert(out.end(), std::begin(loop), std::end(loop));
    // GIF allows no code size below 2, so one-bit images are packed as if they had four colours.
    const int minimumCodeSize = std::max(2, depth);
    for (const GifFrame& frame : animation.frames) {
        // Graphic control: disposal 1 (leave in place), the transparency flag.
        out.insert(out.end(), {0x21, 0xF9, 0x04});
        out.push_back(static_cast<uint8_t>((1 << 2) | (frame.transparent ? 1 : 0)));
        Put16(out, std::clamp(frame.delayCentiseconds, 0, 0xFFFF));
        // The index is written for opaque frames too; the flag above decides whether it counts.
        out.push_back(static_cast<uint8_t>(entries - 1));
        out.push_back(0);
        out.push_back(0x2C);
        Put16(out, frame.left);
        Put16(out, frame.top);
        Put16(out, frame.width);
        Put16(out, frame.height);
        out.push_back(0); // no local table, not interlaced
        out.push_back(static_cast<uint8_t>(minimumCodeSize));
        LzwPacker(out, minimumCodeSize).Encode(frame.indices);
    }
    out.push_back(0x3B);
    return out;
}

HResult SaveGif(const GifAnimation& animation, const wxString& path, wxString* reason)
{
    const std::vector<uint8_t> bytes = EncodeGif(animation);
    // The view carries its length, so zero bytes do not end it. It points into bytes, which must
    // live until Write returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return AtomicFileWriter::Write(path, text, {.backupPath = {}, .newFileMode = 0644}, reason) ? S_OK : E_FAIL;
}
