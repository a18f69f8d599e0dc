#pragma once
// A serialized atom container of movie export settings, in its exact layout: a 12-byte
// zero header, then the root atom. Every atom has a 20-byte big-endian header (size
// including the header, type, id, 16 reserved bits, child count, 32 reserved bits)
// followed by its data (a leaf) or its children.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/HResult.h"
#include "platform/movie/Atom.h"

class AtomContainer {
public:
    static constexpr size_t kContainerHeaderBytes = 12;
    static constexpr size_t kAtomHeaderBytes = 20;
    static constexpr int kMaxDepth = 32;

    explicit AtomContainer(uint32_t rootType = AtomType("sean")) { m_root.type = rootType; }

    Atom& Root() { return m_root; }
    const Atom& Root() const { return m_root; }

    std::vector<uint8_t> Serialize() const;
    // Reads serialized bytes from outside. E_FAIL (and `out` unchanged) for bytes that
    // are truncated, nest too deep, or whose sizes or child counts contradict each other.
    static HResult Parse(std::span<const uint8_t> bytes, AtomContainer& out);

    bool operator==(const AtomContainer&) const = default;

private:
    Atom m_root;
};
