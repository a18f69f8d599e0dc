#pragma once
// A read-only combo box of pictured rows whose keys go to its list alone. The GTK box
// behind it has no text entry, yet wx hands each key to the input method of that
// entry first, which GTK refuses with a warning on every key.
#include <wx/bmpcbox.h>

class ReadOnlyBitmapComboBox : public wxBitmapComboBox {
public:
    ReadOnlyBitmapComboBox(wxWindow* parent, wxWindowID id);

protected:
    int GTKIMFilterKeypress(GdkEventKey* event) const override;
};
