/*
 * Carries one recording from the chosen device to a finished file, in step with the preview.
 * StartRecording settles the range, starts the capture held and plays the preview; OnPoll lets the
 * capture go once the preview moves and follows the position to the end; StopRecording closes the
 * capture and hands the file to the derived pane's PlaceRecording. Pauses gathered on the way wait
 * in m_pauses for ApplyPauses. While nothing is recorded, a monitor feeds the level bar from the
 * same device, so StartRecording stops it before the capture starts. BuildControls must have run
 * before the pane is refreshed or shown.
 */
#include "ui/panes/recording/RecordingPaneBase.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/time.h>

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/capture/RecordingFolder.h"
#include "platform/capture/SoundJoin.h"
#include "platform/capture/SoundLevel.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "ui/hosts/RecordingHost.h"
#include "ui/panes/recording/LevelMeter.h"

namespace {

constexpr int kStrNone = 431;
constexpr int kStrRecord = 1241;
constexpr int kStrStop = 1242;
constexpr int kStrPause = 1174;
constexpr int kStrResume = 1175;
constexpr int kStrReady = 1243;
constexpr int kStrRecording = 1245;
constexpr int kStrPaused = 1246;
constexpr int kStrTooShort = 814;
constexpr int kStrDevice = 27400;
constexpr int kStrRange = 27401;
constexpr int kStrRangeSelection = 27402;
constexpr int kStrRangeClip = 27403;
constexpr int kStrRangeVideo = 27404;
constexpr int kStrPauseAtEnd = 27405;
constexpr int kStrLevel = 27406;
constexpr int kStrCannotStart = 27408;
constexpr int kStrCaptureEnded = 27409;
constexpr int kStrNothingRecorded = 27411;
constexpr int kStrNoDevice = 27412;
constexpr int kStrSoundNotJoined = 27420;
constexpr int kStrRaiseLevel = 27430;
constexpr int kPollMs = 20;
// With a look every 20 ms, this is about 50 polls before the recording goes on without a moving
// preview.
constexpr int64_t kPreviewWaitMs = 1000;
// Time kept free before an end that a recording runs to.
constexpr int64_t kRecordingMargin = 5'000'000;

} // namespace

RecordingPaneBase::RecordingPaneBase(wxWindow* parent, int titleId, bool withMeter)
    : PaneFormView(parent), m_withMeter(withMeter), m_poll(this), m_deviceCheck(this)
{
    GetHeader().CreateTitle();
    GetHeader().SetTitle(titleId);
    SetKeepChildrenBelowHeader(false);
    Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
        // Both timers post to this one handler; whatever is not the recording poll is the device
        // check.
        if (&event.GetTimer() == &m_poll)
            OnPoll();
        else
            RefreshDevices();
    });
    Bind(wxEVT_CHAR_HOOK, &RecordingPaneBase::OnCharHook, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (m_body) {
            FillBelowHeader(*m_body);
            m_body->FitInside();
        }
        event.Skip();
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // A hidden pane does not go on recording. StopRecording ends with StartMeter, so the meter
        // is stopped after it.
        if (!event.IsShown()) {
            StopRecording();
            StopMeter();
            m_deviceCheck.Stop();
        }
        event.Skip();
    });
}

// A recording still running is cut off here, not placed: PlaceRecording belongs to the derived
// pane, which is already destroyed when this body runs.
RecordingPaneBase::~RecordingPaneBase()
{
    // The capture threads post to this window: they end before it goes.
    m_capture.Stop();
    m_soundBeside.Stop();
    m_monitor.Stop();
}

// Called from the derived pane's constructor, as RecordPane does. addOwn puts that pane's own
// controls between the device settings and the range box. Until this has run the control pointers
// are unset, which EnableControls and SelectedSource allow for.
void RecordingPaneBase::BuildControls(const std::function<void(wxWindow*, wxBoxSizer*)>& addOwn)
{
    auto* body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
    body->SetScrollRate(10, 10);
    m_body = body;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(6);

    auto* deviceRow = new wxBoxSizer(wxHORIZONTAL);
    deviceRow->Add(new wxStaticText(body, wxID_ANY, LoadResourceString(kStrDevice)), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_device = new wxChoice(body, IdDevice);
    deviceRow->Add(m_device, 1, wxEXPAND);
    sizer->Add(deviceRow, 0, wxEXPAND | wxALL, gap);
    m_deviceInfo = new wxStaticText(body, IdDeviceInfo, wxString());
    sizer->Add(m_deviceInfo, 0, wxLEFT | wxRIGHT, gap);
    m_raiseLevel = new wxCheckBox(body, IdRaiseLevel, LoadResourceString(kStrRaiseLevel));
    sizer->Add(m_raiseLevel, 0, wxALL, gap);

    addOwn(body, sizer);

    auto* range = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrRange));
    wxWindow* rangeBox = range->GetStaticBox();
    m_rangeSelection = new wxRadioButton(rangeBox, IdRangeSelection, LoadResourceString(kStrRangeSelection),
                                         wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_rangeClip = new wxRadioButton(rangeBox, IdRangeClip, LoadResourceString(kStrRangeClip));
    m_rangeVideo = new wxRadioButton(rangeBox, IdRangeVideo, LoadResourceString(kStrRangeVideo));
    m_pauseAtEnd = new wxCheckBox(rangeBox, IdPauseAtEnd, LoadResourceString(kStrPauseAtEnd));
    for (wxWindow* control : {static_cast<wxWindow*>(m_rangeSelection), static_cast<wxWindow*>(m_rangeClip),
                              static_cast<wxWindow*>(m_rangeVideo), static_cast<wxWindow*>(m_pauseAtEnd)})
        range->Add(control, 0, wxALL, gap / 2);
    sizer->Add(range, 0, wxEXPAND | wxALL, gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_record = new wxButton(body, IdRecord, LoadResourceString(kStrRecord));
    m_pause = new wxButton(body, IdPause, LoadResourceString(kStrPause));
    buttons->Add(m_record, 0, wxRIGHT, gap);
    buttons->Add(m_pause, 0);
    sizer->Add(buttons, 0, wxALL, gap);

    m_meter = new LevelMeter(body, IdMeter);
    m_meter->SetRange(0, kSoundLevelRange);
    auto* meterRow = new wxBoxSizer(wxHORIZONTAL);
    meterRow->Add(new wxStaticText(body, wxID_ANY, LoadResourceString(kStrLevel)), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    meterRow->Add(m_meter, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(meterRow, 0, wxEXPAND | wxALL, gap);
    // The meter is built even for a pane without one and its row merely hidden, so ShowLevel and
    // StopMeter can use m_meter without a check.
    sizer->Show(meterRow, m_withMeter);

    m_status = new wxStaticText(body, IdStatus, LoadResourceString(kStrReady));
    sizer->Add(m_status, 0, wxALL, gap);
    body->SetSizer(sizer);
    body->FitInside();

    m_record->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_recording)
            StopRecording();
        else
            StartRecording();
    });
    m_pause->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TogglePause(); });
    m_device->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RestartMeter(); });
    // Levels arrive on a capture thread, and controls may be touched only on the main thread, so
    // CallAfter carries each level over as a queued event.
    m_monitor.SetLevelCallback([this](int level) { CallAfter([this, level] { ShowLevel(level); }); });
    ForEachCapture([this](CaptureRecorder& capture) {
        capture.SetLevelCallback([this](int level) { CallAfter([this, level] { ShowLevel(level); }); });
        // A capture that ends by itself, at its length limit for instance, stops the recording as
        // the button would. The call is queued, so the recording may be over by the time it runs;
        // hence the second look at m_recording.
        capture.SetEndCallback([this](const std::string&) {
            CallAfter([this] {
                if (m_recording)
                    StopRecording();
            });
        });
    });
    FillBelowHeader(*m_body);
}

void RecordingPaneBase::SetModel(TimelineModel* model)
{
    m_model = model;
    EnableControls();
}

// Brings the pane up to date with the project and starts the device check. The meter may already
// have been started by RefreshDevices; StartMeter does nothing when the monitor is running.
void RecordingPaneBase::Refresh()
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetOrderedSelection(&start, &end);
    // An existing selection is taken as the wanted range. Without main video the clip and video
    // choices are disabled, so the selection choice has to be the one set. Otherwise the last
    // choice stays.
    if (start != end || !m_model || m_model->GetItemCount(StreamMainVideo) == 0)
        m_rangeSelection->SetValue(true);
    m_pause->SetLabel(LoadResourceString(kStrPause));
    m_status->SetLabel(LoadResourceString(kStrReady));
    RefreshDevices();
    m_deviceCheck.Start(kDeviceCheckMs);
    EnableControls();
    StartMeter();
    m_body->Layout();
}

// Runs on every device check, so it leaves the list alone when nothing changed; otherwise the
// choice would be rebuilt under the user's hand. An empty list always goes on, so that the text
// for no device gets shown.
void RecordingPaneBase::RefreshDevices()
{
    RefreshOwnDevices();
    std::vector<CaptureSource> sources = ListSources();
    if (sources == m_sources && !m_sources.empty())
        return;
    // The chosen source is copied before m_sources is replaced, because the pointer refers into
    // the old list. It is then looked up by value, so it stays chosen when its index moves; if it
    // is gone, the first device takes its place.
    const CaptureSource* chosen = SelectedSource();
    const CaptureSource before = chosen ? *chosen : CaptureSource{};
    m_sources = std::move(sources);
    m_device->Clear();
    int selection = 0;
    for (size_t index = 0; index < m_sources.size(); ++index) {
        m_device->Append(wxString::FromUTF8(m_sources[index].label));
        if (m_sources[index] == before)
            selection = static_cast<int>(index);
    }
    if (!m_sources.empty())
        m_device->SetSelection(selection);
    m_deviceInfo->SetLabel(m_sources.empty() ? LoadResourceString(kStrNone) : wxString());
    // The meter restarts only when the chosen device is really another one; a change elsewhere in
    // the list does not interrupt it.
    if (!(SelectedSource() && before == *SelectedSource()))
        RestartMeter();
    EnableControls();
}

// The result points into m_sources and holds only until RefreshDevices replaces that list. Null
// means no device is chosen or the controls are not built yet.
const CaptureSource* RecordingPaneBase::SelectedSource() const
{
    const int index = m_device ? m_device->GetSelection() : wxNOT_FOUND;
    return index >= 0 && index < static_cast<int>(m_sources.size()) ? &m_sources[static_cast<size_t>(index)]
                                                                     : nullptr;
}

void RecordingPaneBase::EnableControls()
{
    // SetModel may come before BuildControls has made the controls.
    if (!m_record)
        return;
    const bool idle = !m_recording;
    const bool hasDevice = SelectedSource() != nullptr;
    const bool hasMainVideo = m_model && m_model->GetItemCount(StreamMainVideo) > 0;
    m_device->Enable(idle);
    m_record->Enable(m_model && hasDevice);
    m_record->SetLabel(LoadResourceString(m_recording ? kStrStop : kStrRecord));
    // Pausing needs a main video, and ends once the recording has run past its range: OnPoll sets
    // m_endSignalled then.
    m_pause->Enable(m_recording && hasMainVideo && !m_endSignalled);
    m_rangeSelection->Enable(idle && hasDevice);
    m_rangeClip->Enable(idle && hasDevice && hasMainVideo);
    m_rangeVideo->Enable(idle && hasDevice && hasMainVideo);
    m_pauseAtEnd->Enable(idle && hasDevice && hasMainVideo);
    m_raiseLevel->Enable(idle && hasDevice);
    EnableOwnControls(idle && hasDevice);
}

const CaptureSource* RecordingPaneBase::SoundSource() const
{
    const CaptureSource* source = SelectedSource();
    return source && !source->IsVideo() ? source : nullptr;
}

// Anything that must hold for the picture and for the sound recorded beside it goes through here,
// so that the two captures stay in step.
void RecordingPaneBase::ForEachCapture(const std::function<void(CaptureRecorder&)>& action)
{
    action(m_capture);
    action(m_soundBeside);
}

// During a recording the capture supplies the levels itself, so the monitor must stay off.
void RecordingPaneBase::RestartMeter()
{
    if (m_recording)
        return;
    StopMeter();
    StartMeter();
}

bool RecordingPaneBase::IsClipEndMode() const
{
    return m_rangeClip->GetValue();
}

void RecordingPaneBase::StartMeter()
{
    const CaptureSource* source = SoundSource();
    if (!m_withMeter || !IsShown() || m_recording || m_monitor.IsRunning() || !source)
        return;
    // A monitor that cannot start just leaves the bar empty. The user hears of a device that fails
    // only on starting a recording.
    std::string ignored;
    m_monitor.Start(*source, wxString(), m_settings, &ignored);
}

void RecordingPaneBase::StopMeter()
{
    m_monitor.Stop();
    m_meter->SetPos(0);
}

void RecordingPaneBase::ShowLevel(int level)
{
    m_meter->SetPos(level);
}

// Finds where a recording from start should end. False means there is too little room; true with
// *end at -1 means there is no set end. Call it only with a model and a host present.
bool RecordingPaneBase::FindRecordEnd(int64_t start, int64_t* end) const
{
    const int64_t margin = kRecordingMargin;
    int64_t mainEnd = m_model->GetStreamLength(StreamMainVideo);
    // Without main video, the length of the stream being recorded into sets the bounds.
    if (mainEnd == 0)
        mainEnd = m_model->GetStreamLength(RangeStream());
    // A selection shorter than the host's minimum gives only a starting point, and *end becomes
    // -1. The minimum counts as at least 1, so an empty selection never passes as a range.
    if (m_rangeSelection->GetValue()) {
        int64_t selectionStart = 0, selectionEnd = 0;
        g_timeSelection.GetOrderedSelection(&selectionStart, &selectionEnd);
        *end = selectionEnd - selectionStart >= std::max<int64_t>(m_host->GetMinimumSelection(), 1) ? selectionEnd : -1;
        return true;
    }
    // The other two modes need more than the margin left before the end: with 5,000,001 units or
    // fewer the recording is refused.
    if (mainEnd - start <= margin + 1)
        return false;
    if (m_rangeVideo->GetValue()) {
        *end = mainEnd;
        return true;
    }
    const int stream = m_model->GetItemCount(StreamMainVideo) > 0 ? StreamMainVideo : RangeStream();
    const int item = m_model->FindItemAtTime(stream, start);
    // Where no clip lies at the start, the end of the stream stands in for the clip's end. A clip
    // ending at 20,000,000 gives an end of 15,000,000, so a start at 16,000,000 is refused even if
    // more clips follow.
    int64_t clipStart = mainEnd, clipEnd = mainEnd;
    if (item >= 0)
        m_model->GetItemTimes(item, &clipStart, &clipEnd);
    *end = clipEnd - margin;
    return *end > start;
}

// Every check and question comes before the file is created and the meter stopped, so a refusal up
// to CheckStart leaves nothing here to undo.
void RecordingPaneBase::StartRecording()
{
    const CaptureSource* source = SelectedSource();
    if (!m_model || !m_host)
        return;
    if (!source) {
        AskUser(PromptOk | PromptIconWarning, kStrNoDevice);
        return;
    }
    int64_t selectionStart = 0, selectionEnd = 0;
    g_timeSelection.GetOrderedSelection(&selectionStart, &selectionEnd);
    // The selection's start counts even when the selection is too short to give an end.
    const int64_t start = m_rangeSelection->GetValue() ? selectionStart : m_host->GetPreviewPosition();
    int64_t end = -1;
    if (!FindRecordEnd(start, &end)) {
        AskUser(PromptOk | PromptIconWarning, kStrTooShort);
        return;
    }
    if (!CheckStart(start, end))
        return;
    wxString error;
    const wxString path = CreateRecordingFile(FileExtension(), &error);
    std::string reason = error.utf8_string();
    StopMeter();
    // The capture itself ends at the range end (with pause-at-end, and always at the end
    // of the clip) or at the video's end.
    m_stopAtEnd = end >= 0 && (m_pauseAtEnd->GetValue() || IsClipEndMode());
    const int64_t mainEnd = m_model->GetStreamLength(StreamMainVideo);
    // A recording that may run past its range is limited by the main video instead. From a start
    // of 30 with a limit at 90 the capture gets 60; an empty main video puts the limit at 0, not
    // after the start, and the capture gets -1.
    const int64_t limitAt = m_stopAtEnd ? end : mainEnd;
    ForEachCapture([&](CaptureRecorder& capture) {
        // Held before Start, so that nothing is kept until OnPoll sees the preview move.
        capture.SetHeld(true);
        capture.SetLengthLimit(limitAt > start ? limitAt - start : -1);
    });
    // The microphone is raised for this recording only; the idle meter shows it as it is.
    CaptureSettings settings = m_settings;
    settings.soundGain = m_raiseLevel->GetValue() ? 2 : 1;
    if (path.empty() || !m_capture.Start(*source, path, settings, &reason) || !StartSoundBeside(settings, &reason)) {
        // The capture may already be running when only the sound beside it failed, so it is
        // stopped before its file is removed.
        m_capture.Stop();
        if (!path.empty())
            wxRemoveFile(path);
        AskUser(PromptOk | PromptIconWarning, kStrCannotStart, wxString::FromUTF8(reason));
        StartMeter();
        return;
    }
    // Capture follows the preview: it begins once the preview has left the start.
    WaitForPreview(start);
    m_pauses.clear();
    m_tempPath = path;
    m_recordStart = start;
    m_recordEnd = end;
    // The state is complete before the host is called and the poll starts, since OnPoll and
    // EnableControls both read it.
    m_recording = true;
    m_paused = false;
    m_endSignalled = false;
    m_host->PlayPreviewFrom(start);
    m_host->OnRecordingStarted();
    m_status->SetLabel(LoadResourceString(kStrRecording));
    EnableControls();
    m_record->SetFocus();
    m_poll.Start(kPollMs);
}

// Starts a second capture for the sound when the chosen source is a video. SoundSource as written
// here gives null for a video, and then no second file is made and the result is true. On failure
// m_soundPath is empty again and no file is left.
bool RecordingPaneBase::StartSoundBeside(const CaptureSettings& settings, std::string* reason)
{
    m_soundPath.clear();
    const CaptureSource* sound = SelectedSource()->IsVideo() ? SoundSource() : nullptr;
    if (!sound)
        return true;
    wxString error;
    m_soundPath = CreateRecordingFile("wav", &error);
    if (m_soundPath.empty()) {
        *reason = error.utf8_string();
        return false;
    }
    if (m_soundBeside.Start(*sound, m_soundPath, settings, reason))
        return true;
    wxRemoveFile(std::exchange(m_soundPath, wxString()));
    return false;
}

// Returns the file to place, which is the picture itself or a new file holding both. The sources
// are removed only after a successful join, so a failed one loses nothing. Call it after both
// captures have stopped, when the recorded count is final.
wxString RecordingPaneBase::JoinSoundBeside(const wxString& picture)
{
    const wxString sound = std::exchange(m_soundPath, wxString());
    if (sound.empty())
        return picture;
    if (m_soundBeside.RecordedUnits() == 0) {
        wxRemoveFile(sound);
        return picture;
    }
    wxString error;
    const wxString joined = CreateRecordingFile(FileExtension(), &error);
    std::string reason = error.utf8_string();
    if (!joined.empty() && JoinSoundToVideo(picture, sound, joined, &reason)) {
        wxRemoveFile(picture);
        wxRemoveFile(sound);
        return joined;
    }
    if (!joined.empty())
        wxRemoveFile(joined);
    // The picture goes on alone; the sound stays where the user is told.
    AskUser(PromptOk | PromptIconWarning, kStrSoundNotJoined, wxString::FromUTF8(reason), sound);
    return picture;
}

// Must be called before the preview is set going: OnPoll takes any position other than this mark
// as the sign that it runs.
void RecordingPaneBase::WaitForPreview(int64_t position)
{
    m_previewMark = position;
    m_waitSince = wxGetUTCTimeMillis().GetValue();
}

// Does nothing while paused. The position it works out is the start plus recorded less paused
// units: from 1000, with 500 recorded of which 200 were paused, the project stands at 1300.
void RecordingPaneBase::OnPoll()
{
    if (!m_recording || m_paused || !m_model)
        return;
    if (m_previewMark >= 0) {
        // The preview takes a moment to start; a preview that cannot play does not hold
        // the recording back for long.
        if (m_host->GetPreviewPosition() == m_previewMark &&
            wxGetUTCTimeMillis().GetValue() - m_waitSince < kPreviewWaitMs)
            return;
        m_previewMark = -1;
        // The same wait serves the start and a resume. A capture still held is at its start and is
        // let go; otherwise the open pause is closed here, so the time the preview took to move
        // again counts as pause.
        if (m_capture.IsHeld())
            ForEachCapture([](CaptureRecorder& capture) { capture.SetHeld(false); });
        else
            ClosePause();
    }
    // Where the project is in the recording: paused time does not advance it.
    const int64_t reached = m_recordStart + m_capture.RecordedUnits() - m_capture.PausedUnits();
    const int64_t mainEnd = m_model->GetStreamLength(StreamMainVideo);
    // With a range to 80, a video to 100 and no stop at the end, the pause button goes off at 80
    // and the recording stops at 100. A recorded end of -1 skips this step.
    if (m_recordEnd >= 0 && reached >= m_recordEnd && !m_endSignalled) {
        if (m_stopAtEnd) {
            StopRecording();
            return;
        }
        // Past the range the recording runs on to the end of the video; it cannot pause any more.
        m_endSignalled = true;
        EnableControls();
    }
    // Without main video nothing here ends the recording; it then runs until it is stopped or the
    // capture ends.
    if (mainEnd > 0 && reached >= mainEnd)
        StopRecording();
}

void RecordingPaneBase::TogglePause()
{
    if (!m_recording)
        return;
    const int64_t now = wxGetUTCTimeMillis().GetValue();
    // A second press within the debounce time is dropped, so that one press arriving twice does
    // not pause and resume at once.
    if (now - m_lastPauseToggle < kPauseDebounceMs)
        return;
    m_lastPauseToggle = now;
    m_paused = !m_paused;
    if (m_paused) {
        // A resume whose preview has not moved yet goes on as the same pause.
        if (!m_capture.IsPaused()) {
            // PausedUnits is a running total over the whole recording, so its value now is kept
            // for ClosePause to subtract.
            m_pauseStart = m_host->GetPreviewPosition();
            m_pausedBefore = m_capture.PausedUnits();
            ForEachCapture([](CaptureRecorder& capture) { capture.SetPaused(true); });
        }
        // Pausing calls off a wait still under way, so a later poll does not end the pause on an
        // old mark.
        m_previewMark = -1;
    } else {
        WaitForPreview(m_host->GetPreviewPosition());
    }
    m_host->TogglePreviewPlayback();
    m_pause->SetLabel(LoadResourceString(m_paused ? kStrResume : kStrPause));
    m_status->SetLabel(LoadResourceString(m_paused ? kStrPaused : kStrRecording));
}

// Notes the finished pause with its place in the project and its length: a total of 300 before and
// 800 now gives 500. Does nothing when the capture is not paused, so StopRecording can call it
// without asking.
void RecordingPaneBase::ClosePause()
{
    if (!m_capture.IsPaused())
        return;
    ForEachCapture([](CaptureRecorder& capture) { capture.SetPaused(false); });
    m_pauses.push_back({m_pauseStart, m_capture.PausedUnits() - m_pausedBefore});
}

// For PlaceRecording to call. The pauses go to the host from last to first, so an edit that shifts
// what lies after it cannot displace a start still to come.
void RecordingPaneBase::ApplyPauses(int stream, bool refresh)
{
    for (auto pause = m_pauses.rbegin(); pause != m_pauses.rend(); ++pause)
        m_host->ApplyPauseEdit(pause->start, pause->length, stream, refresh);
}

// The one way a recording ends, whether by button, poll, capture end, hiding or closing.
// m_stopping turns away a further stop that comes in while this one is still at work, for instance
// during a message.
void RecordingPaneBase::StopRecording()
{
    if (!m_recording || m_stopping)
        return;
    m_stopping = true;
    m_poll.Stop();
    // Stopped while paused: the open pause is the recording's last.
    ClosePause();
    std::string reason = m_capture.Stop();
    // Both captures are stopped in any case; the sound's reason is told only when the main capture
    // gave none.
    if (const std::string soundReason = m_soundBeside.Stop(); reason.empty())
        reason = soundReason;
    // Read after Stop, when no more can be added. Paused time is still included; m_pauses tells
    // the derived pane where it lies.
    const int64_t length = m_capture.RecordedUnits();
    m_recording = false;
    m_paused = false;
    m_host->OnRecordingEnded();
    m_pause->SetLabel(LoadResourceString(kStrPause));
    m_status->SetLabel(LoadResourceString(kStrReady));
    m_meter->SetPos(0);
    EnableControls();
    const wxString path = m_tempPath;
    m_tempPath.clear();
    if (!reason.empty())
        AskUser(PromptOk | PromptIconWarning, kStrCaptureEnded, wxString::FromUTF8(reason));
    // A capture that ended with a reason is still placed if it recorded anything. Only an empty
    // one is thrown away, along with the sound file beside it.
    if (length > 0)
        PlaceRecording(JoinSoundBeside(path), m_recordStart, length);
    else {
        wxRemoveFile(path);
        if (!m_soundPath.empty())
            wxRemoveFile(std::exchange(m_soundPath, wxString()));
        AskUser(PromptOk | PromptIconInformation, kStrNothingRecorded);
    }
    m_stopping = false;
    StartMeter();
}

void RecordingPaneBase::StopFromHost()
{
    StopRecording();
}

// The recording is finished and placed before OnClose, so the host hears of the closing only after
// the file has been dealt with.
void RecordingPaneBase::ClosePane()
{
    StopMeter();
    StopRecording();
    m_deviceCheck.Stop();
    OnClose();
}

void RecordingPaneBase::OnCharHook(wxKeyEvent& event)
{
    // Ctrl+Enter closes the pane, except while a focused list is dropped down. Every other key
    // must be skipped, or the controls would not receive it.
    if (event.GetKeyCode() == WXK_RETURN && event.ControlDown() && !IsFocusedComboDropped()) {
        ClosePane();
        return;
    }
    event.Skip();
}
