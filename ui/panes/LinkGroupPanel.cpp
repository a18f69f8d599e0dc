/*
 * Stacks the groups in a column and moves them by the scroll bar's position. A resize, a new
 * group, a changed group and a scroll all end in LayOut, which reads each group's minimum height,
 * gives the total to the bar and then places the groups in the width that the bar leaves. The
 * groups work out their own heights, so a group must have done so before the column is laid out.
 */
#include "ui/panes/LinkGroupPanel.h"

#include <algorithm>

#include <wx/settings.h>

#include "ui/panes/LinkGroup.h"

namespace {

constexpr int kGroupGap = 2;
constexpr int kGroupScrollStep = 10;

} // namespace

LinkGroupPanel::LinkGroupPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxBORDER_NONE),
      m_scrollBar(*this, [this] { LayOut(); })
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_scrollBar.Place();
        LayOut();
        event.Skip();
    });
    // A turn over a group comes here too: the groups leave the wheel to the column.
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        if (!m_scrollBar.ScrollByWheel(event, kGroupScrollStep))
            event.Skip();
    });
    // A group that takes the focus (Tab onto a link, a click) comes into view.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip();
        // The focus may be on a window nested inside a group, so the walk goes up the parents
        // until it meets a group that is a direct child of this panel.
        for (wxWindow* window = event.GetWindow(); window != nullptr && window != this; window = window->GetParent())
            if (const auto* group = dynamic_cast<const LinkGroup*>(window); group && group->GetParent() == this) {
                ScrollIntoView(*group);
                return;
            }
    });
}

LinkGroup* LinkGroupPanel::AddGroup(int key)
{
    auto* group = new LinkGroup(this, key, [this](LinkGroup& changed) {
        // LayOut comes first, because ScrollIntoView reads the group's position and size, which
        // are stale until the column is stacked again.
        LayOut();
        ScrollIntoView(changed);
    });
    m_groups.push_back(group);
    LayOut();
    return group;
}

LinkGroup* LinkGroupPanel::FindGroup(int key) const
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [key](LinkGroup* group) { return group->GetKey() == key; });
    return found == m_groups.end() ? nullptr : *found;
}

void LinkGroupPanel::EnableLink(int command, bool enable)
{
    for (LinkGroup* group : m_groups)
        group->EnableLink(command, enable);
}

void LinkGroupPanel::ScrollToTop()
{
    if (m_scrollBar.ScrollTo(0))
        LayOut();
}

void LinkGroupPanel::LayOut()
{
    int total = 0;
    for (LinkGroup* group : m_groups)
        total += group->GetMinSize().y + kGroupGap;
    // The last group has no gap after it: heights of 35 and 87 give 35 + 2 + 87 = 124. Without
    // groups the max turns -2 into 0.
    total = std::max(0, total - kGroupGap);
    // The bar takes its width from the groups when they overflow.
    m_scrollBar.SetContent(total, GetClientSize().y);
    const int width = m_scrollBar.GetViewExtent();
    // Scrolled by 30, the first group starts at y = -30, partly above the visible area.
    int y = -m_scrollBar.GetPosition();
    for (LinkGroup* group : m_groups) {
        const int height = group->GetMinSize().y;
        group->SetSize(0, y, width, height);
        group->Refresh();
        y += height + kGroupGap;
    }
}

void LinkGroupPanel::ScrollIntoView(const LinkGroup& group)
{
    const int scroll = m_scrollBar.GetPosition();
    // Adding the scroll position turns the group's place in the window into its place in the whole
    // column.
    const int top = group.GetPosition().y + scroll;
    const int bottom = top + group.GetSize().y;
    const int page = GetClientSize().y;
    int target = scroll;
    if (bottom > scroll + page)
        target = std::min(top, bottom - page);
    else if (top < scroll)
        target = top;
    if (m_scrollBar.ScrollTo(target))
        LayOut();
}
