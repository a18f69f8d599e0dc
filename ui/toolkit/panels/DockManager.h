#pragma once
// The docking manager of a window that tells, while it lays the window out for a new
// size, that the window is being resized. The toolkit's manager paints the whole window
// at once after each such layout; a window being built or resized gets several sizes
// in a row, and the window's Update() can skip those paints (IsResizing()): the area
// they would paint stays marked for the next paint.
#include <wx/aui/framemanager.h>

class DockManager : public wxAuiManager {
public:
    bool ProcessEvent(wxEvent& event) override;
    bool IsResizing() const { return m_resizing; }

private:
    bool m_resizing = false;
};
