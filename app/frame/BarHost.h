#pragma once
// The window of a docking bar whose content comes after the main window's first paint:
// the bar takes its place, caption and background in the layout at once, and the
// content, made later with this host as its parent, fills it.
#include <wx/panel.h>

class BarHost : public wxPanel {
public:
    explicit BarHost(wxWindow* parent);
    // Lays content out over the whole host; content is a child of the host.
    void Hold(wxWindow* content);
    wxWindow* GetContent() const { return m_content; }

private:
    wxWindow* m_content = nullptr;
};
