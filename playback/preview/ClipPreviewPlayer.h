#pragma once
// What the clip preview player plays, without its window: one media file opened alone
// (a video, a still picture shown as a one-second clip, or a recording with its second
// video), put into a private timeline and played like the project. Opening is a
// request: OpenMedia and OpenPicture return at once and the file is loaded when the
// request is served, later on the UI thread; a newer open replaces one not yet served.
//
// Threads: UI thread.
#include <functional>

#include <wx/string.h>

#include "playback/preview/PreviewModel.h"
#include "playback/preview/PreviewRequestQueue.h"
#include "playback/preview/VideoPreviewSource.h"

struct RendererOutputSettings;

class ClipPreviewPlayer : public VideoPreviewSource {
public:
    static constexpr int kMediaRequest = 2, kPictureRequest = 3;

    explicit ClipPreviewPlayer(const PlaybackClock* clock = nullptr);

    // Queue the file; 0.
    int OpenMedia(const wxString& path);
    int OpenPicture(const wxString& path);
    // Serves a queued open now (tests; the UI loop does it otherwise).
    void ServeRequests() { m_requests.ServePending(); }
    // Called on the UI thread after every open that loaded a file, before it plays.
    void SetLoadedHook(std::function<void()> hook) { m_loadedHook = std::move(hook); }
    // The output settings the private renderer renders with (null: none).
    void ApplySettings(RendererOutputSettings* settings);
    bool IsStillPicture() const { return m_stillPicture; }
    void MarkStillPicture() { m_stillPicture = true; }
    const wxString& Path() const { return m_path; }
    // The picture size of the loaded clip; 0 × 0 when none.
    int VideoWidth() const { return m_videoWidth; }
    int VideoHeight() const { return m_videoHeight; }
    TimelineModel& Model() { return m_timeline.Model(); }

    // PreviewSource
    void Close() override;
    void JumpBack() override;
    bool CanJumpBack() override { return CanStepBack(); }
    void JumpForward() override;
    bool CanJumpForward() override { return CanStepForward(); }

    // The loads the requests run; results as the requests leave them.
    HResult LoadMedia();
    HResult LoadPicture();

private:
    void OnRequest(int request);
    void Post(int request, const wxString& path);
    // Shows the model's renderer; when it cannot, closes. Plays when asked and able.
    HResult ShowLoaded(bool play);
    // A video item of path over [0, end) and, when the file has sound, a sound item.
    void AddWithSound(int videoStream, int soundStream, const wxString& path, int64_t end, const MediaFileFacts& facts);
    // The recording's parts: the main and second video, each with its sound, and the
    // sound recorded on its own.
    HResult AddRecording(const wxString& path, double* frameRate);
    void Refuse(const wxString& text);

    PreviewModel m_timeline;
    RendererOutputSettings* m_settings = nullptr;
    wxString m_path;
    bool m_stillPicture = true;
    int m_videoWidth = 0, m_videoHeight = 0;
    std::function<void()> m_loadedHook;
    PreviewRequestQueue m_requests{[this](int request) { OnRequest(request); }};
};
