/*
 * Shows the rows held in m_items and turns clicks and keys into changes to them. The setters
 * change an item and repaint its row silently, while user toggles and accepted level moves also
 * send an event to the parent. A renaming is only reported: the editor hands its text to
 * NotifyLabelEdited and the parent decides. m_lastClicked links one click to the next, so that a
 * second click on a selected label opens the editor. Mouse events that are skipped go on to
 * wxVListBox, which does the selecting.
 */
#include "ui/toolkit/controls/CheckTreeListBox.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

wxDEFINE_EVENT(EVT_CHECKTREE_CHECK_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(EVT_CHECKTREE_LEVEL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(EVT_CHECKTREE_LABEL_EDITED, wxCommandEvent);

namespace {

// Reports the edited text to the list's parent instead of renaming the row.
class CheckTreeLabelEditor : public ListItemEditor {
public:
    explicit CheckTreeLabelEditor(CheckTreeListBox* list) : ListItemEditor(list, list, true), m_tree(list)
    {
        // Turning the wheel commits the text; the event isn't skipped, so it goes no further from
        // here.
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent&) { EndWithCommit(); });
    }

protected:
    void CommitText(int index, const wxString& text) override { m_tree->NotifyLabelEdited(index, text); }

private:
    CheckTreeListBox* m_tree;
};

constexpr int CheckTextGap = 3; // between the check box and the label

} // namespace

CheckTreeListBox::CheckTreeListBox(wxWindow* parent, wxWindowID id, CheckStyle style, const wxPoint& pos,
                                   const wxSize& size, long style2)
    : wxVListBox(parent, id, pos, size, style2 | wxWANTS_CHARS), m_items(style)
{
    Bind(wxEVT_LEFT_DOWN, &CheckTreeListBox::OnLeftDown, this);
    // The second press of a double click comes as the double click itself.
    Bind(wxEVT_LEFT_DCLICK, &CheckTreeListBox::OnLeftDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &CheckTreeListBox::OnKeyDown, this);
}

int CheckTreeListBox::Append(const wxString& label, std::intptr_t userData)
{
    const int index = m_items.Add(label, userData);
    // wxVListBox stores no rows, only a count, which must follow m_items or the new row wouldn't
    // be drawn.
    SetItemCount(static_cast<size_t>(m_items.Count()));
    return index;
}

void CheckTreeListBox::ClearItems()
{
    m_items.Clear();
    // Otherwise the first click on a new row with the old index could pass for a second click and
    // open the editor.
    m_lastClicked = -1;
    wxVListBox::Clear();
}

void CheckTreeListBox::RefreshItem(int index)
{
    // An index outside the list is ignored here, so the setters don't check before repainting.
    if (m_items.IsValid(index))
        RefreshRow(static_cast<size_t>(index));
}

void CheckTreeListBox::SetCheck(int index, int state)
{
    m_items.SetCheck(index, state);
    RefreshItem(index);
}

void CheckTreeListBox::SetLevel(int index, int level)
{
    m_items.SetLevel(index, level);
    RefreshItem(index);
}

void CheckTreeListBox::SetItemEnabled(int index, bool enabled)
{
    m_items.SetItemEnabled(index, enabled);
    RefreshItem(index);
}

void CheckTreeListBox::SetNoChildren(int index, bool noChildren)
{
    m_items.SetNoChildren(index, noChildren);
    RefreshItem(index);
}

void CheckTreeListBox::SetItemLabel(int index, const wxString& text)
{
    m_items.SetLabel(index, text);
    RefreshItem(index);
}

void CheckTreeListBox::Indent(int index)
{
    // A refused move neither repaints nor notifies. An accepted one repaints every row rather than
    // just the moved one.
    if (m_items.Indent(index)) {
        RefreshAll();
        Notify(EVT_CHECKTREE_LEVEL_CHANGED, index);
    }
}

void CheckTreeListBox::Outdent(int index)
{
    if (m_items.Outdent(index)) {
        RefreshAll();
        Notify(EVT_CHECKTREE_LEVEL_CHANGED, index);
    }
}

void CheckTreeListBox::BeginLabelEdit()
{
    const int selected = GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    auto* editor = new CheckTreeLabelEditor(this);
    // Starts the editor near the label instead of over the check box: a box of 16, an indent of 20
    // and the gap of 3 give 39.
    editor->SetLeftIndent(CheckBoxSize().x + m_items.GetIndentWidthOf(selected) + CheckTextGap);
    editor->BeginEdit(selected);
}

void CheckTreeListBox::SetSelectionCheck(int state)
{
    // Rows that can't toggle are passed over, and no event is sent; ToggleByUser sends one for the
    // whole group.
    for (int index = 0; index < m_items.Count(); ++index)
        if (IsSelected(static_cast<size_t>(index)) && m_items.CanToggle(index))
            SetCheck(index, state);
}

void CheckTreeListBox::NotifyLabelEdited(int index, const wxString& text)
{
    Notify(EVT_CHECKTREE_LABEL_EDITED, index, text);
}

void CheckTreeListBox::Notify(const wxEventType& type, int index, const wxString& text)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(index);
    event.SetString(text);
    // Handlers run before this returns, so the item change has to be made before notifying.
    ProcessWindowEvent(event);
}

wxSize CheckTreeListBox::CheckBoxSize() const
{
    return wxRendererNative::Get().GetCheckBoxSize(const_cast<CheckTreeListBox*>(this));
}

// Gives index its next state, and every selected row the same in a multiple-choice
// list when index is among them.
void CheckTreeListBox::ToggleByUser(int index)
{
    // The next state is taken from this row alone and then copied to the others, so a mixed
    // selection ends up uniform instead of each row flipping.
    const int state = m_items.NextState(m_items.GetCheck(index));
    SetCheck(index, state);
    if (HasMultipleSelection() && IsSelected(static_cast<size_t>(index)))
        SetSelectionCheck(state);
    Notify(EVT_CHECKTREE_CHECK_CHANGED, index);
}

void CheckTreeListBox::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const CheckTreeHit hit = HitTest(event.GetPosition());
    if (hit.index < 0) {
        event.Skip();
        return;
    }
    // The event isn't skipped, so a click on a disabled row doesn't select it.
    if (!m_items.IsItemEnabled(hit.index))
        return;
    // Editing needs the same row clicked twice in succession, off its check box, with the row
    // still selected.
    if (hit.index == m_lastClicked && !hit.onCheckBox && GetSelection() == hit.index) {
        // Forgets the click, so the next one on this row counts as a first click again.
        m_lastClicked = -1;
        BeginLabelEdit();
        return;
    }
    m_lastClicked = hit.index;
    if (m_items.TogglesOnUserInput() && hit.onCheckBox && m_items.CanToggle(hit.index)) {
        ToggleByUser(hit.index);
        // Passing this click on would let wxVListBox reduce the selection to the one row, undoing
        // the group the user has just toggled.
        if (HasMultipleSelection() && IsSelected(static_cast<size_t>(hit.index)))
            return;
    }
    event.Skip();
}

int CheckTreeListBox::CaretItem() const
{
    // GetSelection is meant for single-selection lists; with multiple selection the current row
    // has to be searched for.
    if (!HasMultipleSelection())
        return GetSelection();
    for (int index = 0; index < m_items.Count(); ++index)
        if (IsCurrent(static_cast<size_t>(index)))
            return index;
    return wxNOT_FOUND;
}

CheckTreeHit CheckTreeListBox::HitTest(const wxPoint& point) const
{
    // Row 0 can stand for all rows because OnMeasureItem ignores its index.
    return m_items.HitTest(point.x, point.y, static_cast<int>(GetVisibleRowsBegin()),
                           static_cast<int>(OnMeasureItem(0)), CheckBoxSize().x);
}

// A click, except on a locked check box.
void CheckTreeListBox::OnLeftDoubleClick(wxMouseEvent& event)
{
    const CheckTreeHit hit = HitTest(event.GetPosition());
    // Rows with children have locked boxes, so a double click there does nothing.
    if (hit.onCheckBox && !m_items.HasNoChildren(hit.index))
        return;
    OnLeftDown(event);
}

void CheckTreeListBox::OnKeyDown(wxKeyEvent& event)
{
    const int current = CaretItem();
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        if (current == wxNOT_FOUND || !m_items.TogglesOnUserInput()) {
            event.Skip();
        } else if (m_items.CanToggle(current)) {
            ToggleByUser(current);
        } else {
            // A row that cannot change is not left selected.
            if (HasMultipleSelection())
                Select(static_cast<size_t>(current), false);
            else
                SetSelection(wxNOT_FOUND);
            RefreshItem(current);
        }
        break;
    case WXK_LEFT:
        Outdent(GetSelection());
        break;
    case WXK_RIGHT:
        Indent(GetSelection());
        break;
    case WXK_F2:
        BeginLabelEdit();
        event.Skip();
        break;
    default:
        event.Skip();
    }
}

wxCoord CheckTreeListBox::OnMeasureItem(size_t) const
{
    // A box 16 high and text 15 high give max(17, 15) + 4 = 21. Hit testing uses this same height,
    // so drawing and clicking stay in step.
    return std::max(CheckBoxSize().y + 1, GetCharHeight()) + 4;
}

void CheckTreeListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const int index = static_cast<int>(n);
    const wxSize box = CheckBoxSize();
    const int indent = m_items.GetIndentWidthOf(index);
    // Centres the box vertically; the max keeps it from starting above the row when the row is
    // lower than the box.
    const wxRect boxRect(rect.x + indent + 1, rect.y + std::max(0, (rect.height - box.y) / 2), box.x, box.y);
    int flags = 0;
    const int check = m_items.GetCheck(index);
    if (check == Checked)
        flags |= wxCONTROL_CHECKED;
    else if (check == Indeterminate)
        flags |= wxCONTROL_UNDETERMINED;
    // A row with children gets a greyed box even when enabled, since it can't be toggled; its
    // label keeps the normal colour.
    if (!m_items.HasNoChildren(index) || !m_items.IsItemEnabled(index) || !IsEnabled())
        flags |= wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawCheckBox(const_cast<CheckTreeListBox*>(this), dc, boxRect, flags);

    const bool disabled = !IsEnabled() || !m_items.IsItemEnabled(index);
    if (disabled)
        dc.SetTextForeground(wxColour(0x80, 0x80, 0x80));
    else if (IsSelected(n))
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    else
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // GetRight is the box's last pixel column, hence the 1. A box at x 21 and 16 wide ends at 36,
    // so the text starts at 42.
    const int textX = boxRect.GetRight() + 1 + CheckTextGap + 2;
    dc.DrawText(m_items.GetLabel(index), textX, rect.y + std::max(0, (rect.height - dc.GetCharHeight()) / 2));
}
