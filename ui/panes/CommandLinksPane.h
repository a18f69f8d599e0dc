#pragma once
// The pane of the main window's left bar that offers the program's main commands as
// links: a band with one or two large links at the top, and below it a scrolling
// column of three collapsible groups of links. A click on a link queues the link's
// command on the pane itself, where the main window binds what each link runs (the
// link ids are a numbering of their own and must not reach the window's commands of
// the same numbers); the main window enables and
// disables links by command as its state changes and keeps the groups' folded states
// in the profile. The groups' links are built after the window's first paint (the
// window calls BuildLinks), or when a link is looked up; states set before wait.
#include <map>

#include <wx/panel.h>

class LinkGroupPanel;
class LinkHeaderStrip;
class PanelElement;
class ProfileStore;

class CommandLinksPane : public wxPanel {
public:
    // withSecondLink: the header offers the screen recorder too.
    CommandLinksPane(wxWindow* parent, bool withSecondLink);

    // Builds the groups' links once.
    void BuildLinks();
    bool AreLinksBuilt() const { return m_built; }
    void EnableLink(int command, bool enable);
    // The link of command in the groups (built first), or null.
    PanelElement* FindLink(int command);
    LinkHeaderStrip& GetHeaderStrip() const { return *m_header; }
    LinkGroupPanel& GetGroupPanel() const { return *m_panel; }
    void SetGroupCollapsed(int group, bool collapsed);
    bool IsGroupCollapsed(int group) const;
    // The groups' folded states, by entry names of their own under section.
    void LoadGroupStates(const ProfileStore& profile, const wxString& section);
    void SaveGroupStates(ProfileStore& profile, const wxString& section) const;

private:
    void LayOut();
    void PostCommand(int command);

    LinkHeaderStrip* m_header;
    LinkGroupPanel* m_panel;
    bool m_built = false;
    std::map<int, bool> m_waitingEnabled;   // by link command, until built
    std::map<int, bool> m_waitingCollapsed; // by group key, until built
};
