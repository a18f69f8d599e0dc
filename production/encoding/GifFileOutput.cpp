/*
 * Gathers pictures into one animated GIF that stays in memory until the end. Open stores the size
 * and rate and restarts the count, Write scales each picture and passes it on with its start time,
 * and Finish encodes everything and puts it on disk. The frame count is the only clock, so
 * pictures must arrive in display order.
 */
#include "production/encoding/GifFileOutput.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/files/PathHelpers.h"
#include "platform/files/WriteFailureText.h"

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
    // Worked out afresh from the frame number, so rounding never adds up: at 30/1, frames 1, 2 and
    // 3 start at 33, 67 and 100 ms.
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
    // Tested before the file is opened, because O_TRUNC would already have emptied an existing
    // one.
    if (m_builder.Empty()) {
        *error = "The animation has no pictures";
        return E_FAIL;
    }
    // Written where the render was asked to write, as the other outputs are: the path is
    // the render's own, and a full disk must be told as such.
    const std::vector<uint8_t> bytes = EncodeGif(m_builder.Build(FrameTimeMs(m_frames)));
    const int file = ::open(PathBytes(m_path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        *error = WriteFailureText(m_path, errno);
        return E_FAIL;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes; the next round goes on from there.
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            *error = WriteFailureText(m_path, count < 0 ? errno : ENOSPC);
            ::close(file);
            return E_FAIL;
        }
        written += static_cast<size_t>(count);
    }
    // Some file systems report a failed write only at close.
    if (::close(file) != 0) {
        *error = WriteFailureText(m_path, errno);
        return E_FAIL;
    }
    return S_OK;
}
