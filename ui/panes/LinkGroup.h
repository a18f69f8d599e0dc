#pragma once
// One collapsible group of the command links, drawn in one window: a title and an
// expand arrow that fold the group, and a link per command under them, each a
// windowless element that looks and answers like a borderless button. A link sends
// its command as a menu command of the group to the group's parents; the group's
// height follows its state.
#include <functional>
#include <vector>

#include "ui/toolkit/panels/PanelContainer.h"

class FlatButtonElement;
class IconElement;

class LinkGroup : public PanelContainer {
public:
    // Called after the group changed its height.
    using LayoutRequest = std::function<void(LinkGroup& group)>;

    // key: the group's id, whose string is its title.
    LinkGroup(wxWindow* parent, int key, LayoutRequest layout);

    int GetKey() const { return m_key; }
    struct LinkSpec {
        int command;
        int captionId; // of the text "caption\ntip"
    };
    // A link for each spec, in order, laid out once.
    void AddLinks(const std::vector<LinkSpec>& links);
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_collapsed; }
    void Toggle() { SetCollapsed(!m_collapsed); }
    // Enables or disables the links of command; a link keeps its state while folded.
    void EnableLink(int command, bool enable);
    PanelElement* FindLink(int command) const;
    PanelElement* GetTitle() const;

protected:
    // A softly shaded card behind the group, its title band a little darker.
    void PaintBackground(wxDC& dc) override;

private:
    void LayOut();

    int m_key;
    LayoutRequest m_layout;
    bool m_collapsed = false;
    FlatButtonElement* m_title;
    IconElement* m_expand;
    std::vector<FlatButtonElement*> m_links;
};
