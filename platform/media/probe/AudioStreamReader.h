#pragma once
// Reads the sound of a media file as interleaved float samples at a chosen rate and
// channel count, by media time. Sequential reads decode on; a step back or a jump of
// more than two seconds seeks. Where the media has no sound the samples are silence.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/MediaInput.h"

class AudioStreamReader {
public:
    AudioStreamReader() = default;
    ~AudioStreamReader();
    AudioStreamReader(const AudioStreamReader&) = delete;
    AudioStreamReader& operator=(const AudioStreamReader&) = delete;

    HResult Open(const wxString& path, int sampleRate, int channels);
    bool IsOpen() const { return m_decoder != nullptr; }
    int SampleRate() const { return m_rate; }
    int Channels() const { return m_channels; }

    // Fills frameCount sample frames (frameCount × Channels() floats) that start at the
    // sample frame firstFrame of the media, counted at SampleRate() from the media's start.
    HResult Read(int64_t firstFrame, int frameCount, float* out);

    int SeekCount() const { return m_seekCount; }
    const wxString& ErrorText() const { return m_error; }

private:
    bool DecodeMore(); // false at the end of the stream
    HResult SeekTo(int64_t frame);
    HResult Resample(const AVFrame& decoded);
    int64_t BufferEnd() const { return m_bufferStart + static_cast<int64_t>(m_buffer.size()) / m_channels; }

    MediaInput m_input;
    AvCodecContextPtr m_decoder;
    SwrContextPtr m_resampler;
    AvPacketPtr m_packet = MakeAvPacket();
    AvFramePtr m_decoded = MakeAvFrame();
    int m_stream = -1;
    AVRational m_timeBase{1, 1};
    int64_t m_origin = 0;
    int m_rate = 0;
    int m_channels = 0;
    // The resampler's input as last set up.
    int m_inputRate = 0;
    int m_inputFormat = -1;
    AVChannelLayout m_inputLayout{};
    std::vector<float> m_buffer; // decoded samples from m_bufferStart on
    int64_t m_bufferStart = 0;
    bool m_aligned = false; // m_bufferStart set from a decoded time stamp
    bool m_started = false;
    bool m_ended = false;
    int m_seekCount = 0;
    wxString m_error;
};
