#pragma once
// The main window's side of the floating preview pane: where it floats first, the
// layout values it keeps, and closing it from its frame or its menu.
#include "ui/hosts/PreviewPaneHost.h"

class MainFrameBase;
class PreviewPane;
class wxAuiManagerEvent;

class PreviewPaneBinding : public PreviewPaneHost {
public:
    PreviewPaneBinding(MainFrameBase& frame, PreviewPane& pane, PreviewLayout& layout);
    ~PreviewPaneBinding();
    PreviewPaneBinding(const PreviewPaneBinding&) = delete;
    PreviewPaneBinding& operator=(const PreviewPaneBinding&) = delete;

    // The second video's surface (this pane or the library's strip) shows the project's
    // second video, so it goes while the canvas shows anything else and comes back with
    // the project preview when the user kept it shown.
    void OnPreviewModeChanged(bool projectPreviewShown);

    // PreviewPaneHost
    wxPoint GetDefaultFloatPosition() override;
    PreviewLayout* GetPreviewLayout() override { return &m_layout; }
    void OnFrameCloseRequest() override;
    void OnPaneCommand(int id) override;
    void AddPaneBar() override;

private:
    void OnBarClosed(wxAuiManagerEvent& event);

    MainFrameBase& m_frame;
    PreviewPane& m_pane;
    PreviewLayout& m_layout;
};
