#pragma once
// The facts of one media file (kind, picture size and rate, length, sound and its
// format, whether decoders exist) and its picture at a given time.
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/MediaKind.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "platform/media/probe/WaveFormat.h"

struct MediaFacts {
    MediaKind kind = MediaKind::Unsupported;
    bool hasVideo = false;
    bool videoUsable = false; // a decoder for the pictures exists and opens
    bool hasAudio = false;
    bool audioUsable = false; // a decoder for the sound exists and opens
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // of the decoded RGB picture: 24, or 32 with transparency
    double frameRate = 0.0;
    int64_t duration = 0; // 100-ns units; 0 for still pictures
    // The decoded sound as PCM; every field unset when the file has no sound.
    WaveFormat audioFormat = WaveFormat::Unset();
    wxString containerName;
    wxString videoCodecName;
    wxString audioCodecName;
};

class MediaProbe {
public:
    // Reads the facts of the file. E_FILE_NOT_FOUND for a missing file, E_FAIL for a
    // file that is not readable media; ErrorText() says why.
    HResult Open(const wxString& path);
    const MediaFacts& Facts() const { return m_facts; }

    // The picture at time (100-ns units from the start), at the file's own size.
    HResult FrameAt(int64_t time, RgbFrame& out);
    // The keyframe picture at or before time, scaled in one pass from the decoded
    // picture to the largest size within maxWidth × maxHeight (never enlarged).
    HResult ThumbnailAt(int64_t time, int maxWidth, int maxHeight, RgbFrame& out);

    const wxString& ErrorText() const { return m_error; }

private:
    // The reader, opened on the first request.
    HResult EnsureReader();
    // The decoded picture at time, or the keyframe at or before it.
    HResult DecodedPicture(int64_t time, bool keyframe, const AVFrame*& frame);

    wxString m_path;
    MediaFacts m_facts;
    std::unique_ptr<VideoStreamReader> m_reader; // opened on the first FrameAt
    FrameConverter m_converter;
    wxString m_error;
};
