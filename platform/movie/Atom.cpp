/*
 * Builds and searches the tree of atoms and turns hex text into leaf data. A lookup compares
 * direct children only, so a deeper atom is reached one level at a time.
 */
#include "platform/movie/Atom.h"

#include <cctype>

std::vector<uint8_t> BytesFromHex(std::string_view hex)
{
    std::vector<uint8_t> bytes;
    // The first digit of a pair waits here, -1 meaning none: "7F" holds 7, then pushes 0x7F. A
    // last digit without a partner is dropped.
    int high = -1;
    for (char c : hex) {
        const auto digit = static_cast<unsigned char>(c);
        if (!std::isxdigit(digit))
            continue;
        const int nibble = std::isdigit(digit) ? c - '0' : std::toupper(digit) - 'A' + 10;
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    return bytes;
}

const Atom* Atom::Child(uint32_t childType, uint32_t childId) const
{
    for (const Atom& child : children)
        if (child.type == childType && child.id == childId)
            return &child;
    return nullptr;
}

Atom* Atom::Child(uint32_t childType, uint32_t childId)
{
    return const_cast<Atom*>(static_cast<const Atom*>(this)->Child(childType, childId));
}

// The returned reference points into children, so adding another child to the same parent can
// invalidate it.
Atom& Atom::AddContainer(uint32_t childType, uint32_t childId)
{
    Atom& child = children.emplace_back();
    child.type = childType;
    child.id = childId;
    return child;
}

Atom& Atom::AddLeaf(uint32_t childType, std::vector<uint8_t> bytes, uint32_t childId)
{
    Atom& child = AddContainer(childType, childId);
    child.data = std::move(bytes);
    return child;
}
