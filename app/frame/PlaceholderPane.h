#pragma once
// A pane whose content comes later: a plain panel that shows the pane's title, so
// the main window can already show, hide and lay it out.
#include <wx/panel.h>

class PlaceholderPane : public wxPanel {
public:
    PlaceholderPane(wxWindow* parent, int id, const wxString& title, long style = 0);
    const wxString& GetTitle() const { return m_title; }

private:
    wxString m_title;
};
