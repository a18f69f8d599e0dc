/*
 * Reduces the encoder's rate slots to a single choice, closes the gap at position 4 when slot
 * positions are turned into bit rate indexes, and tests a rate against its lower and upper limits.
 */
#include "ui/wizards/core/RateSlotRules.h"

#include "ui/wizards/core/ProductionWizardIds.h"

RateSlots KeepOneSlot(RateSlots slots, int clicked)
{
    slots[kUnusedRateSlot] = 0;
    // The range test runs before the array is indexed, so -1 or a number past the end simply means
    // no preference.
    int kept = clicked >= 0 && static_cast<size_t>(clicked) < slots.size() && slots[static_cast<size_t>(clicked)]
                   ? clicked
                   : -1;
    for (size_t position = 0; position < slots.size(); ++position) {
        if (!slots[position])
            continue;
        if (kept < 0)
            kept = static_cast<int>(position);
        if (static_cast<int>(position) != kept)
            slots[position] = 0;
    }
    return slots;
}

int RateIndexOfPosition(size_t position)
{
    if (position == kUnusedRateSlot || position >= kRateSlotPositions)
        return -1;
    return static_cast<int>(position < kUnusedRateSlot ? position : position - 1);
}

std::array<size_t, 8> UsedSlotPositions()
{
    return {0, 1, 2, 3, 5, 6, 7, 8};
}

std::array<uint32_t, 8> DefaultSlotRates()
{
    return {20, 34, 45, 80, 150, 225, 350, 450};
}

int CheckSlotRate(uint32_t kbps, uint32_t requiredBits)
{
    // The division drops the remainder, so for 20999 required bits a rate of 20 is refused and 21
    // passes.
    if (requiredBits / 1000 >= kbps)
        return WizardText::BitRateTooLow;
    return kbps > kMaxSlotKbps ? WizardText::BitRateTooHigh : 0;
}
