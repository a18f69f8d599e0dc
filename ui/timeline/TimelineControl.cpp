/*
 * Joins the timeline's rows, their header strip and the model in one scrolling container. The
 * fixed rows are made once with the control and kept by id in m_tracksById; SetProject binds them
 * to a model's streams and FillTracksFromModel rebuilds their elements from it. Changes of the
 * global time selection arrive through the listener calls and may scroll the view, which also
 * repaints the header strip. The empty-timeline hint is painted piecewise by the rows and the area
 * behind them, so that the pieces form one text.
 */
#include "ui/timeline/TimelineControl.h"

#include "document/markup/MarkupDocument.h"
#include "model/overlays/AnnotationElement.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/StreamType.h"
#include "model/overlays/ZoomKeyframe.h"
#include "resources/StringTable.h"
#include "ui/timeline/AudioTrackWnd.h"
#include "ui/timeline/ExtraAudioTrackWnd.h"
#include "ui/timeline/MainAudioTrackWnd.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondAudioTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/Stream11TrackWnd.h"
#include "ui/timeline/Stream3TrackWnd.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/TimeVisibility.h"
#include "ui/timeline/core/layout/TimelineLayout.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>
#include <limits>

#include <wx/dcclient.h>

namespace {

constexpr int kTrackGap = 2;

// Track captions, written across each row.
constexpr int kStream11Caption = 61241;
constexpr int kMainVideoCaption = 548;
constexpr int kStream3Caption = 160;
constexpr int kStripCaption = 536;
constexpr int kMainAudioCaption = 157;
constexpr int kAudioCaption = 168;
constexpr int kExtraAudioCaption = 3046;
constexpr int kSecondVideoCaption = 1387;
constexpr int kSecondAudioCaption = 1412;

// The stream each fixed track shows.
struct TrackStream {
    int trackId;
    int stream;
};
// Rows may share a stream: the main video, Stream3 and strip rows are all bound to stream 0.
// SetProject looks each id up with at(), which throws for an id that has no row in m_tracksById.
constexpr TrackStream kTrackStreams[] = {
    {TrackIdStream11, 11}, {TrackIdMainVideo, 0}, {TrackIdStream3, 0},     {TrackIdStrip, 0},        {TrackIdMainAudio, 1},
    {TrackIdAudio, 2},     {TrackIdExtraAudio, 12}, {TrackIdSecondVideo, 6}, {TrackIdSecondAudio, 7},
};

} // namespace

TimelineControl::TimelineControl(wxWindow* parent)
    : TrackContainerWnd(parent, StyleFollowContent), m_selectionScrollGate(SelectionScrollGate::Clock::now())
{
    // The headers' strip first: until the control is laid out it leaves the rows no
    // room, and the rows going in ask for no scroll bars.
    SetLeftInset(kHeaderWidth);
    CreateTracks();
    m_headerWnd = new TrackHeaderWnd(this, std::make_unique<TrackHeaderPanel>(), false);
    GetHeaderPanel().SetListener(this);
    AddHeaderRows();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_headerWnd->SetSize(0, 0, kHeaderWidth, GetClientSize().y);
        event.Skip();
    });
    GetTrackParent()->Bind(wxEVT_PAINT, &TimelineControl::OnViewportPaint, this);
    g_timeSelection.AddListener(this);
    m_hintFont = wxFont(wxFontInfo(30).Bold().AntiAliased(false));
}

TimelineControl::~TimelineControl()
{
    // The global selection and the header panel both hold a pointer to this control, so it is
    // withdrawn before the members go. The header window is a child and still exists here, as
    // wxWidgets destroys children after this body has run.
    g_timeSelection.RemoveListener(this);
    GetHeaderPanel().SetListener(nullptr);
    m_tracksById.clear();
}

void TimelineControl::OnHorizontalBarMoved()
{
    // The user scrolling the view stops it following the play position.
    m_followPosition = false;
}

// ----- Construction -----

void TimelineControl::AddTrack(int id, TrackWnd* track)
{
    track->SetEventSink(this);
    // The overlay also checks whether the timeline has become empty or stopped being so, which
    // means a change in the model is noticed at the next paint of a row even if nobody called
    // UpdateEmptyHint.
    track->SetOwnerOverlay([this](wxDC& dc, const TrackWnd& row) {
        PaintEmptyHint(dc, row);
        CheckEmptyHintAfterPaint();
    });
    AppendChild(track, kTrackGap);
    m_tracksById[id] = track;
}

void TimelineControl::CreateTracks()
{
    // Rows are appended from top to bottom, with the object lanes between the strip and the main
    // audio row. AddHeaderRows lists them in the same order, so a row added here needs its header
    // at the matching place.
    wxWindow* parent = GetTrackParent();
    TimeScale* scale = &GetTimeScale();
    const auto caption = [](int id) { return LoadResourceString(id); };

    m_stream11Track = new Stream11TrackWnd(parent, this, scale, caption(kStream11Caption));
    AddTrack(TrackIdStream11, m_stream11Track);
    m_mainVideoTrack = new MainVideoTrackWnd(parent, this, scale, caption(kMainVideoCaption));
    AddTrack(TrackIdMainVideo, m_mainVideoTrack);
    m_stream3Track = new Stream3TrackWnd(parent, this, scale, caption(kStream3Caption));
    AddTrack(TrackIdStream3, m_stream3Track);
    m_stripTrack = new Stream0StripTrackWnd(parent, this, scale, caption(kStripCaption));
    AddTrack(TrackIdStrip, m_stripTrack);
    CreateObjectLanes();
    m_mainAudioTrack = new MainAudioTrackWnd(parent, this, scale, caption(kMainAudioCaption));
    AddTrack(TrackIdMainAudio, m_mainAudioTrack);
    m_audioTrack = new AudioTrackWnd(parent, this, scale, caption(kAudioCaption));
    AddTrack(TrackIdAudio, m_audioTrack);
    m_extraAudioTrack = new ExtraAudioTrackWnd(parent, this, scale, caption(kExtraAudioCaption));
    AddTrack(TrackIdExtraAudio, m_extraAudioTrack);
    m_secondVideoTrack = new SecondVideoTrackWnd(parent, this, scale, caption(kSecondVideoCaption));
    AddTrack(TrackIdSecondVideo, m_secondVideoTrack);
    m_secondAudioTrack = new SecondAudioTrackWnd(parent, this, scale, caption(kSecondAudioCaption));
    AddTrack(TrackIdSecondAudio, m_secondAudioTrack);
}

void TimelineControl::AddHeaderRows()
{
    TrackHeaderPanel& panel = GetHeaderPanel();
    panel.AddRow(7, m_stream11Track, true, kStringStream11Row, true, false, false);
    panel.AddRow(0, m_mainVideoTrack, true, kStringMainVideoRow, true, true, false);
    panel.AddRow(0, m_stream3Track, false, kStringStream3Row, true, false, false);
    panel.AddRow(0, m_stripTrack, false, kStringStripRow, true, false, false);
    // The lanes get a single header row, made from the first of them. At least one lane must exist
    // by now, since front() on an empty list is undefined.
    panel.AddLaneRow(GetObjectLanes().front());
    m_lanes->SetHeader(&panel);
    panel.AddRow(0, m_mainAudioTrack, true, kStringMainAudioRow, true, false, false);
    panel.AddRow(4, m_audioTrack, true, kStringAudioRow, true, false, false);
    panel.AddRow(5, m_extraAudioTrack, true, kStringExtraAudioRow, true, false, false);
    panel.AddRow(2, m_secondVideoTrack, true, kStringSecondVideoRow, true, true, false);
    panel.AddRow(2, m_secondAudioTrack, true, kStringSecondAudioRow, true, false, false);
}

TrackHeaderPanel& TimelineControl::GetHeaderPanel() const
{
    return m_headerWnd->GetPanel();
}

// ----- Project -----

void TimelineControl::SetProject(TimelineModel* model)
{
    // This only binds the rows to the model; ReloadProject is the call that also refills them and
    // lays them out again.
    m_model.Attach(model);
    m_lanes->SetModel(model);
    for (const TrackStream& binding : kTrackStreams)
        m_tracksById.at(binding.trackId)->SetTrack(TrackHandle(model, binding.stream));
}

void TimelineControl::ReloadProject(TimelineModel* model)
{
    SetProject(model);
    FillTracksFromModel();
    RecalcLayout();
    UpdateScrollRange();
    RefreshChildren();
    UpdateEmptyHint();
}

void TimelineControl::FillTracksFromModel()
{
    // Rows are emptied before anything is added, so that a reload does not show items twice.
    for (TrackWnd* track : Children())
        track->DeleteAllElements();
    const auto forEachItem = [](const TrackHandle& stream, const auto& add) {
        for (int i = 0; i < stream.GetItemCount(); ++i)
            add(stream.NthItem(i));
    };
    forEachItem(m_stream11Track->GetTrack(), [&](const ItemHandle& item) { m_stream11Track->GetCaptions().AddElementForItem(item); });
    // The main video's clips and transitions go in in time order: the row lays out its
    // sequence as each goes in, and a clip laid before the transition ahead of it would
    // be moved in the project, its linked sound with it.
    const TrackHandle transitions(m_model.GetModel(), StreamTransition);
    int nextTransition = 0;
    const auto addTransitionsBefore = [&](int64_t time) {
        // nextTransition outlives each call and only moves forward, so a transition is added once.
        // Take transitions at 100 and 500 and clips at 0, 100 and 400: the clips at 0 and 100 add
        // none, as a start equal to time stops the loop; the clip at 400 brings in the one at 100,
        // and the final call the one at 500. This relies on the stream listing transitions by
        // start, since a late one holds back those after it.
        for (; nextTransition < transitions.GetItemCount(); ++nextTransition) {
            const ItemHandle transition = transitions.NthItem(nextTransition);
            int64_t start = 0, end = 0;
            transition.GetTimes(&start, &end);
            if (start >= time)
                return;
            m_mainVideoTrack->GetSequence().AddTransitionElement(transition);
        }
    };
    forEachItem(m_mainVideoTrack->GetTrack(), [&](const ItemHandle& item) {
        int64_t start = 0, end = 0;
        item.GetTimes(&start, &end);
        addTransitionsBefore(start);
        if (TrackElement* clip = m_mainVideoTrack->AddElementForItem(item))
            m_mainVideoTrack->RequestClipThumbnails(*clip);
        // The mirrored rows get the item even when the video row returned no element for it.
        AddMirroredElements(item);
    });
    // The largest time brings in the transitions still waiting, which start at or after the last
    // clip's start, or had no clip to wait for.
    addTransitionsBefore(std::numeric_limits<int64_t>::max());
    for (ClipTrackWnd* track : OtherClipTracks()) {
        forEachItem(track->GetTrack(), [&](const ItemHandle& item) { track->AddElementForItem(item); });
        track->RefreshTimes();
    }
    for (int i = 0; i < m_model.GetZoomKeyframeCount(); ++i) {
        if (const ZoomKeyframe* region = m_model.GetZoomKeyframeAt(i))
            m_stream3Track->AddElementForAnnotation(region->id);
    }
    // The marks of the questions and of the captions, where they stand in time.
    for (int i = 0; i < m_model.GetAnnotationElementCount(); ++i)
        if (const AnnotationElement* question = m_model.GetAnnotationElementAt(i))
            m_stripTrack->AddElementForListEntry(question->GetId());
    for (int i = 0; i < m_model.GetCaptionCount(); ++i)
        m_stream11Track->GetCaptions().AddElementForCaption(i);
    RecreateObjectLanes();
    RelinkMainAudioRow();
}

// The main video's clips appear again as plain ranges in two more rows, so adding, removing and
// retiming have to treat both rows alike.
void TimelineControl::AddMirroredElements(const ItemHandle& item)
{
    m_stream3Track->AddElementForItem(item);
    m_stripTrack->AddElementForItem(item);
}

void TimelineControl::RemoveMirroredElements(int itemId)
{
    m_stream3Track->DeleteElementsOfItem(itemId);
    m_stripTrack->DeleteElementsOfItem(itemId);
}

void TimelineControl::RetimeMirroredElements()
{
    const TimelineModel* model = m_model.GetModel();
    if (model == nullptr)
        return;
    for (TrackWnd* row : {static_cast<TrackWnd*>(m_stream3Track), static_cast<TrackWnd*>(m_stripTrack)}) {
        for (int index = 0; index < row->GetElementCount(); ++index) {
            TrackElement* element = row->GetElementAt(index);
            TimelineItem* clip = nullptr;
            // Zoom regions and list marks sit in the same rows, so only the two plain item kinds
            // are matched with the model. A range whose item the model no longer has keeps its
            // times here; taking it out is left to RemoveMirroredElements.
            const bool mirrored =
                element->ElementIsKindOf(TypeIdPlainItemA) || element->ElementIsKindOf(TypeIdPlainItemC);
            if (!mirrored || !model->FindItem(element->GetItemId(), &clip) ||
                (element->GetStart() == clip->start && element->GetEnd() == clip->end))
                continue;
            element->SetStart(clip->start);
            element->SetEnd(clip->end);
        }
        // Sorting waits until the loop is over: reordering within it could make the index miss an
        // element or visit one twice.
        row->SortElementsByStart();
    }
}

std::vector<ClipTrackWnd*> TimelineControl::OtherClipTracks() const
{
    return {m_mainAudioTrack, m_audioTrack, m_extraAudioTrack, m_secondVideoTrack, m_secondAudioTrack};
}

// ----- Tracks by id -----

TrackWnd* TimelineControl::FindTrack(int id) const
{
    // The object lanes share one id and the first lane answers for them, so their visibility and
    // screen rectangle are read from it alone.
    if (id == TrackIdObjectLanes)
        return m_lanes->GetFirstLane();
    const auto found = m_tracksById.find(id);
    return found == m_tracksById.end() ? nullptr : found->second;
}

std::vector<TrackWnd*> TimelineControl::Children() const
{
    std::vector<TrackWnd*> tracks;
    CollectChildren(&tracks);
    return tracks;
}

bool TimelineControl::IsTrackVisible(int id) const
{
    const TrackWnd* track = FindTrack(id);
    return track != nullptr && track->IsShown();
}

void TimelineControl::ToggleTrackVisible(int id)
{
    TrackWnd* track = FindTrack(id);
    if (track == nullptr)
        return;
    const bool show = !track->IsShown();
    if (id == TrackIdObjectLanes)
        m_lanes->ShowLanes(show);
    track->Show(show);
    // A new layout can change how far the view may scroll and so move it. The position is
    // therefore read on both sides of it; the host gets the old and new horizontal values, but
    // only the new vertical one.
    const wxPoint before = GetScrollPosition();
    RecalcLayout();
    const wxPoint after = GetScrollPosition();
    if (GetHost() != nullptr) {
        GetHost()->OnHorizontalScroll(before.x, after.x);
        GetHost()->OnVerticalScroll(after.y);
    }
}

void TimelineControl::ShowTrack(int id, bool show)
{
    // A track that is unknown or already in the wanted state is left alone, so ApplyLayout can go
    // through the ids without a new layout for rows that do not change.
    if (FindTrack(id) == nullptr || IsTrackVisible(id) == show)
        return;
    ToggleTrackVisible(id);
    Refresh();
    m_headerWnd->Refresh();
}

void TimelineControl::SetTrackActive(int id, bool active, bool highlight)
{
    if (TrackWnd* track = FindTrack(id)) {
        track->SetActive(active);
        track->SetHighlighted(highlight);
        track->Refresh(false);
    }
}

void TimelineControl::SetTrackHighlight(int id, bool highlight)
{
    std::vector<TrackWnd*> tracks;
    if (id == TrackIdObjectLanes) {
        tracks.assign(GetObjectLanes().begin(), GetObjectLanes().end());
    } else if (TrackWnd* track = FindTrack(id)) {
        tracks.push_back(track);
    }
    for (TrackWnd* track : tracks) {
        track->SetHighlighted(highlight);
        track->Refresh(false);
    }
}

void TimelineControl::ActivateTrack(int id)
{
    // The rows are made inactive before one is activated, so an unknown id leaves none active.
    for (TrackWnd* track : Children())
        track->SetActive(false);
    SetTrackActive(id, true, true);
}

wxRect TimelineControl::GetTrackRect(int id) const
{
    const TrackWnd* track = FindTrack(id);
    return track == nullptr ? wxRect() : track->GetScreenRect();
}

int TimelineControl::GetSelectedItemId() const
{
    // The first row in child order that has a selection decides; -1 means that none has one.
    for (const TrackWnd* track : Children()) {
        if (const TrackElement* selected = track->GetSelectedElement())
            return selected->GetItemId();
    }
    return -1;
}

// ----- Zoom and scrolling -----

void TimelineControl::ZoomIn(int64_t centre)
{
    // The scale changes first, because CenterOnTime turns the time into pixels with the scale in
    // force when it is called.
    TrackContainerWnd::ZoomIn();
    CenterOnTime(centre);
    Refresh();
}

void TimelineControl::ZoomOut(int64_t centre)
{
    TrackContainerWnd::ZoomOut();
    CenterOnTime(centre);
    Refresh();
}

void TimelineControl::ZoomStep(int64_t centre)
{
    StepZoom();
    CenterOnTime(centre);
    Refresh();
}

void TimelineControl::ZoomToRange(int64_t start, int64_t end)
{
    TrackContainerWnd::ZoomToRange(start, end);
    CenterOnTime((start + end) / 2);
    Refresh();
}

void TimelineControl::ResetZoom()
{
    TrackContainerWnd::ResetZoom();
    Refresh();
}

int TimelineControl::ClientWidth() const
{
    return GetTrackParent()->GetClientSize().x;
}

void TimelineControl::ScrollViewTo(int64_t x, bool tellHost)
{
    // Read before SetScrollPos, which moves the scale and with it this offset. A negative target,
    // as when a time near the start is to be centred, becomes 0.
    const int old = GetTimeScale().GetScrollOffset();
    const int position = static_cast<int>(std::max<int64_t>(0, x));
    // The scroll moves the time scale itself, and repaints the rows when it moved.
    SetScrollPos(wxHORIZONTAL, position);
    OnViewChanged();
    if (tellHost && GetHost() != nullptr)
        GetHost()->OnHorizontalScroll(old, position);
}

void TimelineControl::CenterOnTime(int64_t time)
{
    ScrollViewTo(CenteredScroll(GetTimeScale(), time, ClientWidth()), false);
}

void TimelineControl::EnsureTimeVisible(int64_t time, bool force)
{
    // No value means that no scroll is called for, and the view then stays where it is.
    if (const std::optional<int64_t> position = ScrollToShowTime(GetTimeScale(), time, ClientWidth(), force))
        ScrollViewTo(*position, true);
}

void TimelineControl::InvalidateAllTracks()
{
    RefreshChildren();
    Refresh();
}

// ----- Empty-timeline hint -----

bool TimelineControl::IsTimelineEmpty() const
{
    const TimelineModel* model = m_model.GetModel();
    // Having no model is not the same as being empty: without one the answer is false and no hint
    // appears.
    return model != nullptr && model->IsEmpty();
}

void TimelineControl::UpdateEmptyHint()
{
    const bool empty = IsTimelineEmpty();
    if (empty == m_emptyHintShown)
        return;
    m_emptyHintShown = empty;
    GetTrackParent()->Refresh();
    RefreshChildren();
}

void TimelineControl::CheckEmptyHintAfterPaint()
{
    // Repainting from inside a paint would be lost: the check runs once the paints are done.
    if (m_emptyHintCheckPosted || IsTimelineEmpty() == m_emptyHintShown)
        return;
    // The flag keeps a paint of many rows from queuing a check for each. It is cleared before
    // UpdateEmptyHint, so that a later paint can post again. wxWidgets drops a pending call when
    // its control is destroyed, so the captured pointer does not outlive it.
    m_emptyHintCheckPosted = true;
    CallAfter([this] {
        m_emptyHintCheckPosted = false;
        UpdateEmptyHint();
    });
}

void TimelineControl::PaintEmptyHint(wxDC& dc, const wxWindow& window) const
{
    if (!m_emptyHintShown)
        return;
    const wxWindow* area = GetTrackParent();
    // The rows are the area's children: their places in it give the offset without
    // asking the display server where each window is.
    wxPoint offset;
    // The offset turns the area's coordinates into the window's own. For a row at (0, 80) it is
    // (0, -80), so a text whose top is at 200 in the area is drawn at 120 in the row, and each
    // window shows its own slice.
    if (&window != area)
        offset = window.GetParent() == area ? -window.GetPosition()
                                            : area->GetScreenPosition() - window.GetScreenPosition();
    const wxString text = LoadResourceString(kStringEmptyTimeline);
    const wxRect place(offset, area->GetClientSize());
    // The hint is painted across every row: its font is fitted once per width.
    if (m_fittedHint.areaWidth != place.width || m_fittedHint.text != text) {
        // The text keeps inside the area: a narrow window gets a smaller font.
        constexpr int kMargin = 16, kSmallestPoints = 8;
        wxFont font = m_hintFont;
        dc.SetFont(font);
        wxSize extent = dc.GetTextExtent(text);
        // The font shrinks a point at a time until the text fits between the margins, 400 pixels
        // in an area 432 wide. It stops at 8 points even if the text is still too wide, which also
        // ends the loop for a very narrow window.
        while (extent.x > place.width - 2 * kMargin && font.GetPointSize() > kSmallestPoints) {
            font.SetPointSize(font.GetPointSize() - 1);
            dc.SetFont(font);
            extent = dc.GetTextExtent(text);
        }
        m_fittedHint = {place.width, text, font, extent};
    }
    dc.SetFont(m_fittedHint.font);
    dc.SetTextForeground(*wxRED);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize extent = m_fittedHint.extent;
    // GetRight and GetBottom give the last pixel inside, so 1 is added for the far edge: left 0
    // and width 400 give right 399, and a text 100 wide starts at 150.
    dc.DrawText(text, (place.GetLeft() + place.GetRight() + 1 - extent.x) / 2,
                (place.GetTop() + place.GetBottom() + 1 - extent.y) / 2);
}

void TimelineControl::OnViewportPaint(wxPaintEvent&)
{
    wxPaintDC dc(GetTrackParent());
    dc.SetBackground(wxBrush(GetTrackParent()->GetBackgroundColour()));
    dc.Clear();
    PaintEmptyHint(dc, *GetTrackParent());
    CheckEmptyHintAfterPaint();
}

// ----- Layout -----

MarkupDocument TimelineControl::SaveLayout() const
{
    TimelineLayout layout;
    // The array is indexed by track id, so ids run from 0 to one below kTimelineTrackCount. An id
    // without a row is stored as hidden.
    for (int id = 0; id < kTimelineTrackCount; ++id)
        layout.trackShown[static_cast<size_t>(id)] = IsTrackVisible(id);
    for (const int group : TimelineLayout::kGroups)
        layout.SetGroupOpen(group, GetHeaderPanel().IsGroupOpen(group));
    layout.mainPairLinked = GetHeaderPanel().IsMainPairLinked();
    layout.secondPairLinked = GetHeaderPanel().IsSecondPairLinked();
    MarkupDocument document;
    layout.Write(document);
    return document;
}

void TimelineControl::LoadLayout(const MarkupDocument& document)
{
    ApplyLayout(TimelineLayout::Read(document));
}

void TimelineControl::ApplyLayout(const TimelineLayout& layout)
{
    for (int id = 0; id < kTimelineTrackCount; ++id)
        ShowTrack(id, layout.trackShown[static_cast<size_t>(id)]);
    TrackHeaderPanel& panel = GetHeaderPanel();
    for (const int group : TimelineLayout::kGroups)
        panel.SetGroupOpen(group, layout.IsGroupOpen(group));
    // The first argument picks the pair, false for the main one and true for the second. The
    // panel's state is set first and the pair is then linked or unlinked to match; unlinking also
    // takes the open state of group 1 or group 3.
    panel.SetPairLinked(false, layout.mainPairLinked);
    if (layout.mainPairLinked)
        LinkMainPair(true);
    else
        UnlinkMainPair(true, layout.IsGroupOpen(1));
    panel.SetPairLinked(true, layout.secondPairLinked);
    if (layout.secondPairLinked)
        LinkSecondPair(true);
    else
        UnlinkSecondPair(true, layout.IsGroupOpen(3));
}

// ----- Element services -----

void TimelineControl::ForwardPositionTime(int64_t time)
{
    for (TrackWnd* track : Children())
        track->SetPlayPosition(time);
}

void TimelineControl::RemovePositionElementA()
{
    for (TrackWnd* track : Children())
        track->HidePlayPosition();
}

void TimelineControl::RemovePositionElementB()
{
    for (TrackWnd* track : Children())
        track->HidePointerMarker();
}

// ----- Following the time selection -----

void TimelineControl::OnSelectionChanged(int64_t start, int64_t, int flags)
{
    // Only changes that the gate admits move the view, and only the start of the range is brought
    // into sight. The lowest bit of flags becomes force: 3 forces the scroll, 2 does not.
    if (m_selectionScrollGate.Admit(flags, SelectionScrollGate::Clock::now()))
        EnsureTimeVisible(start, (flags & 1) != 0);
}

void TimelineControl::OnPositionChanged(int64_t position)
{
    // Once the user has scrolled, m_followPosition is false and playback leaves the view alone; in
    // other modes a new position is still brought into sight. OnModeChanged turns following on
    // again, so a playback started afterwards is followed until the next scroll by hand.
    if (m_followPosition || g_timeSelection.GetMode() != TimeSelectionModel::ModePlaying)
        EnsureTimeVisible(position, false);
}

void TimelineControl::OnModeChanged(int)
{
    m_followPosition = true;
}

void TimelineControl::OnViewChanged()
{
    m_headerWnd->Refresh(false);
}

void TimelineControl::RecalcLayout()
{
    TrackContainerWnd::RecalcLayout();
    // The header is made after the rows in the constructor, so a layout run while the rows go in
    // would find none yet.
    if (m_headerWnd != nullptr)
        m_headerWnd->Refresh(false);
}
