#pragma once
// Writes an AVI file of one video stream through a compressor of the registry, frame
// by frame, with libavformat's AVI muxer (OpenDML past 1 GB). When the compressor's
// handler differs from the tag its bitstream is known by ("rkvd" writing ZMBV), the
// stream header is given the handler once the file is finished.
#include <vector>

#include <wx/string.h>

#include "platform/avi/AviInfoList.h"
#include "platform/avi/CompressorRegistry.h"
#include "platform/media/probe/RgbFrame.h"

class AviStreamWriter {
public:
    AviStreamWriter() = default;
    ~AviStreamWriter();
    AviStreamWriter(const AviStreamWriter&) = delete;
    AviStreamWriter& operator=(const AviStreamWriter&) = delete;

    // Creates path (replacing a file of that name) for frames of the format compressed
    // with handler; the info entries become the file's INFO list.
    HResult Open(const wxString& path, uint32_t handler, const AviVideoFormat& format,
                 const std::vector<AviInfoEntry>& info = {});
    // Compresses the next frame; its size must be the format's.
    HResult WriteFrame(const RgbFrame& frame);
    // Drains the compressor, finishes the file and writes the handler into its header.
    HResult Finish();

    const wxString& ErrorText() const { return m_error; }

private:
    HResult Fail(HResult code, const wxString& text);
    HResult Encode(AVFrame* frame);
    void CloseOutput();

    const CompressorInfo* m_compressor = nullptr;
    wxString m_path;
    AvFormatOutputPtr m_output;
    AVStream* m_stream = nullptr;
    AvCodecContextPtr m_encoder;
    SwsContextPtr m_scaler;
    AvFramePtr m_picture;
    AvPacketPtr m_packet;
    int64_t m_frameIndex = 0;
    bool m_headerWritten = false;
    wxString m_error;
};
