#include "ui/toolkit/panels/FloatingBarFrame.h"

#include <memory>
#include <utility>

#include <wx/aui/dockart.h>
#include <wx/utils.h>

#include "ui/toolkit/panels/DockingBarManager.h"
#include "ui/toolkit/panels/FloatingBarCaption.h"

namespace {

constexpr int kReleaseWatchMs = 30;

long FloatingStyle(const wxAuiPaneInfo& bar)
{
    long style = wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN;
    // A bar that can only float keeps the toolkit's title to be moved by.
    if (!bar.IsDockable())
        style |= wxCAPTION | wxSYSTEM_MENU;
    return style;
}

// Copies what a handler answered to an update-UI event back into the one asked.
void TakeAnswers(wxUpdateUIEvent& asked, const wxUpdateUIEvent& answered)
{
    if (answered.GetSetEnabled())
        asked.Enable(answered.GetEnabled());
    if (answered.GetSetChecked())
        asked.Check(answered.GetChecked());
    if (answered.GetSetShown())
        asked.Show(answered.GetShown());
    if (answered.GetSetText())
        asked.SetText(answered.GetText());
}

} // namespace

FloatingBarFrame::FloatingBarFrame(wxWindow* parent, DockingBarManager& owner, const wxAuiPaneInfo& bar)
    : wxAuiFloatingFrame(parent, &owner, bar, wxID_ANY, FloatingStyle(bar)), m_owner(owner), m_releaseWatch(this)
{
    if (bar.IsDockable()) {
        m_caption = new FloatingBarCaption(*this);
        const int height = owner.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
        GetAuiManager().AddPane(m_caption, wxAuiPaneInfo()
                                               .Name("caption")
                                               .Top()
                                               .Layer(1)
                                               .CaptionVisible(false)
                                               .PaneBorder(false)
                                               .Gripper(false)
                                               .CloseButton(false)
                                               .Floatable(false)
                                               .Movable(false)
                                               .DockFixed()
                                               .Resizable(false)
                                               .BestSize(-1, height)
                                               .MinSize(-1, height));
    }
    TakeShortcuts();
    // Not skipped: the stock handlers would dock the bar by rules of their own.
    Bind(wxEVT_MOVE, &FloatingBarFrame::OnMove, this);
    Bind(wxEVT_MOVING, &FloatingBarFrame::OnMove, this);
    Bind(wxEVT_CHAR_HOOK, &FloatingBarFrame::OnCharHook, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { WatchRelease(); }, m_releaseWatch.GetId());
}

wxWindow* FloatingBarFrame::GetBarWindow()
{
    wxAuiPaneInfoArray& panes = GetAuiManager().GetAllPanes();
    for (size_t index = 0; index < panes.GetCount(); ++index) {
        if (panes[index].window != m_caption)
            return panes[index].window;
    }
    return nullptr;
}

void FloatingBarFrame::TakeShortcuts()
{
    if (m_owner.GetFloatingShortcuts().IsOk())
        SetAcceleratorTable(m_owner.GetFloatingShortcuts());
}

void FloatingBarFrame::OnMove(wxMoveEvent&)
{
    wxWindow* window = GetBarWindow();
    if (!window)
        return;
    wxAuiPaneInfo& bar = m_owner.GetPane(window);
    // The manager places floating bars where it last knew them.
    if (bar.IsOk())
        bar.floating_pos = GetPosition();
    const wxSize size = GetSize();
    // Moved by the pointer, not resized by an edge.
    if (!wxGetMouseState().LeftIsDown() || std::exchange(m_movedSize, size) != size)
        return;
    m_moving = true;
    m_owner.OnBarMoving(*this, wxGetMousePosition());
    if (!m_releaseWatch.IsRunning())
        m_releaseWatch.Start(kReleaseWatchMs);
}

void FloatingBarFrame::WatchRelease()
{
    if (!wxGetMouseState().LeftIsDown())
        FinishMove(wxGetMousePosition());
}

void FloatingBarFrame::FinishMove(wxPoint screenPoint)
{
    m_releaseWatch.Stop();
    if (std::exchange(m_moving, false))
        m_owner.OnBarMoved(*this, screenPoint); // may dock the bar and close this window
}

void FloatingBarFrame::OnCharHook(wxKeyEvent& event)
{
    // The window's own keys first, as when the bar is docked.
    wxWindow* owner = m_owner.GetManagedWindow();
    wxKeyEvent forwarded(event);
    if (owner && !owner->IsBeingDeleted() && owner->GetEventHandler()->ProcessEvent(forwarded))
        return;
    event.Skip();
}

bool FloatingBarFrame::TryAfter(wxEvent& event)
{
    if (wxAuiFloatingFrame::TryAfter(event))
        return true;
    const wxEventType type = event.GetEventType();
    wxWindow* owner = m_owner.GetManagedWindow();
    if ((type != wxEVT_MENU && type != wxEVT_UPDATE_UI) || !owner || owner->IsBeingDeleted())
        return false;
    // A shortcut of this window is the owner's own; a command from the bar goes on
    // as it would from the docked bar.
    const std::unique_ptr<wxEvent> forwarded(event.Clone());
    if (forwarded->GetEventObject() == this)
        forwarded->SetEventObject(owner);
    const bool handled = owner->GetEventHandler()->ProcessEvent(*forwarded);
    if (type == wxEVT_UPDATE_UI)
        TakeAnswers(static_cast<wxUpdateUIEvent&>(event), static_cast<const wxUpdateUIEvent&>(*forwarded));
    return handled;
}
