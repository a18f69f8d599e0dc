/*
 * Packs a transition name into drag bytes and reads it back. Encode measures the converted text
 * before filling the block; Decode looks for the closing zero unit, converts what stands before it
 * and hands the caller a name only when the type table knows it.
 */
#include "ui/timeline/core/editing/TransitionDragData.h"

#include "model/items/TransitionTypeTable.h"

namespace TransitionDragData {

namespace {

constexpr size_t kHeaderBytes = 4;

} // namespace

std::vector<uint8_t> Encode(const wxString& name)
{
    // The header, the units, and four zero bytes that end the name.
    const wxMBConvUTF16LE utf16;
    // The call without a buffer only measures: four letters need 8 bytes, so the block has 16.
    const size_t textBytes = name.empty() ? 0 : utf16.FromWChar(nullptr, 0, name.wc_str(), name.length());
    // A name that cannot be converted becomes an empty one, which Decode answers with -1.
    if (textBytes == wxCONV_FAILED)
        return std::vector<uint8_t>(kHeaderBytes + 4, 0);
    std::vector<uint8_t> bytes(kHeaderBytes + textBytes + 4, 0);
    if (textBytes)
        utf16.FromWChar(reinterpret_cast<char*>(bytes.data() + kHeaderBytes), textBytes, name.wc_str(), name.length());
    return bytes;
}

int Decode(std::span<const uint8_t> bytes, wxString* name)
{
    name->clear();
    if (bytes.size() < kHeaderBytes + 2)
        return -1;
    const std::span<const uint8_t> text = bytes.subspan(kHeaderBytes);
    size_t units = 0;
    while (true) {
        // The bounds test must precede the read, as it covers both bytes of the unit.
        if (2 * units + 1 >= text.size() || units > kMaxNameLength)
            return -1; // no end within the block, or too long to be a name
        if (text[2 * units] == 0 && text[2 * units + 1] == 0)
            break;
        ++units;
    }
    if (units == 0)
        return -1;
    const wxString decoded(reinterpret_cast<const char*>(text.data()), wxMBConvUTF16LE(), 2 * units);
    const int index = FindTransitionType(decoded);
    if (index >= 0)
        *name = decoded;
    return index;
}

} // namespace TransitionDragData
