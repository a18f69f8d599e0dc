// Pointer and key input of the media library's list: selecting (Ctrl toggles, Shift
// extends), dragging the selection out, the column headings, scrolling, and the keys
// Delete, Enter, Ctrl+A and the arrows.
#include <algorithm>

#include <wx/dnd.h>

#include "ui/panes/MediaFileListOwner.h"
#include "ui/panes/MediaFileListView.h"
#include "ui/timeline/core/editing/LibraryDragSession.h"

// Gives the id of the entry under point, or 0 for the headings, a group heading row or empty
// space. m_rowTops is searched for the first top greater than y, and the row before it is the one
// hit. With tops 0, 20 and 60, y = 25 stops at 60 and gives row 1, while y = 60 runs to the end
// and gives 0.
uint64_t MediaFileListView::HitTest(wxPoint point) const
{
    const int top = BodyTop();
    if (point.y < top)
        return 0;
    const int y = point.y - top + GetScrollOffset();
    const auto above = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), y);
    if (above == m_rowTops.begin() || above == m_rowTops.end())
        return 0;
    const LibraryRow& row = m_layout.rows[static_cast<size_t>(above - m_rowTops.begin() - 1)];
    if (row.IsHeading())
        return 0;
    // Outside the icon view the column stays 0, so the row's first entry is the one returned.
    size_t column = 0;
    if (m_viewMode == ViewMode::Icons) {
        if (point.x < kIconPadding)
            return 0;
        column = static_cast<size_t>((point.x - kIconPadding) / kIconCellWidth);
        // A row that is not full has free space to its right, which counts as no entry.
        if (column >= row.count)
            return 0;
    }
    return m_entries[m_layout.sorted[row.first + column]].id;
}

// Headings are tested first and leave the selection alone. m_pressed is set only for a press on an
// entry, and OnMotion needs it to start a drag. A press on empty space clears the selection unless
// Ctrl is held.
void MediaFileListView::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (const int heading = HitHeading(event.GetPosition()); heading >= 0) {
        if (m_owner)
            m_owner->OnHeadingClicked(static_cast<LibrarySortKey>(heading));
        return;
    }
    const uint64_t id = HitTest(event.GetPosition());
    m_pressPoint = event.GetPosition();
    m_pressed = id != 0;
    if (id == 0) {
        if (!event.ControlDown() && !m_selected.empty()) {
            m_selected.clear();
            NotifySelection();
        }
        return;
    }
    // The anchor is not moved here, so further Shift clicks extend from the same entry. With Ctrl
    // held too, the range is added to the selection instead of replacing it.
    if (event.ShiftDown() && m_anchorId) {
        // Everything in shown order between the anchor and id.
        const std::vector<const MediaFileEntry*> shown = GetShownEntries();
        const auto find = [&](uint64_t wanted) {
            return std::find_if(shown.begin(), shown.end(), [&](const MediaFileEntry* e) { return e->id == wanted; });
        };
        auto from = find(m_anchorId), to = find(id);
        // The click may lie above the anchor: anchor at position 5 and click at 2 are swapped, and
        // 2 to 5 are selected with both ends included.
        if (from > to)
            std::swap(from, to);
        if (!event.ControlDown())
            m_selected.clear();
        for (auto at = from; at != shown.end() && at <= to; ++at)
            m_selected.insert((*at)->id);
    } else if (event.ControlDown()) {
        // erase returns 0 when id was not selected, and only then is it added, which makes the
        // toggle.
        if (!m_selected.erase(id))
            m_selected.insert(id);
        m_anchorId = id;
    } else if (!m_selected.count(id)) {
        // A press on a selected entry keeps the selection, so that it can be dragged.
        m_selected = {id};
        m_anchorId = id;
    }
    m_focusId = id;
    NotifySelection();
}

// Completes a plain click that OnLeftDown left open: on one of several selected entries, the
// selection shrinks to that entry only now, when it is clear that no drag followed. StartDrag
// clears m_pressed, so a release after a drag changes nothing.
void MediaFileListView::OnLeftUp(wxMouseEvent& event)
{
    if (m_pressed && !m_dragging && !event.ControlDown() && !event.ShiftDown()) {
        const uint64_t id = HitTest(event.GetPosition());
        if (id && m_selected.size() > 1 && m_selected.count(id)) {
            m_selected = {id};
            m_anchorId = id;
            NotifySelection();
        }
    }
    m_pressed = false;
}

void MediaFileListView::OnMotion(wxMouseEvent& event)
{
    if (m_pressed && event.LeftIsDown() && !m_dragging) {
        // Both directions are added up against twice the system's drag distance. If that distance
        // is 4, a move of 3 across and 5 down makes 8 and is still a click, and one more pixel
        // starts the drag.
        const wxPoint moved = event.GetPosition() - m_pressPoint;
        if (std::abs(moved.x) + std::abs(moved.y) > 2 * wxSystemSettings::GetMetric(wxSYS_DRAG_X, this))
            StartDrag();
        return;
    }
    const MediaFileEntry* entry = FindEntry(HitTest(event.GetPosition()));
    const wxString tip = entry ? GetInfoTip(*entry) : wxString();
    // The tool tip is touched only when its text changes, not on every mouse move.
    if (tip != m_shownTip) {
        m_shownTip = tip;
        if (tip.empty())
            UnsetToolTip();
        else
            SetToolTip(tip);
    }
}

// DoDragDrop returns only when the drag is over, so m_dragging covers all of it, and data and
// session must live in this scope until then.
void MediaFileListView::StartDrag()
{
    m_dragging = true;
    m_pressed = false;
    // The entry's tip would stay on the screen through the drag and after the drop.
    HideTip();
    std::unique_ptr<wxDataObject> data = MakeDragData();
    // Targets in this program judge the files during the drag; their data comes at the drop.
    const LibraryDragSession session(GetSelectedPaths());
    wxDropSource source(*data, this);
    source.DoDragDrop(wxDrag_CopyOnly);
    m_dragging = false;
}

void MediaFileListView::OnDoubleClick(wxMouseEvent& event)
{
    // A quick second click on a heading turns the order round, as any click there does.
    if (HitHeading(event.GetPosition()) >= 0) {
        OnLeftDown(event);
        return;
    }
    if (const MediaFileEntry* entry = FindEntry(HitTest(event.GetPosition())); entry && m_owner)
        m_owner->OnItemActivated(*entry);
}

// Forgetting the shown text as well lets OnMotion set the same tip again later.
void MediaFileListView::HideTip()
{
    m_shownTip.clear();
    UnsetToolTip();
}

// A right press on a selected entry keeps the whole selection for the menu, and one on another
// entry selects that entry first. On empty space the selection stays and the menu still opens.
void MediaFileListView::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    HideTip();
    const uint64_t id = HitTest(event.GetPosition());
    if (id && !m_selected.count(id)) {
        m_selected = {id};
        m_focusId = m_anchorId = id;
        NotifySelection();
    }
    if (m_owner)
        m_owner->OnListContextMenu(ClientToScreen(event.GetPosition()));
}

void MediaFileListView::OnWheel(wxMouseEvent& event)
{
    if (!m_scrollBar.ScrollByWheel(event, GetCharHeight() * 2))
        event.Skip();
}

// Moves by step within the shown order and stops at the ends: from position 8 of 10, a step of 4
// lands on 9. When the focused entry is not shown, the first entry is taken whatever the step.
// With extend the anchor and the selection stay and the entry reached is added.
void MediaFileListView::MoveFocus(int step, bool extend)
{
    const std::vector<const MediaFileEntry*> shown = GetShownEntries();
    if (shown.empty())
        return;
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const MediaFileEntry* e) { return e->id == m_focusId; });
    const ptrdiff_t from = at == shown.end() ? 0 : at - shown.begin();
    const ptrdiff_t to = std::clamp<ptrdiff_t>(at == shown.end() ? 0 : from + step, 0,
                                               static_cast<ptrdiff_t>(shown.size()) - 1);
    m_focusId = shown[static_cast<size_t>(to)]->id;
    if (!extend) {
        m_selected = {m_focusId};
        m_anchorId = m_focusId;
    } else {
        m_selected.insert(m_focusId);
    }
    GetEntryRect(m_focusId, true);
    NotifySelection();
}

void MediaFileListView::OnKeyDown(wxKeyEvent& event)
{
    const int perRow = PerRow();
    switch (event.GetKeyCode()) {
    case WXK_DELETE: RemoveSelected(); return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Taken by the list whether or not an entry is selected.
        if (const std::vector<const MediaFileEntry*> shown = GetShownEntries(); m_owner)
            for (const MediaFileEntry* entry : shown)
                if (m_selected.count(entry->id)) {
                    // Only the first selected entry in shown order is opened.
                    m_owner->OnItemOpened(*entry);
                    break;
                }
        return;
    case WXK_UP: MoveFocus(-perRow, event.ShiftDown()); return;
    case WXK_DOWN: MoveFocus(perRow, event.ShiftDown()); return;
    case WXK_LEFT: MoveFocus(-1, event.ShiftDown()); return;
    case WXK_RIGHT: MoveFocus(1, event.ShiftDown()); return;
    // The count serves as a step large enough for MoveFocus to clamp to the first or last entry.
    case WXK_HOME: MoveFocus(-GetCount(), event.ShiftDown()); return;
    case WXK_END: MoveFocus(GetCount(), event.ShiftDown()); return;
    // A page is the view's height without the headings; focus and selection stay as they are.
    case WXK_PAGEUP: ScrollTo(GetScrollOffset() - (ViewSize().y - BodyTop())); return;
    case WXK_PAGEDOWN: ScrollTo(GetScrollOffset() + (ViewSize().y - BodyTop())); return;
    default: break;
    }
    if (event.GetKeyCode() == 'A' && event.ControlDown()) {
        SelectAll();
        return;
    }
    // Keys not used here go on to the other handlers.
    event.Skip();
}
