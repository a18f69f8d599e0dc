#pragma once
// The sizes a docking bar keeps: one while docked at the top or bottom, one while
// docked at a side, one while floating, each with its minimum, and the sides the
// user may dock it to. They are kept in the profile between runs, each raised to
// its minimum when read.
#include <wx/string.h>

class ProfileStore;

struct BarSize {
    int x = 0;
    int y = 0;
    bool operator==(const BarSize&) const = default;
};

struct DockBarSizes {
    // Allowed sides.
    static constexpr int kBottomSide = 1;
    static constexpr int kTopSide = 2;
    static constexpr int kRightSide = 4;
    static constexpr int kLeftSide = 8;
    static constexpr int kAllSides = 31;

    BarSize horizontal{200, 200};
    BarSize vertical{200, 200};
    BarSize floating{200, 200};
    BarSize minHorizontal{33, 32};
    BarSize minVertical{33, 32};
    BarSize minFloating{37, 32};
    int allowedSides = kAllSides;

    // Reads the six sizes from the profile section prefix + barId, keeping the
    // current values as defaults.
    void LoadState(const ProfileStore& profile, const wxString& prefix, int barId);
    void SaveState(ProfileStore& profile, const wxString& prefix, int barId) const;
    // The height stored for the bar while docked at the top or bottom; -1 when none is.
    static int StoredHorizontalHeight(const ProfileStore& profile, const wxString& prefix, int barId);
};
