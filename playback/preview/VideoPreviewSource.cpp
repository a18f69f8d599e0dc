#include "playback/preview/VideoPreviewSource.h"

#include <algorithm>

#include "playback/renderer/TimelineRenderer.h"
#include "platform/thread/UiDispatcher.h"

VideoPreviewSource::VideoPreviewSource(const PlaybackClock* clock)
    : m_pipeline(*this, clock ? *clock : static_cast<const PlaybackClock&>(m_audio))
{
}

VideoPreviewSource::~VideoPreviewSource()
{
    *m_alive = false;
}

HResult VideoPreviewSource::ShowRenderer(TimelineRenderer& renderer)
{
    renderer.RememberVideoSize();
    if (HResult result = m_pipeline.Load(renderer); Failed(result)) {
        CloseGraph();
        return result;
    }
    m_audio.Load(renderer);
    m_renderer = &renderer;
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
        m_newest.reset();
        m_newestSecond.reset();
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
    if (!m_wantsSecond)
        return;
    auto copy = std::make_shared<RgbFrame>(second);
    std::lock_guard lock(m_newestMutex);
    m_newestSecond = std::move(copy);
}

void VideoPreviewSource::OnPreviewFrame(int64_t time, const RgbFrame& frame)
{
    {
        std::lock_guard lock(m_newestMutex);
        m_newest = std::make_shared<RgbFrame>(frame);
        m_newestTime = time;
        if (m_postPending)
            return;
        m_postPending = true;
    }
    GetUiDispatcher().Post([this, alive = m_alive] {
        if (!*alive)
            return;
        std::shared_ptr<RgbFrame> frame, second;
        int64_t time = 0;
        {
            std::lock_guard lock(m_newestMutex);
            frame = std::move(m_newest);
            second = std::move(m_newestSecond);
            time = m_newestTime;
            m_postPending = false;
        }
        if (frame && m_renderer)
            m_renderer->SetShownTime(time); // what a click on the picture hits
        if (second && m_secondTarget)
            m_secondTarget->ShowFrame(time, std::move(second));
        if (frame && m_target)
            m_target->ShowFrame(time, std::move(frame));
    });
}

void VideoPreviewSource::OnPreviewEnded(int64_t)
{
    GetUiDispatcher().Post([this, alive = m_alive] {
        if (!*alive)
            return;
        m_audio.Stop();
        if (m_events)
            m_events->OnPlaybackEnded(this);
    });
}
