/*
 * Plays one sound file and paints its levels over a grid. OpenFile just notes the path and posts a
 * request; OnRequest, called by the request queue, closes the previous file, then opens and starts
 * the new one. The player's handlers post their work to the UI thread, where it repaints the
 * window and, at the end of playback, tells m_events. OnPaint asks the player for its levels only
 * while it is playing.
 */
#include "playback/view/AudioLevelMonitor.h"

#include <vector>

#include <wx/dcbuffer.h>

#include "playback/PlaybackIds.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/prompt/UserPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/StringTable.h"

AudioLevelMonitor::AudioLevelMonitor(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this style; it also keeps the system from erasing the
    // background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &AudioLevelMonitor::OnPaint, this);
    // Both come on the play thread; the window is touched on the UI thread only.
    auto onUi = [this, alive = m_alive](std::function<void()> work) {
        // The shared flag is copied into the posted work and outlives the window, so work that
        // runs after the destructor sees false and leaves the dead window alone.
        GetUiDispatcher().Post([alive, work = std::move(work)] {
            if (*alive)
                work();
        });
    };
    m_player.SetHandlers([this, onUi] { onUi([this] { Refresh(false); }); },
                         [this, onUi] {
                             onUi([this] {
                                 Refresh(false);
                                 if (m_events)
                                     m_events->OnPlaybackEnded(&m_player);
                             });
                         });
}

AudioLevelMonitor::~AudioLevelMonitor()
{
    *m_alive = false;
    // The flag is cleared before this, so work posted while the player closes is dropped.
    m_player.Close();
}

int AudioLevelMonitor::OpenFile(const wxString& path)
{
    // Set before the post, because the request carries just a number and OnRequest reads the path
    // from here.
    m_path = path;
    m_requests.Post(kOpenRequest);
    return 0;
}

void AudioLevelMonitor::OnRequest(int request)
{
    // Done for every request, so one other than kOpenRequest simply stops playback.
    m_player.Close();
    if (request != kOpenRequest)
        return;
    if (Failed(m_player.Open(m_path))) {
        m_path.clear();
        GetUserPrompt().Ask(LoadResourceString(IDS_AUDIO_FILE_HAS_NO_SOUND), PromptOk);
        Refresh(false);
        return;
    }
    m_player.Play();
}

void AudioLevelMonitor::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The grid: a middle line and nine ticks a default frame apart.
    const int middle = size.y / 2;
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.DrawLine(0, middle, size.x, middle);
    const double step = size.x / TimelineRenderer::kDefaultFrameRate;
    for (int i = 1; i <= 9; ++i) {
        const int x = static_cast<int>(i * step);
        // The fifth tick is about twice as long: in a window 300 high it reaches 20 pixels each
        // way, the others 10.
        const int half = i == 5 ? size.y / 15 : size.y / 30;
        dc.DrawLine(x, middle - half, x, middle + half);
    }
    if (!m_player.IsPlaying())
        return;
    const auto lines = m_player.Levels().Snapshot();
    const wxColour colours[] = {wxColour(0x00, 0xFF, 0x00), wxColour(0x40, 0x40, 0xFF)};
    for (size_t channel = 0; channel < lines.size() && channel < 2; ++channel) {
        const auto& line = lines[channel];
        if (line.size() < 2) // a line needs two points
            continue;
        // Positions are scaled by the number of points, levels by half the height over 128. With
        // 200 points in a window 400 × 100, x 100 lands at 200 and a level of 64 lies 25 pixels
        // above the middle.
        std::vector<wxPoint> points(line.size());
        for (size_t i = 0; i < line.size(); ++i)
            points[i] = wxPoint(static_cast<int>(static_cast<int64_t>(line[i].x) * size.x / static_cast<int64_t>(line.size())),
                                middle - line[i].y * (size.y / 2) / 128);
        dc.SetPen(wxPen(colours[channel], 1));
        dc.DrawLines(static_cast<int>(points.size()), points.data());
    }
}
