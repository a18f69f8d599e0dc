/*
 * Compresses RGB frames and muxes the packets into an AVI file. Open prepares the encoder, the
 * muxer, one reusable picture and packet, and the scaler. WriteFrame converts a frame into that
 * picture and gives it to Encode, which writes the packets that are ready; Finish drains the
 * encoder through the same Encode, writes the trailer and closes the output. WriteFrame and Finish
 * refuse to run while m_headerWritten is false, and errors go through Fail, which keeps the text
 * for ErrorText.
 */
#include "platform/avi/AviStreamWriter.h"

#include "platform/files/PathHelpers.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/avi/RiffFile.h"
#include "platform/base/ByteOrder.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoColour.h"

namespace {

// Offset of the handler FOURCC in the data of a stream header.
constexpr uint32_t kStreamHeaderHandlerOffset = 4;

// Overwrites the four handler bytes in place in the first stream's header, reached through the
// lists hdrl and strl. The file must be complete and released by the muxer before this runs.
bool WriteStreamHandler(const wxString& path, uint32_t handler)
{
    RiffFile file;
    RiffChunk riff, headers, stream, streamHeader;
    if (Failed(file.Open(path, RiffFile::Access::ReadWrite)) ||
        !file.FindChild(nullptr, FourCC("RIFF"), FourCC("AVI "), riff) ||
        !file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers) ||
        !file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), stream) ||
        !file.FindChild(&stream, FourCC("strh"), 0, streamHeader))
        return false;
    uint8_t bytes[4];
    PutLe32(bytes, handler);
    return file.WriteData(streamHeader, kStreamHeaderHandlerOffset, bytes, sizeof bytes);
}

} // namespace

AviStreamWriter::~AviStreamWriter()
{
    CloseOutput();
}

HResult AviStreamWriter::Fail(HResult code, const wxString& text)
{
    m_error = text;
    return code;
}

void AviStreamWriter::CloseOutput()
{
    m_output.reset();
    // The output context owns the stream, so this pointer must not outlive it.
    m_stream = nullptr;
    m_headerWritten = false;
}

HResult AviStreamWriter::Open(const wxString& path, uint32_t handler, const AviVideoFormat& format,
                              const std::vector<AviInfoEntry>& info)
{
    CloseOutput();
    m_error.clear();
    m_path = path;
    m_frameIndex = 0;
    // Kept for Finish, which compares the compressor's handler with its format tag.
    m_compressor = CompressorRegistry::Find(handler);
    const HResult opened = CompressorRegistry::OpenEncoder(handler, format, m_encoder);
    if (Failed(opened))
        return Fail(opened, opened == kAviErrorNoCompressor
                                ? wxString::Format("no compressor for \"%s\"", FourCCText(handler))
                                : wxString::Format("the compressor \"%s\" refuses %dx%d", FourCCText(handler),
                                                   format.width, format.height));

    AVFormatContext* output = nullptr;
    const int allocated =
        avformat_alloc_output_context2(&output, av_guess_format("avi", nullptr, nullptr), nullptr, nullptr);
    // Owned before the result is checked, so that the early returns below need no cleanup of their
    // own.
    m_output.reset(output);
    if (allocated < 0)
        return Fail(kAviErrorMemory, "cannot make an AVI writer");
    // The metadata has to be in place before avformat_write_header, which writes the INFO list
    // along with the header.
    for (const AviInfoEntry& entry : info)
        av_dict_set(&m_output->metadata, FourCCText(entry.id).c_str(), entry.value.c_str(), 0);
    m_output->flags |= AVFMT_FLAG_BITEXACT; // no muxer name of ours in the INFO list
    m_stream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get()) < 0)
        return Fail(kAviErrorMemory, "cannot add the video stream");
    // Only a proposal: the muxer may choose another time base when it writes the header, which is
    // why Encode rescales each packet.
    m_stream->time_base = m_encoder->time_base;
    m_stream->avg_frame_rate = m_encoder->framerate;
    if (avio_open(&m_output->pb, PathBytes(path).c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail(kAviErrorFileOpen, "cannot create " + path);
    const int written = avformat_write_header(m_output.get(), nullptr);
    // Only negative values are errors; avformat_write_header has more than one success code.
    if (written < 0)
        return Fail(kAviErrorBadFormat, wxString::FromUTF8(AvErrorText(written)));
    m_headerWritten = true;

    m_picture = MakeAvFrame();
    m_packet = MakeAvPacket();
    m_picture->format = m_encoder->pix_fmt;
    m_picture->width = format.width;
    m_picture->height = format.height;
    m_picture->color_range = m_encoder->color_range;
    // Allocates by the format, width and height set above, so those have to come first.
    if (av_frame_get_buffer(m_picture.get(), 0) < 0)
        return Fail(kAviErrorMemory, "out of memory for a frame");
    // Source and target have the same size, so this converts only the pixel format.
    m_scaler.reset(sws_getContext(format.width, format.height, AV_PIX_FMT_BGRA, format.width, format.height,
                                  m_encoder->pix_fmt, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                  nullptr, nullptr, nullptr));
    if (!m_scaler)
        return Fail(kAviErrorBadFormat, "cannot convert frames for the compressor");
    // YUV pictures in the colour every reader takes them for (an AVI carries no tags).
    if (FrameConverter::IsYuv(m_encoder->pix_fmt)) {
        const VideoColour colour = VideoColour::ForEncoder(m_encoder->codec_id, format.width, format.height);
        colour.Tag(*m_picture);
        // The 1 marks the RGB source as full range. The last three values are brightness 0 and
        // contrast and saturation of 1 << 16, which is 1.0 in 16.16 fixed point, so they change
        // nothing.
        sws_setColorspaceDetails(m_scaler.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1, colour.SwsCoefficients(),
                                 colour.FullRange() ? 1 : 0, 0, 1 << 16, 1 << 16);
    }
    return S_OK;
}

HResult AviStreamWriter::WriteFrame(const RgbFrame& frame)
{
    if (!m_headerWritten)
        return Fail(E_UNEXPECTED, "the AVI file is not open");
    // The picture and the scaler were made for one size in Open and cannot take another.
    if (frame.Width() != m_encoder->width || frame.Height() != m_encoder->height)
        return Fail(kAviErrorBadFormat, "a frame of another size");
    // The encoder may still hold a reference to the previous picture. In that case this gives the
    // picture a buffer of its own, so the new pixels do not overwrite a frame still waiting to be
    // compressed.
    if (av_frame_make_writable(m_picture.get()) < 0)
        return Fail(kAviErrorMemory, "out of memory for a frame");
    const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(frame.Data())};
    const int stride[1] = {frame.StrideBytes()};
    sws_scale(m_scaler.get(), source, stride, 0, frame.Height(), m_picture->data, m_picture->linesize);
    // Timestamps count frames as 0, 1, 2 and so on, in units of the encoder's time base.
    m_picture->pts = m_frameIndex++;
    return Encode(m_picture.get());
}

// Sends one frame, or null to start draining, and writes each packet that comes out. A frame may
// yield no packet at once, since an encoder can hold frames back.
HResult AviStreamWriter::Encode(AVFrame* frame)
{
    int result = avcodec_send_frame(m_encoder.get(), frame);
    if (result < 0)
        return Fail(E_FAIL, "the compressor failed: " + wxString::FromUTF8(AvErrorText(result)));
    while ((result = avcodec_receive_packet(m_encoder.get(), m_packet.get())) >= 0) {
        av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes over the packet's data and leaves the packet blank, so it can be reused in the
        // next round without being cleared here.
        result = av_interleaved_write_frame(m_output.get(), m_packet.get());
        if (result < 0)
            return Fail(E_FAIL, "cannot write " + m_path + ": " + wxString::FromUTF8(AvErrorText(result)));
    }
    // EAGAIN means that the encoder wants another frame, AVERROR_EOF that it is fully drained;
    // both are normal ends of the loop.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? S_OK : Fail(E_FAIL, "the compressor failed");
}

HResult AviStreamWriter::Finish()
{
    if (!m_headerWritten)
        return Fail(E_UNEXPECTED, "the AVI file is not open");
    // The frames held back must be written before the trailer. A failure is only remembered here,
    // so that the trailer is still attempted and the output closed before it is returned.
    const HResult drained = Encode(nullptr);
    const int ended = av_write_trailer(m_output.get());
    // Releases the output before WriteStreamHandler opens the same path again. It also clears
    // m_headerWritten, so further frames need a new Open.
    CloseOutput();
    if (Failed(drained))
        return drained;
    if (ended < 0)
        return Fail(E_FAIL, "cannot finish " + m_path);
    if (m_compressor->handler != m_compressor->formatTag && !WriteStreamHandler(m_path, m_compressor->handler))
        return Fail(kAviErrorFileRead, "cannot write the stream header of " + m_path);
    return S_OK;
}
