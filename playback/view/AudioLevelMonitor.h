#pragma once
// The audio level monitor's window: plays one sound file (the canvas's mode 3) and
// draws its waveform over a simple time grid while it plays, a green line for the
// first channel and a blue one for the second.
#include <memory>

#include <wx/window.h>

#include "playback/audio/AudioFilePlayer.h"
#include "playback/preview/PreviewRequestQueue.h"
#include "playback/preview/PreviewSourceEvents.h"

class AudioLevelMonitor : public wxWindow {
public:
    static constexpr int kOpenRequest = 5;

    explicit AudioLevelMonitor(wxWindow* parent);
    ~AudioLevelMonitor() override;

    // Queues the file; 0. A file without sound is refused with a message when the
    // request is served.
    int OpenFile(const wxString& path);
    void SetEvents(PreviewSourceEvents* events) { m_events = events; }
    PreviewSource& Source() { return m_player; }
    AudioFilePlayer& Player() { return m_player; }

private:
    void OnRequest(int request);
    void OnPaint(wxPaintEvent& event);

    AudioFilePlayer m_player;
    wxString m_path;
    PreviewSourceEvents* m_events = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // UI thread
    PreviewRequestQueue m_requests{[this](int request) { OnRequest(request); }};
};
