/*
 * Reduces the stream of motion and leave events to one call per change by remembering the last
 * state.
 */
#include "ui/wizards/HoverTracker.h"

#include <wx/window.h>

HoverTracker::HoverTracker(wxWindow* window, std::function<void(bool hovering)> hovering)
    : m_notify(std::move(hovering))
{
    window->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        Set(true);
        // Skip passes the event on to the control's other handlers.
        event.Skip();
    });
    window->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        Set(false);
        event.Skip();
    });
}

void HoverTracker::Set(bool hovering)
{
    if (m_hovering == hovering)
        return;
    // Stored before the call, so IsHovering already gives the new state inside the callback.
    m_hovering = hovering;
    m_notify(hovering);
}
