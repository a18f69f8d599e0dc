#pragma once
// What the two recording panes share: the capture device, the range that a recording
// runs over (the selection, to the end of the clip under the cursor, or to the end of
// the main video), the record and pause buttons, the level meter and the status line.
// A recording captures into a fresh file of the user's recording folder on a thread
// of its own while the project plays in the preview from the recording's start.
// Pausing pauses the preview while the recording runs on; each pause lasts until the
// preview has moved on again, and when the recording is placed the project opens the
// paused time where each pause began (the last first, so earlier places stay), which
// keeps what was recorded after it in step. The recording ends at the stop button,
// at the end of its range (the end of the clip always, a selection with "pause at
// end") or of the main video, or when the device fails; then the derived pane puts
// the file into the project. Ctrl+Enter closes the pane.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "platform/capture/CaptureRecorder.h"
#include "ui/toolkit/panels/PaneFormView.h"

class LevelMeter;
class RecordingHost;
class TimelineModel;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;

class RecordingPaneBase : public PaneFormView {
public:
    // Window ids of the shared controls.
    enum : int {
        IdRecord = 1059,
        IdPause = 1851,
        IdRangeSelection = 1751,
        IdRangeClip = 1013,
        IdRangeVideo = 1014,
        IdPauseAtEnd = 1921,
        IdDevice = 1852,
        IdDeviceInfo = 1258,
        IdStatus = 3048,
        IdMeter = 1071,
        IdRaiseLevel = 1226,
    };
    // How often the device list is checked while the pane is shown.
    static constexpr int kDeviceCheckMs = 2000;
    // A second pause toggle within this time is ignored.
    static constexpr int64_t kPauseDebounceMs = 100;

    // A recording still running is completed and stays in the recordings folder.
    ~RecordingPaneBase() override;

    void SetModel(TimelineModel* model);
    // Before the pane is shown: devices, range mode and controls brought up to date,
    // the level meter started.
    void Refresh();
    // Ends a running recording (the main window closes or the preview stopped).
    void StopFromHost();

    bool IsRecording() const { return m_recording; }
    bool IsPaused() const { return m_paused; }
    int64_t GetRecordStart() const { return m_recordStart; }
    int64_t GetRecordEnd() const { return m_recordEnd; }
    // Length of the running recording so far, in 100-ns units, and how much of it was
    // recorded while the project was paused.
    int64_t GetRecordedLength() const { return m_capture.RecordedUnits(); }
    int64_t GetPausedLength() const { return m_capture.PausedUnits(); }
    struct PauseSpan {
        int64_t start;  // timeline time at which the project paused
        int64_t length; // how long the recording ran on meanwhile
    };
    // The pauses of the running or last recording, in order.
    const std::vector<PauseSpan>& GetPauses() const { return m_pauses; }
    const std::vector<CaptureSource>& GetSources() const { return m_sources; }
    LevelMeter& GetMeter() const { return *m_meter; }
    // The screen region a video pane captures (whole screen by default).
    void SetCaptureSettings(const CaptureSettings& settings) { m_settings = settings; }
    const CaptureSettings& GetCaptureSettings() const { return m_settings; }

protected:
    // "The recording is kept in %s": told when a recording could not be placed.
    static constexpr int kStrKeptAt = 27410;

    RecordingPaneBase(wxWindow* parent, int titleId, bool withMeter);
    // Adds the derived pane's own controls between the device row and the range box.
    void BuildControls(const std::function<void(wxWindow* body, wxBoxSizer* sizer)>& addOwn);
    void SetRecordingHost(RecordingHost* host) { m_host = host; }
    TimelineModel* Model() const { return m_model; }
    // Opens the paused time of the recording in the project, the last pause first.
    void ApplyPauses(int stream, bool refresh);

    virtual std::vector<CaptureSource> ListSources() const = 0;
    // Brings the derived pane's own device lists up to date (checked with the pane's).
    virtual void RefreshOwnDevices() {}
    virtual wxString FileExtension() const = 0;
    // The sound to show on the meter and, in a video pane, to record beside the
    // picture; null for none. By default the selected device when it gives sound.
    virtual const CaptureSource* SoundSource() const;
    CaptureSettings& Settings() { return m_settings; }
    const CaptureSource* SelectedSource() const;
    // Shows the level of the sound source anew after it changed.
    void RestartMeter();
    // Checks that only the derived pane knows, for a recording over [start, end) (end
    // -1: open); false refuses the start (after telling the user why).
    virtual bool CheckStart(int64_t start, int64_t end) = 0;
    // The recording runs to the end of the clip under its start.
    bool IsClipEndMode() const;
    // The stream whose clip under the start bounds a clip-end recording.
    virtual int RangeStream() const { return 0; }
    // Puts the recorded file into the project.
    virtual void PlaceRecording(const wxString& path, int64_t start, int64_t length) = 0;
    virtual void OnClose() = 0;
    // Enables the derived pane's own controls while idle.
    virtual void EnableOwnControls(bool idle) = 0;

private:
    void StartRecording();
    void StopRecording();
    void TogglePause();
    void ClosePane();
    void OnPoll();
    // Holds the capture (at the start) or keeps the pause open (at a resume) until the
    // preview moves away from position.
    void WaitForPreview(int64_t position);
    void ClosePause();
    void RefreshDevices();
    void StartMeter();
    void StopMeter();
    void ShowLevel(int level);
    void EnableControls();
    // The range end of a recording from start, -1 for none; false when the range is
    // too short to record into.
    bool FindRecordEnd(int64_t start, int64_t* end) const;
    // Starts the sound beside a video capture, when the pane records one.
    bool StartSoundBeside(const CaptureSettings& settings, std::string* reason);
    // The captured file to place: the picture joined with the sound recorded beside
    // it, or the picture alone (the user told why) when they could not be joined.
    wxString JoinSoundBeside(const wxString& picture);
    void ForEachCapture(const std::function<void(CaptureRecorder&)>& action);
    void OnCharHook(wxKeyEvent& event);

    TimelineModel* m_model = nullptr;
    RecordingHost* m_host = nullptr;
    bool m_withMeter;
    wxWindow* m_body = nullptr;
    wxChoice* m_device = nullptr;
    wxStaticText* m_deviceInfo = nullptr;
    wxRadioButton* m_rangeSelection = nullptr;
    wxRadioButton* m_rangeClip = nullptr;
    wxRadioButton* m_rangeVideo = nullptr;
    wxCheckBox* m_pauseAtEnd = nullptr;
    wxCheckBox* m_raiseLevel = nullptr; // the microphone raised for the recording
    wxButton* m_record = nullptr;
    wxButton* m_pause = nullptr;
    LevelMeter* m_meter = nullptr;
    wxStaticText* m_status = nullptr;
    wxTimer m_poll;
    wxTimer m_deviceCheck;
    std::vector<CaptureSource> m_sources;
    CaptureSettings m_settings;
    CaptureRecorder m_capture;
    CaptureRecorder m_soundBeside; // a video pane's sound
    wxString m_soundPath;
    CaptureRecorder m_monitor; // the level while idle
    wxString m_tempPath;
    bool m_recording = false;
    bool m_paused = false;
    bool m_stopAtEnd = false;    // the recording ends at its range end, not the video's
    bool m_endSignalled = false; // the range end passed without pause-at-end
    bool m_stopping = false;
    int64_t m_recordStart = 0;
    int64_t m_recordEnd = -1;
    int64_t m_lastPauseToggle = 0;
    int64_t m_previewMark = -1; // the preview position the capture waits to see left; -1: none
    int64_t m_waitSince = 0;
    int64_t m_pauseStart = 0;   // timeline time of the open pause
    int64_t m_pausedBefore = 0; // the capture's paused length when it began
    std::vector<PauseSpan> m_pauses;
};
