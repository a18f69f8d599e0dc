#pragma once
// Converts a rendered media file into a movie (QuickTime .mov or MPEG-4 .mp4) with the
// encoder options of a settings container: video through the codec the options name
// (H.264 with libx264 at a rate factor from the spatial quality, or at the data rate
// when one is set), sound through AAC (or the named sound codec) at the sample rate,
// channel count and AAC rate the options name. A codec whose encoder this libavcodec
// lacks gives kAviErrorNoCompressor; nothing is substituted.
#include <functional>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/movie/MovieEncoderOptions.h"

enum class MovieContainer { QuickTime, Mpeg4 };

class MovieConverter {
public:
    // Told the fraction done (0..1); returning false cancels (E_ABORT).
    using Progress = std::function<bool(double fraction)>;

    // Writes target (replacing it); on failure the partial target is removed.
    HResult Convert(const wxString& source, const wxString& target, MovieContainer container,
                    const MovieEncoderOptions& options, const Progress& progress = {});
    const wxString& ErrorText() const { return m_error; }

private:
    HResult Fail(HResult code, const wxString& text);

    wxString m_error;
};
