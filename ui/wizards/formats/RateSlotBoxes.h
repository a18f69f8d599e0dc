#pragma once
// The eight rate-slot check boxes of the encoder pages (controls 323 to 331 without
// 327), labelled with each slot's bit rate.
#include <array>
#include <functional>
#include <span>

#include "ui/wizards/core/RateSlotRules.h"

class wxCheckBox;
class wxSizer;
class wxWindow;

class wxChoice;

// The encoder's profiles of one stream as rows (by bit rate), then the row that
// leaves the stream out.
void FillEncoderProfiles(wxChoice* choice, std::span<const int64_t> rates);

class RateSlotBoxes {
public:
    // Adds the boxes in two rows to sizer; onClick hears the position clicked.
    RateSlotBoxes(wxWindow* parent, wxSizer* sizer, const std::array<uint32_t, 8>& kbps,
                  std::function<void(int position)> onClick);

    RateSlots Read() const;
    void Show(const RateSlots& slots);
    void Enable(bool enable);
    void Relabel(const std::array<uint32_t, 8>& kbps);
    wxCheckBox* Box(size_t position) const { return m_boxes[position]; }

private:
    std::array<wxCheckBox*, kRateSlotPositions> m_boxes{};
};
