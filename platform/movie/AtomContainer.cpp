/*
 * Turns a tree of atoms into one block of bytes and back, recursing from the root. The writer
 * emits each header ahead of its content and fills in the size afterwards; the reader accepts a
 * block only when its sizes and child counts account for every byte.
 */
#include "platform/movie/AtomContainer.h"

#include "platform/base/ByteOrder.h"

namespace {

void WriteAtom(const Atom& atom, std::vector<uint8_t>& bytes)
{
    // Kept as an offset because the vector may reallocate while children are appended.
    const size_t start = bytes.size();
    bytes.resize(start + AtomContainer::kAtomHeaderBytes, 0);
    PutBe32(&bytes[start + 4], atom.type);
    PutBe32(&bytes[start + 8], atom.id);
    PutBe16(&bytes[start + 14], static_cast<uint16_t>(atom.children.size()));
    bytes.insert(bytes.end(), atom.data.begin(), atom.data.end());
    for (const Atom& child : atom.children)
        WriteAtom(child, bytes);
    // The size is known only now: a leaf with 4 data bytes gets 24.
    PutBe32(&bytes[start], static_cast<uint32_t>(bytes.size() - start));
}

// Reads the atom at the start of bytes; its size must fit. The count of bytes it took,
// 0 when it does not fit.
size_t ReadAtom(std::span<const uint8_t> bytes, int depth, Atom& atom)
{
    if (depth > AtomContainer::kMaxDepth || bytes.size() < AtomContainer::kAtomHeaderBytes)
        return 0;
    const uint32_t size = GetBe32(bytes.data());
    if (size < AtomContainer::kAtomHeaderBytes || size > bytes.size())
        return 0;
    atom.type = GetBe32(bytes.data() + 4);
    atom.id = GetBe32(bytes.data() + 8);
    const uint16_t childCount = GetBe16(bytes.data() + 14);
    std::span<const uint8_t> body = bytes.subspan(AtomContainer::kAtomHeaderBytes, size - AtomContainer::kAtomHeaderBytes);
    if (childCount == 0) {
        atom.data.assign(body.begin(), body.end());
        return size;
    }
    // Checked before the resize, so a false count cannot force a large allocation: a 60-byte body
    // holds at most 3 headers.
    if (childCount > body.size() / AtomContainer::kAtomHeaderBytes)
        return 0;
    atom.children.resize(childCount);
    for (Atom& child : atom.children) {
        const size_t taken = ReadAtom(body, depth + 1, child);
        if (taken == 0)
            return 0;
        body = body.subspan(taken);
    }
    // Bytes left after the last child make the whole atom invalid.
    return body.empty() ? size : 0;
}

} // namespace

std::vector<uint8_t> AtomContainer::Serialize() const
{
    std::vector<uint8_t> bytes(kContainerHeaderBytes, 0);
    WriteAtom(m_root, bytes);
    return bytes;
}

HResult AtomContainer::Parse(std::span<const uint8_t> bytes, AtomContainer& out)
{
    if (bytes.size() < kContainerHeaderBytes)
        return E_FAIL;
    const std::span<const uint8_t> rootBytes = bytes.subspan(kContainerHeaderBytes);
    // Parsed into a local, since a failed read leaves a half-filled tree.
    AtomContainer parsed;
    if (rootBytes.empty() || ReadAtom(rootBytes, 0, parsed.m_root) != rootBytes.size())
        return E_FAIL;
    out = std::move(parsed);
    return S_OK;
}
