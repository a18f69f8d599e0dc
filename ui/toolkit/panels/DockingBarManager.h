#pragma once
// The docking bars' manager (wxAUI) with the behaviour users expect of docking bars:
// a double click on a docked bar's caption floats the bar, and a floating bar docks
// again when its caption is double-clicked or when it is dragged back over the strip
// of the window it was docked along (a hint shows where it lands). A bar floats at the
// size it had docked until it has a floating size of its own. Floating bars answer to
// the managed window's shortcuts and hand it the commands and keys they do not handle,
// so the window works the same whichever bar has the focus. The docks take the sizes of
// their bars when the window has its size (FitDocksToBars), so the layout a user left
// comes back. UI thread only.
#include <wx/accel.h>
#include <wx/aui/framemanager.h>

class FloatingBarFrame;

class DockingBarManager : public wxAuiManager {
public:
    // Once the docks are fitted to their bars, no dock takes more of the window than
    // this share of its width or height (the stand-in layout before keeps the
    // toolkit's third).
    static constexpr double kMaxDockShare = 0.75;
    // The thinnest strip of the window that a floating bar docks back into.
    static constexpr int kMinDockZone = 48;

    DockingBarManager();

    // The drag hint, a top-level window of its own, is made when a drag first shows it,
    // not with the managed window.
    void SetManagedWindow(wxWindow* window);
    void ShowHint(const wxRect& rect) override;

    // The docks are sized anew from their bars' best sizes, within the share above
    // from now on.
    void FitDocksToBars();
    // Puts a floating or hidden bar back at its side, shown; false when the bar can
    // only float.
    bool DockBar(wxAuiPaneInfo& bar);
    // Floats a docked bar with its caption's left end at screenPoint.
    void FloatBar(wxAuiPaneInfo& bar, wxPoint screenPoint);
    // The shortcuts of the managed window that its floating bars answer to: all of
    // them, as a floating bar has no menus to carry the ones they show.
    void SetFloatingShortcuts(const wxAcceleratorTable& shortcuts);
    const wxAcceleratorTable& GetFloatingShortcuts() const { return m_floatingShortcuts; }

    // Where the floating bar would dock when released with the pointer at screenPoint
    // (screen coordinates); empty when it would stay floating.
    wxRect DockZoneAt(const wxAuiPaneInfo& bar, wxPoint screenPoint);
    // A floating bar is being moved by the pointer: the hint shows where it would dock.
    void OnBarMoving(FloatingBarFrame& frame, wxPoint screenPoint);
    // The pointer let go of a floating bar: it docks when released over its zone.
    void OnBarMoved(FloatingBarFrame& frame, wxPoint screenPoint);

protected:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

private:
    void OnDoubleClick(wxMouseEvent& event);
    // Ends whatever the manager was doing with the pointer (its parts are rebuilt).
    void ForgetPointerAction();

    wxAcceleratorTable m_floatingShortcuts;
    bool m_hintWindowDue = false;
};
