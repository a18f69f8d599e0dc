/*
 * Moves a docking bar's three sizes to and from a profile section of its own. One table ties the
 * size, its minimum and its two key names together, so loading and saving cannot disagree on a
 * key. The minimums and the allowed sides are not stored.
 */
#include "ui/toolkit/core/DockBarSizes.h"

#include <algorithm>

#include "platform/profile/ProfileStore.h"

namespace {

struct SizeEntry {
    BarSize DockBarSizes::*size;
    BarSize DockBarSizes::*minimum;
    const char* width;
    const char* height;
};

// StoredHorizontalHeight reads entry 0, so the horizontal sizes must stay first. Renaming a key
// orphans values already saved under it.
constexpr SizeEntry kEntries[] = {
    {&DockBarSizes::horizontal, &DockBarSizes::minHorizontal, "horizontalWidth", "horizontalHeight"},
    {&DockBarSizes::vertical, &DockBarSizes::minVertical, "verticalWidth", "verticalHeight"},
    {&DockBarSizes::floating, &DockBarSizes::minFloating, "floatingWidth", "floatingHeight"},
};

wxString SectionOf(const wxString& prefix, int barId)
{
    return wxString::Format("%s-Bar%d", prefix, barId);
}

} // namespace

void DockBarSizes::LoadState(const ProfileStore& profile, const wxString& prefix, int barId)
{
    const wxString section = SectionOf(prefix, barId);
    for (const SizeEntry& entry : kEntries) {
        BarSize& size = this->*entry.size;
        const BarSize& minimum = this->*entry.minimum;
        // A stored width of 10 with a minimum of 33 loads as 33; the current size is raised in the
        // same way when it serves as the default.
        size.x = std::max(profile.GetInt(section, entry.width, size.x), minimum.x);
        size.y = std::max(profile.GetInt(section, entry.height, size.y), minimum.y);
    }
}

void DockBarSizes::SaveState(ProfileStore& profile, const wxString& prefix, int barId) const
{
    const wxString section = SectionOf(prefix, barId);
    for (const SizeEntry& entry : kEntries) {
        profile.WriteInt(section, entry.width, (this->*entry.size).x);
        profile.WriteInt(section, entry.height, (this->*entry.size).y);
    }
}

int DockBarSizes::StoredHorizontalHeight(const ProfileStore& profile, const wxString& prefix, int barId)
{
    // This is the raw stored value, not raised to the minimum as in LoadState.
    return profile.GetInt(SectionOf(prefix, barId), kEntries[0].height, -1);
}
