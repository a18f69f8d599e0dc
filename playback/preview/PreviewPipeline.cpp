/*
 * Carries pictures from decode through compose to present over two queues, each stamped with a
 * generation number that tells whether it is still wanted. A seek, pause or play start raises the
 * number under the state lock and sets what decode produces: nothing, one picture or a stream.
 * Compose draws over the picture, and present paces it against a clock anchor and calls the sink.
 * Failure or the end travels as a picture marked end, so it arrives behind the frames made before
 * it. Where locks nest, the deliver or render lock is taken before the state lock, never after it.
 */
#include "playback/preview/PreviewPipeline.h"

#include <algorithm>
#include <utility>

#include "playback/renderer/TimelineRenderer.h"
#include "platform/media/edit/EditTimes.h"
#include "platform/thread/ThreadName.h"

namespace {
// How long the present thread sleeps at most before it reads the clock again: short
// enough for a clock that is not the wall clock (audio, a test's).
constexpr auto kClockPoll = std::chrono::milliseconds(4);
} // namespace

PreviewPipeline::PreviewPipeline(PreviewFrameSink& sink, const PlaybackClock& clock)
    : m_sink(sink), m_clock(clock), m_engine(GetUiDispatcher())
{
    // A seek that arrives while an older one still decodes does not wait for it.
    m_engine.SetAbandonFlag(&m_abandonPicture);
    // Started last, when the members the loops use are constructed; decode then sleeps until
    // something is asked for.
    m_decodeThread = std::thread([this] { DecodeLoop(); });
    m_composeThread = std::thread([this] { ComposeLoop(); });
    m_presentThread = std::thread([this] { PresentLoop(); });
}

PreviewPipeline::~PreviewPipeline()
{
    {
        std::lock_guard lock(m_stateMutex);
        m_quit = true;
        m_stateChanged.notify_all();
    }
    // A thread may be blocked on a queue rather than on the condition, so both queues are closed
    // before the joins.
    m_decoded.Close();
    m_composed.Close();
    m_decodeThread.join();
    m_composeThread.join();
    m_presentThread.join();
}

std::unique_lock<std::mutex> PreviewPipeline::StopAndRelease()
{
    {
        std::lock_guard lock(m_stateMutex);
        NewGeneration();
        m_produce = Produce::Idle;
        m_playing = false;
        m_position = 0;
        m_duration = 0;
    }
    // The generation is raised before this wait, so a decode in progress can be abandoned instead
    // of holding up the caller.
    std::unique_lock render(m_renderMutex);
    m_loaded = false;
    m_renderer = nullptr;
    m_lists.reset();
    return render;
}

HResult PreviewPipeline::Load(TimelineRenderer& renderer)
{
    // Held to the end of the function, so decode and compose cannot use the engine or the renderer
    // half changed. The old content is gone even when a check below fails.
    const auto render = StopAndRelease();
    const EditGroup* main = renderer.MainVideoGroup();
    if (!main)
        return E_FAIL;
    if (HResult result = m_engine.SetTimeline(renderer.Timeline()); Failed(result)) {
        m_error = m_engine.ErrorText();
        return result;
    }
    m_renderer = &renderer;
    // Captions and objects as they stand now: edits on this thread go on while frames compose.
    m_lists = ComposeLists::CopyOf(renderer);
    {
        // The decode and present threads read these under the state lock alone.
        std::lock_guard lock(m_stateMutex);
        m_mainGroup = renderer.mainVideoGroup;
        m_secondGroup = renderer.ComposesSecondVideo() ? renderer.secondVideoGroup : -1;
        m_frameRate = main->OutputFrameRate() > 0.0 ? main->OutputFrameRate() : TimelineRenderer::kDefaultFrameRate;
        m_duration = renderer.GetDuration();
    }
    m_loaded = true;
    return S_OK;
}

void PreviewPipeline::RefreshLists()
{
    if (!m_loaded)
        return;
    // The renderer changes only on this thread, so the copy is made before the lock.
    std::shared_ptr<const ComposeLists> lists = ComposeLists::CopyOf(*m_renderer);
    {
        std::lock_guard render(m_renderMutex);
        // The old lists leave in the local pointer and are released after the lock, not while
        // decode or compose waits for it.
        m_lists.swap(lists);
    }
    // While playing, the frames composed next pick up the new lists by themselves.
    if (!IsPlaying())
        Seek(Position());
}

void PreviewPipeline::Unload()
{
    const auto render = StopAndRelease();
    m_engine.ScrapIt();
}

void PreviewPipeline::Detach()
{
    // The returned lock is a temporary, so the render lock is free again at the end of this
    // statement.
    StopAndRelease();
}

bool PreviewPipeline::HasContent() const
{
    return m_loaded;
}

int64_t PreviewPipeline::Duration() const
{
    return m_loaded ? m_duration : 0;
}

double PreviewPipeline::FrameRate() const
{
    return m_loaded ? m_frameRate : 0.0;
}

int64_t PreviewPipeline::FrameLength() const
{
    const double rate = FrameRate();
    // At 25 frames per second this is 400,000 units; at 30 it is 333,333.
    return rate > 0.0 ? static_cast<int64_t>(kUnitsPerSecond / rate) : 0;
}

int64_t PreviewPipeline::LastFrameIndex() const
{
    // The duration is an exclusive end: 10,000,000 units at 25 frames per second end with frame
    // 24, the one holding 9,999,999.
    return m_duration > 0 ? FrameIndexAt(m_duration - 1, m_frameRate) : 0;
}

int64_t PreviewPipeline::FrameIndexOf(int64_t time) const
{
    // A time equal to the duration would fall in the frame after the last, so the index is limited
    // as well. This also keeps StepForward on the last frame.
    return std::min(FrameIndexAt(std::clamp<int64_t>(time, 0, m_duration), m_frameRate), LastFrameIndex());
}

int64_t PreviewPipeline::TimeOfFrame(int64_t index) const
{
    return FrameStart(index, m_frameRate);
}

void PreviewPipeline::NewGeneration()
{
    ++m_generation;
    m_abandonPicture = true;
    m_decoded.Clear();
    m_composed.Clear();
    // Wakes decode for new work and WaitUntilDue, which gives up when it sees the new number.
    m_stateChanged.notify_all();
}

bool PreviewPipeline::IsCurrent(uint64_t generation) const
{
    std::lock_guard lock(m_stateMutex);
    return generation == m_generation;
}

HResult PreviewPipeline::Seek(int64_t time)
{
    if (!m_loaded)
        return E_FAIL;
    // Present holds this lock from its generation check until the sink returns. Taking it here
    // means that no older frame reaches the sink once Seek has returned, and that a sink calling
    // Seek would deadlock.
    std::lock_guard deliver(m_deliverMutex);
    std::lock_guard lock(m_stateMutex);
    NewGeneration();
    m_nextFrame = FrameIndexOf(time);
    // The position moves at once, before the frame is shown: at 25 frames per second a seek to
    // 500,000 gives frame 1 and position 400,000.
    m_position = TimeOfFrame(m_nextFrame);
    if (m_playing) {
        // Makes the new position due now; with the old anchor the frames after a jump would count
        // as far too early or late.
        m_anchorClock = m_clock.Now();
        m_anchorTime = m_position;
        m_produce = Produce::Stream;
    } else {
        m_produce = Produce::Single;
    }
    return S_OK;
}

bool PreviewPipeline::Play()
{
    return StartStream(m_duration);
}

bool PreviewPipeline::PlayUntil(int64_t end)
{
    return StartStream(std::min(end, m_duration));
}

bool PreviewPipeline::StartStream(int64_t end)
{
    std::lock_guard deliver(m_deliverMutex);
    std::lock_guard lock(m_stateMutex);
    if (!m_loaded || m_position >= end)
        return false;
    NewGeneration();
    m_playing = true;
    m_anchorClock = m_clock.Now();
    m_anchorTime = m_position;
    m_nextFrame = FrameIndexOf(m_position);
    m_endTime = end;
    m_produce = Produce::Stream;
    return true;
}

void PreviewPipeline::Pause()
{
    std::lock_guard deliver(m_deliverMutex);
    std::lock_guard lock(m_stateMutex);
    // Returning here leaves a paused seek's frame on its way to the sink.
    if (!m_playing)
        return;
    // Frames decoded ahead become stale, so the position stays at the last frame shown.
    NewGeneration();
    m_playing = false;
    m_produce = Produce::Idle;
}

bool PreviewPipeline::IsPlaying() const
{
    std::lock_guard lock(m_stateMutex);
    return m_playing;
}

int64_t PreviewPipeline::Position() const
{
    std::lock_guard lock(m_stateMutex);
    return m_position;
}

void PreviewPipeline::StepForward()
{
    if (m_loaded)
        Seek(TimeOfFrame(FrameIndexOf(Position()) + 1));
}

void PreviewPipeline::StepBack()
{
    if (m_loaded)
        Seek(TimeOfFrame(std::max<int64_t>(FrameIndexOf(Position()) - 1, 0)));
}

PreviewPipeline::Counts PreviewPipeline::Statistics() const
{
    std::lock_guard lock(m_stateMutex);
    return m_counts;
}

void PreviewPipeline::DecodeLoop()
{
    NameCurrentThread("fw-prev-decode");
    while (true) {
        Picture picture;
        bool withSecond = false;
        {
            std::unique_lock lock(m_stateMutex);
            m_stateChanged.wait(lock, [&] { return m_quit || m_produce != Produce::Idle; });
            if (m_quit)
                return;
            picture.generation = m_generation;
            // Cleared under the same lock that NewGeneration's callers hold, so a request arriving
            // after this point sets the flag again and is not lost.
            m_abandonPicture = false;
            picture.time = TimeOfFrame(m_nextFrame);
            picture.streamed = m_produce == Produce::Stream;
            // A stream ending at 1,000,000 with 25 frames per second renders 0, 400,000 and
            // 800,000; the frame at 1,200,000 is replaced by an empty end picture. A single
            // picture also leaves decode idle.
            if (picture.streamed && picture.time < m_endTime) {
                ++m_nextFrame;
            } else {
                picture.end = picture.streamed;
                m_produce = Produce::Idle;
            }
            withSecond = m_secondGroup >= 0;
        }
        if (!picture.end) {
            picture.main = m_frames.Take();
            if (withSecond)
                picture.second = m_frames.Take();
            std::lock_guard render(m_renderMutex);
            const bool rendered = m_loaded && Succeeded(m_engine.RenderFrame(m_mainGroup, picture.time, picture.main)) &&
                                  (m_secondGroup < 0 ||
                                   Succeeded(m_engine.RenderFrame(m_secondGroup, picture.time, picture.second)));
            // A picture that cannot be rendered ends playback instead of stalling it;
            // one abandoned for a newer request is simply dropped.
            picture.end = !rendered;
            if (!rendered && !IsCurrent(picture.generation)) {
                m_frames.Give(std::move(picture.main));
                m_frames.Give(std::move(picture.second));
                continue;
            }
        }
        if (!m_decoded.Push(std::move(picture)))
            return;
    }
}

void PreviewPipeline::ComposeLoop()
{
    NameCurrentThread("fw-prev-compose");
    while (std::optional<Picture> picture = m_decoded.Pop()) {
        if (!IsCurrent(picture->generation))
            continue;
        if (!picture->end) {
            // Composed into a second frame; afterwards the two change places and the decoded one
            // goes back to the pool.
            RgbFrame composed = m_frames.Take();
            std::lock_guard render(m_renderMutex);
            const bool done = m_renderer && Succeeded(m_renderer->ComposeFrame(
                                                *m_lists, picture->time, picture->main,
                                                m_secondGroup >= 0 ? &picture->second : nullptr, true, composed));
            // The second picture travels on: the sink may show it on its own.
            m_frames.Give(std::exchange(picture->main, std::move(composed)));
            // A renderer released meanwhile also lands here, but the generation is old by then and
            // Present discards the picture.
            picture->end = !done;
        }
        if (!m_composed.Push(std::move(*picture)))
            return;
    }
}

bool PreviewPipeline::WaitUntilDue(int64_t due, uint64_t generation)
{
    std::unique_lock lock(m_stateMutex);
    while (!m_quit && generation == m_generation) {
        const int64_t now = m_clock.Now();
        if (now >= due)
            return true;
        // The clock counts 100-ns units, so 20,000 left is a 2 ms sleep, while 400,000 left is cut
        // to the 4 ms poll.
        const auto remaining = std::chrono::microseconds((due - now) / 10);
        m_stateChanged.wait_for(lock, std::min<std::chrono::microseconds>(remaining, kClockPoll));
    }
    return false;
}

void PreviewPipeline::PresentLoop()
{
    NameCurrentThread("fw-prev-present");
    Picture lastDropped; // the newest late frame, held in case it is the final one
    bool holdsDropped = false;
    const auto giveBack = [&](Picture& done) {
        m_frames.Give(std::move(done.main));
        m_frames.Give(std::move(done.second));
    };
    const auto forgetDropped = [&] {
        if (holdsDropped)
            giveBack(lastDropped);
        holdsDropped = false;
    };
    while (std::optional<Picture> picture = m_composed.Pop()) {
        // The end shows that no newer frame will replace the late one, so that one is shown now,
        // provided it belongs to the same playback.
        if (picture->end && holdsDropped && lastDropped.generation == picture->generation &&
            Present(lastDropped, false) == Presented::Shown) {
            std::lock_guard lock(m_stateMutex);
            --m_counts.dropped; // shown after all
        }
        forgetDropped();
        if (Present(*picture) == Presented::Dropped) {
            std::lock_guard lock(m_stateMutex);
            if (picture->generation == m_generation)
                ++m_counts.dropped;
            // Kept out of the pool until the next picture arrives, since it may still be shown.
            lastDropped = std::move(*picture);
            holdsDropped = true;
            continue;
        }
        giveBack(*picture);
    }
    forgetDropped();
}

PreviewPipeline::Presented PreviewPipeline::Present(const Picture& picture, bool onTime)
{
    bool startFrame = !picture.streamed; // a seek's frame
    // A seek's frame and an end skip the clock and go straight to the generation check.
    if (picture.streamed && !picture.end) {
        int64_t due = 0;
        int64_t frameLength = 0;
        {
            std::lock_guard lock(m_stateMutex);
            // With the anchor at clock 5,000,000 for time 800,000, a frame at 1,200,000 is due at
            // 5,400,000; at 25 frames per second it is dropped once the clock has passed
            // 5,800,000.
            due = m_anchorClock + (picture.time - m_anchorTime);
            startFrame = picture.time <= m_anchorTime;
            frameLength = FrameLength();
        }
        if (onTime && !WaitUntilDue(due, picture.generation))
            return Presented::Stale;
        // The frame playback starts from is shown however late it is ready: on a busy
        // machine it is late more often than any other, and without it a short play
        // would never show where it began.
        if (onTime && !startFrame && m_clock.Now() - due > frameLength)
            return Presented::Dropped;
    }
    // Taken only after the wait, so a seek or pause is not held up by a frame that is not yet due.
    std::lock_guard deliver(m_deliverMutex);
    int64_t position = 0;
    {
        std::lock_guard lock(m_stateMutex);
        if (picture.generation != m_generation)
            return Presented::Stale;
        // Set before the sink is told, so playback already reads as stopped when the end is
        // announced.
        if (picture.end) {
            m_playing = false;
            m_produce = Produce::Idle;
        } else {
            m_position = picture.time;
            ++m_counts.shown;
        }
        position = m_position;
    }
    // The state lock is free here, so a slow sink does not hold up decode or a position query.
    if (picture.end)
        m_sink.OnPreviewEnded(position);
    else {
        if (!picture.second.Empty())
            m_sink.OnPreviewSecondFrame(picture.time, picture.second);
        m_sink.OnPreviewFrame(picture.time, picture.main, startFrame);
    }
    return Presented::Shown;
}
