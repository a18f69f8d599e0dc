#include "app/PlaceholderTimelineDock.h"

namespace {

template <typename Array>
bool InRange(const Array& values, int index)
{
    return index >= 0 && index < static_cast<int>(values.size());
}

} // namespace

PlaceholderTimelineDock::PlaceholderTimelineDock(wxWindow* parent, const wxString& title)
    : PlaceholderPane(parent, wxID_ANY, title)
{
    m_active.fill(true);
    m_visible.fill(true);
    m_groupOpen.fill(true);
}

void PlaceholderTimelineDock::SetTrackActive(int track, bool active)
{
    if (InRange(m_active, track))
        m_active[track] = active;
}

void PlaceholderTimelineDock::SetTrackVisible(int track, bool visible)
{
    if (InRange(m_visible, track))
        m_visible[track] = visible;
}

bool PlaceholderTimelineDock::IsGroupOpen(int group) const
{
    return InRange(m_groupOpen, group) && m_groupOpen[group];
}

bool PlaceholderTimelineDock::IsTrackActive(int track) const
{
    return InRange(m_active, track) && m_active[track];
}

bool PlaceholderTimelineDock::IsTrackVisible(int track) const
{
    return InRange(m_visible, track) && m_visible[track];
}

void PlaceholderTimelineDock::SetGroupOpen(int group, bool open)
{
    if (InRange(m_groupOpen, group))
        m_groupOpen[group] = open;
}
