/*
 * Takes a render's pictures and sound through two worker threads into one encoded file. Send
 * queues each piece for ComposeLoop, which turns pictures into an encoder frame and lets sound
 * pass untouched, and EncodeLoop writes what comes out. Sound and pictures share both queues, so
 * they reach the encoder in the order they were sent. A failure on either worker goes through
 * Fail, which closes both queues, so the render thread learns of it when its next piece is
 * refused. Start comes before the first piece and Finish after the last.
 */
#include "production/encoding/FileWriterSink.h"

#include <utility>

#include "platform/base/FreedMemory.h"
#include "platform/thread/ThreadName.h"

FileWriterSink::FileWriterSink(const OverlayCompositor& compositor, const OverlayRenderer& overlays, Groups groups,
                               int64_t rangeStart, std::atomic<int64_t>& position)
    : m_groups(groups), m_rangeStart(rangeStart), m_composer(compositor, overlays), m_position(position)
{
}

FileWriterSink::~FileWriterSink()
{
    // Does nothing after an earlier Finish. Otherwise it joins the threads, as destroying a
    // std::thread that is still joinable ends the program.
    Finish(true);
}

HResult FileWriterSink::Start(const EncoderSettings& settings, wxString* error)
{
    m_channels = settings.channels;
    if (HResult result = m_encoder.Open(settings, error); Failed(result))
        return result;
    const MediaFileEncoder::PictureFormat format = m_encoder.VideoPictureFormat();
    // Changed before the threads start, because ComposeLoop reads m_groups without a lock.
    if (format.format < 0)
        m_groups.main = m_groups.second = -1; // sound alone: no picture is rendered
    m_composer.SetEncoderFormat(format);
    m_composeThread = std::thread([this] {
        NameCurrentThread("fw-compose");
        ComposeLoop();
    });
    m_encodeThread = std::thread([this] {
        NameCurrentThread("fw-encode");
        EncodeLoop();
    });
    return S_OK;
}

HResult FileWriterSink::Finish(bool cancelled)
{
    // Only the first call does the work; a repeat does not return the first call's result.
    if (m_finished)
        return cancelled ? E_ABORT : E_UNEXPECTED;
    m_finished = true;
    // Closing the queues gives up the waiting pieces, while the End piece travels behind them, so
    // both loops finish their work before they return.
    if (cancelled || m_failed || !m_composeThread.joinable()) {
        m_toCompose.Close();
        m_toEncode.Close();
    } else {
        m_toCompose.Push(Piece{}); // the end: what came before is encoded first
    }
    if (m_composeThread.joinable())
        m_composeThread.join();
    if (m_encodeThread.joinable())
        m_encodeThread.join();
    if (cancelled)
        return E_ABORT;
    // Tested again after the joins, since a stage can fail while the queues drain.
    if (m_failed)
        return E_FAIL;
    // The encoder can be used on this thread now that the encode thread has ended.
    const HResult finished = m_encoder.Finish();
    if (Failed(finished))
        Fail(m_encoder.ErrorText());
    return finished;
}

wxString FileWriterSink::ErrorText() const
{
    std::lock_guard lock(m_errorLock);
    return m_error;
}

void FileWriterSink::Fail(const wxString& error)
{
    {
        std::lock_guard lock(m_errorLock);
        // The first error is kept, so a failure that follows from it cannot hide the cause.
        if (m_error.empty())
            m_error = error;
    }
    // Set after the text, so whoever sees the flag finds the reason, and before the queues close,
    // so Send reports a refused piece as E_FAIL and not E_ABORT.
    m_failed = true;
    m_toCompose.Close();
    m_toEncode.Close();
}

bool FileWriterSink::TakesGroup(int groupIndex) const
{
    return groupIndex == m_groups.main || groupIndex == m_groups.second || groupIndex == m_groups.audio;
}

HResult FileWriterSink::Send(Piece&& piece)
{
    if (m_waitWhileHeld)
        m_waitWhileHeld(); // the render waits here while the user is asked whether to stop
    if (m_toCompose.Push(std::move(piece)))
        return S_OK;
    return m_failed ? E_FAIL : E_ABORT;
}

// The two pictures of a time may come in either order. With both groups in use, a main picture at
// 400 finds m_secondTime still at an older time and waits; the second picture at 400 makes both
// match, and the pair leaves as one piece.
HResult FileWriterSink::OnVideoPicture(int groupIndex, int64_t time, VideoPicture& picture)
{
    HResult held = S_OK;
    if (groupIndex == m_groups.main) {
        held = m_gathering.main.Hold(picture, m_pool);
        m_mainTime = time;
    } else if (groupIndex == m_groups.second) {
        held = m_gathering.second.Hold(picture, m_pool);
        m_secondTime = time;
    }
    if (Failed(held))
        return held;
    // Composed once every picture of this time is in.
    if (m_mainTime != time || (m_groups.second >= 0 && m_secondTime != time))
        return S_OK;
    m_gathering.kind = Piece::Kind::Video;
    m_gathering.time = time;
    return Send(std::exchange(m_gathering, Piece{}));
}

HResult FileWriterSink::OnAudioBuffer(int groupIndex, int64_t time, const AudioBuffer& buffer)
{
    if (groupIndex != m_groups.audio)
        return S_OK;
    Piece piece;
    piece.kind = Piece::Kind::Audio;
    piece.time = time;
    // The piece owns its samples, as the encode thread uses them after this call has returned.
    piece.samples = buffer.samples;
    return Send(std::move(piece));
}

void FileWriterSink::ComposeLoop()
{
    while (std::optional<Piece> piece = m_toCompose.Pop()) {
        if (piece->kind == Piece::Kind::Video) {
            const AVFrame* second = m_groups.second >= 0 && !piece->second.Empty() ? &piece->second.View() : nullptr;
            const HResult composed = m_composer.Compose(piece->time, piece->main.View(), second, piece->frame);
            // The source pictures are released before the piece waits again; only the composed
            // frame is needed from here on.
            piece->main.Release(m_pool);
            piece->second.Release(m_pool);
            if (Failed(composed)) {
                Fail("A frame could not be composed");
                return;
            }
        }
        // Read before the piece is moved away. The End piece is passed on too, since EncodeLoop
        // needs it to stop.
        const bool end = piece->kind == Piece::Kind::End;
        if (!m_toEncode.Push(std::move(*piece)) || end)
            return;
    }
}

wxString FileWriterSink::FailureText() const
{
    return m_failed ? ErrorText() : wxString();
}

void FileWriterSink::EncodeLoop()
{
    int64_t pictures = 0;
    while (std::optional<Piece> piece = m_toEncode.Pop()) {
        HResult written = S_OK;
        switch (piece->kind) {
        case Piece::Kind::End:
            return;
        case Piece::Kind::Video:
            written = m_encoder.WriteVideo(*piece->frame);
            // The memory the stages freed meanwhile goes back, so that the peak stays
            // where the first seconds put it however long the production runs.
            if (++pictures % kPicturesBetweenReleases == 0)
                ReleaseFreedMemory();
            break;
        case Piece::Kind::Audio:
            // The encoder takes a count per channel: 2048 values in 2 channels are 1024.
            written = m_encoder.WriteAudio(piece->samples.data(), static_cast<int>(piece->samples.size()) / m_channels);
            break;
        }
        m_position = piece->time - m_rangeStart;
        if (Failed(written)) {
            Fail(m_encoder.ErrorText());
            return;
        }
    }
}
