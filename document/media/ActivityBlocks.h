#pragma once
// The recorded activity lists as byte blocks: fixed-size little-endian records, one
// after another. Reading refuses a block whose size is not a whole number of records
// or that holds more than the limit.
#include "model/media/RecordingContent.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace activityblocks {

std::vector<uint8_t> Pack(const std::vector<PointerSample>& records);
std::vector<uint8_t> Pack(const std::vector<RectangleEntry>& records);
std::vector<uint8_t> Pack(const std::vector<ButtonMessage>& records);

bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<PointerSample>& out);
bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<RectangleEntry>& out);
bool Unpack(std::span<const uint8_t> bytes, size_t limit, std::vector<ButtonMessage>& out);

} // namespace activityblocks
