#pragma once
// The small floating window that shows the project's video through its display surface
// at one of three preset sizes. It only floats; where it floats, whether it is shown and
// its size are kept in the main window's preview layout. UI thread only.
#include <wx/panel.h>

#include "playback/view/VideoDisplaySurface.h"

class wxAuiManager;
class PreviewPaneHost;

class PreviewPane : public wxPanel {
public:
    enum : int {
        kVideoControl = 1791,
        kSizeMedium = 1792, // preset 1
        kSizeLarge = 1793,  // preset 2
        kSizeSmall = 1794,  // preset 0
        kHide = 1795,       // handed to the host
        kToLibrary = 1796,  // handed to the host
    };
    // Room around the video inside the floating frame.
    static constexpr int kFrameMargin = 8;

    PreviewPane(wxWindow* parent, wxAuiManager& bars, const wxString& barName);

    // The main window's interface; the surface reads the layout values through it.
    void SetSource(PreviewPaneHost* host);
    // Attaches the surface; the pane stays hidden until it is first shown, when its
    // floating bar is added (through the host) and floats at its stored place.
    void InitialUpdate();
    VideoDisplaySurface& Surface() { return m_surface; }
    // Shows or hides the floating pane; false when there is nothing to show.
    bool ShowPane(bool show, bool remember) { return m_surface.Show(show, remember); }
    bool IsPaneShown() const;

    void SaveLayout();
    void RestoreFloatingPosition();

private:
    class PaneSurface : public VideoDisplaySurface {
    public:
        explicit PaneSurface(PreviewPane& pane) : VideoDisplaySurface(pane), m_pane(pane) {}
        void SetSourceSize(int width, int height) override;
        bool Show(bool show, bool remember) override;
        int VideoControlId() const override { return kVideoControl; }

    private:
        PreviewPane& m_pane;
    };

    void FloatAt(wxPoint position);
    // Adds the floating bar, at its stored place and size, when it is not there yet.
    void EnsureBar();
    void OnSizeCommand(wxCommandEvent& event);
    void ShowContextMenu(wxContextMenuEvent& event);

    wxAuiManager& m_bars;
    wxString m_barName;
    PreviewPaneHost* m_host = nullptr;
    PaneSurface m_surface; // last: made after the pane's own windows
};
