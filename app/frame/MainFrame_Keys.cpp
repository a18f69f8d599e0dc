// The keys the main window takes before the window with the focus: F6 moves the
// focus round the timeline, the command links and the shown pane (Shift+F6 the other
// way), Space plays or pauses the preview from the preview, the timeline or the media
// library, the preview's own keys reach the canvas while it has the focus or floats,
// and shortcuts of typed keys run their commands. A text field with the focus keeps
// every typed key but F6.
#include "app/frame/MainFrameBase.h"

#include <algorithm>
#include <vector>

#include "playback/view/PreviewCanvas.h"
#include "ui/panes/CommandLinksPane.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/toolkit/services/TypingFocus.h"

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
    // The menus' items come before any key does its work: a mnemonic or F10 opening a
    // menu then opens it whole, and a shortcut finds the item that carries it.
    EnsureDockedPiece(DockedPiece::MenuItems);
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (key == WXK_F6 && (modifiers & ~wxMOD_SHIFT) == 0) {
        MoveFocusRound(modifiers == wxMOD_SHIFT);
        return;
    }
    if (TakesTyping(wxWindow::FindFocus())) {
        event.Skip();
        return;
    }
    const bool inCanvas = IsFocusWithin(&GetPreviewCanvasWindow());
    if (key == WXK_SPACE && modifiers == wxMOD_NONE &&
        (inCanvas || IsFocusWithin(&GetTimelineDockPane()) || IsFocusWithin(GetPaneWindow(SwitchablePane::ClipBin)))) {
        GetPreviewCanvasWindow().TogglePlayback();
        return;
    }
    if ((inCanvas || !GetPreviewCanvasWindow().IsDocked()) && GetPreviewCanvasWindow().HandleKey(key, modifiers, inCanvas))
        return;
    // In a floating bar no menu answers to the keys the menus show.
    const bool inFloatingBar = wxGetTopLevelParent(wxWindow::FindFocus()) != this;
    const FrameShortcuts& shortcuts = inFloatingBar ? m_floatingShortcuts : m_shortcuts;
    if (const int command = shortcuts.TypedCommand(key, modifiers)) {
        wxCommandEvent run(wxEVT_MENU, command);
        run.SetEventObject(this);
        ProcessWindowEvent(run);
        return;
    }
    event.Skip();
}

void MainFrameBase::MoveFocusRound(bool backwards)
{
    std::vector<wxWindow*> ring{&GetTimelineDockPane()};
    if (IsBarShown(kLinksBar))
        ring.push_back(&GetCommandLinks());
    ring.push_back(GetPaneWindow(m_shownPane));
    const auto focused = std::find_if(ring.begin(), ring.end(), IsFocusWithin);
    // From outside the ring, forwards goes to the timeline and backwards to the pane.
    const size_t count = ring.size();
    const size_t from = focused != ring.end() ? static_cast<size_t>(focused - ring.begin()) : backwards ? 0 : count - 1;
    ring[(backwards ? from + count - 1 : from + 1) % count]->SetFocus();
}
