/*
 * Plays a renderer's pictures and sound together and brings the frames to the preview windows on
 * the UI thread. Playing and seeking stop the sound, move the pipeline, then start the sound from
 * the position the pipeline reports. Frames are copied into m_starting or m_newest under
 * m_newestMutex and wait there for a posted task. A newer frame replaces a waiting one, so a slow
 * window skips pictures instead of falling behind.
 */
#include "playback/preview/VideoPreviewSource.h"

#include <algorithm>
#include <utility>

#include "playback/renderer/TimelineRenderer.h"
#include "platform/thread/UiDispatcher.h"

VideoPreviewSource::VideoPreviewSource(const PlaybackClock* clock)
    : m_pipeline(*this, clock ? *clock : static_cast<const PlaybackClock&>(m_audio))
{
}

// Tasks still queued on the UI thread share this flag and test it before they touch the source.
VideoPreviewSource::~VideoPreviewSource()
{
    *m_alive = false;
}

HResult VideoPreviewSource::ShowRenderer(TimelineRenderer& renderer)
{
    renderer.RememberVideoSize();
    if (HResult result = m_pipeline.Load(renderer); Failed(result)) {
        // The call is virtual: ProjectPreviewSource also stops following the renderer here.
        CloseGraph();
        return result;
    }
    m_audio.Load(renderer);
    m_renderer = &renderer;
    // Otherwise the second window would keep a picture of what was shown before.
    if (m_secondTarget && !renderer.ComposesSecondVideo())
        m_secondTarget->ClearFrame();
    return m_pipeline.Seek(timeShownFirst);
}

void VideoPreviewSource::CloseGraph()
{
    m_pipeline.Unload();
    m_audio.Unload();
    m_renderer = nullptr;
    {
        std::lock_guard lock(m_newestMutex);
        m_starting = m_newest = HandOver{};
        m_comingSecond.reset();
    }
    if (m_target)
        m_target->ClearFrame();
    if (m_secondTarget)
        m_secondTarget->ClearFrame();
}

void VideoPreviewSource::SetSecondFrameTarget(VideoFrameTarget* target)
{
    m_secondTarget = target;
    m_wantsSecond = target != nullptr;
}

VideoPreviewSource::Standing VideoPreviewSource::Suspend()
{
    // Both values are read before the pipeline is detached; without content, the time to be shown
    // first stands in for the position.
    const Standing standing{HasContent() ? GetPosition() : timeShownFirst, IsPlaying()};
    m_audio.Stop();
    m_pipeline.Detach();
    return standing;
}

bool VideoPreviewSource::PlayUntil(int64_t end)
{
    // The clock stands while the sound is stopped, so the pictures start on it.
    m_audio.Stop();
    if (!m_pipeline.PlayUntil(end))
        return false;
    // Kept because a seek during playback restarts the sound with the same end.
    m_playEnd = std::min(end, GetDuration());
    m_audio.Start(m_pipeline.Position(), m_playEnd);
    return true;
}

void VideoPreviewSource::Pause()
{
    m_pipeline.Pause();
    m_audio.Stop();
}

void VideoPreviewSource::Seek(int64_t t, bool)
{
    if (!m_pipeline.IsPlaying()) {
        m_pipeline.Seek(t);
        return;
    }
    m_audio.Stop();
    m_pipeline.Seek(t);
    m_audio.Start(m_pipeline.Position(), m_playEnd);
}

void VideoPreviewSource::GetFrameRate(double* out)
{
    if (HasContent())
        *out = m_pipeline.FrameRate();
}

void VideoPreviewSource::OnPreviewSecondFrame(int64_t, const RgbFrame& second)
{
    // A second picture has to arrive before its main frame, which takes it along in OnPreviewFrame
    // so that both are shown with one time.
    if (!m_wantsSecond)
        return;
    auto copy = std::make_shared<RgbFrame>(second);
    std::lock_guard lock(m_newestMutex);
    m_comingSecond = std::move(copy);
}

void VideoPreviewSource::OnPreviewFrame(int64_t time, const RgbFrame& frame, bool starts)
{
    // The pixels are copied before the lock is taken, so the UI thread does not wait for the copy.
    auto copy = std::make_shared<RgbFrame>(frame);
    {
        std::lock_guard lock(m_newestMutex);
        // A starting frame is newer than any frame still waiting, which it replaces.
        if (starts)
            m_newest = HandOver{};
        (starts ? m_starting : m_newest) = HandOver{std::move(copy), std::move(m_comingSecond), time};
        // A task already posted will pick up this frame, so one at a time is enough.
        if (m_postPending)
            return;
        m_postPending = true;
    }
    PostHandOver();
}

void VideoPreviewSource::PostHandOver()
{
    GetUiDispatcher().Post([this, alive = m_alive] {
        // One frame per turn of the event loop, so that the window paints a starting
        // frame before the newer one replaces it.
        if (*alive && ShowNextFrame())
            PostHandOver();
    });
}

bool VideoPreviewSource::ShowNextFrame()
{
    HandOver next;
    bool more = false;
    {
        std::lock_guard lock(m_newestMutex);
        // A starting frame goes first; a newer one stays for the next call.
        next = std::exchange(m_starting.main ? m_starting : m_newest, HandOver{});
        more = m_newest.main != nullptr;
        // The flag stays set while a frame remains, because the caller then posts or calls again
        // itself.
        m_postPending = more;
    }
    if (next.main && m_renderer)
        m_renderer->SetShownTime(next.time); // what a click on the picture hits
    if (next.second && m_secondTarget)
        m_secondTarget->ShowFrame(next.time, std::move(next.second));
    if (next.main && m_target)
        m_target->ShowFrame(next.time, std::move(next.main));
    return more;
}

void VideoPreviewSource::OnPreviewEnded(int64_t)
{
    GetUiDispatcher().Post([this, alive = m_alive] {
        // A hand-over task that runs after this loop finds both places empty and shows nothing.
        if (!*alive)
            return;
        // The end comes after the final picture, which the window shows first.
        while (ShowNextFrame()) {
        }
        m_audio.Stop();
        if (m_events)
            m_events->OnPlaybackEnded(this);
    });
}
