#pragma once
// The small window a docking bar floats in. A bar that may dock again gets a caption
// strip of its own (FloatingBarCaption) to drag it by, double-click and close it; a bar
// that can only float keeps the toolkit's own title. While the pointer moves the
// window, its manager shows where it would dock and docks it when it is let go there.
// Shortcuts, commands and keys the bar does not handle go on to the window the bar
// belongs to.
#include <wx/aui/floatpane.h>
#include <wx/timer.h>

class DockingBarManager;
class FloatingBarCaption;

class FloatingBarFrame : public wxAuiFloatingFrame {
public:
    FloatingBarFrame(wxWindow* parent, DockingBarManager& owner, const wxAuiPaneInfo& bar);

    DockingBarManager& GetOwner() const { return m_owner; }
    // The bar's window held here (null until the manager hands it over).
    wxWindow* GetBarWindow();
    // The caption strip; null for a bar that can only float.
    FloatingBarCaption* GetCaption() const { return m_caption; }
    // Takes the shortcuts its manager keeps for floating bars.
    void TakeShortcuts();
    // The pointer that moved the window let go at screenPoint.
    void FinishMove(wxPoint screenPoint);

protected:
    bool TryAfter(wxEvent& event) override;

private:
    void OnMove(wxMoveEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void WatchRelease();

    DockingBarManager& m_owner;
    FloatingBarCaption* m_caption = nullptr;
    wxTimer m_releaseWatch; // while the pointer moves the window
    wxSize m_movedSize;     // the size at the last move: a move that resizes is an edge drag
    bool m_moving = false;
};
