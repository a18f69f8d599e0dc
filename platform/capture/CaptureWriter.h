#pragma once
// Writes captured sound or pictures into a file: sound as 16-bit PCM at 44100 Hz
// (stereo, or mono mixed down from stereo) in a WAV file, pictures as high-quality
// MPEG-4 video in Matroska. Time stamps are counted from what was written, so a paused
// stretch leaves no gap. What is written reaches the file at once (pictures in
// half-second clusters), so that a file whose writer was killed is readable to within
// a second of the end: the WAV header's sizes stay at "unknown" until Finish.
#include <cstdint>
#include <string>

#include <wx/string.h>

#include "platform/media/probe/FfmpegHandles.h"

class CaptureWriter {
public:
    static constexpr int kSoundRate = 44100;
    static constexpr int kSoundChannels = 2;

    CaptureWriter() = default;
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // channels: 2, or 1 to mix the stereo frames given to WriteSound down to mono.
    bool OpenSound(const wxString& path, std::string* error, int channels = kSoundChannels);
    bool OpenVideo(const wxString& path, int width, int height, AVRational frameRate, std::string* error);
    bool IsOpen() const { return m_file != nullptr; }

    // Stereo frames, whatever the file holds.
    bool WriteSound(const int16_t* frames, int frameCount, std::string* error);
    // A YUV 4:2:0 picture of the opened size at frame number frameIndex.
    bool WritePicture(AVFrame& picture, int64_t frameIndex, std::string* error);
    // Drains the encoder and closes the file so that it plays; false when the file
    // could not be completed (what was written before stays).
    bool Finish(std::string* error);

    // The length written so far, in 100-ns units.
    int64_t WrittenUnits() const;

private:
    bool OpenFile(const wxString& path, const char* muxer, const AVCodec* codec, std::string* error);
    bool Encode(AVFrame* frame, std::string* error);

    AvFormatOutputPtr m_file;
    AvCodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    AvFramePtr m_sound;
    AvPacketPtr m_packet = MakeAvPacket();
    int64_t m_written = 0; // sound frames or the next picture number
    int m_channels = kSoundChannels;
    bool m_headerWritten = false;
};
