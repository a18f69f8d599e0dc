/*
 * Moves bars between docked and floating on top of wxAuiManager. DockBar and FloatBar only change
 * the pane's state and leave the work to Update, which asks CreateFloatingFrame for the frame of a
 * bar that floats. During a drag OnBarMoving and OnBarMoved both ask DockZoneAt, so the hint marks
 * the very strip where a release docks. The pane's best_size ties this together: it is stored when
 * a bar leaves its dock and sets the strip's thickness later.
 */
#include "ui/toolkit/panels/DockingBarManager.h"

#include <algorithm>
#include <utility>

#include <wx/aui/dockart.h>

#include "ui/toolkit/panels/DockPaneArt.h"
#include "ui/toolkit/panels/FloatingBarFrame.h"

namespace {

// The frame around a floating bar's window: the toolkit's thin edges on every side.
const wxSize kFloatingEdges(8, 8);

} // namespace

DockingBarManager::DockingBarManager()
{
    SetArtProvider(new DockPaneArt);
    Bind(wxEVT_LEFT_DCLICK, &DockingBarManager::OnDoubleClick, this);
}

void DockingBarManager::SetManagedWindow(wxWindow* window)
{
    // Without a hint style the toolkit makes no hint window; the style comes back at once.
    const unsigned int flags = GetFlags();
    m_flags = flags & ~(wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_VENETIAN_BLINDS_HINT);
    wxAuiManager::SetManagedWindow(window);
    m_flags = flags;
    m_hintWindowDue = true;
}

void DockingBarManager::ShowHint(const wxRect& rect)
{
    // The flag is cleared as it is read, so the hint window is made once for each managed window.
    // It must exist before the call below shows it.
    if (std::exchange(m_hintWindowDue, false))
        UpdateHintWindowConfig();
    wxAuiManager::ShowHint(rect);
}

void DockingBarManager::FitDocksToBars()
{
    SetDockSizeConstraint(kMaxDockShare, kMaxDockShare);
    // A dock of size zero is sized by Update from its bars' best sizes, within the limits set
    // above, which is why those come first.
    for (size_t index = 0; index < m_docks.GetCount(); ++index)
        m_docks[index].size = 0;
    Update();
}

bool DockingBarManager::DockBar(wxAuiPaneInfo& bar)
{
    if (!bar.IsOk() || !bar.IsDockable())
        return false;
    HideHint();
    bar.Dock().Show();
    Update();
    return true;
}

void DockingBarManager::FloatBar(wxAuiPaneInfo& bar, wxPoint screenPoint)
{
    if (!bar.IsOk() || !bar.IsFloatable())
        return;
    // Puts the pointer inside the new frame's caption. With a caption of 20 and a point of (300,
    // 200) the frame goes to (280, 190).
    const int caption = GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    bar.FloatingPosition(screenPoint - wxPoint(caption, caption / 2)).Float().Show();
    Update();
}

void DockingBarManager::SetFloatingShortcuts(const wxAcceleratorTable& shortcuts)
{
    m_floatingShortcuts = shortcuts;
    wxAuiPaneInfoArray& bars = GetAllPanes();
    for (size_t index = 0; index < bars.GetCount(); ++index) {
        // A docked bar has no frame, so the cast gives null and the bar is passed over.
        if (auto* frame = dynamic_cast<FloatingBarFrame*>(bars[index].frame))
            frame->TakeShortcuts();
    }
}

wxRect DockingBarManager::DockZoneAt(const wxAuiPaneInfo& bar, wxPoint screenPoint)
{
    wxWindow* window = GetManagedWindow();
    if (!window || !bar.IsOk() || !bar.IsDockable() || !CanDockPanel(bar))
        return {};
    const wxRect client(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    const int caption = GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    // As thick as the bar was docked, within the share a dock may take.
    const auto breadth = [](int docked, int extent) {
        // The inner max keeps the upper limit from falling below the lower, which std::clamp
        // requires. In an extent of 400 a bar of 500 gets 300 and one of 20 gets 48.
        return std::clamp(docked, kMinDockZone, std::max(kMinDockZone, static_cast<int>(extent * kMaxDockShare)));
    };
    wxRect zone = client;
    switch (bar.dock_direction) {
    case wxAUI_DOCK_TOP:
        if (!bar.IsTopDockable())
            return {};
        // The caption lies above the bar's window, so it adds to the height here but not to the
        // width at the left or right.
        zone.height = breadth(bar.best_size.y + caption, client.height);
        break;
    case wxAUI_DOCK_BOTTOM:
        if (!bar.IsBottomDockable())
            return {};
        zone.height = breadth(bar.best_size.y + caption, client.height);
        // GetBottom is the last row inside, hence the added one. A client area from 100, 600 high,
        // with a zone of 150 gives 699 + 1 - 150 = 550.
        zone.y = client.GetBottom() + 1 - zone.height;
        break;
    case wxAUI_DOCK_LEFT:
        if (!bar.IsLeftDockable())
            return {};
        zone.width = breadth(bar.best_size.x, client.width);
        break;
    case wxAUI_DOCK_RIGHT:
        if (!bar.IsRightDockable())
            return {};
        zone.width = breadth(bar.best_size.x, client.width);
        zone.x = client.GetRight() + 1 - zone.width;
        break;
    default:
        return {};
    }
    return zone.Contains(screenPoint) ? zone : wxRect();
}

void DockingBarManager::OnBarMoving(FloatingBarFrame& frame, wxPoint screenPoint)
{
    wxWindow* window = frame.GetBarWindow();
    const wxRect zone = window ? DockZoneAt(GetPane(window), screenPoint) : wxRect();
    if (zone.IsEmpty())
        HideHint();
    else
        ShowHint(zone);
}

void DockingBarManager::OnBarMoved(FloatingBarFrame& frame, wxPoint screenPoint)
{
    HideHint();
    wxWindow* window = frame.GetBarWindow();
    if (!window)
        return;
    wxAuiPaneInfo& bar = GetPane(window);
    if (!DockZoneAt(bar, screenPoint).IsEmpty())
        DockBar(bar);
}

wxAuiFloatingFrame* DockingBarManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    wxAuiPaneInfo& bar = GetPane(pane.window);
    // A docked bar's window is a child of the managed window. Under any other parent its size is
    // not a docked one and must not replace best_size.
    if (bar.IsOk() && pane.window && pane.window->GetParent() == GetManagedWindow()) {
        // Leaving its dock: it comes back at the size it has there.
        const wxSize docked = pane.window->GetSize();
        bar.best_size = docked;
        // A bar without a floating size of its own floats at that size too.
        if (bar.floating_size == wxDefaultSize) {
            const int caption = GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
            // A bar docked at 200 by 300 with a caption of 20 floats at 208 by 328.
            bar.floating_size = docked + kFloatingEdges + wxSize(0, bar.IsDockable() ? caption : 0);
        }
    }
    return new FloatingBarFrame(parent, *this, bar.IsOk() ? bar : pane);
}

void DockingBarManager::OnDoubleClick(wxMouseEvent& event)
{
    wxAuiDockUIPart* part = HitTest(event.GetX(), event.GetY());
    if (!part || part->type != wxAuiDockUIPart::typeCaption || !part->pane || !part->pane->IsFloatable()) {
        event.Skip();
        return;
    }
    wxAuiPaneInfo& bar = *part->pane;
    // This must come before FloatBar, whose Update rebuilds the parts that the manager's pointer
    // state refers to.
    ForgetPointerAction();
    FloatBar(bar, GetManagedWindow()->ClientToScreen(event.GetPosition()));
}

void DockingBarManager::ForgetPointerAction()
{
    if (wxWindow* window = GetManagedWindow(); window && window->HasCapture())
        window->ReleaseMouse();
    m_action = actionNone;
    m_actionPart = nullptr;
    m_actionWindow = nullptr;
    m_hoverButton = nullptr;
    HideHint();
}
