#pragma once
// The scrolling column of the command links' groups: each group as wide as the column,
// one under the other with a small gap; a group that unfolds, or takes the focus, is
// scrolled into view. The bar comes only when the groups first overflow the column.
#include <vector>

#include <wx/panel.h>

#include "ui/toolkit/panels/OnDemandScrollBar.h"

class LinkGroup;

class LinkGroupPanel : public wxPanel {
public:
    explicit LinkGroupPanel(wxWindow* parent);

    LinkGroup* AddGroup(int key);
    const std::vector<LinkGroup*>& GetGroups() const { return m_groups; }
    // The first group of key, or null.
    LinkGroup* FindGroup(int key) const;
    void EnableLink(int command, bool enable);
    // The column shows its first group at the top.
    void ScrollToTop();
    const OnDemandScrollBar& GetScrollBar() const { return m_scrollBar; }

private:
    // Stacks the groups again at the scroll position.
    void LayOut();
    // Scrolls group fully into view, its top first.
    void ScrollIntoView(const LinkGroup& group);

    std::vector<LinkGroup*> m_groups; // children of the panel
    OnDemandScrollBar m_scrollBar;
};
