#pragma once
// Asks for a length of time in seconds between two limits, which the caller gives
// in time units (100 ns) like every time of the project. The title says what is
// asked; a text outside the limits is refused with a message and the dialog stays.
#include <cstdint>

#include "ui/toolkit/dialogs/NumberEntryDialog.h"

class TimeRangeDialog : public NumberEntryDialog {
public:
    TimeRangeDialog(wxWindow* parent, int64_t lower, int64_t upper, int64_t time, const wxString& title);

    // After OK: the accepted time, to the nearest unit.
    int64_t GetTime() const;
    double GetSeconds() const { return Value(); }
};
