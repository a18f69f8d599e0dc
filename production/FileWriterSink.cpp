/*
 * Pairs the pictures of one time, composes them and sends frames and sound in order to a single
 * encoding thread. Push and EncodeLoop meet at a bounded queue and share one condition variable,
 * for room and for work. Written pieces return through a spare list so their buffers are used
 * again. Start must succeed before anything is pushed, and Finish joins the thread before it uses
 * the encoder itself.
 */
#include "production/FileWriterSink.h"

FileWriterSink::FileWriterSink(const OverlayCompositor& compositor, const OverlayRenderer& overlays, Groups groups,
                               int64_t rangeStart, std::atomic<int64_t>& position)
    : m_compositor(compositor), m_overlays(overlays), m_groups(groups), m_rangeStart(rangeStart), m_position(position)
{
}

FileWriterSink::~FileWriterSink()
{
    // Stops a thread that is still running, since destroying a joinable std::thread ends the
    // program. After an earlier Finish there is nothing left to join.
    Finish(true);
}

HResult FileWriterSink::Start(const EncoderSettings& settings, wxString* error)
{
    // Set before the thread starts, because EncodeLoop divides by it.
    m_channels = settings.channels;
    if (HResult result = m_encoder.Open(settings, error); Failed(result))
        return result;
    m_thread = std::thread([this] { EncodeLoop(); });
    return S_OK;
}

HResult FileWriterSink::Finish(bool cancelled)
{
    {
        std::lock_guard lock(m_mutex);
        // Never reset, so a sink serves one run. Without cancelling, the queue is left for
        // EncodeLoop to drain.
        m_closing = true;
        if (cancelled)
            m_queue.clear();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (cancelled)
        return E_ABORT;
    // The thread has been joined, so the flag and the encoder can be used here without the lock.
    if (m_failed)
        return E_FAIL;
    const HResult finished = m_encoder.Finish();
    if (Failed(finished))
        m_error = m_encoder.ErrorText();
    return finished;
}

FileWriterSink::Piece FileWriterSink::TakeSpare()
{
    std::lock_guard lock(m_mutex);
    if (m_spare.empty())
        return {};
    // A recycled piece still holds its old contents; callers must set video and overwrite the part
    // they use.
    Piece piece = std::move(m_spare.back());
    m_spare.pop_back();
    return piece;
}

HResult FileWriterSink::Push(Piece&& piece)
{
    std::unique_lock lock(m_mutex);
    // A full queue holds the render thread back. The two flags are in the condition because a
    // stopped encoder would otherwise leave it waiting forever.
    m_changed.wait(lock, [this] { return m_queue.size() < kQueueCapacity || m_failed || m_closing; });
    if (m_failed)
        return E_FAIL;
    if (m_closing)
        return E_ABORT;
    m_queue.push_back(std::move(piece));
    lock.unlock();
    m_changed.notify_all();
    return S_OK;
}

HResult FileWriterSink::OnVideoFrame(int groupIndex, int64_t time, const RgbFrame& frame)
{
    if (groupIndex == m_groups.main) {
        // Only the address is kept, so the frame must stay valid until the other picture of this
        // time has come and been composed.
        m_main = &frame;
        m_mainTime = time;
    } else if (groupIndex == m_groups.second) {
        m_second = &frame;
        m_secondTime = time;
    } else {
        return S_OK;
    }
    // Compose once every picture of this time is in.
    if (m_mainTime == time && (m_groups.second < 0 || m_secondTime == time))
        return Compose(time);
    // One picture is still due: main at 400 and second at 360 wait for the second at 400.
    return S_OK;
}

HResult FileWriterSink::Compose(int64_t time)
{
    Piece piece = TakeSpare();
    piece.video = true;
    if (HResult result = m_compositor.Compose(time, *m_main, m_groups.second >= 0 ? m_second : nullptr, piece.frame);
        Failed(result))
        return result;
    m_overlays.Draw(time, piece.frame);
    // Counted from the range start: time 5000 with a start of 2000 reports 3000. It is set before
    // Push, so it runs ahead of the encoder.
    m_position = time - m_rangeStart;
    return Push(std::move(piece));
}

HResult FileWriterSink::OnAudioBuffer(int groupIndex, int64_t, const AudioBuffer& buffer)
{
    if (groupIndex != m_groups.audio)
        return S_OK;
    Piece piece = TakeSpare();
    piece.video = false;
    piece.samples.assign(buffer.samples.begin(), buffer.samples.end());
    return Push(std::move(piece));
}

wxString FileWriterSink::FailureText() const
{
    std::lock_guard lock(m_mutex);
    return m_failed ? m_error : wxString();
}

void FileWriterSink::EncodeLoop()
{
    while (true) {
        Piece piece;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            // Empty after the wait means closing, so queued pieces are written before the thread
            // ends.
            if (m_queue.empty())
                return;
            piece = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();
        // Runs without the lock so that Push can go on meanwhile. The sample count covers all
        // channels: 2048 samples in stereo are 1024 per channel.
        const HResult result = piece.video ? m_encoder.WriteVideo(piece.frame)
                                           : m_encoder.WriteAudio(piece.samples.data(),
                                                                  static_cast<int>(piece.samples.size()) / m_channels);
        std::lock_guard lock(m_mutex);
        if (Failed(result)) {
            m_error = m_encoder.ErrorText();
            m_failed = true;
            // Nothing will be written any more; the emptied queue and the wake-up let a waiting
            // Push return E_FAIL.
            m_queue.clear();
            m_changed.notify_all();
            return;
        }
        m_spare.push_back(std::move(piece));
    }
}
