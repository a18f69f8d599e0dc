/*
 * Finds and decodes the picture shown at a given time, counted in 100-ns units from the start of
 * the stream. Exact requests step through the decoded pictures with one picture of look-ahead,
 * which tells when the current one ends. Keyframe requests read packets without decoding them and
 * decode just the one chosen. Both ways share the demuxer and the decoder, so changing from
 * keyframes to exact pictures forces a seek. A picture handed out stays the reader's own and may
 * be replaced by the next request.
 */
#include "platform/media/probe/VideoStreamReader.h"

#include <algorithm>

HResult VideoStreamReader::Open(const wxString& path, int threadCount)
{
    // Both request methods take a null decoder to mean that nothing is open.
    m_decoder.reset();
    const HResult result = m_input.OpenBestStream(path, AVMEDIA_TYPE_VIDEO, threadCount, m_decoder, m_stream);
    if (Failed(result)) {
        m_error = m_input.ErrorText();
        return result;
    }
    AVFormatContext* format = m_input.Format();
    AVStream* stream = format->streams[m_stream];
    m_timeBase = stream->time_base;
    m_origin = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    m_isPicture = m_input.IsPictureFile();
    const AVIndexEntry* first = avformat_index_get_entry(stream, 0);
    // The index may hold times earlier than those the pictures are shown at. The gap at the first
    // entry, in stream steps, stands for the whole stream: with an origin of 1024 and a first
    // entry of 0 it is 1024.
    m_indexDelay = first ? std::max<int64_t>(0, m_origin - first->timestamp) : 0;
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    m_frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    m_rate = rate;
    // Rounded to the nearest unit: 30000/1001 frames per second gives 333,667.
    m_frameDuration = m_frameRate > 0.0 ? static_cast<int64_t>(10'000'000.0 / m_frameRate + 0.5) : 0;
    // A frame that lasts no whole number of timestamp steps (30 fps in whole
    // milliseconds) has its start rounded to a step; steps of whole frames are exact.
    const int64_t step = av_rescale_q(1, m_timeBase, MediaInput::kUnitTimeBase);
    // Kept as a fraction to test for a remainder exactly. Steps of 1/1000 at 30 fps give 1000/30,
    // which leaves 10; steps of 1/15360 give 512 with nothing left.
    const int64_t stepsPerFrameNumerator = static_cast<int64_t>(m_timeBase.den) * rate.den;
    const int64_t stepsPerFrameDenominator = static_cast<int64_t>(m_timeBase.num) * rate.num;
    m_roundsFrameTimes = m_frameRate > 0.0 && step > 1 && 2 * step <= m_frameDuration &&
                         stepsPerFrameDenominator > 0 && stepsPerFrameNumerator % stepsPerFrameDenominator != 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_duration = av_rescale_q(stream->duration, m_timeBase, MediaInput::kUnitTimeBase);
    else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        m_duration = av_rescale_q(format->duration, AV_TIME_BASE_Q, MediaInput::kUnitTimeBase);
    else
        m_duration = 0;
    // -1 marks a time without a picture or packet; real times are clamped to 0 or more.
    m_currentTime = m_nextTime = -1;
    m_started = false;
    m_demuxerDone = m_decoderDone = false;
    m_lastTimestamp = AV_NOPTS_VALUE;
    av_packet_unref(m_keyPacket.get());
    av_packet_unref(m_heldPacket.get());
    m_heldTime = -1;
    m_readingKeyframes = false;
    m_seekCount = 0;
    return S_OK;
}

int VideoStreamReader::Width() const { return m_decoder ? m_decoder->width : 0; }
int VideoStreamReader::Height() const { return m_decoder ? m_decoder->height : 0; }

int64_t VideoStreamReader::ToMediaTime(int64_t streamTimestamp) const
{
    // With a time base of 1/90000 and an origin of 126000, timestamp 216000 becomes 10,000,000,
    // one second. Timestamps before the origin come out negative, and the methods that time
    // pictures and packets clamp them.
    return av_rescale_q(streamTimestamp - m_origin, m_timeBase, MediaInput::kUnitTimeBase);
}

// At 25 fps in steps of 1/25, a picture brought out at step 5 by a decoder that holds one back
// belongs to step 4, time 1,600,000.
int64_t VideoStreamReader::PictureTime(const AVFrame& picture, int64_t timestamp) const
{
    // A stream without presentation times (AVI) stamps a picture with the decoding
    // time of the packet that brought it out, which comes as many frames after it as
    // the decoder holds pictures back to reorder them.
    if (picture.pts == AV_NOPTS_VALUE && m_decoder->has_b_frames > 0 && m_frameDuration > 0)
        timestamp -= av_rescale_q(m_decoder->has_b_frames * m_frameDuration, MediaInput::kUnitTimeBase, m_timeBase);
    return OnFrameGrid(std::max<int64_t>(0, ToMediaTime(timestamp)));
}

int64_t VideoStreamReader::OnFrameGrid(int64_t mediaTime) const
{
    if (!m_roundsFrameTimes)
        return mediaTime;
    const AVRational frameLength{m_rate.den, m_rate.num};
    // For 30 fps in milliseconds, frame 1 is stamped 330,000. The nearest frame number is 1, its
    // exact start 333,333, and the gap of 3,333 is within the 5,001 allowed, so the exact start is
    // used. A stamp of 340,000 is 6,667 away and stays, which keeps truly irregular times.
    const int64_t frame = av_rescale_q_rnd(mediaTime, MediaInput::kUnitTimeBase, frameLength, AV_ROUND_NEAR_INF);
    const int64_t boundary = av_rescale_q(frame, frameLength, MediaInput::kUnitTimeBase);
    // Half a step of the time base, and a unit for the rounding of both times.
    const int64_t rounding = av_rescale_q(1, m_timeBase, MediaInput::kUnitTimeBase) / 2 + 1;
    return boundary - mediaTime <= rounding && mediaTime - boundary <= rounding ? boundary : mediaTime;
}

// Fills m_next with the next picture in display order, feeding packets only when the decoder asks
// for more. False leaves m_nextTime at -1, whether the stream has ended or broken.
bool VideoStreamReader::DecodeNext()
{
    av_frame_unref(m_next.get());
    m_nextTime = -1;
    while (!m_decoderDone) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_next.get());
        if (received == 0) {
            int64_t timestamp = m_next->best_effort_timestamp;
            if (timestamp == AV_NOPTS_VALUE) // follow on from the last picture
                timestamp = m_lastTimestamp == AV_NOPTS_VALUE
                                ? m_origin
                                : m_lastTimestamp + av_rescale_q(m_frameDuration, MediaInput::kUnitTimeBase, m_timeBase);
            m_lastTimestamp = timestamp;
            m_nextTime = PictureTime(*m_next, timestamp);
            return true;
        }
        if (received == AVERROR_EOF) {
            m_decoderDone = true;
            break;
        }
        if (received != AVERROR(EAGAIN))
            return false; // a broken stream ends here; what was decoded stays usable
        if (m_demuxerDone) {
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        const int read = av_read_frame(m_input.Format(), m_packet.get());
        if (read < 0) {
            m_demuxerDone = true;
            // A read error counts as the end too. The null packet makes the decoder give out the
            // pictures it still holds before it reports its own end.
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) {
            // Set anew for each packet. Only pictures that no other one refers to are dropped, so
            // those that follow still decode correctly.
            m_decoder->skip_frame = NeverShown(*m_packet) ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
            avcodec_send_packet(m_decoder.get(), m_packet.get()); // a bad packet is skipped
        }
        av_packet_unref(m_packet.get());
    }
    return false;
}

bool VideoStreamReader::NeverShown(const AVPacket& packet) const
{
    // Pictures of packets without a presentation time are timed by those decoded
    // before them: none may go missing.
    if (m_skipBefore < 0 || packet.pts == AV_NOPTS_VALUE || packet.duration <= 0 || m_frameDuration <= 0)
        return false;
    // At 25 fps a packet at 2,000,000 ends at 2,400,000; with one more frame as margin it is
    // dropped for a target of 2,800,000 but decoded for 2,700,000.
    const int64_t start = PacketTime(packet);
    const int64_t length = av_rescale_q(packet.duration, m_timeBase, MediaInput::kUnitTimeBase);
    // A frame's length clear of the target: rounded timestamps never bring it back.
    return start >= 0 && start + length + m_frameDuration <= m_skipBefore;
}

// Tells whether a seek would land further on than after, and so save decoding. Without an index
// entry the answer is false and the callers do not seek on this ground.
bool VideoStreamReader::KeyframeBetween(int64_t after, int64_t mediaTime) const
{
    AVStream* stream = m_input.Format()->streams[m_stream];
    const AVIndexEntry* keyframe = avformat_index_get_entry_from_timestamp(
        stream, m_origin + av_rescale_q(mediaTime, MediaInput::kUnitTimeBase, m_timeBase) - m_indexDelay, AVSEEK_FLAG_BACKWARD);
    return keyframe && (keyframe->flags & AVINDEX_KEYFRAME) &&
           ToMediaTime(keyframe->timestamp + m_indexDelay) > after;
}

namespace {
// Each try of a seek starts further back when the keyframe found lies after the target.
constexpr int64_t kSeekBackoff[] = {0, 10'000'000, 50'000'000, -1};
}

// Moves the demuxer and forgets everything read or decoded at the old position. A failed seek
// returns before anything is cleared. m_keyPacket is left alone, so SeekToKeyPacket drops it
// itself.
bool VideoStreamReader::SeekDemuxer(int64_t target, bool fromStart)
{
    ++m_seekCount;
    int sought = av_seek_frame(m_input.Format(), m_stream, m_origin + av_rescale_q(target, MediaInput::kUnitTimeBase, m_timeBase),
                               AVSEEK_FLAG_BACKWARD);
    if (sought < 0 && fromStart)
        sought = avformat_seek_file(m_input.Format(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE);
    if (sought < 0)
        return false;
    // Pictures the decoder kept as references belong to the old position and must not serve the
    // new one.
    avcodec_flush_buffers(m_decoder.get());
    m_demuxerDone = m_decoderDone = false;
    m_lastTimestamp = AV_NOPTS_VALUE;
    av_frame_unref(m_current.get());
    av_frame_unref(m_next.get());
    m_currentTime = m_nextTime = -1;
    av_packet_unref(m_heldPacket.get());
    m_heldTime = -1;
    m_readingKeyframes = false;
    return true;
}

// Leaves the first picture after the seek in m_next and none in m_current; FrameAt steps on from
// there. For a target of 120 s the tries begin at 120, 119 and 115 s, then at the start.
HResult VideoStreamReader::SeekTo(int64_t mediaTime)
{
    for (int64_t backoff : kSeekBackoff) {
        const bool fromStart = backoff < 0 || mediaTime - backoff <= 0;
        if (!SeekDemuxer(fromStart ? 0 : mediaTime - backoff, fromStart))
            continue;
        m_started = true;
        if (!DecodeNext())
            continue;
        // A first picture later than the target means the seek landed too far on. From the start
        // there is nothing earlier, so it is accepted.
        if (m_nextTime <= mediaTime || fromStart)
            return S_OK;
    }
    m_error = wxString::Format("The pictures of %s cannot be reached.", m_input.Path());
    return E_FAIL;
}

int64_t VideoStreamReader::PacketTime(const AVPacket& packet) const
{
    // Falls back to the decoding time; -1 means that the packet has neither.
    const int64_t timestamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    return timestamp == AV_NOPTS_VALUE ? -1 : std::max<int64_t>(0, ToMediaTime(timestamp));
}

// Moves on to the last keyframe packet at or before the time. The first one after it stays in
// m_heldPacket for the next call: with keyframes at 0, 2 and 4 s, a request for 3 s keeps 2 s and
// holds 4 s, and a later one for 5 s starts with the held packet.
bool VideoStreamReader::ReadKeyPackets(int64_t mediaTime)
{
    bool found = false;
    while (true) {
        if (!m_heldPacket->data) {
            if (av_read_frame(m_input.Format(), m_heldPacket.get()) < 0) {
                // No further keyframe exists; a held time of -1 lets KeyFrameAt answer later times
                // with the picture it has.
                m_demuxerDone = true;
                m_heldTime = -1;
                return found;
            }
            const bool key = m_heldPacket->stream_index == m_stream && (m_heldPacket->flags & AV_PKT_FLAG_KEY);
            m_heldTime = key ? PacketTime(*m_heldPacket) : -1;
            if (!key || m_heldTime < 0) {
                av_packet_unref(m_heldPacket.get());
                continue;
            }
        }
        if (m_heldTime > mediaTime)
            return found || m_keyPacket->data != nullptr;
        av_packet_unref(m_keyPacket.get());
        // The move empties the held packet, which makes the next round read a new one.
        av_packet_move_ref(m_keyPacket.get(), m_heldPacket.get());
        found = true;
    }
}

HResult VideoStreamReader::SeekToKeyPacket(int64_t mediaTime)
{
    for (int64_t backoff : kSeekBackoff) {
        const bool fromStart = backoff < 0 || mediaTime - backoff <= 0;
        if (!SeekDemuxer(fromStart ? 0 : mediaTime - backoff, fromStart))
            continue;
        // A packet from the old position would otherwise count as found.
        av_packet_unref(m_keyPacket.get());
        // From the start the first keyframe serves even when it shows after the time.
        if (ReadKeyPackets(mediaTime) || (fromStart && m_heldPacket->data)) {
            if (!m_keyPacket->data)
                av_packet_move_ref(m_keyPacket.get(), m_heldPacket.get());
            return S_OK;
        }
    }
    m_error = wxString::Format("The pictures of %s cannot be reached.", m_input.Path());
    return E_FAIL;
}

HResult VideoStreamReader::DecodeKeyPacket()
{
    avcodec_flush_buffers(m_decoder.get());
    av_frame_unref(m_current.get());
    m_currentTime = -1;
    // Taken from the packet in case the decoded picture carries no timestamp.
    const int64_t packetTime = PacketTime(*m_keyPacket);
    AvPacketPtr packet = MakeAvPacket();
    if (av_packet_ref(packet.get(), m_keyPacket.get()) < 0)
        return E_OUTOFMEMORY;
    avcodec_send_packet(m_decoder.get(), packet.get());
    avcodec_send_packet(m_decoder.get(), nullptr); // drain: the picture comes out at once
    const int received = avcodec_receive_frame(m_decoder.get(), m_current.get());
    // A drained decoder accepts no more packets until it is flushed.
    avcodec_flush_buffers(m_decoder.get());
    if (received < 0) {
        m_error = wxString::Format("No picture of %s can be decoded.", m_input.Path());
        return E_FAIL;
    }
    const int64_t timestamp = m_current->best_effort_timestamp;
    m_currentTime = timestamp != AV_NOPTS_VALUE ? PictureTime(*m_current, timestamp) : packetTime;
    return S_OK;
}

HResult VideoStreamReader::KeyFrameAt(int64_t mediaTime, const AVFrame*& out)
{
    out = nullptr;
    if (!m_decoder)
        return E_UNEXPECTED;
    if (m_isPicture)
        return FrameAt(mediaTime, out);
    mediaTime = std::max<int64_t>(0, mediaTime);
    // The last keyframe can serve again, or be read on from, only when time does not go back.
    const bool onwards = m_readingKeyframes && m_currentTime >= 0 && mediaTime >= m_currentTime;
    if (onwards && (m_heldTime < 0 || mediaTime < m_heldTime)) {
        out = m_current.get(); // no keyframe lies between the last picture and the time
        return S_OK;
    }
    // Reading on passes every packet in between, so it is used just for short distances, and not
    // when the index knows a keyframe beyond the held one.
    const bool readOn = onwards && !KeyframeBetween(m_heldTime, mediaTime) &&
                        mediaTime - m_heldTime <= kForwardDecodeLimit;
    if (readOn ? !ReadKeyPackets(mediaTime) : Failed(SeekToKeyPacket(mediaTime)))
        return E_FAIL;
    // The result is checked only after the mode is set, because the demuxer has moved even when no
    // picture came out.
    const HResult decoded = DecodeKeyPacket();
    // Decoding for FrameAt starts again with a seek.
    m_readingKeyframes = true;
    m_started = false;
    if (Failed(decoded))
        return decoded;
    out = m_current.get();
    return S_OK;
}

// Gives the last picture that starts at or before the time; the first one serves earlier times and
// the last one later times. With pictures at 0, 400,000 and 800,000, a time of 500,000 gives the
// one at 400,000 and leaves 800,000 in m_next.
HResult VideoStreamReader::FrameAt(int64_t mediaTime, const AVFrame*& out)
{
    out = nullptr;
    if (!m_decoder)
        return E_UNEXPECTED;
    mediaTime = std::max<int64_t>(0, mediaTime);
    // Pictures that nothing refers to and that end before the target are not decoded.
    m_skipBefore = mediaTime;
    struct SkipEnds {
        int64_t& skipBefore;
        // Runs on every way out, so no later decoding drops pictures against an old target.
        ~SkipEnds() { skipBefore = -1; }
    } skipEnds{m_skipBefore};
    if (!m_started) {
        // The first request decodes from the start unless the target is far away.
        if (!m_isPicture && (m_readingKeyframes || mediaTime > kForwardDecodeLimit || KeyframeBetween(0, mediaTime))) {
            // After keyframe reading the demuxer is no longer at the start, so a near target needs
            // the seek too.
            if (Failed(SeekTo(mediaTime)))
                return E_FAIL;
        } else {
            m_started = true;
            DecodeNext();
        }
    } else if (m_currentTime >= 0 && !m_isPicture &&
               (mediaTime < m_currentTime || mediaTime > m_currentTime + kForwardDecodeLimit ||
                KeyframeBetween(std::max(m_currentTime, m_nextTime), mediaTime))) {
        // Decoding only runs forward, so an earlier time needs a seek. Ahead, a seek pays when the
        // distance is long or a keyframe lies beyond the pictures already decoded, m_next
        // included.
        if (Failed(SeekTo(mediaTime)))
            return E_FAIL;
    }
    // Step forward while the next picture starts at or before the target.
    while (m_nextTime >= 0 && (m_currentTime < 0 || m_nextTime <= mediaTime)) {
        // Checked between two steps, where both pictures and their times agree, so a later request
        // can go on from here.
        if (m_abandon && m_abandon->load(std::memory_order_relaxed) && m_currentTime >= 0)
            return E_ABORT;
        // The old current picture becomes the one DecodeNext clears and refills.
        std::swap(m_current, m_next);
        m_currentTime = m_nextTime;
        // At the end m_current keeps the last picture, which then answers this time.
        if (!DecodeNext())
            break;
    }
    if (m_currentTime < 0) {
        m_error = wxString::Format("No picture of %s can be decoded.", m_input.Path());
        return E_FAIL;
    }
    out = m_current.get();
    return S_OK;
}
