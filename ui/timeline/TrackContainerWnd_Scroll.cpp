// Scrolling of the track container: its two bars, the scroll range that follows the
// content end, the mouse wheel, and the auto-scroll of a drag past the right edge.
#include "ui/timeline/TrackContainerWnd.h"

#include "ui/timeline/TrackWnd.h"

#include <algorithm>
#include <climits>

namespace {

// An if chain is used because wxWidgets assigns event type values at run time, so they cannot be
// case labels. Dragging, releasing and the final change all become Track, which uses the position
// carried by the event.
ScrollCode CodeOf(wxEventType type)
{
    if (type == wxEVT_SCROLL_LINEUP)
        return ScrollCode::LineBack;
    if (type == wxEVT_SCROLL_LINEDOWN)
        return ScrollCode::LineForward;
    if (type == wxEVT_SCROLL_PAGEUP)
        return ScrollCode::PageBack;
    if (type == wxEVT_SCROLL_PAGEDOWN)
        return ScrollCode::PageForward;
    if (type == wxEVT_SCROLL_THUMBTRACK || type == wxEVT_SCROLL_THUMBRELEASE || type == wxEVT_SCROLL_CHANGED)
        return ScrollCode::Track;
    if (type == wxEVT_SCROLL_TOP)
        return ScrollCode::ToStart;
    if (type == wxEVT_SCROLL_BOTTOM)
        return ScrollCode::ToEnd;
    return ScrollCode::Other;
}

} // namespace

void TrackContainerWnd::MakeBars()
{
    // Both bars are made together, so a horizontal bar that is not null means the vertical one
    // exists too. SetScrollSizes relies on this.
    if (m_horizontalBar != nullptr)
        return;
    m_horizontalBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_verticalBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    for (wxScrollBar* bar : {m_horizontalBar, m_verticalBar}) {
        bar->Hide();
        // A range equal to the thumb size leaves nothing to scroll, so a bar that has not been
        // given a range reads position 0.
        bar->SetScrollbar(0, 1, 1, 1);
        for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
                                 wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                                 wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_CHANGED})
            bar->Bind(type, &TrackContainerWnd::OnScroll, this);
    }
}

void TrackContainerWnd::PlaceBars()
{
    const wxSize client = GetClientSize();
    const int border = (m_styleFlags & StyleBorder) != 0 ? 1 : 0;
    // Hidden bars count as 0 and leave their room to the viewport. With a client of 800 by 300, a
    // border of 1, an inset of 95 and only a vertical bar of 16, the viewport starts at 96 and is
    // 800 - 96 - 1 - 16 = 687 wide and 298 high.
    const int barHeight = IsBarShown(m_horizontalBar) ? m_horizontalBar->GetBestSize().y : 0;
    const int barWidth = IsBarShown(m_verticalBar) ? m_verticalBar->GetBestSize().x : 0;
    const int left = border + m_leftInset;
    const int width = std::max(0, client.x - left - border - barWidth);
    const int height = std::max(0, client.y - 2 * border - barHeight);
    m_viewport->SetSize(left, border, width, height);
    if (barHeight > 0)
        m_horizontalBar->SetSize(left, border + height, width, barHeight);
    if (barWidth > 0)
        m_verticalBar->SetSize(left + width, border, barWidth, height);
}

void TrackContainerWnd::SetLeftInset(int pixels)
{
    m_leftInset = pixels;
    PlaceBars();
    // The inset changes the viewport width, and the layout compares the scale's width with the
    // content, so the scale must be updated in between.
    m_timeScale.SetWidth(m_viewport->GetClientSize().x);
    RecalcLayout();
}

wxPoint TrackContainerWnd::GetScrollPosition() const
{
    // A hidden bar or one not made yet counts as position 0.
    return {IsBarShown(m_horizontalBar) ? m_horizontalBar->GetThumbPosition() : 0,
            IsBarShown(m_verticalBar) ? m_verticalBar->GetThumbPosition() : 0};
}

void TrackContainerWnd::SetScrollPosition(int x, int y)
{
    auto limitOf = [](const wxScrollBar* bar) {
        // A bar that is not shown allows only position 0, which also keeps the upper bound of the
        // clamp from falling below the lower one.
        return IsBarShown(bar) ? ScrollLimit({bar->GetRange(), bar->GetThumbSize()}) : 0;
    };
    SetScrollPos(wxHORIZONTAL, std::clamp(x, 0, limitOf(m_horizontalBar)));
    SetScrollPos(wxVERTICAL, std::clamp(y, 0, limitOf(m_verticalBar)));
}

void TrackContainerWnd::SetScrollPos(int orientation, int position)
{
    if (orientation == wxVERTICAL) {
        if (m_verticalBar == nullptr)
            return; // no rows were ever out of sight
        // For rows the bar itself holds the position. It is read back after setting because the
        // control may limit the value, and rows move and the host is told only when it really
        // changed.
        const int old = m_verticalBar->GetThumbPosition();
        m_verticalBar->SetThumbPosition(position);
        if (m_verticalBar->GetThumbPosition() != old) {
            PositionChildren();
            if (m_host != nullptr)
                m_host->OnVerticalScroll(m_verticalBar->GetThumbPosition());
            OnViewChanged();
        }
        return;
    }
    // Horizontally the time scale holds the offset, so this works without a bar. The position is
    // not limited here and the host is not told: callers such as ScrollBy and UpdateScrollRange do
    // that, as they know the old position. Where time 0 falls before and after shows whether the
    // rows need painting.
    const int before = m_timeScale.TimeToX(0);
    if (m_horizontalBar != nullptr)
        m_horizontalBar->SetThumbPosition(position);
    m_timeScale.SetScroll(position);
    const int shift = m_timeScale.TimeToX(0) - before;
    if (shift == 0)
        return;
    // Every row is painted again at the new offset: moving the pixels already on the
    // screen (a window scroll) leaves GTK 3 showing the old span in the rows.
    for (const ChildRecord& child : m_children)
        child.window->Refresh(false);
}

void TrackContainerWnd::SetScrollSizes(int contentWidth, int contentHeight)
{
    // While a selected element is being dragged, the ranges and bars stay as they are, so the view
    // does not shift under the pointer.
    for (const ChildRecord& child : m_children) {
        if (child.window->IsDragging() && child.window->GetSelectedElement() != nullptr)
            return;
    }
    const wxSize client = GetClientSize() - wxSize(m_leftInset, 0);
    if (m_horizontalBar == nullptr) {
        // Bars only take room from the content: what fits without them needs none. Nor
        // does a container not laid out yet, with no room for rows at all.
        const ScrollBarNeeds needs = NeededScrollBars(client.x, client.y, contentWidth, contentHeight, 0, 0);
        if (client.x <= 0 || client.y <= 0 || (!needs.horizontal && !needs.vertical)) {
            m_timeScale.SetScroll(0);
            return;
        }
        MakeBars();
    }
    // From here the real bar sizes count, because each bar shortens the page of the other
    // direction.
    const int barHeight = m_horizontalBar->GetBestSize().y;
    const int barWidth = m_verticalBar->GetBestSize().x;
    const ScrollBarNeeds needs =
        NeededScrollBars(client.x, client.y, contentWidth, contentHeight, barHeight, barWidth);

    if (needs.horizontal) {
        // The page is what the vertical bar leaves: a client of 400 with a bar of 16 gives 384.
        // Content of 1000 can then scroll to 616, so a thumb at 700 is moved to 616 and the host
        // gets both values. The page is at least 1 even when the bar is wider than the client.
        const int page = std::max(1, client.x - (needs.vertical ? barWidth : 0));
        const int old = m_horizontalBar->GetThumbPosition();
        // The limit is the content beyond the horizontal page.
        const int position = std::clamp(old, 0, ScrollLimit({contentWidth, page}));
        m_horizontalBar->SetScrollbar(position, page, contentWidth, page);
        if (position != old) {
            m_timeScale.SetScroll(position);
            if (m_host != nullptr)
                m_host->OnHorizontalScroll(old, position);
        }
    } else {
        // With the whole width in view the offset must return to 0, or the rows would stay shifted
        // with no bar to bring them back.
        m_timeScale.SetScroll(0);
        m_horizontalBar->SetScrollbar(0, 1, 1, 1);
    }
    if (needs.vertical) {
        const int page = std::max(1, client.y - (needs.horizontal ? barHeight : 0));
        const int old = m_verticalBar->GetThumbPosition();
        const int position = std::clamp(old, 0, ScrollLimit({contentHeight, page}));
        m_verticalBar->SetScrollbar(position, page, contentHeight, page);
        // The rows are not moved here. RecalcLayout calls PositionChildren after this method,
        // which reads the new thumb position.
        if (position != old && m_host != nullptr)
            m_host->OnVerticalScroll(position);
    } else {
        m_verticalBar->SetScrollbar(0, 1, 1, 1);
    }
    // Compared before the Show calls, which would make both sides equal. Only a bar that appears
    // or goes changes the viewport, so only then are the bars placed and the scale's width set
    // again.
    const bool changed = m_horizontalBar->IsShown() != needs.horizontal || m_verticalBar->IsShown() != needs.vertical;
    m_horizontalBar->Show(needs.horizontal);
    m_verticalBar->Show(needs.vertical);
    if (changed) {
        PlaceBars();
        m_timeScale.SetWidth(m_viewport->GetClientSize().x);
    }
}

void TrackContainerWnd::UpdateScrollRange()
{
    // Hidden rows count here too, unlike in the height layout. With no rows the end is 0.
    int64_t latest = 0;
    for (const ChildRecord& child : m_children)
        latest = std::max(latest, child.window->GetContentEnd());
    const int64_t limit =
        std::max<int64_t>(0, m_timeScale.TimeToAbsoluteX(latest) - m_timeScale.GetWidth());
    // Shorter content can leave the offset past the new limit: a latest end at pixel 1000 in a
    // width of 400 allows 600, so an offset of 700 is brought back to 600 and the host is told of
    // the move.
    if (limit < m_timeScale.GetScrollOffset()) {
        OnViewChanged();
        const int old = m_timeScale.GetScrollOffset();
        SetScrollPos(wxHORIZONTAL, static_cast<int>(limit));
        if (m_host != nullptr)
            m_host->OnHorizontalScroll(old, static_cast<int>(limit));
    }
    // The end time is set only on a real change, so repeated layouts do not announce a new view
    // each time.
    if (latest != m_timeScale.GetEndTime()) {
        m_timeScale.SetEndTime(latest);
        OnViewChanged();
    }
}

void TrackContainerWnd::ScrollBy(int orientation, ScrollCode code, int trackPosition)
{
    wxScrollBar* bar = orientation == wxHORIZONTAL ? m_horizontalBar : m_verticalBar;
    if (bar == nullptr)
        return;
    const wxSize viewport = m_viewport->GetClientSize();
    const int old = bar->GetThumbPosition();
    const int position = ScrollTargetPosition(code, old, trackPosition,
                                              orientation == wxHORIZONTAL ? viewport.x : viewport.y,
                                              {bar->GetRange(), bar->GetThumbSize()});
    SetScrollPos(orientation, position);
    // SetScrollPos tells the host about vertical moves itself but not about horizontal ones, so
    // those are reported here with the position from before.
    if (orientation == wxHORIZONTAL && m_host != nullptr)
        m_host->OnHorizontalScroll(old, position);
}

void TrackContainerWnd::OnScroll(wxScrollEvent& event)
{
    const int orientation = event.GetEventObject() == m_horizontalBar ? wxHORIZONTAL : wxVERTICAL;
    // The hook runs before ScrollBy, so an override still finds the old offset in the time scale.
    // The wheel and auto-scroll call ScrollBy directly and do not trigger it.
    if (orientation == wxHORIZONTAL)
        OnHorizontalBarMoved();
    ScrollBy(orientation, CodeOf(event.GetEventType()), event.GetPosition());
}

void TrackContainerWnd::OnWheel(wxMouseEvent& event)
{
    const int delta = event.GetWheelRotation();
    // With Ctrl held the wheel belongs to the host and scrolls nothing, even when no host is set.
    if (event.ControlDown()) {
        if (m_host == nullptr)
            return;
        if (event.ShiftDown())
            delta < 1 ? m_host->OnCtrlShiftWheelDown() : m_host->OnCtrlShiftWheelUp();
        else
            delta < 1 ? m_host->OnCtrlWheelDown() : m_host->OnCtrlWheelUp();
        return;
    }
    // Turning the wheel down moves later in time; without a horizontal bar it scrolls the rows.
    const ScrollCode code = delta < 1 ? ScrollCode::LineForward : ScrollCode::LineBack;
    // Only the direction of the turn matters: each event moves one line step, however large the
    // rotation.
    if (IsBarShown(m_horizontalBar))
        ScrollBy(wxHORIZONTAL, code, 0);
    else if (IsBarShown(m_verticalBar))
        ScrollBy(wxVERTICAL, code, 0);
}

void TrackContainerWnd::OnCharHook(wxKeyEvent& event)
{
    // With a host, Tab is consumed here and Shift is passed on as the argument. Every other key is
    // skipped so that normal key handling continues.
    if (event.GetKeyCode() == WXK_TAB && m_host != nullptr) {
        m_host->MoveFocus(event.ShiftDown());
        return;
    }
    event.Skip();
}

void TrackContainerWnd::OnAutoScrollRight()
{
    if ((m_styleFlags & StyleFollowContent) == 0)
        return;
    // The bars may not exist yet when a drag first reaches the edge. They can still be hidden
    // after this, in which case position and range count as 0.
    MakeBars();
    const int width = m_viewport->GetClientSize().x;
    const int position = m_horizontalBar->IsShown() ? m_horizontalBar->GetThumbPosition() : 0;
    const int range = m_horizontalBar->IsShown() ? m_horizontalBar->GetRange() : 0;
    // With a viewport of 400 at position 600, needed is 1010. A range of 1000 grows to that, while
    // a range already that long is only scrolled.
    const int needed = width + position + 10;
    if (range < needed) {
        // The timeline grows ten pixels beyond what is visible, one step at a time.
        m_timeScale.SetEndTime(m_timeScale.GetUnitsPerPixel() * needed);
        // Set directly because SetScrollSizes returns early during a drag of a selected element.
        // The added length is provisional: the next UpdateScrollRange puts the end time back to
        // the latest content end.
        m_horizontalBar->SetScrollbar(position, width, needed, width);
        if (!m_horizontalBar->IsShown()) {
            m_horizontalBar->Show();
            PlaceBars();
        }
    }
    ScrollBy(wxHORIZONTAL, ScrollCode::LineForward, 0);
}

void TrackContainerWnd::OnAutoScrollLeft()
{
    // Scrolling back stops at 0 and, unlike the right side, does not alter the range.
    if (IsBarShown(m_horizontalBar) && m_horizontalBar->GetThumbPosition() > 0)
        ScrollBy(wxHORIZONTAL, ScrollCode::LineBack, 0);
}
