#pragma once
// Tells a control when the mouse comes onto it and when it leaves, once each, so that
// it can show a hover state.
#include <functional>

class wxWindow;

class HoverTracker {
public:
    // hovering(true) when the mouse enters window, hovering(false) when it leaves. The
    // tracker must live as long as the window (a member of the control).
    HoverTracker(wxWindow* window, std::function<void(bool hovering)> hovering);

    bool IsHovering() const { return m_hovering; }

private:
    void Set(bool hovering);

    std::function<void(bool)> m_notify;
    bool m_hovering = false;
};
