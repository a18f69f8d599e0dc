#include "ui/toolkit/panels/DockToolBar.h"

#include "ui/toolkit/panels/DockToolBarArt.h"

wxBEGIN_EVENT_TABLE(DockToolBar, wxAuiToolBar)
    EVT_SIZE(DockToolBar::OnResize)
wxEND_EVENT_TABLE()

DockToolBar::DockToolBar(wxWindow* parent, long style)
    : ThemeAttributes(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
{
    auto* art = new DockToolBarArt;
    art->SetFont(GetArtProvider()->GetFont());
    SetArtProvider(art);
}

void DockToolBar::Update()
{
    // The bar's own resize handling asks for an immediate paint; the refresh it asked
    // for before is enough.
    if (!m_resizing)
        wxAuiToolBar::Update();
}

void DockToolBar::OnResize(wxSizeEvent& event)
{
    m_resizing = true;
    wxAuiToolBar::OnSize(event);
    m_resizing = false;
}
