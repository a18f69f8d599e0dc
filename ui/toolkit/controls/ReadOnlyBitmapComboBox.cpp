#include "ui/toolkit/controls/ReadOnlyBitmapComboBox.h"

ReadOnlyBitmapComboBox::ReadOnlyBitmapComboBox(wxWindow* parent, wxWindowID id)
    : wxBitmapComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY)
{
}

int ReadOnlyBitmapComboBox::GTKIMFilterKeypress(GdkEventKey* event) const
{
    // The window's own input method, which a box without a text entry has none of.
    return GetEntry() ? wxBitmapComboBox::GTKIMFilterKeypress(event) : wxWindow::GTKIMFilterKeypress(event);
}
