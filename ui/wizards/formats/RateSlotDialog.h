#pragma once
// The bit rates of the eight rate slots, one slot at a time; 5000 kbit/s at most.
#include <array>
#include <cstdint>

#include "ui/toolkit/dialogs/DialogBase.h"

class wxChoice;
class wxTextCtrl;

class RateSlotDialog : public DialogBase {
public:
    RateSlotDialog(wxWindow* parent, const std::array<uint32_t, 8>& kbps);

    bool TransferDataFromWindow() override;
    void OnSlotSelected();
    void OnDefaults();
    const std::array<uint32_t, 8>& Rates() const { return m_kbps; }

    wxChoice* SlotChoice() const { return m_slot; }
    wxTextCtrl* RateField() const { return m_rate; }

private:
    // Stores the field's rate for the current slot; false after saying why it cannot.
    bool StoreCurrent();

    std::array<uint32_t, 8> m_kbps;
    size_t m_current = 0;
    wxChoice* m_slot;
    wxTextCtrl* m_rate;
};
