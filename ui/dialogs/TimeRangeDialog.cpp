/*
 * Lets a number dialog that works in seconds serve callers that count in time units: the limits
 * and the start value are divided on the way in, the accepted value is multiplied on the way out.
 */
#include "ui/dialogs/TimeRangeDialog.h"

#include <cmath>

#include <wx/stattext.h>

#include "model/TimeValues.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

double Seconds(int64_t time)
{
    return static_cast<double>(time) / static_cast<double>(UnitsPerSecond);
}

} // namespace

TimeRangeDialog::TimeRangeDialog(wxWindow* parent, int64_t lower, int64_t upper, int64_t time,
                                 const wxString& title)
    : NumberEntryDialog(parent, Seconds(lower), Seconds(upper), Seconds(time), title)
{
    // The unit goes into the row that already holds the edit, so the layout is redone afterwards.
    if (wxSizer* row = Edit()->GetContainingSizer()) {
        row->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SECONDS_UNIT)), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        Relayout();
    }
}

int64_t TimeRangeDialog::GetTime() const
{
    // Rounded, not cut: 4.35 s is not stored in binary exactly and must not lose a unit.
    return std::llround(Value() * static_cast<double>(UnitsPerSecond));
}
