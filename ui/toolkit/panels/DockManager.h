#pragma once
// The docking bars' manager of a window that also tells when the window's immediate
// paints may wait for its next paint (IsPaintDeferred(), for the window's Update()):
// while it lays the window out for a new size, and while a PaintDeferral lives. The toolkit's manager
// paints the whole window at once after each layout; a window being built or resized
// lays out several times in a row, and only the last layout needs painting. The area
// those paints would have painted stays marked for the next paint.
// A paint of the window whose area lies wholly under the docked bars' windows (as when
// one of them repaints) draws none of the bars' parts: the manager skips drawing them.
#include "ui/toolkit/panels/DockingBarManager.h"

class DockManager : public DockingBarManager {
public:
    // Defers the window's immediate paints while it lives (nested ones too).
    class PaintDeferral {
    public:
        explicit PaintDeferral(DockManager& manager) : m_manager(manager), m_outer(!manager.m_paintDeferred)
        {
            m_manager.m_paintDeferred = true;
        }
        ~PaintDeferral()
        {
            if (m_outer)
                m_manager.m_paintDeferred = false;
        }
        PaintDeferral(const PaintDeferral&) = delete;
        PaintDeferral& operator=(const PaintDeferral&) = delete;

    private:
        DockManager& m_manager;
        bool m_outer;
    };

    bool ProcessEvent(wxEvent& event) override;
    bool IsPaintDeferred() const { return m_paintDeferred; }

private:
    // Whether the part of the window being painted shows any of the bars' parts.
    bool ShowsBarParts() const;

    bool m_paintDeferred = false;
};
