#pragma once
// The clean-up preferences kept in the application profile: two switches and a number
// of days (1 to 365).
#include <wx/string.h>

class ProfileStore;

struct DaysOptionRecord {
    static constexpr int kDefaultDays = 30;
    static constexpr int kMinimumDays = 1;
    static constexpr int kMaximumDays = 365;

    int optionAsk = 1;   // ask before cleaning up
    int optionOn = 0;    // clean up at all
    int days = kDefaultDays;

    // Reads the record from section; missing or impossible values give the defaults.
    void Load(const ProfileStore& profile, const wxString& section);
    void Save(ProfileStore& profile, const wxString& section) const;
    bool operator==(const DaysOptionRecord&) const = default;
};
