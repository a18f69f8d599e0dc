#include "ui/panes/LinkGroupPanel.h"

#include <algorithm>

#include <wx/settings.h>

#include "ui/panes/LinkGroup.h"

namespace {

constexpr int kGroupGap = 2;
constexpr int kGroupScrollStep = 10;

} // namespace

LinkGroupPanel::LinkGroupPanel(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxBORDER_NONE)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetScrollRate(0, kGroupScrollStep);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOut(nullptr);
        event.Skip();
    });
}

LinkGroup* LinkGroupPanel::AddGroup(int key)
{
    auto* group = new LinkGroup(this, key, [this](LinkGroup& changed) { LayOut(&changed); });
    m_groups.push_back(group);
    LayOut(nullptr);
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

void LinkGroupPanel::LayOut(LinkGroup* shown)
{
    const int width = GetClientSize().x;
    int viewX = 0, viewY = 0;
    GetViewStart(&viewX, &viewY);
    const int scroll = viewY * kGroupScrollStep;
    int y = 0;
    for (LinkGroup* group : m_groups) {
        const int height = group->GetMinSize().y;
        group->SetSize(0, y - scroll, width, height);
        group->Refresh();
        y += height + kGroupGap;
    }
    const int total = std::max(0, y - kGroupGap);
    SetVirtualSize(width, total);
    if (!shown)
        return;
    // The unfolded group comes fully into view, its top first.
    const int top = shown->GetPosition().y + scroll;
    const int bottom = top + shown->GetSize().y;
    const int page = GetClientSize().y;
    int target = scroll;
    if (bottom > scroll + page)
        target = std::min(top, bottom - page);
    else if (top < scroll)
        target = top;
    if (target != scroll)
        Scroll(0, target / kGroupScrollStep);
}
