// The preview canvas over a whole monitor, floating in a frame of its own or docked, and
// its bar's layout between runs.
#include <algorithm>

#include <wx/app.h>
#include <wx/aui/framemanager.h>

#include "playback/view/DockedBarLayout.h"
#include "playback/view/FullScreenPopup.h"
#include "playback/view/PreviewCanvas.h"

VideoPreviewWindow* PreviewCanvas::CurrentVideoWindow() const
{
    PreviewSource* current = m_transport ? m_transport->Current() : nullptr;
    if (current == &m_project->Source())
        return m_project;
    // Reads m_player directly, since ClipPlayer() would build the window just to compare its
    // source.
    if (m_player && current == &m_player->Source())
        return m_player;
    return nullptr;
}

void PreviewCanvas::ToggleFullScreen()
{
    VideoPreviewWindow* video = CurrentVideoWindow();
    wxWindow* mainWindow = wxTheApp->GetTopWindow();
    if (!video || !m_popupSource || !mainWindow)
        return;
    if (!m_popup)
        m_popup = m_popupSource();
    PreviewSource* source = m_transport->Current();
    const bool wasPlaying = source->IsPlaying();
    // Flipped before the branches because SetFitToWindow and FitVideoArea both read it: the first
    // to drop scroll bars, the second to pick the popup or the canvas.
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen) {
        m_popup->FitToMonitor();
        SetFitToWindow(true);
        video->Reparent(m_popup);
        // Sized only after the move, as a child's rectangle is relative to its parent. Both
        // branches show the window taking over before hiding the other.
        FitVideoArea();
        UpdateSizeLabel();
        m_popup->Show();
        m_popup->Raise();
        video->SetFocus();
        mainWindow->Hide();
    } else {
        mainWindow->Show();
        m_popup->Hide();
        video->Reparent(this);
        FitVideoArea();
    }
    // Restarts the source only if it was playing before the move and the move stopped it.
    if (wasPlaying && !source->IsPlaying())
        source->Play();
}

void PreviewCanvas::LeaveFullScreen()
{
    if (m_fullScreen)
        ToggleFullScreen();
}

void PreviewCanvas::FitVideoArea()
{
    VideoPreviewWindow* video = CurrentVideoWindow();
    if (!video)
        return;
    video->SetSize(m_fullScreen && m_popup ? wxRect(m_popup->GetClientSize()) : VideoArea());
    video->Refresh();
}

wxAuiPaneInfo* PreviewCanvas::OwnBar() const
{
    auto* self = const_cast<PreviewCanvas*>(this);
    wxAuiManager* bars = wxAuiManager::GetManager(self);
    // Climbs from the canvas itself to the first window the manager knows as a pane, stopping
    // short of the top-level window. GetPane returns a pane that is not IsOk for a window it
    // doesn't manage.
    for (wxWindow* window = self; bars && window && !window->IsTopLevel(); window = window->GetParent()) {
        wxAuiPaneInfo& bar = bars->GetPane(window);
        if (bar.IsOk())
            return &bar;
    }
    return nullptr;
}

bool PreviewCanvas::IsDocked() const
{
    const wxAuiPaneInfo* bar = OwnBar();
    // A canvas outside a bar counts as docked.
    return !bar || !bar->IsFloating();
}

void PreviewCanvas::ToggleDocking()
{
    wxAuiManager* bars = wxAuiManager::GetManager(this);
    wxAuiPaneInfo* bar = OwnBar();
    if (!bar)
        return;
    // A floating bar with no dockable side stays floating.
    if (!bar->IsFloating())
        bar->Float();
    else if (bar->IsLeftDockable() || bar->IsRightDockable() || bar->IsTopDockable() || bar->IsBottomDockable())
        bar->Dock();
    bars->Update();
}

void PreviewCanvas::SaveLayout(PreviewBarLayout& layout) const
{
    if (const wxAuiPaneInfo* bar = OwnBar())
        CaptureBarLayout(*bar, layout);
}

void PreviewCanvas::RestoreLayout(const PreviewBarLayout& layout, int maxDockedWidth)
{
    wxAuiManager* bars = wxAuiManager::GetManager(this);
    wxAuiPaneInfo* bar = OwnBar();
    if (!bar)
        return;
    // A place on a monitor that is gone is not used: the canvas floats beside its docked place.
    if (!RestoreFloatingPlace(*bar, layout))
        bar->FloatingPosition(GetScreenPosition() - wxPoint(kFloatBesideDockedOffset, 0));
    // Only ever floats the bar: one already floating stays so even when the layout says docked.
    if (!bar->IsFloating() && !layout.docked)
        bar->Float();
    // A width of -1 keeps the present best size; 500 with a maximum of 400 gives 400. The height
    // is kept.
    if (layout.dockedWidth != -1)
        bar->BestSize(std::min(layout.dockedWidth, maxDockedWidth), bar->best_size.y);
    bars->Update();
}
