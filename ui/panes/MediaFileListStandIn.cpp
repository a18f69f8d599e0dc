#include "ui/panes/MediaFileListStandIn.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/panes/MediaFileListView.h"

MediaFileListStandIn::MediaFileListStandIn(wxWindow* parent)
    // No border, as the list: a themed border on a plain window would draw an entry
    // field's frame.
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(GetFont());
        MediaFileListView::PaintEmpty(*this, dc, wxRect(GetClientSize()));
    });
}
