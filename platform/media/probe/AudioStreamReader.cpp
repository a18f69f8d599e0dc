/*
 * Turns a request for a span of sample frames into decoded, resampled sound held in one sliding
 * buffer. Read decides whether to seek, then calls DecodeMore until the buffer reaches the end of
 * the span or the stream ends; DecodeMore feeds packets to the decoder and passes its frames to
 * Resample, which appends to the buffer. m_bufferStart ties the buffer to media time: it is set
 * from the first decoded frame after opening or seeking and from then on moves as old samples are
 * dropped. Open must succeed before Read.
 */
#include "platform/media/probe/AudioStreamReader.h"

#include <algorithm>
#include <cstring>

#include "platform/media/probe/SoundResampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

AudioStreamReader::~AudioStreamReader()
{
    // The layout is a plain struct that may own a channel map, so it is released by hand; the
    // handles free themselves.
    av_channel_layout_uninit(&m_inputLayout);
}

HResult AudioStreamReader::Open(const wxString& path, int sampleRate, int channels)
{
    // Dropping the decoder first makes IsOpen false if the arguments are then rejected.
    m_decoder.reset();
    m_resampler.reset();
    if (sampleRate <= 0 || channels <= 0 || channels > 8)
        return E_INVALIDARG;
    const HResult result = m_input.OpenBestStream(path, AVMEDIA_TYPE_AUDIO, 1, m_decoder, m_stream);
    if (Failed(result)) {
        m_error = m_input.ErrorText();
        return result;
    }
    AVFormatContext* format = m_input.Format();
    const AVStream* stream = format->streams[m_stream];
    m_timeBase = stream->time_base;
    // The stream's start time counts as sample frame 0; without one, time stamps are taken as they
    // are.
    m_origin = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    m_rate = sampleRate;
    m_channels = channels;
    m_buffer.clear();
    m_bufferStart = 0;
    m_aligned = m_started = m_ended = false;
    m_seekCount = 0;
    return S_OK;
}

HResult AudioStreamReader::Resample(const AVFrame& decoded)
{
    // The sound format can change within a stream, so the resampler is rebuilt when the rate,
    // sample format or layout differs from the last setup.
    const bool changed = !m_resampler || decoded.sample_rate != m_inputRate || decoded.format != m_inputFormat ||
                         av_channel_layout_compare(&decoded.ch_layout, &m_inputLayout) != 0;
    if (changed) {
        m_resampler.reset();
        AVChannelLayout output{};
        av_channel_layout_default(&output, m_channels);
        AVChannelLayout input{};
        // An unspecified layout carries just a channel count, so the default layout for that count
        // stands in for it.
        if (decoded.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&input, decoded.ch_layout.nb_channels);
        else
            av_channel_layout_copy(&input, &decoded.ch_layout);
        m_resampler = MakeSoundResampler(output, AV_SAMPLE_FMT_FLT, m_rate, input,
                                         static_cast<AVSampleFormat>(decoded.format), decoded.sample_rate);
        av_channel_layout_uninit(&input);
        av_channel_layout_uninit(&output);
        if (!m_resampler) {
            m_error = wxString::Format("The sound of %s cannot be converted.", m_input.Path());
            return E_FAIL;
        }
        m_inputRate = decoded.sample_rate;
        m_inputFormat = decoded.format;
        av_channel_layout_uninit(&m_inputLayout);
        // The layout is kept as the frame gave it, not as the default put in its place, so that
        // the next frame's comparison matches.
        av_channel_layout_copy(&m_inputLayout, &decoded.ch_layout);
    }
    // This is an upper bound that includes samples held in the resampler. The buffer grows by that
    // much and is cut back to what was really converted, or to its old size on an error.
    const int capacity = swr_get_out_samples(m_resampler.get(), decoded.nb_samples);
    if (capacity <= 0)
        return S_OK;
    const size_t oldSize = m_buffer.size();
    m_buffer.resize(oldSize + static_cast<size_t>(capacity) * m_channels);
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(m_buffer.data() + oldSize)};
    const int converted = swr_convert(m_resampler.get(), outPlanes, capacity,
                                      const_cast<const uint8_t**>(decoded.extended_data), decoded.nb_samples);
    m_buffer.resize(oldSize + static_cast<size_t>(std::max(converted, 0)) * m_channels);
    return S_OK;
}

bool AudioStreamReader::DecodeMore()
{
    while (!m_ended) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
        if (received == 0) {
            // Later frames are placed by counting samples, not by their time stamps. With a time
            // base of 1/1000, a first stamp 500 past the origin puts the buffer's start at frame
            // 24000 for a rate of 48000.
            if (!m_aligned) {
                const int64_t timestamp = m_decoded->best_effort_timestamp;
                if (timestamp != AV_NOPTS_VALUE)
                    m_bufferStart = av_rescale_q(timestamp - m_origin, m_timeBase, AVRational{1, m_rate});
                m_aligned = true;
            }
            const HResult resampled = Resample(*m_decoded);
            av_frame_unref(m_decoded.get());
            if (Failed(resampled)) {
                m_ended = true;
                return false;
            }
            return true;
        }
        if (received == AVERROR_EOF) {
            m_ended = true;
            return false;
        }
        if (received != AVERROR(EAGAIN)) {
            m_ended = true;
            return false;
        }
        const int read = av_read_frame(m_input.Format(), m_packet.get());
        if (read < 0) {
            // A null packet makes the decoder hand out the frames it still holds; after them it
            // reports the end and the loop stops. A read error is handled like the end of the
            // file.
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_decoder.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
    return false;
}

HResult AudioStreamReader::SeekTo(int64_t frame)
{
    ++m_seekCount;
    // A decoder of overlapping transforms (AAC, MP3, Vorbis, Opus) gives the first sound
    // after a seek faded in, without the packet before it: reading starts this much
    // earlier, and what comes before the frame asked for is dropped.
    constexpr int64_t kPreRollMs = 100;
    const AVCodecParameters& stream = *m_input.Format()->streams[m_stream]->codecpar;
    // The longer of 100 ms and the codec's own pre-roll, converted to the output rate. At 48000
    // the 100 ms are 4800 frames, so a seek to frame 240000 aims at 235200.
    const int64_t preRoll =
        std::max<int64_t>(kPreRollMs * m_rate / 1000,
                          stream.sample_rate > 0 ? av_rescale(stream.seek_preroll, m_rate, stream.sample_rate) : 0);
    const int64_t timestamp =
        m_origin + av_rescale_q(std::max<int64_t>(0, frame - preRoll), AVRational{1, m_rate}, m_timeBase);
    // If the time seek fails, going to the first byte still lets reading decode forward to the
    // wanted frame.
    if (av_seek_frame(m_input.Format(), m_stream, timestamp, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(m_input.Format(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE) < 0)
        return E_FAIL;
    // Flushing also ends draining, so a decoder that had reached the end takes packets again. The
    // resampler goes too, since it may hold samples from the old position.
    avcodec_flush_buffers(m_decoder.get());
    m_resampler.reset();
    m_buffer.clear();
    m_bufferStart = 0;
    m_aligned = false;
    m_ended = false;
    return S_OK;
}

HResult AudioStreamReader::Read(int64_t firstFrame, int frameCount, float* out)
{
    if (!m_decoder || frameCount < 0 || !out)
        return E_INVALIDARG;
    const int64_t lastFrame = firstFrame + frameCount;
    // Frames before m_bufferStart are gone, so going back needs a seek. A short step ahead is
    // decoded through instead: at 48000, up to 96000 frames past the buffer's end.
    const bool jump = m_started && (firstFrame < m_bufferStart || firstFrame > BufferEnd() + 2LL * m_rate);
    const bool farStart = !m_started && firstFrame > 2LL * m_rate;
    if (jump || farStart)
        SeekTo(firstFrame); // on failure reading goes on from where it is
    m_started = true;
    while (BufferEnd() < lastFrame && DecodeMore()) {
    }
    // Silence goes in first, so whatever the buffer does not cover stays silent. Reading [1000,
    // 2000) from a buffer that starts at 1200 leaves 200 silent frames and copies 800.
    std::fill_n(out, static_cast<size_t>(frameCount) * m_channels, 0.0f);
    const int64_t from = std::max(firstFrame, m_bufferStart);
    const int64_t to = std::min(lastFrame, BufferEnd());
    if (to > from)
        std::memcpy(out + (from - firstFrame) * m_channels, m_buffer.data() + (from - m_bufferStart) * m_channels,
                    static_cast<size_t>(to - from) * m_channels * sizeof(float));
    // Samples before this read are not asked for again in sequential play.
    const int64_t drop = std::clamp<int64_t>(firstFrame - m_bufferStart, 0, BufferEnd() - m_bufferStart);
    // Samples from firstFrame on stay, so the same span can be read again without a seek. The
    // start must advance with the erase, or the remaining samples would shift in time.
    if (drop > 0) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + drop * m_channels);
        m_bufferStart += drop;
    }
    return S_OK;
}
