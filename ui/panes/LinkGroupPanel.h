#pragma once
// The scrolling column of the command links' groups: each group as wide as the column,
// one under the other with a small gap; a group that unfolds is scrolled into view.
#include <vector>

#include <wx/scrolwin.h>

class LinkGroup;

class LinkGroupPanel : public wxScrolledWindow {
public:
    explicit LinkGroupPanel(wxWindow* parent);

    LinkGroup* AddGroup(int key);
    const std::vector<LinkGroup*>& GetGroups() const { return m_groups; }
    // The first group of key, or null.
    LinkGroup* FindGroup(int key) const;
    void EnableLink(int command, bool enable);

private:
    // Stacks the groups again; shown, when given, is scrolled fully into view.
    void LayOut(LinkGroup* shown);

    std::vector<LinkGroup*> m_groups; // children of the panel
};
