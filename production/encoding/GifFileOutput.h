#pragma once
// The animated GIF a production writes straight from its rendered pictures: each one
// goes into a GifAnimationBuilder as it comes, at the time its frame number and the
// frame rate give; the palette is chosen and the file written when the last picture is
// in. Sound is not part of a GIF and is let go.
#include <cstdint>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/RgbFrame.h"
#include "production/encoding/GifAnimationBuilder.h"

struct AVFrame;

class GifFileOutput {
public:
    // The container name of EncoderSettings that asks for this output.
    static constexpr const char* kContainer = "gif";

    // Nothing is written before Finish; error says why the settings are unusable.
    HResult Open(const wxString& path, int width, int height, int rateNumerator, int rateDenominator,
                 wxString* error);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // One picture of any format; scaled to the output size where it differs.
    HResult Write(const AVFrame& picture, wxString* error);
    // Chooses the palette and writes the file; error names a full disk as such.
    HResult Finish(wxString* error);
    int64_t FramesWritten() const { return m_frames; }

private:
    int64_t FrameTimeMs(int64_t frame) const;

    wxString m_path;
    int m_width = 0, m_height = 0;
    int m_rateNumerator = 0, m_rateDenominator = 1;
    int64_t m_frames = 0;
    FrameConverter m_converter;
    RgbFrame m_picture;
    GifAnimationBuilder m_builder;
};
