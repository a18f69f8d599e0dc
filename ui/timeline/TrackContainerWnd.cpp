/*
 * Stacks rows from top to bottom in the order of m_children and passes their events on to an
 * optional host. Changes to rows, size or zoom end in RecalcLayout, which first shares out the
 * heights, then, if the horizontal range follows the content, updates the end time and the bars,
 * and finally positions the rows. Zoom methods change the shared time scale and then call
 * InvalidateAll, because a new scale alters the content width and with it the scroll limits.
 * Hidden rows keep their place in the list but take no room.
 */
#include "ui/timeline/TrackContainerWnd.h"

#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/layout/TrackHeightLayout.h"
#include "ui/toolkit/drawing/UiColour.h"

#include <algorithm>
#include <stdexcept>

#include <wx/dcclient.h>
#include <wx/settings.h>

TrackContainerWnd::TrackContainerWnd(wxWindow* parent, int styleFlags)
    : wxWindow(parent, wxID_ANY), m_styleFlags(styleFlags)
{
    const wxColour shade = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    SetBackgroundColour(DeriveUiColour(shade, UiColourMode::Darker, 0.2));
    m_viewport = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN);
    m_viewport->SetBackgroundColour(DeriveUiColour(shade, UiColourMode::Lighter, 0.85));
    // Bound only once the viewport exists, since OnSize places it and reads its width.
    Bind(wxEVT_SIZE, &TrackContainerWnd::OnSize, this);
    Bind(wxEVT_PAINT, &TrackContainerWnd::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &TrackContainerWnd::OnWheel, this);
    Bind(wxEVT_CHAR_HOOK, &TrackContainerWnd::OnCharHook, this);
    SetScrollSizes(0, 0);
}

TrackContainerWnd::~TrackContainerWnd()
{
    // The rows go first: they hold the time scale and this container as listener.
    m_children.clear();
    // Done here and not left to the base class destructor, which runs after the members, including
    // the time scale, are gone.
    m_viewport->DestroyChildren();
}

// ----- Rows -----

int TrackContainerWnd::IndexOfChild(const TrackWnd* track) const
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].window == track)
            return static_cast<int>(i);
    }
    return -1;
}

bool TrackContainerWnd::AppendChild(TrackWnd* track, int gap)
{
    return InsertChildAt(static_cast<int>(m_children.size()), track, gap);
}

bool TrackContainerWnd::InsertChildAt(int index, TrackWnd* track, int gap)
{
    // An index equal to the size is valid and appends. The check comes before the duplicate test,
    // so a bad index throws even for a row already in the list.
    if (index < 0 || index > static_cast<int>(m_children.size()))
        throw std::out_of_range("track container index");
    if (IndexOfChild(track) >= 0)
        return false;
    if (track->GetParent() != m_viewport)
        track->Reparent(m_viewport);
    // The row's height at this moment becomes its base height for every later layout, so it must
    // be sized before insertion. The last field stays 0 until a layout runs with the row shown.
    m_children.insert(m_children.begin() + index, {track, gap, track->GetSize().y, 0});
    RecalcLayout();
    return true;
}

bool TrackContainerWnd::InsertChildAfter(TrackWnd* after, TrackWnd* track, int gap)
{
    // Gives false both when the row to follow is unknown and when the new row is already a child;
    // an existing row is not moved.
    const int index = IndexOfChild(after);
    return index >= 0 && InsertChildAt(index + 1, track, gap);
}

bool TrackContainerWnd::RemoveChild(TrackWnd* track)
{
    const int index = IndexOfChild(track);
    if (index < 0)
        return false;
    // The record goes before the window, so nothing that walks m_children during Destroy meets a
    // dying row. The caller's pointer must not be used afterwards.
    m_children.erase(m_children.begin() + index);
    track->Destroy();
    RecalcLayout();
    return true;
}

void TrackContainerWnd::CollectChildren(std::vector<TrackWnd*>* tracks) const
{
    for (const ChildRecord& child : m_children)
        tracks->push_back(child.window);
}

bool TrackContainerWnd::HasSelection() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const ChildRecord& child) { return child.window->GetSelectedElement() != nullptr; });
}

void TrackContainerWnd::SetAllChildrenActive(bool active)
{
    for (const ChildRecord& child : m_children) {
        child.window->SetActive(active);
        // Deactivating also takes the focus away, but activating does not give it to any row.
        if (!active)
            child.window->SetFocused(false);
        child.window->Refresh(false);
    }
}

void TrackContainerWnd::ScrollChildIntoView(TrackWnd* track, bool exclusive)
{
    for (const ChildRecord& child : m_children)
        child.window->SetActive(child.window == track);
    if (!exclusive || !IsBarShown(m_verticalBar))
        return;
    // The rectangle is relative to the viewport, so adding the thumb position gives content
    // coordinates. With a page of 300 and the thumb at 100, a row whose top is at -20 scrolls to
    // 80, and one that ends at 350 scrolls to 350 + 100 - 300 = 150. GetBottom is inclusive, hence
    // the + 1.
    const wxRect rect = track->GetRect();
    const int position = m_verticalBar->GetThumbPosition();
    const int page = m_viewport->GetClientSize().y;
    if (rect.GetTop() < 0)
        SetScrollPos(wxVERTICAL, std::max(0, rect.GetTop() + position));
    else if (rect.GetBottom() + 1 > page)
        SetScrollPos(wxVERTICAL,
                     std::min(rect.GetBottom() + 1 + position - page, m_verticalBar->GetRange() - page));
}

void TrackContainerWnd::RefreshChildren()
{
    for (const ChildRecord& child : m_children)
        child.window->Refresh(false);
}

void TrackContainerWnd::InvalidateChildren()
{
    RefreshChildren();
}

// Takes only the focus from the other rows; their selected elements stay selected. DeselectOthers
// is the one that clears those.
void TrackContainerWnd::ClearOtherSelections(TrackWnd* track)
{
    for (const ChildRecord& child : m_children) {
        if (child.window != track)
            child.window->SetFocused(false);
    }
}

void TrackContainerWnd::DeselectOthers(TrackWnd* track)
{
    for (const ChildRecord& child : m_children) {
        if (child.window == track)
            continue;
        if (TrackElement* selected = child.window->GetSelectedElement())
            selected->SetSelected(false);
    }
}

// ----- Zoom -----

void TrackContainerWnd::ZoomIn()
{
    if (m_timeScale.CanZoomIn())
        m_timeScale.ZoomIn();
    InvalidateAll();
}

void TrackContainerWnd::ZoomOut()
{
    if (m_timeScale.CanZoomOut())
        m_timeScale.ZoomOut();
    InvalidateAll();
}

void TrackContainerWnd::StepZoom()
{
    m_timeScale.StepZoom();
    InvalidateAll();
}

void TrackContainerWnd::ResetZoom()
{
    m_timeScale.ResetZoom();
    InvalidateAll();
}

void TrackContainerWnd::ZoomToRange(int64_t start, int64_t end)
{
    m_timeScale.ZoomToRange(start, end);
    InvalidateAll();
}

void TrackContainerWnd::SetVisibleSpan(int64_t span)
{
    m_timeScale.SetVisibleSpan(span);
    InvalidateAll();
}

void TrackContainerWnd::InvalidateAll()
{
    // Layout comes first because it may move the scroll offset and the end time; the repaints then
    // use the final values.
    RecalcLayout();
    OnViewChanged();
    Refresh(false);
    RefreshChildren();
}

// ----- Layout -----

void TrackContainerWnd::LayoutHeights()
{
    std::vector<TrackRowSize> rows;
    std::vector<ChildRecord*> visible;
    for (ChildRecord& child : m_children) {
        if (!child.window->IsShown())
            continue;
        // Layout starts from the base height and not from the last result, so repeated layouts do
        // not build on each other. The max keeps a row's upper limit from falling below its floor.
        rows.push_back({child.gap, child.baseHeight, std::max(child.baseHeight, child.window->GetMaxRowHeight())});
        visible.push_back(&child);
    }
    // Rows and visible are filled together, so heights[i] belongs to visible[i].
    const std::vector<int> heights = LayoutTrackHeights(rows, m_viewport->GetClientSize().y);
    for (size_t i = 0; i < visible.size(); ++i)
        visible[i]->height = heights[i];
}

void TrackContainerWnd::PositionChildren()
{
    // Rows start above the viewport by the amount scrolled: with the thumb at 30, a first row 40
    // high and a gap of 2, the tops are at -30 and 12.
    int y = IsBarShown(m_verticalBar) ? -m_verticalBar->GetThumbPosition() : 0;
    const int width = m_viewport->GetClientSize().x;
    bool moved = false;
    for (const ChildRecord& child : m_children) {
        if (!child.window->IsShown())
            continue;
        const wxRect wanted(0, y, width, child.height);
        // Rows already in place are left alone, and the host hears of a layout only if at least
        // one row moved or changed size.
        if (child.window->GetRect() != wanted) {
            child.window->SetSize(wanted);
            child.window->Refresh(false);
            moved = true;
        }
        y += child.height + child.gap;
    }
    if (moved) {
        m_viewport->Refresh(false);
        if (m_host != nullptr)
            m_host->OnTrackLayoutChanged();
    }
}

void TrackContainerWnd::RecalcLayout()
{
    LayoutHeights();
    if ((m_styleFlags & StyleFollowContent) == 0) {
        PositionChildren();
        OnViewChanged();
        return;
    }
    int total = 0;
    for (const ChildRecord& child : m_children) {
        if (child.window->IsShown())
            total += child.gap + child.height;
    }
    // Must run before the content width is computed, as it sets the end time that the width is
    // taken from.
    UpdateScrollRange();
    const int contentWidth = static_cast<int>(m_timeScale.TimeToAbsoluteX(m_timeScale.GetEndTime()));
    SetScrollSizes(contentWidth, total);
    // Content 1000 pixels wide in a viewport of 400 gives a limit of 600, so an offset of 700 is
    // pulled back to 600.
    const int limit = std::max(0, contentWidth - m_viewport->GetClientSize().x);
    if (m_timeScale.GetScrollOffset() > limit) {
        const int old = m_timeScale.GetScrollOffset();
        SetScrollPos(wxHORIZONTAL, limit);
        if (m_host != nullptr)
            m_host->OnHorizontalScroll(old, limit);
    }
    // Comes last because the steps above may have changed the vertical thumb and the viewport
    // width, and both are read here.
    PositionChildren();
}

void TrackContainerWnd::OnSize(wxSizeEvent&)
{
    // The viewport has to be resized first, since the scale takes its width from it and the layout
    // relies on both.
    PlaceBars();
    m_timeScale.SetWidth(m_viewport->GetClientSize().x);
    RecalcLayout();
}

void TrackContainerWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
}

// ----- TrackListener defaults -----

void TrackContainerWnd::OnContentEndChanged(TrackPaneBase*, int64_t)
{
    // The bars follow too, so that no range is left to scroll into past the new end.
    RecalcLayout();
}

void TrackContainerWnd::OnSelectionChanged(TrackPaneBase* track, TrackElement* element)
{
    for (const ChildRecord& child : m_children) {
        // Finds the row as a TrackWnd by comparing base pointers. A track that is not in the list
        // leaves every focus as it was, yet the host is still told.
        if (static_cast<TrackPaneBase*>(child.window) == track) {
            ClearOtherSelections(child.window);
            break;
        }
    }
    if (m_host != nullptr)
        m_host->OnTrackSelection(track, element);
}
