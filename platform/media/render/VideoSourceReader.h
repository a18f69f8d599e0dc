#pragma once
// One decoder of a video or picture file as the compositor uses it: the picture of a
// media time, scaled into place on the frame being composed. A still picture is
// scaled once and copied from then on; pictures with transparency are blended. A
// video picture that fills the frame at its own size can be taken as decoded.
#include <atomic>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "platform/media/render/StretchPlacement.h"

class VideoSourceReader {
public:
    // exactColour: exact rounding of the conversions out of YUV (FrameConverter).
    HResult Open(const wxString& path, int decoderThreads, bool exactColour = false);

    // Draws the picture at mediaTime onto canvas by the stretch mode. S_FALSE when
    // nothing was drawn (a placement without area). coversFrame is set when the picture
    // filled the whole canvas with opaque pixels.
    HResult DrawAt(int64_t mediaTime, StretchMode mode, RgbFrame& canvas, bool& coversFrame);

    // True when the picture at mediaTime would fill a frame of that size with opaque
    // pixels (false also when it cannot be decoded).
    bool CoversFrame(int64_t mediaTime, StretchMode mode, int frameWidth, int frameHeight);

    // The decoded picture at mediaTime when it fills a frame of that size at its own
    // size, opaque and in YUV, so that it can stand for the frame as it is; null
    // otherwise (also when it cannot be decoded).
    const AVFrame* WholePictureAt(int64_t mediaTime, StretchMode mode, int frameWidth, int frameHeight);

    void SetAbandonFlag(const std::atomic<bool>* abandon) { m_reader.SetAbandonFlag(abandon); }
    const wxString& ErrorText() const { return m_reader.ErrorText(); }

private:
    void Composite(const PixelRect& target, RgbFrame& canvas, bool blend) const;

    VideoStreamReader m_reader;
    FrameConverter m_converter;
    // Picture files and transparent pictures are converted here first.
    RgbFrame m_placed;
    int64_t m_placedFrameTime = -1;
    Placement m_placedAt;
};
