#pragma once
// The rate slots of the encoder pages (types 3 and 6): nine positions of which the
// fifth is never used, a bit rate per used slot, and the one-slot rule.
#include <array>
#include <cstdint>

inline constexpr size_t kRateSlotPositions = 9;
inline constexpr size_t kUnusedRateSlot = 4;
// The highest bit rate a slot may have, in kbit/s.
inline constexpr uint32_t kMaxSlotKbps = 5000;

using RateSlots = std::array<int, kRateSlotPositions>;

// slots with only one checked: clicked when it is checked, else (clicked -1 or not
// checked) the first checked one. The unused position is always 0.
RateSlots KeepOneSlot(RateSlots slots, int clicked);
// The index into the eight stored bit rates of a used position; -1 for the unused.
int RateIndexOfPosition(size_t position);
// The used positions in list order.
std::array<size_t, 8> UsedSlotPositions();
// The bit rates the defaults button restores (kbit/s, used positions in order).
std::array<uint32_t, 8> DefaultSlotRates();
// 0 when kbps is a usable rate for a slot whose encoder needs requiredBits per
// second, else the message's string id (433: not above the requirement, 434: above
// the highest rate).
int CheckSlotRate(uint32_t kbps, uint32_t requiredBits);
