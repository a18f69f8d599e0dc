/*
 * Converts an open-file record to and from its fixed layout. Encode and Decode must agree on the
 * offsets: flags at 0, 4, 8, 12 and 16, then the path.
 */
#include "platform/handoff/HandOffRecord.h"

#include "platform/base/ByteOrder.h"
#include "platform/handoff/Utf16Text.h"

namespace {

// Five flags of four bytes; 20 + 2 * 260 gives kSize.
constexpr size_t kPathOffset = 20;

void PutFlag(uint8_t* at, bool flag)
{
    PutLe32(at, flag ? 1 : 0);
}

bool GetFlag(const uint8_t* at)
{
    return GetLe32(at) != 0;
}

} // namespace

bool HandOffRecord::PathFits(const wxString& path)
{
    // Strictly less leaves a unit for the terminator: 259 units fit, 260 do not.
    return ToUtf16(path).size() < kPathUnits;
}

std::optional<std::array<uint8_t, HandOffRecord::kSize>> HandOffRecord::Encode() const
{
    const std::vector<uint16_t> units = ToUtf16(path);
    if (units.size() >= kPathUnits)
        return std::nullopt;
    // The zero fill also supplies the path's terminator, which is not written separately.
    std::array<uint8_t, kSize> bytes{};
    const bool flags[] = {switchS, switchP, switchR, followUpHelper, followUpProduce};
    for (size_t index = 0; index < std::size(flags); ++index)
        PutFlag(bytes.data() + 4 * index, flags[index]);
    PutUtf16Le(bytes.data() + kPathOffset, units);
    return bytes;
}

std::optional<HandOffRecord> HandOffRecord::Decode(std::span<const uint8_t> bytes)
{
    // Longer input is accepted and its extra bytes are ignored.
    if (bytes.size() < kSize)
        return std::nullopt;
    std::optional<wxString> path = ReadZeroTerminatedUtf16(bytes.subspan(kPathOffset, 2 * kPathUnits));
    if (!path)
        return std::nullopt;
    HandOffRecord record;
    record.switchS = GetFlag(bytes.data());
    record.switchP = GetFlag(bytes.data() + 4);
    record.switchR = GetFlag(bytes.data() + 8);
    record.followUpHelper = GetFlag(bytes.data() + 12);
    record.followUpProduce = GetFlag(bytes.data() + 16);
    record.path = *path;
    return record;
}
