#pragma once
// What the floating preview pane asks of the main window.
#include <wx/gdicmn.h>

struct PreviewLayout;

class PreviewPaneHost {
public:
    // Where the pane floats when no place of its own is known (screen coordinates).
    virtual wxPoint GetDefaultFloatPosition() = 0;
    // The layout values the pane keeps; null when there are none.
    virtual PreviewLayout* GetPreviewLayout() = 0;
    // The pane's floating frame was closed.
    virtual void OnFrameCloseRequest() = 0;
    // A command of the pane's context menu that the window carries out.
    virtual void OnPaneCommand(int id) = 0;
    // Adds the pane's floating bar: the pane asks for it the first time it shows.
    virtual void AddPaneBar() = 0;

protected:
    ~PreviewPaneHost() = default;
};
