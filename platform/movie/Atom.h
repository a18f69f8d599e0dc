#pragma once
// One atom of a movie settings container: a type, an id, and either data (a leaf) or
// child atoms. Types are four characters, kept as the big-endian number they are stored as.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

constexpr uint32_t AtomType(const char (&code)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[3]));
}

// Bytes from a text of hex digit pairs; other characters (spaces) are skipped.
std::vector<uint8_t> BytesFromHex(std::string_view hex);

struct Atom {
    uint32_t type = 0;
    uint32_t id = 1;
    std::vector<uint8_t> data;
    std::vector<Atom> children;

    // The first child of that type and id, null when there is none.
    const Atom* Child(uint32_t childType, uint32_t childId = 1) const;
    Atom* Child(uint32_t childType, uint32_t childId = 1);
    Atom& AddContainer(uint32_t childType, uint32_t childId = 1);
    Atom& AddLeaf(uint32_t childType, std::vector<uint8_t> bytes, uint32_t childId = 1);
    Atom& AddLeaf(uint32_t childType, std::string_view hex, uint32_t childId = 1)
    {
        return AddLeaf(childType, BytesFromHex(hex), childId);
    }

    bool operator==(const Atom&) const = default;
};
