/*
 * Keeps the strip's cells in step with the model's main video and turns mouse, wheel, key and
 * focus events into selection, hover and scroll changes. Cells are addressed by index; model ids
 * are looked up from the index when needed, so none is kept here. Geometry comes from GetLayout, a
 * snapshot of the client size, text height and scroll that hit tests and cell rectangles share.
 * SetSelection is the path for user selections: it repaints, scrolls the cell into view and tells
 * the owner. Pictures arrive later through the result handlers of two workers.
 */
#include "ui/panes/ClipStripView.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaInfoWorker.h"
#include "playback/thumbnails/ThumbnailWorker.h"
#include "resources/StringTable.h"
#include "ui/panes/ClipStripOwner.h"
#include "ui/panes/StripDropTarget.h"
#include "ui/panes/core/ClipMarkerNames.h"
#include "ui/panes/core/DockIds.h"
#include "ui/toolkit/drawing/UiFont.h"

namespace {

// How far the pointer moves with the button down before a clip is dragged.
int DragThreshold(const wxWindow* window)
{
    // The metric is -1 where the platform has none, so the floor of 2 keeps the threshold at 4
    // pixels or more. OnMotion compares with "greater than": at a threshold of 4 the fifth pixel
    // starts the drag.
    return 2 * std::max(2, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, window));
}

} // namespace

// wxWANTS_CHARS lets the arrow keys reach OnKeyDown instead of being used up by dialog-style
// navigation.
ClipStripView::ClipStripView(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
      m_scrollBar(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL)),
      m_dropTarget(new StripDropTarget(*this)), m_thumbnailWorker(std::make_unique<ThumbnailWorker>()),
      m_transitionImageWorker(std::make_unique<MediaInfoWorker>())
{
    // Stops the toolkit from erasing the background before each paint, which would flicker and is
    // needed for buffered drawing.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(GetUiFont());
    SetDropTarget(m_dropTarget);
    CreateColours();
    m_thumbnailWorker->SetThumbnailSize(StripLayout::kThumbnailWidth, StripLayout::kThumbnailHeight);
    m_thumbnailWorker->SetResultHandler([this](std::unique_ptr<MediaInfoRequest> result) {
        OnThumbnail(std::move(result));
    });
    m_transitionImageWorker->SetResultHandler([this](std::unique_ptr<MediaInfoRequest> result) {
        OnGapPicture(std::move(result));
    });
    Bind(wxEVT_PAINT, &ClipStripView::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const wxSize client = GetClientSize();
        const int barHeight = m_scrollBar->GetBestSize().y;
        // The bar is placed before anything is measured, because GetLayout subtracts its height
        // from the room for the cells.
        m_scrollBar->SetSize(0, client.y - barHeight, client.x, barHeight);
        UpdateScrollSizes();
        Refresh(false);
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &ClipStripView::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &ClipStripView::OnLeftDown, this); // a second quick press is a press too
    Bind(wxEVT_LEFT_UP, &ClipStripView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ClipStripView::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &ClipStripView::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &ClipStripView::OnWheel, this);
    // The capture is already gone when this event comes, so only the flag is cleared; calling
    // ReleaseMouse here, as Disarm does, would be an error.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_mouseDownArmed = false; });
    Bind(wxEVT_KEY_DOWN, &ClipStripView::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &ClipStripView::OnContextMenu, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        OnFocus(true);
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        OnFocus(false);
        event.Skip();
    });
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        CreateColours();
        Refresh(false);
        event.Skip();
    });
    // The bar counts in pixels, so the line buttons ignore its position and move by one layout
    // step instead.
    m_scrollBar->Bind(wxEVT_SCROLL_LINEUP, [this](wxScrollEvent&) { ScrollTo(m_scroll - GetLayout().Step()); });
    m_scrollBar->Bind(wxEVT_SCROLL_LINEDOWN, [this](wxScrollEvent&) { ScrollTo(m_scroll + GetLayout().Step()); });
    for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        m_scrollBar->Bind(type, [this](wxScrollEvent& event) { ScrollTo(event.GetPosition()); });
}

ClipStripView::~ClipStripView()
{
    // The workers' threads end before the handlers that reach this window go.
    m_thumbnailWorker.reset();
    m_transitionImageWorker.reset();
    // A window that goes while it holds the mouse would leave the toolkit's capture
    // stack pointing at it.
    if (HasCapture())
        ReleaseMouse();
}

// ----- Content -----

const StripItemRecord* ClipStripView::GetItem(int index) const
{
    // Null for an index outside the cells. The pointer goes into the vector, so it must not be
    // held across a change of the clips.
    return index >= 0 && index < GetClipCount() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

// Null both for an index out of range and for a cell without a transition, so callers can use it
// as the test for a placed one.
const StripGapRecord* ClipStripView::GetGap(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_gaps.size()) || !m_gaps[static_cast<size_t>(index)])
        return nullptr;
    return &*m_gaps[static_cast<size_t>(index)];
}

// The model stays attached and the owner is not told. The records go first, so that
// UpdateScrollSizes measures a strip of no clips.
void ClipStripView::Clear()
{
    m_items.clear();
    m_gaps.clear();
    m_thumbnailWorker->Drain();
    m_transitionImageWorker->ClearQueue();
    m_selection = {-1, StripCell::None};
    m_hover = m_dropMarker = {};
    UpdateScrollSizes();
    Refresh(false);
}

// Starts from an empty strip each time; a null model leaves it empty.
void ClipStripView::LoadFromModel(TimelineModel* model)
{
    Clear();
    m_model.Attach(model);
    if (!model)
        return;
    std::vector<int> clips;
    model->ListItemIdsOfStream(StreamMainVideo, &clips);
    m_items.reserve(clips.size());
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        const int id = clips[static_cast<size_t>(index)];
        wxString path, name;
        model->GetItemTitle(&path, id);
        model->GetItemName(&name, id);
        int64_t mediaIn = 0, mediaOut = 0;
        model->GetItemMediaRange(id, &mediaIn, &mediaOut);
        // The model's units become whole milliseconds, the remainder dropped; 32 bits hold about
        // 24 days of them.
        InsertClipRecord(index, path, static_cast<int32_t>(mediaIn / UnitsPerMillisecond), name);
    }
    // The transition before clip i + 1 sits in cell i.
    for (int gap = 0; gap + 1 < static_cast<int>(clips.size()); ++gap) {
        // With three clips the loop visits cells 0 and 1, asking for the transitions before clips
        // 1 and 2. Clear emptied m_gaps, so the InsertClipRecord calls above must have made these
        // slots before they are written.
        const int transition = model->FindTransitionBefore(clips[static_cast<size_t>(gap) + 1]);
        wxString typeName;
        if (transition < 0 || Failed(model->GetItemTransitionTypeName(transition, &typeName)))
            continue;
        m_gaps[static_cast<size_t>(gap)] = StripGapRecord{typeName, TransitionPicturePath(typeName), nullptr};
        RequestGapPicture(*m_gaps[static_cast<size_t>(gap)]);
    }
    // Set directly, not through SetSelection, so loading a project sends the owner no selection
    // report.
    if (m_selection.kind == StripCell::None && !m_items.empty())
        m_selection = {0, StripCell::Clip};
    UpdateScrollSizes();
    Refresh(false);
}

// Checked against the model's own count, not the strip's records; -1 without a model or outside
// that range.
int ClipStripView::ClipIdAt(int index) const
{
    const TimelineModel* model = m_model.GetModel();
    if (!model || index < 0 || index >= model->GetItemCount(StreamMainVideo))
        return -1;
    return model->GetNthItemIdOfStream(StreamMainVideo, index);
}

// A transition is found through the clip after it, so the cell behind the last clip gives -1. The
// test of gapIndex is needed because -1 would otherwise look up clip 0. A valid next also proves
// that a model is attached.
int ClipStripView::TransitionIdAt(int gapIndex) const
{
    const int next = ClipIdAt(gapIndex + 1);
    return next >= 0 && gapIndex >= 0 ? m_model.GetModel()->FindTransitionBefore(next) : -1;
}

// ----- Geometry -----

int ClipStripView::TextHeight() const
{
    return GetCharHeight();
}

// Made anew on each call, so a layout obtained before a scroll or resize no longer matches the
// window.
StripLayout ClipStripView::GetLayout() const
{
    StripMetrics metrics;
    const wxSize client = GetClientSize();
    metrics.clientWidth = client.x;
    metrics.clientHeight = client.y - m_scrollBar->GetSize().y;
    metrics.fontHeight = TextHeight();
    metrics.scroll = m_scroll;
    return StripLayout(metrics);
}

// Pulls the scroll position back when the content shrinks or the window grows: content 1000 and
// page 400 turn a scroll of 700 into 600, and content narrower than the page gives 0. It does not
// repaint; the callers do.
void ClipStripView::UpdateScrollSizes()
{
    const StripLayout layout = GetLayout();
    const int page = std::max(1, GetClientSize().x);
    const int content = layout.ContentWidth(GetClipCount());
    m_scroll = std::clamp(m_scroll, 0, std::max(0, content - page));
    m_scrollBar->SetScrollbar(m_scroll, page, content, page);
}

// Takes any position and clamps it, so callers need not check the ends. An unchanged position
// costs no repaint.
void ClipStripView::ScrollTo(int position)
{
    const int page = std::max(1, GetClientSize().x);
    const int content = GetLayout().ContentWidth(GetClipCount());
    const int clamped = std::clamp(position, 0, std::max(0, content - page));
    if (clamped == m_scroll)
        return;
    m_scroll = clamped;
    m_scrollBar->SetThumbPosition(m_scroll);
    Refresh(false);
}

void ClipStripView::OnWheel(wxMouseEvent& event)
{
    const int line = std::max(1, GetLayout().Step());
    // Multiplying before dividing keeps the small turns of fine wheels: a rotation of 30 with a
    // delta of 120 and a step of 100 moves 25 pixels, where dividing first would give 0. Turning
    // the wheel up scrolls towards the first clip.
    ScrollTo(m_scroll - event.GetWheelRotation() * line / std::max(1, event.GetWheelDelta()));
}

// A clip's rectangle is stretched down to the end of its name band, so that repainting the cell
// covers the name too. A position of kind None gives an empty rectangle, which RefreshCell and
// EnsureVisible ignore.
EdgeRect ClipStripView::CellRect(const StripLayout& layout, StripPosition position) const
{
    if (position.kind == StripCell::Clip) {
        EdgeRect rect = layout.ClipRect(position.index);
        rect.bottom = layout.NameBandRect(position.index, TextHeight()).bottom;
        return rect;
    }
    if (position.kind == StripCell::Transition)
        return layout.TransitionRect(position.index);
    return {};
}

void ClipStripView::RefreshCell(StripPosition position)
{
    const EdgeRect rect = CellRect(GetLayout(), position);
    if (!rect.IsEmpty())
        RefreshRect(wxRect(rect.left, rect.top, rect.Width(), rect.Height()).Inflate(2), false);
}

void ClipStripView::EnsureVisible(StripPosition position)
{
    const StripLayout layout = GetLayout();
    const EdgeRect rect = CellRect(layout, position);
    if (!rect.IsEmpty())
        ScrollTo(layout.ScrollToShow(rect));
}

// The layout is not told how many clips there are, so a raw hit may lie past the last cell; Clamp
// brings it back. None means the point hit no cell.
std::optional<StripPosition> ClipStripView::HitAndClamp(wxPoint point) const
{
    std::optional<StripPosition> hit = GetLayout().HitTest({point.x, point.y}, TextHeight());
    if (hit)
        StripLayout::Clamp(&*hit, GetClipCount());
    return hit;
}

// ----- Selection, hover and drop marker -----

void ClipStripView::SetSelection(StripPosition position)
{
    // An unchanged position is not filtered out, unlike in SetHover: pressing the selected cell
    // again reports it to the owner again.
    const StripPosition old = m_selection;
    m_selection = position;
    // Both cells are repainted at the present scroll position; if EnsureVisible then scrolls,
    // ScrollTo repaints the whole strip anyway.
    RefreshCell(old);
    RefreshCell(position);
    EnsureVisible(position);
    NotifySelection();
}

// An empty transition cell can be selected, but no report is sent for it.
void ClipStripView::NotifySelection()
{
    if (!m_owner)
        return;
    if (const StripItemRecord* item = m_selection.kind == StripCell::Clip ? GetItem(m_selection.index) : nullptr)
        m_owner->OnItemSelected(m_selection.index, item->path);
    else if (m_selection.kind == StripCell::Transition && GetGap(m_selection.index))
        m_owner->OnGapSelected(m_selection.index);
}

void ClipStripView::SetHover(StripPosition position)
{
    // Motion events come in quick succession, mostly within one cell; this keeps them from
    // repainting it each time.
    if (position == m_hover)
        return;
    const StripPosition old = m_hover;
    m_hover = position;
    RefreshCell(old);
    RefreshCell(position);
}

void ClipStripView::SetDropMarker(StripPosition position)
{
    if (position == m_dropMarker)
        return;
    m_dropMarker = position;
    Refresh(false);
}

// ----- Mouse and keys -----

void ClipStripView::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    // A press that hits no cell leaves the selection as it was.
    if (const std::optional<StripPosition> hit = HitAndClamp(event.GetPosition()))
        SetSelection(*hit);
    m_mouseDownArmed = true;
    m_mouseDown = event.GetPosition();
    // Double clicks come through here as well, and capturing a mouse already held is an error in
    // the toolkit.
    if (!HasCapture())
        CaptureMouse();
    event.Skip();
}

void ClipStripView::OnLeftUp(wxMouseEvent& event)
{
    Disarm();
    event.Skip();
}

// Reached from both the button's release and the loss of focus; whichever comes second finds the
// flag cleared and does nothing.
void ClipStripView::Disarm()
{
    if (!m_mouseDownArmed)
        return;
    m_mouseDownArmed = false;
    if (HasCapture())
        ReleaseMouse();
}

void ClipStripView::OnMotion(wxMouseEvent& event)
{
    const std::optional<StripPosition> hit = HitAndClamp(event.GetPosition());
    if (hit && hit->kind == StripCell::Clip && GetItem(hit->index)) {
        ShowClipTip(hit->index, event.GetPosition());
        SetHover(*hit);
    } else {
        UnsetToolTip();
        // Forgetting the point lets the tip be built again when the pointer comes back to the very
        // same spot.
        m_lastTipPoint = {-1, -1};
        SetHover(hit ? *hit : StripPosition{});
    }
    if (m_mouseDownArmed && event.LeftIsDown() && m_selection.kind == StripCell::Clip && GetItem(m_selection.index)) {
        const wxPoint moved = event.GetPosition() - m_mouseDown;
        // Measured from the point of the press, not from the last event, so a slow movement adds
        // up until it passes the threshold on either axis.
        if (std::abs(moved.x) > DragThreshold(this) || std::abs(moved.y) > DragThreshold(this))
            StartDrag();
    }
    event.Skip();
}

void ClipStripView::OnLeave(wxMouseEvent& event)
{
    SetHover({});
    UnsetToolTip();
    m_lastTipPoint = {-1, -1};
    event.Skip();
}

// The index must name an existing clip, since the label is read from m_items unchecked; OnMotion
// tests it with GetItem first. A repeated event at the same point returns early and leaves the tip
// alone.
void ClipStripView::ShowClipTip(int index, wxPoint point)
{
    if (point == m_lastTipPoint)
        return;
    m_lastTipPoint = point;
    const TimelineModel* model = m_model.GetModel();
    const int id = ClipIdAt(index);
    std::vector<TimedName> marks;
    int64_t start = 0, end = 0;
    if (model && id >= 0) {
        m_model.GetModel()->GetItemTimes(id, &start, &end);
        for (int mark = 0; mark < model->GetMarkerCount(); ++mark) {
            if (const TimelineMarker* marker = model->GetMarkerAt(mark))
                marks.push_back({marker->GetTime(), marker->name});
        }
    }
    wxString names = ClipMarkerNames(marks, start, end);
    if (names.empty())
        names = LoadResourceString(dockids::kStrNoMarkers);
    SetToolTip(FormatResourceString(dockids::kStrClipTip, m_items[static_cast<size_t>(index)].label, names));
}

void ClipStripView::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_DELETE || code == WXK_NUMPAD_DELETE) {
        DeleteSelection();
        return;
    }
    if (code != WXK_LEFT && code != WXK_RIGHT && code != WXK_NUMPAD_LEFT && code != WXK_NUMPAD_RIGHT) {
        // Other keys are passed on, while Delete and the arrows end here even when they change
        // nothing.
        event.Skip();
        return;
    }
    const bool left = code == WXK_LEFT || code == WXK_NUMPAD_LEFT;
    StripPosition next = left ? StripLayout::StepLeft(m_selection, GetClipCount())
                              : StripLayout::StepRight(m_selection, GetClipCount());
    StripLayout::Clamp(&next, GetClipCount());
    // At either end the clamped step can equal the selection; the test then spares the owner a
    // repeated report.
    if (next != m_selection)
        SetSelection(next);
}

void ClipStripView::OnFocus(bool gained)
{
    if (m_owner) {
        if (gained)
            m_owner->OnStripFocused();
        else
            m_owner->OnStripFocusLost();
    }
    // Without focus a pending press must not turn into a drag, and the captured mouse has to be
    // given back.
    if (!gained)
        Disarm();
    Refresh(false);
}

bool ClipStripView::AreShownPicturesReady() const
{
    const StripLayout layout = GetLayout();
    const int width = GetClientSize().x;
    // Starts at the first cell that can be in view: a scroll of 250 with a step of 100 begins at
    // clip 2. The loop ends at the first cell beyond the right edge, so the cost does not grow
    // with the project. An empty strip counts as ready.
    for (int index = std::max(0, m_scroll / std::max(1, layout.Step())); index < GetClipCount(); ++index) {
        const EdgeRect rect = layout.ClipRect(index);
        if (rect.left >= width)
            break;
        if (rect.right > 0 && !m_items[static_cast<size_t>(index)].image)
            return false;
    }
    return true;
}
