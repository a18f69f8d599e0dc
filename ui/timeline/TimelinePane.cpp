/*
 * Hosts the timeline control, the time ruler and the optional strip in one panel and passes events
 * between them, the model and the pane's listener. The ruler and the strip draw with the control's
 * time scale, so a zoom or scroll of the control must be followed by a refresh of the other two.
 * The header panel owns the pair links, and they are copied to the model whenever a layout, a
 * model or a link changes. The cursor and the selected range live in the global time selection,
 * which the pane reads for zooming and writes for seeking. Most notifications are forwarded to a
 * listener that may be absent, with a neutral answer in its place.
 */
#include "ui/timeline/TimelinePane.h"

#include <algorithm>

#include <wx/toplevel.h>

#include "document/preferences/MainWindowSettings.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

namespace {

constexpr int kStrStripCaption = 530;
// Key of the strip's state in the saved layout. Saving and loading must use the same name: with
// another one, stored layouts would load with the strip hidden.
const wxString kStripValueName = "stripVisible";
// Selection sources of the time selection.
constexpr int kSourceUser = 0;
constexpr int kSourceRange = 1;

// Tracks hidden by the default layout, in the order they are hidden.
constexpr int kHiddenByDefault[] = {5, 6, 3, 4, 2, 7, 8, 9};

// An empty result means that the key is not a navigation key, and HandleKey then goes on to test
// the numeric keypad.
std::optional<TimelineKey> KeyOf(int code)
{
    switch (code) {
    case WXK_LEFT: return TimelineKey::Left;
    case WXK_RIGHT: return TimelineKey::Right;
    case WXK_HOME: return TimelineKey::Home;
    case WXK_END: return TimelineKey::End;
    default: return std::nullopt;
    }
}

} // namespace

TimelinePane::TimelinePane(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxWANTS_CHARS)
{
    // Created first because the ruler and the strip below are given a pointer to its time scale,
    // which has to outlive their use of it.
    m_control = new TimelineControl(this);
    m_control->SetEditListener(this);
    m_control->SetHost(this);
    m_ruler = new TimeRulerWnd(this, this, &m_control->GetTimeScale());
    m_ruler->SetEventSink(this);
    m_strip = new TimelineStripWnd(this, this, &m_control->GetTimeScale(), LoadResourceString(kStrStripCaption),
                                   nullptr);
    m_strip->SetEventSink(this);
    m_dropTarget = new MediaDropTarget(this);
    // The window takes ownership of the drop target, as wxWidgets defines it, so m_dropTarget is
    // only a reference and must not be deleted by the pane.
    SetDropTarget(m_dropTarget);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutChildren();
        event.Skip();
    });
    // The hook sees a key before the focused child does. Skipping the unhandled ones lets them
    // travel on; without that, the child windows would get no key input.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (!HandleKey(event))
            event.Skip();
    });
    // Fires when a child window inside the pane takes the focus, so a click on a track or the
    // ruler counts as focusing the timeline.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        if (m_listener)
            m_listener->OnTimelineFocused();
        event.Skip();
    });
    // Comes last since it shows tracks and sizes children, for which the control, the ruler and
    // the strip must all exist.
    ResetLayout();
}

// The child windows are destroyed by the base class after this body, when the pane's own part is
// already gone. Clearing both pointers keeps the control from calling back into it while it
// closes.
TimelinePane::~TimelinePane()
{
    m_control->SetEditListener(nullptr);
    m_control->SetHost(nullptr);
}

// ----- Layout -----

void TimelinePane::LayoutChildren()
{
    const wxSize client = GetClientSize();
    // A pane narrower than the header column would give a negative width, so it is cut to 0. If
    // the column were 100 wide, a client width of 800 would leave 700 for the ruler and the strip.
    const int trackWidth = std::max(0, client.x - kHeaderWidth);
    m_ruler->SetSize(kHeaderWidth, 0, trackWidth, kRulerHeight);
    m_ruler->GetHeaderColumn()->SetSize(0, 0, kHeaderWidth, kRulerHeight);
    m_strip->Show(m_stripVisible);
    m_strip->GetHeaderColumn()->Show(m_stripVisible);
    // Running top edge: the strip adds its height only while visible, so the control moves up
    // under the ruler when the strip is hidden.
    int top = kRulerHeight;
    if (m_stripVisible) {
        m_strip->SetSize(kHeaderWidth, top, trackWidth, kStripHeight);
        m_strip->GetHeaderColumn()->SetSize(0, top, kHeaderWidth, kStripHeight);
        top += kStripHeight;
    }
    // Starts at x 0 and takes the full width, unlike the ruler and the strip, because the control
    // contains its own header column.
    m_control->SetSize(0, top, client.x, std::max(0, client.y - top));
    Refresh();
}

void TimelinePane::SetStripVisible(bool visible)
{
    m_stripVisible = visible;
    LayoutChildren();
}

void TimelinePane::ResetLayout()
{
    // Set directly and not through SetStripVisible, so that the children are laid out once, after
    // the tracks have been switched.
    m_stripVisible = false;
    m_control->ShowTrack(TrackIdMainVideo, true);
    m_control->ShowTrack(TrackIdMainAudio, true);
    for (int id : kHiddenByDefault)
        m_control->ShowTrack(id, false);
    LayoutChildren();
}

// The control supplies the document and the pane adds its own value to it; LoadLayout reads both
// parts back from the same document.
MarkupDocument TimelinePane::SaveLayout() const
{
    MarkupDocument document = m_control->SaveLayout();
    document.WriteValue(kStripValueName, MarkupValueType::Int32, m_stripVisible ? 1 : 0);
    return document;
}

void TimelinePane::SaveLayout(MarkupDocument* out) const
{
    *out = SaveLayout();
}

void TimelinePane::LoadLayout(const MarkupDocument& document)
{
    m_control->LoadLayout(document);
    // The loaded layout may have changed the pair links in the header panel, and the model keeps
    // its own copy of them.
    ShareLinksWithModel();
    int32_t strip = 0; // a layout without the value hides the strip
    int cursor = 0;
    document.ReadValue(kStripValueName, strip, cursor, MarkupValueType::Int32);
    SetStripVisible(strip != 0);
    m_ruler->Refresh();
}

// ----- Project -----

void TimelinePane::SetModel(TimelineModel* model)
{
    // The model is attached first because ShareLinksWithModel writes to the attached one. The
    // links are thus in the model before the control starts to read it.
    m_model.Attach(model);
    ShareLinksWithModel();
    m_control->SetProject(model);
}

void TimelinePane::Reload(TimelineModel* model)
{
    m_model.Attach(model);
    ShareLinksWithModel();
    int64_t start = 0, end = 0;
    // The time selection is kept aside, set to 0 for the duration of the reload and put back
    // afterwards, so the user's cursor or range survives the rebuild.
    g_timeSelection.GetSelection(&start, &end);
    g_timeSelection.SetSelection(0, 0, 2);
    m_control->ReloadProject(model);
    FillStripFromModel();
    g_timeSelection.SetSelection(start, end, kSourceUser);
    Redraw();
}

// Gives the strip the model, then one element for each mark the model returns, skipping null
// entries. The snap lists are refreshed after the loop so that they take in the whole set.
void TimelinePane::FillStripFromModel()
{
    m_strip->SetModel(m_model.GetModel());
    for (int i = 0; i < m_model.GetMarkCount(); ++i)
        if (const TimelineMarker* mark = m_model.GetMarkAt(i))
            m_strip->AddElementForMark(mark->GetId());
    m_strip->RefreshSnapLists();
}

// A null document is allowed and reloads the pane with a null model, which is how a project is
// taken off the screen.
void TimelinePane::SetDocument(ProjectDocument* document)
{
    m_document = document;
    Reload(document ? document->GetModel() : nullptr);
}

// ----- Forwarders -----

void TimelinePane::ShowTrack(int id, bool show)
{
    m_control->ShowTrack(id, show);
    m_ruler->Refresh();
}

void TimelinePane::ToggleTrack(int id)
{
    ShowTrack(id, !IsTrackVisible(id));
}

bool TimelinePane::IsTrackVisible(int id) const
{
    return m_control->IsTrackVisible(id);
}

bool TimelinePane::IsTrackActive(int track) const
{
    // A track that does not exist counts as inactive, so callers need not check the id first.
    const TrackWnd* window = m_control->FindTrack(track);
    return window && window->IsActive();
}

bool TimelinePane::IsGroupOpen(int group) const
{
    return m_control->GetHeaderPanel().IsGroupOpen(group);
}

void TimelinePane::SetGroupOpen(int group, bool open)
{
    m_control->GetHeaderPanel().SetGroupOpen(group, open);
}

// Searches the main video track only. If no element has the id, the present selection stays as it
// is.
void TimelinePane::SelectItem(int itemId)
{
    TrackWnd* track = m_control->FindTrack(TrackIdMainVideo);
    for (int index = 0; track && index < track->GetElementCount(); ++index)
        if (TrackElement* element = track->GetElementAt(index); element && element->GetItemId() == itemId)
            track->SelectElement(element, false);
}

bool TimelinePane::IsMainPairLinked() const
{
    return m_control->GetHeaderPanel().IsMainPairLinked();
}

bool TimelinePane::IsSecondPairLinked() const
{
    return m_control->GetHeaderPanel().IsSecondPairLinked();
}

// Pair 0 is the main video with its audio and pair 1 the second; other numbers are ignored. The
// panel is changed before the links are shared, because ShareLinksWithModel reads them back from
// the panel.
void TimelinePane::SetPairLinked(int pair, bool linked)
{
    if (pair != 0 && pair != 1)
        return;
    m_control->GetHeaderPanel().SetPairLinked(pair == 1, linked);
    ShareLinksWithModel();
    Redraw();
}

void TimelinePane::ShareLinksWithModel()
{
    if (TimelineModel* model = m_model.GetModel()) {
        model->SetStream1AsVideo(IsMainPairLinked());
        model->SetStream7Linked(IsSecondPairLinked());
    }
}

// Relies on the track ids running without gaps from 0 to kTimelineTrackCount - 1; one id without a
// window makes the answer false.
bool TimelinePane::HasAllTracks() const
{
    for (int id = 0; id < kTimelineTrackCount; ++id)
        if (!m_control->FindTrack(id))
            return false;
    return true;
}

void TimelinePane::SetAllTracksActive(bool active)
{
    m_control->SetAllChildrenActive(active);
}

void TimelinePane::SetTrackActive(int track, bool active)
{
    m_control->SetTrackActive(track, active, false);
}

int TimelinePane::GetSelectedItemId() const
{
    return m_control->GetSelectedItemId();
}

void TimelinePane::RefreshControl()
{
    m_control->InvalidateAllTracks();
    m_ruler->Refresh();
}

void TimelinePane::Redraw()
{
    m_control->OnViewChanged();
    m_ruler->Refresh();
    m_strip->Refresh(false);
}

void TimelinePane::RebuildStream11Elements()
{
    m_control->RebuildStream11Elements();
}

void TimelinePane::AddObjectLane()
{
    m_control->AddObjectLane();
    Redraw();
    m_control->RebuildObjectLanes();
}

// The answer comes from the control whether or not apply is set. The redraw is left out when
// nothing was found or the caller only asked.
bool TimelinePane::RemoveEmptyObjectLanes(bool apply)
{
    const bool found = m_control->RemoveEmptyLanes(apply);
    if (found && apply)
        Redraw();
    return found;
}

void TimelinePane::ZoomIn()
{
    // The start of the time selection is handed over as the reference of the zoom; the ruler
    // shares the changed scale and has to be repainted with it.
    m_control->ZoomIn(GetReferenceTime());
    m_ruler->Refresh();
    Refresh();
}

void TimelinePane::ZoomOut()
{
    m_control->ZoomOut(GetReferenceTime());
    m_ruler->Refresh();
    Refresh();
}

void TimelinePane::ZoomToRange(int64_t start, int64_t end)
{
    m_control->ZoomToRange(start, end);
    m_ruler->Refresh();
}

void TimelinePane::SetVisibleSpan(int64_t span)
{
    m_control->SetVisibleSpan(span);
    m_ruler->Refresh();
}

int64_t TimelinePane::GetVisibleSpan() const
{
    // The width the time scale spans (the tracks' width, without the header column),
    // so that SetVisibleSpan of the answer gives the same zoom back.
    const TimeScale& scale = m_control->GetTimeScale();
    // At 1000 units per pixel and a width of 700 pixels the answer is 700000 units.
    return scale.GetUnitsPerPixel() * scale.GetWidth();
}

int64_t TimelinePane::GetScrollPosition() const
{
    return m_control->GetScrollPosition().x;
}

void TimelinePane::ScrollToSelection()
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    // Only the start of the selection is brought into view; a long range may still run out of the
    // window.
    m_control->EnsureTimeVisible(start, true);
}

int64_t TimelinePane::GetReferenceTime() const
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    return start;
}

// ----- Selection -----

void TimelinePane::MoveSelectionToItemEnd(int64_t time, int stream)
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return;
    // Fallback for a time without an item: the end of the whole stream for the main video, the
    // given time itself for other streams.
    int64_t point = stream == StreamMainVideo ? model->GetStreamLength(StreamMainVideo) : time;
    // Ids start at 0, so only a negative one means that nothing was found. GetItemTimes then
    // replaces the fallback with the item's end: for a clip from 200 to 500 and a time of 300, the
    // point becomes 500.
    if (const int id = model->FindItemAtTime(stream, time); id >= 0) {
        int64_t start = 0;
        model->GetItemTimes(id, &start, &point);
    }
    point = std::max<int64_t>(0, point);
    g_timeSelection.SetSelection(point, point, kSourceUser);
    if (m_listener)
        m_listener->OnSelectionPointChosen(point);
}

// Selects the whole span of the main-video clip under the time. In a gap, or without a model, the
// present selection is kept.
void TimelinePane::SelectClipAt(int64_t time)
{
    TimelineModel* model = m_model.GetModel();
    const int id = model ? model->FindItemAtTime(StreamMainVideo, time) : -1;
    if (id < 0)
        return;
    int64_t start = 0, end = 0;
    model->GetItemTimes(id, &start, &end);
    g_timeSelection.SetSelection(start, end, kSourceRange);
}

void TimelinePane::SeekToPoint(wxPoint screen)
{
    // The time scale counts pixels from the left edge of the tracks, which is the ruler's edge and
    // not the pane's. With a header column of 100, a point 150 into the pane is x 50 here. Times
    // before the start are raised to 0.
    const wxPoint onRuler = m_ruler->ScreenToClient(screen);
    const int64_t time = std::max<int64_t>(0, m_control->GetTimeScale().XToTime(onRuler.x));
    g_timeSelection.SetSelection(time, time, 0);
}

void TimelinePane::SelectAll()
{
    g_timeSelection.SetSelection(0, m_control->GetTimeScale().GetEndTime(), kSourceRange);
}

// ----- Keys -----

bool TimelinePane::HandleKey(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (const std::optional<TimelineKey> key = KeyOf(code)) {
        // The modifier keys take part in choosing the command. A 0 means that this combination has
        // none, and the key is left to the other windows.
        const int command = TimelineKeyCommand(*key, event.ShiftDown(), event.AltDown());
        if (command == 0)
            return false;
        SendCommand(command);
        return true;
    }
    if (code == WXK_NUMPAD_ADD) {
        ZoomIn();
        // False although the zoom was done, so the key event is skipped and also reaches the
        // focused window. Only keys that sent a command are kept back.
        return false;
    }
    if (code == WXK_NUMPAD_SUBTRACT) {
        ZoomOut();
        return false;
    }
    return false;
}

void TimelinePane::SendCommand(int command)
{
    wxWindow* top = wxGetTopLevelParent(this);
    if (!top)
        return;
    // Sent as a menu event to the top-level window, so a key runs the same handler as the menu
    // entry with that id. ProcessEvent returns after the handler has run.
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(this);
    top->GetEventHandler()->ProcessEvent(event);
}

// ----- Notifications -----

void TimelinePane::OnElementMoving(TrackPaneBase* track, TrackElement*)
{
    if (track == m_ruler)
        m_strip->Refresh(false);
}

void TimelinePane::OnElementRemoved(TrackPaneBase* track, TrackElement*)
{
    if (track == m_strip)
        Redraw();
}

void TimelinePane::OnSelectionChanged(TrackPaneBase* track, TrackElement* element)
{
    // Only a selected strip element is of interest; a cleared selection arrives with a null
    // element and must not move the cursor. For a real one the control's selections are dropped
    // and the cursor goes to the element's start.
    if (track != m_strip || !element)
        return;
    m_control->ClearOtherSelections(nullptr);
    const int64_t time = element->GetStart();
    g_timeSelection.SetSelection(time, time, kSourceUser);
}

void TimelinePane::OnEditCommitted()
{
    // The ruler's and the strip's commits; the control's own reach the pane as
    // OnTimelineEditCommitted, so none comes back here.
    m_control->OnEditCommitted();
}

// Collects the snap switches and what is visible, since a hidden strip or track is reported to
// SnapFlagsFromSwitches as not shown. Without a listener or settings the switches keep their
// default values.
int64_t TimelinePane::SnapTime(int64_t time, int* markIndex)
{
    SnapSwitchInputs inputs;
    if (const MainWindowSettings* settings = m_listener ? m_listener->GetMainWindowSettings() : nullptr)
        inputs.switches = settings->GetSnapSwitches();
    inputs.stripShown = m_stripVisible;
    inputs.audioTrackShown = IsTrackVisible(TrackIdAudio);
    inputs.extraAudioTrackShown = IsTrackVisible(TrackIdExtraAudio);
    inputs.captionTrackShown = IsTrackVisible(TrackIdStream11);
    return SnapToStripTime(time, SnapFlagsFromSwitches(inputs), markIndex);
}

int64_t TimelinePane::SnapToStripTime(int64_t time, int flags, int* markIndex)
{
    *markIndex = -1;
    // With no snap source on, the time comes back unchanged and markIndex holds the -1 set above,
    // so callers can read it after any call.
    if (flags == 0)
        return time;
    // Refreshed before each snap so that the times offered match the tracks as they are now.
    m_strip->RefreshSnapLists();
    return m_strip->SnapTime(time, flags, markIndex);
}

void TimelinePane::CollectSnapTimes(std::vector<int64_t>* times)
{
    m_control->CollectSnapTimes(times);
}

void TimelinePane::CollectSecondSnapTimes(std::vector<int64_t>* times)
{
    m_control->CollectSecondSnapTimes(times);
}

void TimelinePane::FillEditStreams(std::vector<int>* streams)
{
    *streams = OpenLinkedStreams();
}

void TimelinePane::OnItemAdded(const ItemHandle&)
{
    m_strip->RefreshSnapLists();
}

void TimelinePane::OnItemRemoved(const ItemHandle&)
{
    m_strip->RefreshSnapLists();
    // After a removal the tracks must also be matched with the model again, which OnItemAdded does
    // not need to do.
    m_control->ReSync(1);
}

void TimelinePane::OnHorizontalScroll(int oldPosition, int newPosition)
{
    // The ruler's content moves against the scroll position: from 100 to 150 gives -50, a shift to
    // the left.
    m_ruler->ScrollBy(oldPosition - newPosition);
    m_strip->Refresh(false);
}

void TimelinePane::TakeUndoSnapshot(const wxString& description)
{
    if (m_listener)
        m_listener->TakeDescribedUndoSnapshot(description);
}

void TimelinePane::OnEditFinished()
{
    if (m_listener)
        m_listener->OnEditFinished();
}

void TimelinePane::OnModelChanged()
{
    // The listener hears of the change before the pane synchronises and repaints, so whatever it
    // adjusts in the model is included in both.
    if (m_listener)
        m_listener->OnModelChanged();
    m_control->ReSync(1);
    Redraw();
}

int64_t TimelinePane::GetPictureDuration()
{
    return m_listener ? m_listener->GetPictureLength(false) : kDefaultPictureDuration;
}

int64_t TimelinePane::GetRegisteredPictureDuration()
{
    return m_listener ? m_listener->GetPictureLength(true) : kDefaultPictureDuration;
}

bool TimelinePane::OnTrackMouseButton(int trackKind, int itemId, int extra, bool isLeft, bool isDoubleClick,
                                      bool isDown)
{
    // A left double-click on the ruler selects everything while range selection is on. This
    // happens before the listener is asked and does not depend on its answer.
    if (isLeft && isDoubleClick && m_ruler->IsRangeSelectionOn() && trackKind == TimeRulerWnd::kTrackKind)
        SelectAll();
    // True lets the track go on with its own handling, which is also the answer without a
    // listener.
    return m_listener == nullptr || m_listener->OnItemAction(trackKind, itemId, extra, isLeft, isDoubleClick, isDown);
}

void TimelinePane::OnTrackContextMenu(int trackKind, int itemId, int extra, int screenX, int screenY)
{
    if (m_listener)
        m_listener->OnTrackContextMenu(trackKind, itemId, extra, screenX, screenY);
}

// Lists the streams that move along with an edit of the main video, which is itself not in the
// list. A stream takes part only while its header group is open.
std::vector<int> TimelinePane::OpenLinkedStreams() const
{
    std::vector<int> streams;
    // A linked audio row belongs to its video's group, an unlinked one has its own. With the pair
    // linked, group 0 open and group 1 closed, the main audio is included; unlink it and it drops
    // out. The second pair does the same with groups 2 and 3.
    if (IsMainPairLinked() ? IsGroupOpen(0) : IsGroupOpen(1))
        streams.push_back(StreamMainAudio);
    if (IsGroupOpen(4))
        streams.push_back(StreamAudio);
    if (IsGroupOpen(5))
        streams.push_back(StreamExtraAudio);
    if (IsGroupOpen(2))
        streams.push_back(StreamSecondVideo);
    if (IsSecondPairLinked() ? IsGroupOpen(2) : IsGroupOpen(3))
        streams.push_back(StreamSecondAudio);
    return streams;
}

void TimelinePane::ReSyncAndReflow()
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return;
    // Linked sounds follow the clips the edit moved, whether their row is shown or not.
    m_control->ReSync(1);
    // The reflow may change item times, so the control and the strip are rebuilt from the model
    // afterwards and not before. In contrast to Reload, the time selection is not touched.
    model->ReflowTimeline({.queueUpdate = false});
    m_control->ReloadProject(model);
    FillStripFromModel();
    Redraw();
}
