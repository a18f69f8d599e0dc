/*
 * Moves the clean-up preferences between the record and one profile section, with the same three
 * entries both ways.
 */
#include "ui/dialogs/core/DaysOptionRecord.h"

#include "platform/profile/ProfileStore.h"

namespace {

const wxString kAskEntry = wxT("CleanupAsk");
const wxString kOnEntry = wxT("CleanupOn");
const wxString kDaysEntry = wxT("CleanupDays");

} // namespace

void DaysOptionRecord::Load(const ProfileStore& profile, const wxString& section)
{
    // Whatever number is stored, the switch becomes 0 or 1.
    optionAsk = profile.GetInt(section, kAskEntry, 1) != 0 ? 1 : 0;
    optionOn = profile.GetInt(section, kOnEntry, 0) != 0 ? 1 : 0;
    // A number out of range is replaced, not clamped: 400 loads as 30, not 365.
    days = profile.GetInt(section, kDaysEntry, kDefaultDays);
    if (days < kMinimumDays || days > kMaximumDays)
        days = kDefaultDays;
}

void DaysOptionRecord::Save(ProfileStore& profile, const wxString& section) const
{
    profile.WriteInt(section, kAskEntry, optionAsk);
    profile.WriteInt(section, kOnEntry, optionOn);
    profile.WriteInt(section, kDaysEntry, days);
}
