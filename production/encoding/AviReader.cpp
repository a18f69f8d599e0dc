/*
 * Decodes a media file's pictures and sound through two independent inputs. Pictures come from
 * m_video and m_decoder, sound from m_audio, which opens its path separately and keeps its own
 * position, so ReadVideoFrame and ReadAudio may be called in any interleaving after Open. Fail
 * keeps the text that ErrorText hands out.
 */
#include "production/encoding/AviReader.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace {

constexpr int kDefaultChannels = 2;

} // namespace

HResult AviReader::Fail(const wxString& text)
{
    m_error = text;
    return E_FAIL;
}

HResult AviReader::Open(const wxString& path, const wxString& audioPath)
{
    Close();
    if (Failed(m_video.OpenBestStream(path, AVMEDIA_TYPE_VIDEO, 0, m_decoder, m_stream)))
        return Fail(m_video.ErrorText());
    const AVStream* stream = m_video.Format()->streams[m_stream];
    m_rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (m_rate.num <= 0 || m_rate.den <= 0)
        return Fail(wxString::Format("%s has no frame rate.", path));
    // nb_frames is 0 when the container does not say. The duration is then counted in frame
    // periods: 10000 units of 1/1000 s at 25 frames per second make 250 frames.
    m_frameCount = stream->nb_frames;
    if (m_frameCount <= 0 && stream->duration > 0)
        m_frameCount = av_rescale_q(stream->duration, stream->time_base, av_inv_q(m_rate));

    // Sound: from the separate file when there is one, else from this one.
    const wxString soundPath = audioPath.empty() ? path : audioPath;
    // The probe finds the sound's rate, channel count and length first, because m_audio.Open needs
    // the first two.
    MediaInput probe;
    if (Succeeded(probe.Open(soundPath))) {
        const int index = probe.BestStream(AVMEDIA_TYPE_AUDIO);
        if (index >= 0) {
            const AVStream* sound = probe.Format()->streams[index];
            m_sampleRate = sound->codecpar->sample_rate;
            m_channels = sound->codecpar->ch_layout.nb_channels > 0 ? sound->codecpar->ch_layout.nb_channels
                                                                    : kDefaultChannels;
            if (sound->duration > 0)
                m_audioFrames = av_rescale_q(sound->duration, sound->time_base, AVRational{1, m_sampleRate});
            else if (probe.Format()->duration > 0)
                m_audioFrames = av_rescale(probe.Format()->duration, m_sampleRate, AV_TIME_BASE);
            m_hasAudio = m_sampleRate > 0 && Succeeded(m_audio.Open(soundPath, m_sampleRate, m_channels));
        }
    }
    // Missing sound is an error just for a sound file named by the caller; a silent picture file
    // opens with HasAudio false.
    if (!audioPath.empty() && !m_hasAudio)
        return Fail(wxString::Format("%s has no readable sound.", audioPath));
    return S_OK;
}

void AviReader::Close()
{
    m_video.Close();
    m_decoder.reset();
    m_stream = -1;
    m_frameCount = m_framesRead = 0;
    m_demuxerDone = false;
    m_hasAudio = false;
    m_sampleRate = m_channels = 0;
    m_audioFrames = m_audioPosition = 0;
    m_error.clear();
}

int AviReader::Width() const { return m_decoder ? m_decoder->width : 0; }
int AviReader::Height() const { return m_decoder ? m_decoder->height : 0; }

int64_t AviReader::FrameTimeMs(int64_t frame) const
{
    // At 30000/1001 frames per second, frame 30 gives 30 * 1001000 / 30000 = 1001 ms.
    return m_rate.num > 0 ? av_rescale(frame, 1000LL * m_rate.den, m_rate.num) : 0;
}

bool AviReader::DecodeNext()
{
    for (;;) {
        // Ask the decoder before feeding it, since one packet may yield several pictures or none.
        // EAGAIN means that it needs more input.
        const int code = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
        if (code >= 0)
            return true;
        if (code != AVERROR(EAGAIN))
            return false; // drained or broken
        if (m_demuxerDone)
            return false;
        if (av_read_frame(m_video.Format(), m_packet.get()) < 0) {
            // The null packet starts draining, which releases pictures the decoder still holds for
            // reordering. The flag stops further reads from the file; a read error ends the
            // feeding just as the end of the file does.
            m_demuxerDone = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        // Packets of other streams are dropped, but each packet read must be unreferenced before
        // m_packet is used again.
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_decoder.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
}

HResult AviReader::ReadVideoFrame(RgbFrame& frame)
{
    if (!m_decoder)
        return Fail("No file is open.");
    // DecodeNext is false after a decoder error too, so S_FALSE alone does not prove that the
    // stream was read to its end; compare FramesRead with FrameCount.
    if (!DecodeNext())
        return S_FALSE;
    if (Failed(m_converter.ConvertWhole(*m_decoded, frame)))
        return Fail(wxString::Format("Frame %lld could not be converted.", static_cast<long long>(m_framesRead)));
    ++m_framesRead;
    return S_OK;
}

HResult AviReader::ReadAudio(int frameCount, std::vector<int16_t>& samples)
{
    if (!m_hasAudio || frameCount <= 0)
        return Fail("The file has no sound.");
    // With an unknown length (0) this end is never reported, so the caller needs its own limit.
    if (m_audioFrames > 0 && m_audioPosition >= m_audioFrames)
        return S_FALSE;
    const size_t count = static_cast<size_t>(frameCount) * static_cast<size_t>(m_channels);
    m_floatBuffer.resize(count);
    if (Failed(m_audio.Read(m_audioPosition, frameCount, m_floatBuffer.data())))
        return Fail(m_audio.ErrorText());
    samples.resize(count);
    // Past the sound's end the buffer is silence: a short last read is padded.
    const int64_t valid = m_audioFrames > 0 ? std::min<int64_t>(frameCount, m_audioFrames - m_audioPosition) : frameCount;
    for (size_t i = 0; i < count; ++i) {
        // Dividing by the channel count turns a sample index into a sample frame: in stereo,
        // samples 6 and 7 both belong to frame 3.
        const bool inside = static_cast<int64_t>(i / static_cast<size_t>(m_channels)) < valid;
        const float value = inside ? std::clamp(m_floatBuffer[i], -1.0f, 1.0f) : 0.0f;
        // The clamp above keeps the product within -32767 to 32767, so the cast cannot overflow.
        samples[i] = static_cast<int16_t>(std::lrint(value * 32767.0f));
    }
    // A padded read advances by the full count as well. For 1000 frames read 600 at a time, the
    // second read holds 400 frames and 200 of silence, and the third returns S_FALSE.
    m_audioPosition += frameCount;
    return S_OK;
}
