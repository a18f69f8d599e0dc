#pragma once
// Reads a rendered intermediate file for a back end that re-encodes it: its pictures
// one after another as RgbFrame, and its sound as interleaved 16-bit PCM buffers, from
// the same file or from a separate sound file. Frames are counted, so that a reader
// that stops early can be told from one that reached the stream's end.
//
// Threads: one thread at a time (a back end's task routine).
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/MediaInput.h"

class AviReader {
public:
    // audioPath empty: the sound comes from path. E_FAIL (ErrorText says why) when the
    // file has no readable pictures.
    HResult Open(const wxString& path, const wxString& audioPath = wxString());
    void Close();

    int Width() const;
    int Height() const;
    // Frames per second as a fraction.
    AVRational FrameRate() const { return m_rate; }
    // The frame count the stream announces (its header, else its length and rate).
    int64_t FrameCount() const { return m_frameCount; }
    // Milliseconds from the start to the end of a frame index.
    int64_t FrameTimeMs(int64_t frame) const;

    // The next picture; S_FALSE after the last one, E_FAIL when one cannot be decoded.
    HResult ReadVideoFrame(RgbFrame& frame);
    int64_t FramesRead() const { return m_framesRead; }

    bool HasAudio() const { return m_hasAudio; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    // Length of the sound in sample frames (0 when unknown).
    int64_t AudioFrameCount() const { return m_audioFrames; }
    // The next frameCount sample frames (silence past the end); S_FALSE once the
    // sound's end was reached before this buffer.
    HResult ReadAudio(int frameCount, std::vector<int16_t>& samples);

    const wxString& ErrorText() const { return m_error; }

private:
    HResult Fail(const wxString& text);
    bool DecodeNext();

    MediaInput m_video;
    AvCodecContextPtr m_decoder;
    AvPacketPtr m_packet = MakeAvPacket();
    AvFramePtr m_decoded = MakeAvFrame();
    FrameConverter m_converter;
    int m_stream = -1;
    AVRational m_rate{0, 1};
    int64_t m_frameCount = 0;
    int64_t m_framesRead = 0;
    bool m_demuxerDone = false;

    AudioStreamReader m_audio;
    std::vector<float> m_floatBuffer;
    bool m_hasAudio = false;
    int m_sampleRate = 0, m_channels = 0;
    int64_t m_audioFrames = 0, m_audioPosition = 0;
    wxString m_error;
};
