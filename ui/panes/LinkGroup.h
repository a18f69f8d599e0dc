#pragma once
// One collapsible group of the command links: a title button and an expand button
// that fold the group, and a link button per command under them. A link sends its
// command as a button event to its parents; the group's height follows its state.
#include <functional>
#include <vector>

#include <wx/panel.h>

class wxBitmapButton;
class wxButton;

class LinkGroup : public wxPanel {
public:
    // Called after the group changed its height.
    using LayoutRequest = std::function<void(LinkGroup& group)>;

    // key: the group's id, whose string is its title.
    LinkGroup(wxWindow* parent, int key, LayoutRequest layout);

    int GetKey() const { return m_key; }
    // A link for command, captioned by the text of captionId ("caption\ntip").
    void AddLink(int command, int captionId);
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_collapsed; }
    void Toggle() { SetCollapsed(!m_collapsed); }
    // Enables or disables the links of command; a link keeps its state while folded.
    void EnableLink(int command, bool enable);
    wxButton* FindLink(int command) const;
    wxButton* GetTitleButton() const { return m_title; }

private:
    void LayOut();
    void OnPaint(wxPaintEvent& event);

    int m_key;
    LayoutRequest m_layout;
    bool m_collapsed = false;
    wxButton* m_title;
    wxBitmapButton* m_expand;
    std::vector<wxButton*> m_links;
};
