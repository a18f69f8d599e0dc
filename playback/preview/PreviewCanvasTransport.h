#pragma once
// The preview canvas without its window: which of the five preview windows is current
// (the mode), the transport (play, pause, stop, seek, frame steps, jumps, the position
// slider and the time readout), and opening and dropping media. While the project
// preview is current it keeps g_timeSelection in step: mode playing, stopped or
// paused, the position and the selection follow the preview.
//
// The canvas window (and tests) give it the preview sources, the openers, the view,
// and later the host and the project. UI thread only.
#include <array>
#include <cstdint>

#include <wx/string.h>

#include "model/TimeSelectionListener.h"
#include "playback/preview/EmptyPreviewSource.h"
#include "playback/preview/PreviewCanvasEmptyRequest.h"
#include "playback/preview/PreviewCanvasHost.h"
#include "playback/preview/PreviewCanvasView.h"
#include "playback/preview/PreviewDropData.h"
#include "playback/preview/PreviewMediaOpeners.h"
#include "playback/preview/PreviewProject.h"
#include "playback/preview/PreviewSource.h"
#include "playback/preview/PreviewSourceEvents.h"
#include "playback/preview/PreviewSourceSlot.h"

// The sources of the four windows the canvas registers, in registration order.
struct PreviewCanvasSources {
    PreviewSourceSlot project;
    PreviewSourceSlot clipPlayer;
    PreviewSourceSlot transition;
    PreviewSourceSlot audioMonitor;
};

class PreviewCanvasTransport : public PreviewSourceEvents,
                               public PreviewCanvasEmptyRequest,
                               public TimeSelectionListener {
public:
    enum Mode : int {
        ModeTransition = 0,
        ModeClip = 1,
        ModeStillClip = 2,
        ModeAudio = 3,
        ModeProject = 4,
        ModeEmpty = 5,
    };
    // Navigation commands.
    static constexpr unsigned kStepBack = 1003, kStepForward = 1004, kJumpBack = 1005, kJumpForward = 1006;
    static constexpr unsigned kGoToStart = 32819, kGoToEnd = 32820;
    // Used while the project's model has no frame rate.
    static constexpr double kDefaultProjectFrameRate = 30.0;

    PreviewCanvasTransport(const PreviewCanvasSources& sources, PreviewMediaOpeners& openers, PreviewCanvasView& view);
    ~PreviewCanvasTransport() override;
    PreviewCanvasTransport(const PreviewCanvasTransport&) = delete;
    PreviewCanvasTransport& operator=(const PreviewCanvasTransport&) = delete;

    void SetHost(PreviewCanvasHost* host) { m_host = host; }
    // The open project (null: none); the main frame binds the project preview itself.
    void SetProject(PreviewProject* project) { m_project = project; }
    PreviewProject* Project() const { return m_project; }

    // ----- Modes -----
    void SetMode(int mode, bool force);
    int GetMode() const { return m_mode; }
    PreviewSource* Current() const { return m_current; }
    bool IsProjectPreviewActive() const { return m_sources.project.Built() && m_current == m_sources.project.Built(); }
    void ShowProjectPreview(bool force);
    void ShowEmptyIfIdle();
    void Reset(bool switchToEmpty);
    void ShowTransition(int typeIndex);
    // PreviewCanvasEmptyRequest
    void ShowEmpty() override { SetMode(ModeEmpty, false); }

    // ----- Transport -----
    void Play(bool fromStart, bool fromCurrent);
    void Pause();
    void Stop();
    void SeekTo(int64_t t, bool redraw);
    void NavigateCommand(unsigned command, bool collapse, bool force);
    bool IsNavigationAvailable(unsigned command) const;
    bool IsPlaying() const;
    int64_t GetPosition() const;
    int64_t GetDuration() const;
    double GetFrameRate() const;
    double GetProjectFrameRate() const;
    // Moves *t back to the last frame when it lies at or after it.
    void ClampToLastFrame(int64_t* t) const;
    void UpdatePositionDisplay();
    void UpdateTimeReadout(int64_t t);
    void ShowClipAt(int64_t t);
    // The user moved the position slider to positionMs.
    void OnPositionSlider(int64_t positionMs);
    // Every 100 ms while the canvas exists.
    void OnTimer();
    void LockCommands(bool locked) { m_commandsLocked = locked; }
    void SetNavigationBlocked(bool blocked) { m_navigationBlocked = blocked; }
    void SetNavigationOverride(bool on) { m_navigationOverride = on; }
    bool AreCommandsLocked() const { return m_commandsLocked; }
    bool IsNavigationBlocked() const { return m_navigationBlocked; }
    bool IsNavigationOverridden() const { return m_navigationOverride; }
    void RefreshFrame();
    bool RouteKeyToSource(int keyCode);
    void ShutDownPreviews();

    // ----- Opening and dropping media -----
    bool OpenMediaFile(const wxString& path, const wxString& caption);
    void SetHandlesDrops(bool on) { m_handlesDrops = on; }
    DropEffect OnDragOver(const PreviewDropData& data);
    // True when the canvas opened something or the host took the drop.
    bool OnDrop(const PreviewDropData& data);
    const wxString& OpenedPath() const { return m_openedPath; }

    // PreviewSourceEvents
    void OnPlaybackEnded(PreviewSource* source) override;
    // TimeSelectionListener
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t* time) override;
    void OnModeChanged(int) override {}

private:
    // One frame at the rate, truncated; 0 for a rate of 0 (never a division by 0).
    static int64_t FrameLength(double rate);
    void AdjustPair(int64_t* first, int64_t* second) const;
    bool AcceptsDroppedFiles(const PreviewDropData& data) const;
    bool OpenDroppedFile(const PreviewDropData& data);
    bool OpenClipFormatData(const PreviewDropData& data);
    std::array<PreviewSource*, 4> Registered() const;

    PreviewCanvasSources m_sources;
    PreviewMediaOpeners& m_openers;
    PreviewCanvasView& m_view;
    PreviewCanvasHost* m_host = nullptr;
    PreviewProject* m_project = nullptr;
    EmptyPreviewSource m_empty;
    PreviewSource* m_current = &m_empty;
    int m_mode = -1;
    bool m_commandsLocked = false;
    bool m_navigationBlocked = false;
    bool m_navigationOverride = false;
    bool m_pausedByUser = false;
    bool m_playUntilActive = false;
    int64_t m_playUntilEnd = 0;
    bool m_handlesDrops = true;
    wxString m_openedPath;
    wxString m_readout;
};
