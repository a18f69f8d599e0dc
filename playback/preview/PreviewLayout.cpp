/*
 * Maps the layout's fields to integer profile entries. Load and Save walk the same visitor
 * templates with a lambda that reads or writes one entry, so both use the same names.
 */
#include "playback/preview/PreviewLayout.h"

#include <algorithm>

#include "platform/profile/ProfileStore.h"

namespace {

// Every value as one profile entry: prefix + name.
template <typename Visit>
void VisitBar(PreviewBarLayout& bar, const wxString& prefix, Visit visit)
{
    visit(prefix + "FloatLeft", bar.floating.left);
    visit(prefix + "FloatTop", bar.floating.top);
    visit(prefix + "FloatRight", bar.floating.right);
    visit(prefix + "FloatBottom", bar.floating.bottom);
    visit(prefix + "Docked", bar.docked);
    visit(prefix + "DockedWidth", bar.dockedWidth);
}

template <typename Visit>
void VisitLayout(PreviewLayout& layout, Visit visit)
{
    VisitBar(layout.canvas, "canvas", visit);
    // The prefix joins the field's name, giving previewPaneDocked; changing either one orphans
    // values already stored.
    VisitBar(layout.pane, "previewPane", visit);
    visit("previewPaneShown", layout.paneShown);
    visit("previewSizeIndex", layout.previewSizeIndex);
    visit("secondVideoInLibrary", layout.secondVideoInLibrary);
}

} // namespace

void PreviewLayout::Load(const ProfileStore& profile, const wxString& section)
{
    VisitLayout(*this, [&](const wxString& entry, int& value) { value = profile.GetInt(section, entry, value); });
    // A stored 7 becomes 2 and a stored -3 becomes 0.
    previewSizeIndex = std::clamp(previewSizeIndex, 0, 2);
}

void PreviewLayout::Save(ProfileStore& profile, const wxString& section) const
{
    // The visitors take non-const references, so a const layout is walked through a copy.
    PreviewLayout copy = *this;
    VisitLayout(copy, [&](const wxString& entry, int& value) { profile.WriteInt(section, entry, value); });
}
