#include "ui/timeline/TimelineControl.h"

#include "document/MarkupDocument.h"
#include "model/TimeSelectionModel.h"
#include "model/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/timeline/AudioTrackWnd.h"
#include "ui/timeline/MainAudioTrackWnd.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondAudioTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/Stream11TrackWnd.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/ClipElements.h"
#include "ui/timeline/core/TimelineLayout.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>

namespace {

constexpr int kTrackGap = 2;
constexpr int kStream3Height = 20;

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
constexpr TrackStream kTrackStreams[] = {
    {TrackIdStream11, 11}, {TrackIdMainVideo, 0}, {TrackIdStream3, 0},     {TrackIdStrip, 0},        {TrackIdMainAudio, 1},
    {TrackIdAudio, 2},     {TrackIdExtraAudio, 12}, {TrackIdSecondVideo, 6}, {TrackIdSecondAudio, 7},
};

} // namespace

TimelineControl::TimelineControl(wxWindow* parent)
    : TrackContainerWnd(parent, StyleFollowContent), m_lastScroll(std::chrono::steady_clock::now())
{
    CreateTracks();
    m_headerWnd = new TrackHeaderWnd(this, std::make_unique<TrackHeaderPanel>(), false);
    GetHeaderPanel().SetListener(this);
    AddHeaderRows();
    SetLeftInset(kHeaderWidth);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_headerWnd->SetSize(0, 0, kHeaderWidth, GetClientSize().y);
        event.Skip();
    });
    // The user scrolling the view stops it following the play position.
    GetHorizontalBar()->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& event) {
        m_followPosition = false;
        event.Skip();
    });
    GetHorizontalBar()->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& event) {
        m_followPosition = false;
        event.Skip();
    });
    g_timeSelection.AddListener(this);
    m_hintFont = wxFont(wxFontInfo(30).Bold().AntiAliased(false));
}

TimelineControl::~TimelineControl()
{
    g_timeSelection.RemoveListener(this);
    GetHeaderPanel().SetListener(nullptr);
    m_objectLanes.clear();
    m_tracksById.clear();
}

// ----- Construction -----

void TimelineControl::AddTrack(int id, TrackWnd* track)
{
    track->SetEventSink(this);
    AppendChild(track, kTrackGap);
    m_tracksById[id] = track;
}

void TimelineControl::CreateTracks()
{
    wxWindow* parent = GetTrackParent();
    TimeScale* scale = &GetTimeScale();
    const auto caption = [](int id) { return LoadResourceString(id); };

    m_stream11Track = new Stream11TrackWnd(parent, this, scale, caption(kStream11Caption));
    AddTrack(TrackIdStream11, m_stream11Track);
    m_mainVideoTrack = new MainVideoTrackWnd(parent, this, scale, caption(kMainVideoCaption));
    AddTrack(TrackIdMainVideo, m_mainVideoTrack);
    m_stream3Track = new TrackWnd(parent, this, scale, kStream3Height);
    m_stream3Track->SetCaption(caption(kStream3Caption));
    AddTrack(TrackIdStream3, m_stream3Track);
    m_stripTrack = new Stream0StripTrackWnd(parent, this, scale, caption(kStripCaption));
    AddTrack(TrackIdStrip, m_stripTrack);
    CreateObjectLanes();
    m_mainAudioTrack = new MainAudioTrackWnd(parent, this, scale, caption(kMainAudioCaption));
    AddTrack(TrackIdMainAudio, m_mainAudioTrack);
    m_audioTrack = new AudioTrackWnd(parent, this, scale, caption(kAudioCaption));
    AddTrack(TrackIdAudio, m_audioTrack);
    m_extraAudioTrack = new AudioTrackWnd(parent, this, scale, caption(kExtraAudioCaption));
    AddTrack(TrackIdExtraAudio, m_extraAudioTrack);
    m_secondVideoTrack = new SecondVideoTrackWnd(parent, this, scale, caption(kSecondVideoCaption));
    AddTrack(TrackIdSecondVideo, m_secondVideoTrack);
    m_secondAudioTrack = new SecondAudioTrackWnd(parent, this, scale, caption(kSecondAudioCaption));
    AddTrack(TrackIdSecondAudio, m_secondAudioTrack);
}

void TimelineControl::CreateObjectLanes()
{
    // The object lanes join here, between the strip and the main audio track; the
    // first lane is filed under TrackIdObjectLanes.
}

void TimelineControl::AddHeaderRows()
{
    TrackHeaderPanel& panel = GetHeaderPanel();
    panel.AddRow(7, m_stream11Track, true, kStringStream11Row, true, false, false);
    panel.AddRow(0, m_mainVideoTrack, true, kStringMainVideoRow, true, true, false);
    panel.AddRow(0, m_stream3Track, false, kStringStream3Row, true, false, false);
    panel.AddRow(0, m_stripTrack, false, kStringStripRow, true, false, false);
    if (!m_objectLanes.empty())
        panel.AddLaneRow(m_objectLanes.front());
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
    m_model.Attach(model);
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
}

void TimelineControl::FillTracksFromModel()
{
    for (TrackWnd* track : Children())
        track->DeleteAllElements();
    const auto forEachItem = [](const TrackHandle& stream, const auto& add) {
        for (int i = 0; i < stream.GetItemCount(); ++i)
            add(stream.NthItem(i));
    };
    forEachItem(m_stream11Track->GetTrack(), [&](const ItemHandle& item) { m_stream11Track->GetCaptions().AddElementForItem(item); });
    forEachItem(m_mainVideoTrack->GetTrack(), [&](const ItemHandle& item) {
        if (TrackElement* clip = m_mainVideoTrack->AddElementForItem(item))
            m_mainVideoTrack->RequestClipThumbnails(*clip);
        AddMirroredElements(item);
    });
    for (ClipTrackWnd* track : {static_cast<ClipTrackWnd*>(m_mainAudioTrack), static_cast<ClipTrackWnd*>(m_secondVideoTrack),
                                static_cast<ClipTrackWnd*>(m_secondAudioTrack), static_cast<ClipTrackWnd*>(m_audioTrack),
                                static_cast<ClipTrackWnd*>(m_extraAudioTrack)}) {
        forEachItem(track->GetTrack(), [&](const ItemHandle& item) { track->AddElementForItem(item); });
        track->RefreshTimes();
    }
    forEachItem(TrackHandle(m_model.GetModel(), 5),
                [&](const ItemHandle& item) { m_mainVideoTrack->GetSequence().AddTransitionElement(item); });
    // The object lanes are rebuilt from the model's objects here.
}

void TimelineControl::AddMirroredElements(const ItemHandle& item)
{
    m_stream3Track->AddElementAtItemTimes(
        std::make_unique<PlainItemElement>(m_stream3Track, &GetTimeScale(), item, TypeIdPlainItemA), item);
    m_stripTrack->AddElementForItem(item);
}

void TimelineControl::RemoveMirroredElements(int itemId)
{
    m_stream3Track->DeleteElementsOfItem(itemId);
    m_stripTrack->DeleteElementsOfItem(itemId);
}

// ----- Tracks by id -----

TrackWnd* TimelineControl::FindTrack(int id) const
{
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
    if (id == TrackIdObjectLanes) {
        for (TrackWnd* lane : m_objectLanes)
            lane->Show(show);
    }
    track->Show(show);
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
        tracks.assign(m_objectLanes.begin(), m_objectLanes.end());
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
    for (const TrackWnd* track : Children()) {
        if (const TrackElement* selected = track->GetSelectedElement())
            return selected->GetItemId();
    }
    return -1;
}

// ----- Zoom and scrolling -----

void TimelineControl::ZoomIn(int64_t centre)
{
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
    const int old = GetTimeScale().GetScrollOffset();
    const int position = static_cast<int>(std::max<int64_t>(0, x));
    GetTimeScale().SetScroll(position);
    SetScrollPos(wxHORIZONTAL, position);
    OnViewChanged();
    if (tellHost && GetHost() != nullptr)
        GetHost()->OnHorizontalScroll(old, position);
}

void TimelineControl::CenterOnTime(int64_t time)
{
    const TimeScale& scale = GetTimeScale();
    const int width = ClientWidth();
    const int64_t x = scale.TimeToAbsoluteX(time) - width / 2;
    int64_t limit = scale.TimeToAbsoluteX(scale.GetEndTime()) - width;
    if (limit < 1)
        limit = 0;
    ScrollViewTo(x < 1 ? 0 : std::min(x, limit), false);
}

void TimelineControl::EnsureTimeVisible(int64_t time, bool force)
{
    const TimeScale& scale = GetTimeScale();
    const int width = ClientWidth();
    const bool left = scale.XToTime(0) > time;
    const bool right = scale.XToTime(width) - scale.GetUnitsPerPixel() <= time;
    if (!left && !right)
        return;
    const int64_t x = force || right ? scale.TimeToAbsoluteX(time) - width / 15
                                     : scale.TimeToAbsoluteX(time) - width + width / 15;
    const int64_t limit = scale.TimeToAbsoluteX(scale.GetEndTime()) - width;
    ScrollViewTo(std::min(x, limit), true);
}

void TimelineControl::InvalidateAllTracks()
{
    RefreshChildren();
    Refresh();
}

// ----- Layout -----

MarkupDocument TimelineControl::SaveLayout() const
{
    TimelineLayout layout;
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
    // A selection made inside the tracks is in view already; others scroll at most
    // once per 100 ms, so that a stream of changes does not shake the view.
    if ((flags & 4) != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastScroll <= std::chrono::milliseconds(100))
        return;
    EnsureTimeVisible(start, (flags & 1) != 0);
    m_lastScroll = now;
}

void TimelineControl::OnPositionChanged(int64_t position)
{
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
    if (m_headerWnd != nullptr)
        m_headerWnd->Refresh(false);
}
