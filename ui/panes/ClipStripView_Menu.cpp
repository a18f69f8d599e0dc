// The storyboard's context menus: a clip's menu is the window's (the owner shows it);
// a transition cell's menu changes the transition's type or length or deletes it.
#include <wx/menu.h>

#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipStripOwner.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/core/DockIds.h"
#include "ui/panes/core/TransitionMenuEntries.h"

// Finds the cell under the pointer or, for the keyboard, the selected cell, selects it and opens
// its menu. An empty clip cell or a junction without a transition is selected but gets no menu.
void ClipStripView::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    if (screen == wxDefaultPosition) { // from the keyboard: the selected cell
        const EdgeRect cell = CellRect(GetLayout(), m_selection);
        // The centre of the cell is used so that the hit test below finds the same cell as a mouse
        // click there would.
        screen = ClientToScreen(wxPoint(cell.left + cell.Width() / 2, cell.top + cell.Height() / 2));
    }
    const std::optional<StripPosition> hit = HitAndClamp(ScreenToClient(screen));
    if (!hit)
        return;
    SetSelection(*hit);
    if (hit->kind == StripCell::Clip && GetItem(hit->index) && m_owner)
        m_owner->OnClipContextMenu(hit->index, screen);
    else if (hit->kind == StripCell::Transition && GetGap(hit->index))
        ShowTransitionMenu(hit->index, screen);
}

// The caller must have checked that the gap holds a transition, since the record is read without a
// test.
void ClipStripView::ShowTransitionMenu(int gapIndex, wxPoint screenPoint)
{
    const wxString current = GetGap(gapIndex)->typeName;
    auto* types = new wxMenu;
    for (const TransitionMenuEntry& entry : TransitionMenuEntries()) {
        types->AppendRadioItem(entry.command, entry.text);
        types->Check(entry.command, entry.name == current);
    }
    wxMenu menu;
    // The parent menu takes ownership of the submenu here, which is why types is created with new
    // and never deleted.
    menu.AppendSubMenu(types, LoadResourceString(dockids::kStrTransitionTypes));
    menu.Append(dockids::CmdTransitionLength, LoadResourceString(dockids::kStrTransitionLength));
    menu.AppendSeparator();
    menu.Append(dockids::CmdDeleteTransition, LoadResourceString(dockids::kStrDeleteTransition));
    // Dismissing the menu gives an id that matches no branch below. Type commands start at 1 while
    // the type table starts at 0, so command 3 picks type 2.
    const int chosen = GetPopupMenuSelectionFromUser(menu, ScreenToClient(screenPoint));
    if (chosen == dockids::CmdDeleteTransition)
        DeleteGapTransition(gapIndex);
    else if (chosen == dockids::CmdTransitionLength)
        ChangeTransitionLength(gapIndex);
    else if (chosen >= 1 && chosen <= TransitionTypeCount)
        ChangeTransitionType(gapIndex, chosen - 1);
}

// Lengths are in model units, but the owner asks in seconds, so the value is converted both ways.
// The question comes before RunStep so that no undo step is open while the user answers.
bool ClipStripView::ChangeTransitionLength(int gapIndex)
{
    const int id = TransitionIdAt(gapIndex);
    int64_t length = 0;
    if (id < 0 || !m_owner || !m_model.GetItemLength(id, &length))
        return false;
    const std::optional<double> seconds =
        m_owner->AskTransitionSeconds(static_cast<double>(length) / static_cast<double>(UnitsPerSecond));
    if (!seconds)
        return false; // cancelled: no undo step
    const int64_t chosen = static_cast<int64_t>(*seconds * static_cast<double>(UnitsPerSecond));
    const bool changed = RunStep(LoadResourceString(dockids::kStrTransitionLengthUndo), [&] {
        const std::vector<int> streams = m_owner->CollectEnabledStreams();
        // An unchanged length answers false, so the step is not kept and the owner is not told.
        if (chosen == length || !m_model.SetItemLength(id, chosen, &streams))
            return false;
        Reflow();
        return true;
    });
    if (changed)
        m_owner->OnStripChanged();
    return changed;
}

// Swaps the type of an existing transition. Choosing the type it already has ends before any undo
// step.
bool ClipStripView::ChangeTransitionType(int gapIndex, int typeIndex)
{
    const int id = TransitionIdAt(gapIndex);
    wxString name;
    GetTransitionTypeName(&name, static_cast<unsigned>(typeIndex));
    // This reference is used again after the step, so nothing run in between may resize m_gaps.
    std::optional<StripGapRecord>& gap = m_gaps[static_cast<size_t>(gapIndex)];
    if (id < 0 || name.empty() || !gap || gap->typeName == name)
        return false;
    const bool changed = RunStep(LoadResourceString(dockids::kStrChangeTransitionUndo),
                                 [&] { return m_model.SetTransitionType(id, name); });
    if (!changed)
        return false;
    // The new record starts without a picture, as the old one shows the former type; OnGapPicture
    // fills it when the worker answers.
    gap = StripGapRecord{name, TransitionPicturePath(name), nullptr};
    RequestGapPicture(*gap);
    RefreshCell({gapIndex, StripCell::Transition});
    if (m_owner) {
        m_owner->OnTransitionApplied(name);
        m_owner->OnStripChanged();
    }
    return true;
}
