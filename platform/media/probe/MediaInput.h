#pragma once
// One media file opened for reading. Media files are outside input, so they are opened
// through the file protocol only, with the demuxers of ordinary media and picture
// files (no playlists or concatenation lists that reach other files or the network),
// a bounded probe, and decoders limited in frame size so that a hostile header cannot
// make us allocate without end.
#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"

class MediaInput {
public:
    static constexpr int kMaxFrameSide = 16384;
    static constexpr int64_t kMaxFramePixels = 8192LL * 8192LL;
    static constexpr int64_t kProbeSizeBytes = 8 * 1024 * 1024;
    // Files with more streams are refused: no media we read has more than a few, and
    // each stream costs a decoder and its memory while the file is probed.
    static constexpr unsigned kMaxStreams = 64;
    static constexpr int64_t kAnalyzeDurationMicroseconds = 10'000'000;
    // The time base of our 100-ns units, to rescale stream times into.
    static constexpr AVRational kUnitTimeBase{1, 10'000'000};

    // E_FILE_NOT_FOUND for a missing file, E_FAIL for anything that is not readable
    // media; ErrorText() says why.
    HResult Open(const wxString& path);
    void Close();
    bool IsOpen() const { return m_format != nullptr; }

    AVFormatContext* Format() const { return m_format.get(); }
    // Index of the stream of the type that is read: the first video that is not cover
    // art, the first audio; -1 when there is none. Only these two are probed and
    // demuxed; every other stream of the file is passed over.
    int BestStream(AVMediaType type) const;
    // True when the container holds a single picture rather than a moving video.
    bool IsPictureFile() const;

    // Opens a decoder for the stream with the given number of threads (0: automatic);
    // refuses frame sizes beyond the limits above.
    HResult OpenDecoder(int streamIndex, int threadCount, AvCodecContextPtr& out);
    // Opens path, its best stream of type and a decoder for it, and demuxes only that
    // stream; on failure ErrorText() says why.
    HResult OpenBestStream(const wxString& path, AVMediaType type, int threadCount, AvCodecContextPtr& decoder,
                           int& streamIndex);
    // Demuxes only streamIndex from now on; packets of the other streams are skipped.
    void DemuxOnly(int streamIndex);

    const wxString& ErrorText() const { return m_error; }
    const wxString& Path() const { return m_path; }

    static bool FrameSizeAllowed(int width, int height);

private:
    HResult Fail(HResult code, const wxString& text);
    // Picks the streams that are read and has the demuxer pass over the others.
    void KeepOnlyStreamsRead();

    AvFormatInputPtr m_format;
    int m_videoStream = -1;
    int m_audioStream = -1;
    wxString m_path;
    wxString m_error;
};
