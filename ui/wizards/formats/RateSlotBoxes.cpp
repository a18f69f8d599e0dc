/*
 * Builds and drives a row of check boxes that stand for rate slots, and fills encoder profile
 * lists. Boxes live in an array indexed by slot position; a position without a box stays null, so
 * the loops test for that before touching it.
 */
#include "ui/wizards/formats/RateSlotBoxes.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

void FillEncoderProfiles(wxChoice* choice, std::span<const int64_t> rates)
{
    // Whole thousands are shown: 128000 becomes 128, and 1500 becomes 1.
    for (const int64_t rate : rates)
        choice->Append(FormatResourceString(IDS_ENCODER_PROFILE, static_cast<int>(rate / 1000)));
    // Coming last, this row's index equals rates.size() when the list was empty before.
    choice->Append(LoadResourceString(IDS_ENCODER_STREAM_OFF));
}

RateSlotBoxes::RateSlotBoxes(wxWindow* parent, wxSizer* sizer, const std::array<uint32_t, 8>& kbps,
                             std::function<void(int position)> onClick)
{
    auto* grid = new wxGridSizer(4, wxSize(12, 4));
    for (const size_t position : UsedSlotPositions()) {
        auto* box = new wxCheckBox(parent, IDC_SLOT_FIRST + static_cast<int>(position), wxString());
        // Each handler holds its own copy of onClick and its position, so neither depends on the
        // constructor's arguments staying alive.
        box->Bind(wxEVT_CHECKBOX, [onClick, position](wxCommandEvent&) { onClick(static_cast<int>(position)); });
        m_boxes[position] = box;
        grid->Add(box);
    }
    sizer->Add(grid, 0, wxBOTTOM, 8);
    Relabel(kbps);
}

RateSlots RateSlotBoxes::Read() const
{
    RateSlots slots{};
    for (size_t position = 0; position < slots.size(); ++position)
        slots[position] = m_boxes[position] && m_boxes[position]->GetValue() ? 1 : 0;
    return slots;
}

void RateSlotBoxes::Show(const RateSlots& slots)
{
    for (size_t position = 0; position < slots.size(); ++position)
        if (m_boxes[position])
            m_boxes[position]->SetValue(slots[position] != 0);
}

void RateSlotBoxes::Enable(bool enable)
{
    for (wxCheckBox* box : m_boxes)
        if (box)
            box->Enable(enable);
}

void RateSlotBoxes::Relabel(const std::array<uint32_t, 8>& kbps)
{
    // The rates are ordered by rate index, not by position, hence the translation before the
    // lookup.
    for (size_t position = 0; position < m_boxes.size(); ++position)
        if (m_boxes[position])
            m_boxes[position]->SetLabel(
                FormatResourceString(WizardText::SlotRate, kbps[static_cast<size_t>(RateIndexOfPosition(position))]));
}
