/*
 * Carries the window's place from one run to the next: Of captures it, Save and Load pass it
 * through the profile, and ApplyTo puts it on a window.
 */
#include "app/frame/WindowPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include "platform/profile/ProfileStore.h"

const wxString WindowPlacement::kSection = "MainWindow";

WindowPlacement WindowPlacement::Load(const ProfileStore& profile)
{
    WindowPlacement placement;
    placement.showState = static_cast<ShowState>(profile.GetInt(kSection, "showState", Normal));
    const int left = profile.GetInt(kSection, "left", 0);
    const int top = profile.GetInt(kSection, "top", 0);
    const int right = profile.GetInt(kSection, "right", 0);
    const int bottom = profile.GetInt(kSection, "bottom", 0);
    // The stored right and bottom lie just outside the rectangle, while wxRect's corners are
    // inclusive. Left 100 and right 900 give a width of 800; Save adds the 1 back.
    if (right > left && bottom > top)
        placement.normalRect = wxRect(wxPoint(left, top), wxPoint(right - 1, bottom - 1));
    return placement;
}

void WindowPlacement::Save(ProfileStore& profile) const
{
    profile.WriteInt(kSection, "showState", showState);
    profile.WriteInt(kSection, "left", normalRect.GetLeft());
    profile.WriteInt(kSection, "top", normalRect.GetTop());
    profile.WriteInt(kSection, "right", normalRect.GetRight() + 1);
    profile.WriteInt(kSection, "bottom", normalRect.GetBottom() + 1);
}

WindowPlacement WindowPlacement::Of(const wxTopLevelWindow& window, const wxRect& lastNormalRect)
{
    WindowPlacement placement;
    // Minimised is tested first, so it wins for a window that is maximised as well.
    placement.showState = window.IsIconized() ? Minimised : window.IsMaximized() ? Maximised : Normal;
    placement.normalRect = placement.showState == Normal ? window.GetRect() : lastNormalRect;
    return placement;
}

bool WindowPlacement::ApplyTo(wxTopLevelWindow& window) const
{
    if (showState == Minimised)
        window.Iconize(false);
    // The centre decides, so a window partly off the screen still keeps its place.
    const bool stored = !normalRect.IsEmpty() &&
                        wxDisplay::GetFromPoint(normalRect.GetPosition() + normalRect.GetSize() / 2) != wxNOT_FOUND;
    if (stored) {
        window.SetSize(normalRect);
    } else {
        // Nothing stored (or its monitor is gone): most of the screen, centred on it.
        const int index = wxDisplay::GetFromWindow(&window);
        const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
        // On an area of 1920 by 1080 this gives 1632 by 918, set in by 144 and 81.
        const wxSize size(area.width * kFirstShare / 100, area.height * kFirstShare / 100);
        window.SetSize(wxRect(area.GetPosition() + (area.GetSize() - size) / 2, size));
    }
    window.Show();
    // Maximising comes after the normal rectangle is set, so restoring the window returns to it.
    if (showState == Maximised)
        window.Maximize();
    return stored;
}
