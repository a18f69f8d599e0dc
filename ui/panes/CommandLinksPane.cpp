/*
 * Shows a header above a panel of link groups and stands between them and the code that runs the
 * commands. Until BuildLinks has run, enabled and folded states are kept in two maps; building
 * applies them to the new groups and empties the maps, and later changes go straight to the panel.
 * Clicks arrive as menu events from the header or a group and are queued again as events of the
 * pane. Folded states travel to and from the profile by group key.
 */
#include "ui/panes/CommandLinksPane.h"

#include <vector>

#include <wx/settings.h>

#include "platform/profile/ProfileStore.h"
#include "ui/panes/LinkGroup.h"
#include "ui/panes/LinkGroupPanel.h"
#include "ui/panes/LinkHeaderStrip.h"
#include "ui/panes/core/DockIds.h"

namespace {

using namespace dockids;

constexpr int kPanelIndent = 6; // the groups stand in from the left by three edges

struct GroupRow {
    int key;
    const char* entry; // of the folded state in the profile
    std::vector<LinkGroup::LinkSpec> links;
};

// The one table behind building, loading and saving, made on the first call. Its row order is the
// order in which the groups are added, and its entry names tie saved states to the groups.
const std::vector<GroupRow>& Groups()
{
    static const std::vector<GroupRow> groups = {
        {kGroupStart,
         "startCollapsed",
         {{LinkImportMedia, LinkImportMedia},
          {LinkRegionItems, LinkRegionItems},
          {LinkRecordNarration, LinkRecordNarration},
          {LinkRecordCamera, kStrRecordCameraLink}}},
        {kGroupEdit,
         "editCollapsed",
         {{LinkSoundLevels, LinkSoundLevels},
          {LinkAnnotations, LinkAnnotations},
          {LinkOverlayObjects, LinkOverlayObjects},
          {LinkTransitions, LinkTransitions},
          {LinkCaptions, LinkCaptions},
          {LinkTaskPanel, LinkTaskPanel},
          {LinkItemList, LinkItemList}}},
        {kGroupShare,
         "shareCollapsed",
         {{LinkProduce, LinkProduce},
          {LinkProduceSelection, LinkProduceSelection},
          {LinkSaveFrame, LinkSaveFrame},
          {LinkProductionHistory, LinkProductionHistory}}},
    };
    return groups;
}

} // namespace

CommandLinksPane::CommandLinksPane(wxWindow* parent, bool withSecondLink)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_header(new LinkHeaderStrip(this, withSecondLink)), m_panel(new LinkGroupPanel(this))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // The links' and the header's commands come back to the pane as queued commands,
    // after the click has been handled.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // The event queued by PostCommand carries no event object, so on its way back it fails
        // this test and is skipped on to other handlers. Setting the pane's children as its source
        // would make it be queued again without end.
        if (event.GetEventObject() == m_header || dynamic_cast<LinkGroup*>(event.GetEventObject()))
            PostCommand(event.GetId());
        else
            event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOut();
        event.Skip();
    });
}

void CommandLinksPane::BuildLinks()
{
    if (m_built)
        return;
    // Set before the groups are added, so a call that comes back here meanwhile returns at once
    // and adds nothing twice.
    m_built = true;
    for (const GroupRow& row : Groups()) {
        LinkGroup* group = m_panel->AddGroup(row.key);
        group->AddLinks(row.links);
        if (const auto state = m_waitingCollapsed.find(row.key); state != m_waitingCollapsed.end())
            group->SetCollapsed(state->second);
    }
    // This has to follow the loop above, since the links named by these commands exist only once
    // their groups are filled.
    for (const auto& [command, enable] : m_waitingEnabled)
        m_panel->EnableLink(command, enable);
    m_waitingCollapsed.clear();
    m_waitingEnabled.clear();
    // Each group that grew scrolled itself into view: the column starts at its top.
    m_panel->ScrollToTop();
}

void CommandLinksPane::PostCommand(int command)
{
    wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, command));
}

void CommandLinksPane::LayOut()
{
    const wxSize client = GetClientSize();
    const int header = m_header->GetPreferredHeight();
    m_header->SetSize(0, 0, client.x, header);
    // The limits keep a small pane from asking for a negative size: a client width of 4 gives 0,
    // not -2. With a client of 200 by 500 and a header of 60, the panel gets 194 by 440 at (6,
    // 60).
    m_panel->SetSize(kPanelIndent, header, std::max(0, client.x - kPanelIndent), std::max(0, client.y - header));
    m_header->Refresh();
    m_panel->Refresh();
}

void CommandLinksPane::EnableLink(int command, bool enable)
{
    if (m_built)
        m_panel->EnableLink(command, enable);
    else
        m_waitingEnabled[command] = enable;
}

PanelElement* CommandLinksPane::FindLink(int command)
{
    // Looking up a link forces the build, so the result does not depend on whether the pane was
    // built before.
    BuildLinks();
    for (LinkGroup* group : m_panel->GetGroups())
        if (PanelElement* link = group->FindLink(command))
            return link;
    return nullptr;
}

void CommandLinksPane::SetGroupCollapsed(int group, bool collapsed)
{
    if (!m_built)
        m_waitingCollapsed[group] = collapsed;
    for (LinkGroup* each : m_panel->GetGroups())
        if (each->GetKey() == group)
            each->SetCollapsed(collapsed);
}

bool CommandLinksPane::IsGroupCollapsed(int group) const
{
    // Before the build a group with no waiting state counts as open.
    if (!m_built) {
        const auto state = m_waitingCollapsed.find(group);
        return state != m_waitingCollapsed.end() && state->second;
    }
    const LinkGroup* found = m_panel->FindGroup(group);
    return found && found->IsCollapsed();
}

void CommandLinksPane::LoadGroupStates(const ProfileStore& profile, const wxString& section)
{
    for (const GroupRow& row : Groups())
        SetGroupCollapsed(row.key, profile.GetInt(section, row.entry, 0) != 0);
}

void CommandLinksPane::SaveGroupStates(ProfileStore& profile, const wxString& section) const
{
    // This works before the build too: a state loaded as folded still waits in the map and is
    // written back as 1.
    for (const GroupRow& row : Groups())
        profile.WriteInt(section, row.entry, IsGroupCollapsed(row.key) ? 1 : 0);
}
