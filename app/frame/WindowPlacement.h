#pragma once
// The main window's placement between runs: its normal rectangle and whether it was
// maximised, kept in the profile. A window left minimised comes back normal.
#include <wx/gdicmn.h>
#include <wx/string.h>

class ProfileStore;
class wxTopLevelWindow;

struct WindowPlacement {
    static const wxString kSection;

    enum ShowState { Normal = 1, Minimised = 2, Maximised = 3 };
    // The percentage of the screen's width and height a window takes when no place of
    // its own is stored.
    static constexpr int kFirstShare = 85;
    ShowState showState = Normal;
    wxRect normalRect;

    // Nothing stored yet gives an empty rectangle.
    static WindowPlacement Load(const ProfileStore& profile);
    void Save(ProfileStore& profile) const;

    // lastNormalRect stands for the normal rectangle while the window is maximised
    // or minimised.
    static WindowPlacement Of(const wxTopLevelWindow& window, const wxRect& lastNormalRect);
    // Shows window with this placement; without a stored rectangle, or with one that
    // would lie off every screen, the window takes most of its screen, centred. True
    // when the stored rectangle placed it.
    bool ApplyTo(wxTopLevelWindow& window) const;
};
