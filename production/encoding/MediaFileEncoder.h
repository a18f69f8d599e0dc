#pragma once
// Writes one media file with libavformat and libavcodec: pictures of 32-bit BGRA
// pixels and interleaved 16-bit PCM in, one video and/or one audio stream out, in the
// container and with the codecs named (no video codec: a sound-only file). The
// container "gif" is our own animated GIF (GifFileOutput), which takes no sound.
// Calls come from one thread at a time; the encoders run their own threads.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/probe/VideoColour.h"

struct AVFrame;

struct EncoderSettings {
    wxString path;
    wxString container;   // libavformat short name: "mp4", "avi"
    wxString videoCodec;  // libavcodec encoder name: "libx264", "zmbv", "ffvhuff"; empty: no video
    int width = 0;
    int height = 0;
    int rateNumerator = 30;
    int rateDenominator = 1;
    wxString videoPreset; // the encoder's speed preset, when it has one
    int videoQuality = -1; // constant-quality factor where the codec has one (-1: its default)
    int videoQScale = 0;   // fixed quantiser 1 (best) to 31 of the codecs that take one (0: none)
    int64_t videoBitRate = 0;
    int keyFrameInterval = 0; // 0: the codec's default
    bool withAudio = false;
    wxString audioCodec;  // "aac", "pcm_s16le", "pcm_u8"
    int sampleRate = 44100;       // of the samples handed in
    int outputSampleRate = 0;     // of the file, where the format fixes one (0: sampleRate)
    int channels = 2;             // of the samples handed in
    int outputChannels = 0;       // of the file (0: channels)
    int64_t audioBitRate = 0;
    // Two-pass video: pass 1 appends the rate statistics to passStats, pass 2 reads
    // them from there (0: one pass, passStats unused).
    int videoPass = 0;
    std::string* passStats = nullptr;
    // Tags of the file written as given (an AVI's INFO entries by their four-character
    // names); with onlyGivenTags the muxer adds none of its own.
    std::vector<std::pair<std::string, std::string>> tags;
    bool onlyGivenTags = false;
};

class GifFileOutput;

class MediaFileEncoder {
public:
    MediaFileEncoder();
    ~MediaFileEncoder(); // closes without finishing; the file is left as it is
    MediaFileEncoder(const MediaFileEncoder&) = delete;
    MediaFileEncoder& operator=(const MediaFileEncoder&) = delete;

    // Creates the file and writes its header. error says what failed.
    HResult Open(const EncoderSettings& settings, wxString* error);
    // One picture; converted into the encoder's format and scaled to the output size
    // where it differs. A picture already in that format, size and colour is encoded
    // as it is.
    HResult WriteVideo(const RgbFrame& frame);
    HResult WriteVideo(const AVFrame& picture);
    // What the video encoder takes (format AV_PIX_FMT_NONE without video): YUV in the
    // colour of the output size (BT.709 for HD, BT.601 below), with which the file is
    // tagged, or an RGB format.
    struct PictureFormat {
        int format = -1; // AVPixelFormat
        int width = 0, height = 0;
        VideoColour colour;
    };
    PictureFormat VideoPictureFormat() const;
    // Interleaved samples of the opened channel count and sample rate.
    HResult WriteAudio(const int16_t* samples, int frameCount);
    // Drains the encoders and writes the trailer.
    HResult Finish();
    const wxString& ErrorText() const { return m_error; }
    int64_t VideoFramesWritten() const;

private:
    struct State;
    HResult Fail(const char* what, int code);
    HResult OpenVideo(const EncoderSettings& settings);
    HResult OpenAudio(const EncoderSettings& settings);
    HResult EncodePicture(AVFrame& picture);
    std::unique_ptr<State> m_state;
    std::unique_ptr<GifFileOutput> m_gif; // instead of m_state for a GIF
    wxString m_error;
    wxString m_path; // the file being written
    int64_t m_videoFrames = 0;
};
