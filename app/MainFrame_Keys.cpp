// The keys the main window takes before the window with the focus: F6 moves the
// focus round the timeline, the command links and the shown pane (Shift+F6 the other
// way), Space plays or pauses the preview from the preview, the timeline or the media
// library, and the preview's own keys reach the canvas while it has the focus or
// floats.
#include "app/MainFrameBase.h"

#include "app/PlaceholderTimelineDock.h"
#include "playback/view/PreviewCanvas.h"

namespace {

bool IsFocusWithin(const wxWindow* window)
{
    for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
        if (focus == window)
            return true;
    }
    return false;
}

} // namespace

void MainFrameBase::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (key == WXK_F6 && (modifiers & ~wxMOD_SHIFT) == 0) {
        MoveFocusRound(modifiers == wxMOD_SHIFT);
        return;
    }
    const bool inCanvas = IsFocusWithin(m_canvasWindow);
    if (key == WXK_SPACE && modifiers == wxMOD_NONE &&
        (inCanvas || IsFocusWithin(m_timeline) || IsFocusWithin(GetPaneWindow(SwitchablePane::ClipBin)))) {
        m_canvasWindow->TogglePlayback();
        return;
    }
    if ((inCanvas || !m_canvasWindow->IsDocked()) && m_canvasWindow->HandleKey(key, modifiers, inCanvas))
        return;
    event.Skip();
}

void MainFrameBase::MoveFocusRound(bool backwards)
{
    wxWindow* timeline = m_timeline;
    wxWindow* shown = GetPaneWindow(m_shownPane);
    wxWindow* links = IsBarShown(kLinksBar) ? m_links : nullptr;
    wxWindow* target = nullptr;
    if (!backwards) {
        if (IsFocusWithin(timeline))
            target = links ? links : shown;
        else if (IsFocusWithin(m_links))
            target = shown;
        else
            target = timeline;
    } else {
        if (IsFocusWithin(shown))
            target = links ? links : timeline;
        else if (IsFocusWithin(m_links))
            target = timeline;
        else
            target = shown;
    }
    target->SetFocus();
}
