#include "production/encoding/GifFileOutput.h"

extern "C" {
#include <libavutil/mathematics.h>
}

HResult GifFileOutput::Open(const wxString& path, int width, int height, int rateNumerator, int rateDenominator,
                            wxString* error)
{
    if (width <= 0 || height <= 0 || rateNumerator <= 0 || rateDenominator <= 0) {
        *error = "The output has no picture size or frame rate";
        return E_FAIL;
    }
    m_path = path;
    m_width = width;
    m_height = height;
    m_rateNumerator = rateNumerator;
    m_rateDenominator = rateDenominator;
    m_frames = 0;
    m_converter.SetExact(true);
    return S_OK;
}

int64_t GifFileOutput::FrameTimeMs(int64_t frame) const
{
    return av_rescale(frame, 1000LL * m_rateDenominator, m_rateNumerator);
}

HResult GifFileOutput::Write(const AVFrame& picture, wxString* error)
{
    if (picture.width <= 0 || picture.height <= 0) {
        *error = "An empty picture reached the output";
        return E_FAIL;
    }
    m_picture.Allocate(m_width, m_height);
    if (m_converter.Convert(picture, {0, 0, picture.width, picture.height}, m_picture, {0, 0, m_width, m_height}) !=
        S_OK) {
        *error = "The picture could not be converted for the animation";
        return E_FAIL;
    }
    m_builder.Add(m_picture, FrameTimeMs(m_frames));
    ++m_frames;
    return S_OK;
}

HResult GifFileOutput::Finish(wxString* error)
{
    if (m_builder.Empty()) {
        *error = "The animation has no pictures";
        return E_FAIL;
    }
    wxString reason;
    if (Failed(SaveGif(m_builder.Build(FrameTimeMs(m_frames)), m_path, &reason))) {
        *error = wxString::Format("%s could not be written: %s", m_path, reason);
        return E_FAIL;
    }
    return S_OK;
}
