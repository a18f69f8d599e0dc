#pragma once
// A tool bar of the docking bars that lays its buttons out on a resize and leaves the
// painting to the window's next paint. The toolkit's bar paints itself at once on
// every size it is given, and a window being laid out gives it several: each of those
// paints waits for the display and delays the window's first complete screen.
// It keeps the theme's colours and font between theme changes, as its paints ask for them,
// and draws its buttons with an art that measures each label once (DockToolBarArt).
#include <wx/aui/auibar.h>

#include "ui/toolkit/drawing/ThemeAttributes.h"

class DockToolBar : public ThemeAttributes<wxAuiToolBar> {
public:
    DockToolBar(wxWindow* parent, long style);

    void Update() override;

private:
    void OnResize(wxSizeEvent& event);

    bool m_resizing = false;

    wxDECLARE_EVENT_TABLE();
};
