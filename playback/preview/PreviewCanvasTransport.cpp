/*
 * Routes every transport command to one current source, m_current, which SetMode swaps while
 * closing the other registered ones. For clips, transitions and audio a command goes to the source
 * and the display is refreshed from it. For the project preview, Play also works out a start from
 * the selection and an end from the host's play range, and navigation writes its result back to
 * g_timeSelection. When a source runs out, OnPlaybackEnded uses the limit Play stored in
 * m_playUntilEnd to decide where the position comes to rest. The host and the project may both be
 * null, so project behaviour falls back or is skipped without them.
 */
#include "playback/preview/PreviewCanvasTransport.h"

#include <algorithm>

#include "model/TimeSelectionModel.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/PlaybackIds.h"
#include "resources/StringTable.h"

PreviewCanvasTransport::PreviewCanvasTransport(const PreviewCanvasSources& sources, PreviewMediaOpeners& openers,
                                               PreviewCanvasView& view)
    : m_sources(sources), m_openers(openers), m_view(view)
{
    g_timeSelection.AddListener(this);
}

// g_timeSelection outlives this object, so the listener registered in the constructor has to be
// taken out here or later notifications would reach a destroyed transport.
PreviewCanvasTransport::~PreviewCanvasTransport()
{
    g_timeSelection.RemoveListener(this);
}

std::array<PreviewSource*, 4> PreviewCanvasTransport::Registered() const
{
    return {m_sources.project.Built(), m_sources.clipPlayer.Built(), m_sources.transition.Built(),
            m_sources.audioMonitor.Built()};
}

// ----- Modes -----

void PreviewCanvasTransport::SetMode(int mode, bool force)
{
    // m_mode starts at -1, so the first real mode always passes. Use force to run the whole switch
    // again for the mode already shown.
    if (mode == m_mode && !force)
        return;
    m_mode = mode;
    int shown = mode;
    switch (mode) {
    case ModeTransition: m_current = m_sources.transition.Get(); break;
    case ModeClip:
    case ModeStillClip: m_current = m_sources.clipPlayer.Get(); break;
    case ModeAudio: m_current = m_sources.audioMonitor.Get(); break;
    case ModeProject:
        m_current = m_sources.project.Get();
        m_view.SetCaption(LoadResourceString(IDS_PREVIEW_PROJECT_CAPTION));
        break;
    case ModeEmpty:
        m_current = &m_empty;
        m_view.SetCaption(wxString());
        break;
    default: // the clip player's source, without its window
        m_current = m_sources.clipPlayer.Get();
        shown = -1;
        break;
    }
    // A slot may yield no source. Falling back to m_empty keeps m_current non-null, which the
    // other methods rely on when they call it unchecked.
    if (!m_current)
        m_current = &m_empty;
    // m_current is already the new source here, so the range comes from its duration. The slider
    // goes to 0 first and UpdatePositionDisplay then moves it to the real position.
    m_view.SetSlider(std::max<int64_t>(GetDuration(), 0) / UnitsPerMillisecond, 0);
    UpdatePositionDisplay();
    m_view.ShowPreviewWindow(shown);
    for (PreviewSource* source : Registered())
        if (source && source != m_current)
            source->Close();
    m_view.UpdateSizeLabel();
    if (m_host)
        m_host->OnPreviewModeChanged(mode == ModeProject);
}

void PreviewCanvasTransport::ShowProjectPreview(bool force)
{
    if (PreviewSource* audio = m_sources.audioMonitor.Built(); audio && audio->HasContent())
        audio->Close();
    PreviewSource* project = m_sources.project.Built();
    const bool projectEmpty = !project || !project->HasContent();
    // Without force, an empty project source is still shown when the host reports a duration above
    // 0; with no host or no duration the canvas goes to the empty picture instead.
    if (projectEmpty && !force && (!m_host || m_host->GetProjectDuration() <= 0)) {
        SetMode(ModeEmpty, false);
        return;
    }
    if (PreviewSource* clip = m_sources.clipPlayer.Built(); clip && clip->HasContent())
        clip->Close();
    SetMode(ModeProject, force);
}

void PreviewCanvasTransport::ShowEmptyIfIdle()
{
    const auto hasContent = [](PreviewSource* source) { return source && source->HasContent(); };
    const bool busy = m_mode == ModeProject || hasContent(m_sources.audioMonitor.Built()) ||
                      hasContent(m_sources.clipPlayer.Built());
    if (!busy)
        SetMode(ModeEmpty, false);
}

// Closes the registered sources whether or not the mode changes. With switchToEmpty false the mode
// and m_current stay, which lets OpenMediaFile clear the old content before it knows the new mode.
void PreviewCanvasTransport::Reset(bool switchToEmpty)
{
    m_view.SetCaption(wxString());
    if (switchToEmpty)
        SetMode(ModeEmpty, false);
    for (PreviewSource* source : Registered())
        if (source)
            source->Close();
    UpdateTimeReadout(0);
}

void PreviewCanvasTransport::ShowTransition(int typeIndex)
{
    wxString name;
    GetTransitionDisplayName(&name, static_cast<unsigned>(typeIndex));
    m_view.SetCaption(name);
    m_openers.SetTransition(typeIndex);
    SetMode(ModeTransition, false);
}

// ----- Rates and durations -----

int64_t PreviewCanvasTransport::FrameLength(double rate)
{
    return rate > 0.0 ? static_cast<int64_t>(UnitsPerSecond / rate) : 0;
}

int64_t PreviewCanvasTransport::GetDuration() const
{
    // For the project the host's figure counts, not the source's. Play and NavigateCommand also
    // ask the source directly in places, so the two lengths are separate inputs.
    if (IsProjectPreviewActive())
        return m_host ? m_host->GetProjectDuration() : 0;
    return m_current->GetDuration();
}

double PreviewCanvasTransport::GetProjectFrameRate() const
{
    const double rate = m_project ? m_project->GetFrameRate() : 0.0;
    return rate > 0.0 ? rate : kDefaultProjectFrameRate;
}

double PreviewCanvasTransport::GetFrameRate() const
{
    // Other sources report their own rate, and 0 if they leave it untouched. For the project a
    // fixed rate in the settings wins over the model's rate, which is used only when the project
    // has some length. Unlike GetProjectFrameRate this can return 0, so callers need FrameLength's
    // guard.
    if (!IsProjectPreviewActive()) {
        double rate = 0.0;
        m_current->GetFrameRate(&rate);
        return rate;
    }
    if (!m_project)
        return 0.0;
    if (const int fixed = m_host ? m_host->GetFixedFrameRate() : 0; fixed != 0)
        return fixed;
    return GetDuration() > 0 ? m_project->GetFrameRate() : 0.0;
}

bool PreviewCanvasTransport::IsPlaying() const
{
    return m_current->IsPlaying();
}

int64_t PreviewCanvasTransport::GetPosition() const
{
    return m_current->GetPosition();
}

void PreviewCanvasTransport::AdjustPair(int64_t* first, int64_t* second) const
{
    if (m_project)
        m_project->AdjustTimePair(first, second);
}

void PreviewCanvasTransport::ClampToLastFrame(int64_t* t) const
{
    // The extra unit puts the time just inside the last frame, since FrameLength truncates. With
    // 10,000,000 units to the second, a one-second project at 30 fps has frames of 333,333 units
    // and gives 9,666,668 before the project adjusts it.
    int64_t last = GetDuration() - FrameLength(GetFrameRate()) + 1;
    int64_t unused = last;
    AdjustPair(&last, &unused);
    last = std::max<int64_t>(last, 0);
    if (*t >= last)
        *t = last;
}

// ----- Transport -----

void PreviewCanvasTransport::Play(bool fromStart, bool fromCurrent)
{
    if (!m_current->CanPlay() || m_commandsLocked)
        return;
    // An end left over from an earlier project run must not limit this one, so both fields are
    // reset before the project branch may set them again.
    m_playUntilActive = false;
    m_playUntilEnd = 0;
    if (fromStart)
        m_current->Seek(0, true);
    if (IsProjectPreviewActive() && m_host && m_host->IsProjectReady()) {
        // Playback resumes in place after a user pause or when fromCurrent is set. Otherwise it
        // starts at the selection's earlier edge, or at 0 when that edge lies beyond the content.
        if (!m_pausedByUser && !fromStart && !fromCurrent) {
            int64_t first = 0, second = 0;
            g_timeSelection.GetOrderedSelection(&first, &second);
            AdjustPair(&first, &second);
            int64_t start = 0;
            m_current->GetStartTime(&start);
            if (first < m_current->GetDuration() - start) {
                m_current->Seek(first, true);
            } else {
                m_current->Seek(0, true);
                fromStart = true;
            }
        }
        int64_t range[2] = {0, 0};
        m_host->GetPlayRange(range);
        // Read after the seeks above, because the range check and the search for the next list
        // entry both depend on where playback will really begin.
        const int64_t position = m_current->GetPosition();
        // A start beyond the play range would have nothing to play, so the whole project is used:
        // with a range of 2 s to 5 s and a position of 6 s, the end becomes the project's
        // duration.
        if (fromStart || position > range[1]) {
            range[0] = 0;
            range[1] = m_host->GetProjectDuration();
        }
        m_playUntilEnd = m_project && m_host->StopsAtListEntries() ? m_project->NextListEntryTime(position, range[1])
                                                                   : range[1];
        m_playUntilActive = true;
    }
    const bool started = m_playUntilActive ? m_current->PlayUntil(m_playUntilEnd) : m_current->Play();
    // A source that did not start leaves the transport as it was.
    if (!started)
        return;
    g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
    m_pausedByUser = false;
    if (m_host)
        m_host->OnPlaybackStarted();
}

void PreviewCanvasTransport::Pause()
{
    m_current->Pause();
    g_timeSelection.SetMode(TimeSelectionModel::ModePaused);
    UpdatePositionDisplay();
    // Makes the next plain Play continue from here instead of going back to the selection. SeekTo
    // and Stop clear it.
    m_pausedByUser = true;
    if (m_host)
        m_host->OnPaused();
}

void PreviewCanvasTransport::Stop()
{
    if (m_current->IsRunning())
        m_current->Stop();
    if (m_view.IsFullScreen())
        m_view.LeaveFullScreen();
    // The project returns to the start of the selection, other sources to 0.
    if (m_host && IsProjectPreviewActive()) {
        g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
        int64_t first = 0, second = 0;
        g_timeSelection.GetOrderedSelection(&first, &second);
        AdjustPair(&first, &second);
        SeekTo(first, true);
    } else {
        SeekTo(0, true);
    }
    UpdatePositionDisplay();
    m_pausedByUser = false;
    if (m_host)
        m_host->OnStopped();
}

void PreviewCanvasTransport::SeekTo(int64_t t, bool redraw)
{
    if (m_current->CanSeek()) {
        // A seek leaves the playing or paused selection mode and forgets the user's pause, so the
        // next project Play starts from the selection again. The time is held within the content:
        // 7 s in a 5 s clip seeks to 5 s.
        const int mode = g_timeSelection.GetMode();
        if (mode == TimeSelectionModel::ModePlaying || mode == TimeSelectionModel::ModePaused)
            g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
        m_pausedByUser = false;
        const int64_t duration = std::max<int64_t>(GetDuration(), 0);
        m_current->Seek(std::clamp<int64_t>(t, 0, duration), redraw);
    }
    UpdatePositionDisplay();
}

bool PreviewCanvasTransport::IsNavigationAvailable(unsigned command) const
{
    if (m_navigationBlocked || m_commandsLocked)
        return false;
    switch (command) {
    case kStepBack:
    case kGoToStart: return m_current->CanStepBack();
    case kStepForward:
    case kGoToEnd: return m_current->CanStepForward();
    case kJumpBack: return m_current->CanJumpBack();
    case kJumpForward: return m_current->CanJumpForward();
    default: return false;
    }
}

void PreviewCanvasTransport::NavigateCommand(unsigned command, bool collapse, bool force)
{
    // The override needs both the flag and force, and it skips the blocks as well as the source's
    // own ability checks. That is why the cases below ask CanSeek, CanStepBack and the rest again.
    if (!IsNavigationAvailable(command) && !(m_navigationOverride && force))
        return;
    if (!collapse && !(m_host && m_host->CanExtendSelection()))
        return;
    constexpr int64_t kNone = -1;
    int64_t target = kNone, value = kNone;
    const bool project = m_mode == ModeProject;
    const int64_t offset = project && m_host ? m_host->GetBoundaryStepOffset() : 0;
    switch (command) {
    case kGoToStart:
        if (m_current->CanSeek())
            m_current->Seek(0, true);
        break;
    case kGoToEnd:
        if (m_current->CanSeek())
            m_current->Seek(m_current->GetDuration(), true);
        break;
    case kStepBack:
        if (m_current->CanStepBack())
            m_current->StepBack();
        break;
    case kStepForward:
        if (m_current->CanStepForward())
            m_current->StepForward();
        break;
    case kJumpBack:
        // In the project a jump only looks up a time, which is handed to the selection below;
        // other sources move themselves. The offset shifts where the search begins, away from the
        // current position.
        if (project)
            value = m_current->PreviousBoundary(m_current->GetPosition() - offset);
        else if (m_current->CanJumpBack())
            m_current->JumpBack();
        break;
    case kJumpForward:
        if (project) {
            const int64_t position = m_current->GetPosition();
            value = m_current->NextBoundary(position + offset);
            if (value <= position) // no later boundary: the end
                target = m_current->GetDuration();
        } else if (m_current->CanJumpForward()) {
            m_current->JumpForward();
        }
        break;
    default: break;
    }
    if (project) {
        // Steps, go to start and go to end have already moved the source, so its new position is
        // the value. A boundary search that returned -1 also ends up at the current position.
        if (value == kNone)
            value = m_current->GetPosition();
        if (command == kStepForward) {
            // A step forward from the last frame reaches the very end.
            const int64_t duration = m_current->GetDuration();
            // Both times pass through AdjustPair together, so equality means the same adjusted
            // frame. A one-second project at 30 fps whose step lands on the last frame therefore
            // gets the full duration as its target, not that frame's start.
            int64_t lastFrame = duration - FrameLength(GetProjectFrameRate());
            int64_t adjusted = value;
            AdjustPair(&lastFrame, &adjusted);
            if (lastFrame == adjusted)
                value = duration;
        }
        if (target == kNone)
            target = value;
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        // When collapsing, both ends land on the target; otherwise the start stays and only the
        // end moves, which extends the selection.
        if (collapse)
            start = target;
        g_timeSelection.SetSelection(start, target, 0);
    }
    if (m_mode == ModeClip)
        UpdatePositionDisplay();
}

// ----- Display -----

void PreviewCanvasTransport::UpdatePositionDisplay()
{
    const int64_t duration = std::max<int64_t>(GetDuration(), 0);
    int64_t position = GetPosition();
    if (position >= duration)
        position = duration;
    const int64_t rangeMs = duration / UnitsPerMillisecond;
    // The clamp keeps the slider inside its range even for a negative position, while the readout
    // is given the position unclamped at the bottom.
    m_view.SetSlider(rangeMs, std::clamp<int64_t>(position / UnitsPerMillisecond, 0, rangeMs));
    UpdateTimeReadout(position);
}

void PreviewCanvasTransport::UpdateTimeReadout(int64_t t)
{
    const double rate = GetProjectFrameRate();
    const int64_t duration = std::max<int64_t>(GetDuration(), 0);
    wxString position, length;
    FormatTimeValue(&position, &t, rate, 1);
    FormatTimeValue(&length, &duration, rate, 1);
    const wxString text = FormatResourceString(IDS_PREVIEW_TIME_READOUT, position, length);
    // The timer refreshes this several times a second while playing, so the view is told only when
    // the text really differs.
    if (text != m_readout) {
        m_readout = text;
        m_view.SetReadout(text);
    }
}

void PreviewCanvasTransport::ShowClipAt(int64_t t)
{
    // The range is stretched to t when t exceeds the current duration, so the slider position
    // never passes its end.
    m_view.SetSlider(std::max(t, GetDuration()) / UnitsPerMillisecond, t / UnitsPerMillisecond);
    UpdateTimeReadout(t);
}

void PreviewCanvasTransport::OnPositionSlider(int64_t positionMs)
{
    const int64_t t = positionMs * UnitsPerMillisecond;
    SeekTo(t, true);
    if (IsProjectPreviewActive() && m_host) {
        m_host->OnSliderSeek(t);
        g_timeSelection.SetSelection(t, t, 0);
    }
}

void PreviewCanvasTransport::OnTimer()
{
    // Only a playing source moves the display and the selection position here; paused or stopped
    // positions are updated by the commands that set them.
    if (!m_current->IsPlaying())
        return;
    UpdatePositionDisplay();
    if (IsProjectPreviewActive() && m_host)
        g_timeSelection.SetPosition(GetPosition());
}

void PreviewCanvasTransport::RefreshFrame()
{
    // Seeking to the position it already has, with redraw on, makes the source show its picture
    // again without moving.
    m_current->Seek(m_current->GetPosition(), true);
}

bool PreviewCanvasTransport::RouteKeyToSource(int keyCode)
{
    return m_current->HandleKey(keyCode);
}

void PreviewCanvasTransport::ShutDownPreviews()
{
    for (PreviewSource* source : Registered())
        if (source)
            source->Close();
}

// ----- Events -----

void PreviewCanvasTransport::OnPlaybackEnded(PreviewSource* source)
{
    std::vector<int64_t> entries;
    if (m_playUntilActive && m_project)
        entries = m_project->CollectListEntriesAt(m_playUntilEnd);
    // Stopping at list entries counts as a pause. The seek comes first because SeekTo clears
    // m_pausedByUser, which Pause then sets, so the next Play goes on from this entry.
    if (m_host && m_host->StopsAtListEntries() && IsProjectPreviewActive() && !entries.empty()) {
        SeekTo(m_playUntilEnd, true);
        m_host->OnStopEntriesReached(entries);
        Pause();
        return;
    }
    // A finished transition keeps its position and only the display is refreshed. A limited
    // project run rests exactly on its stored end, and everything else goes through the full Stop.
    if (source == m_sources.transition.Built())
        UpdatePositionDisplay();
    else if (m_playUntilActive)
        SeekTo(m_playUntilEnd, true);
    else
        Stop();
    if (IsProjectPreviewActive())
        g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
}

void PreviewCanvasTransport::OnSelectionChanged(int64_t, int64_t end, int source)
{
    // Changes whose source lacks this bit are not passed on to the project opener.
    if (source & 2)
        m_openers.SetProjectSelectionEnd(end);
}

// Answers with the project's length whichever preview is current, and with 0 while there is no
// project source.
bool PreviewCanvasTransport::QueryTime(int64_t* time)
{
    PreviewSource* project = m_sources.project.Built();
    *time = project ? project->GetDuration() : 0;
    return true;
}
