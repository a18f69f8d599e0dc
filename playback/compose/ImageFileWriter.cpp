/*
 * Turns one BGRA frame into the bytes of a picture file with FFmpeg and saves them. Write looks up
 * the format by extension, has Encode build the complete file content in memory and hands it to
 * AtomicFileWriter last, so an encoding failure leaves the target untouched. CanWrite uses the
 * same lookup, so both agree on which paths are accepted.
 */
#include "playback/compose/ImageFileWriter.h"

#include "platform/files/AtomicFileWriter.h"

#include <array>
#include <cstdio>

#include <wx/filename.h>

#include "platform/media/probe/FfmpegHandles.h"
#include "playback/PlaybackIds.h"
#include "resources/StringTable.h"

namespace {

struct ImageFormat {
    const char* extension;
    AVCodecID codec;
    // The layout Encode converts the frame to; it has to be one that the codec accepts, or opening
    // the encoder fails.
    AVPixelFormat pixels;
};

// Extensions compared without regard to case.
constexpr std::array kFormats = {
    ImageFormat{"png", AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24},
    ImageFormat{"jpg", AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ444P},
    ImageFormat{"jpeg", AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ444P},
    ImageFormat{"bmp", AV_CODEC_ID_BMP, AV_PIX_FMT_BGR24},
    ImageFormat{"tif", AV_CODEC_ID_TIFF, AV_PIX_FMT_RGB24},
    ImageFormat{"tiff", AV_CODEC_ID_TIFF, AV_PIX_FMT_RGB24},
};

// Null stands for an unknown extension and also for a known one whose encoder the FFmpeg in use
// lacks, so Encode can rely on finding it. "Shot.JPG" is lowered to "jpg" and takes the MJPEG
// entry.
const ImageFormat* FormatOf(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    for (const ImageFormat& format : kFormats)
        if (extension == format.extension)
            return avcodec_find_encoder(format.codec) ? &format : nullptr;
    return nullptr;
}

HResult Fail(wxString* error, const wxString& text, HResult code = E_FAIL)
{
    if (error)
        *error = text;
    return code;
}

// The encoded picture, or a failure text.
HResult Encode(const RgbFrame& frame, const ImageFormat& format, std::vector<uint8_t>* bytes, wxString* error)
{
    const AVCodec* codec = avcodec_find_encoder(format.codec);
    AvCodecContextPtr context(avcodec_alloc_context3(codec));
    AvFramePtr picture = MakeAvFrame();
    AvPacketPtr packet = MakeAvPacket();
    if (!context || !picture || !packet)
        return Fail(error, LoadResourceString(IDS_IMAGE_OUT_OF_MEMORY), E_OUTOFMEMORY);
    context->width = frame.Width();
    context->height = frame.Height();
    context->pix_fmt = format.pixels;
    // A video encoder does not open without a time base, even for a single picture.
    context->time_base = {1, 25};
    // Fixed-quantiser mode has to be chosen before avcodec_open2; a lower quantiser means finer
    // detail and a larger file.
    if (format.codec == AV_CODEC_ID_MJPEG) {
        context->flags |= AV_CODEC_FLAG_QSCALE;
        context->global_quality = FF_QP2LAMBDA * 2; // a high quality
    }
    if (int result = avcodec_open2(context.get(), codec, nullptr); result < 0)
        return Fail(error, wxString::FromUTF8(AvErrorText(result)));
    picture->width = frame.Width();
    picture->height = frame.Height();
    picture->format = format.pixels;
    // The buffer is sized from the width, height and format set just above, so they must come
    // first.
    if (av_frame_get_buffer(picture.get(), 0) < 0)
        return Fail(error, LoadResourceString(IDS_IMAGE_OUT_OF_MEMORY), E_OUTOFMEMORY);
    // Both sizes are the same, so this step changes the colour layout and scales nothing.
    SwsContextPtr scaler(sws_getContext(frame.Width(), frame.Height(), AV_PIX_FMT_BGRA, frame.Width(), frame.Height(),
                                        format.pixels, SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                        nullptr, nullptr));
    if (!scaler)
        return Fail(error, LoadResourceString(IDS_IMAGE_NO_COLOUR_CONVERSION));
    const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(frame.Data())};
    const int sourceStride[1] = {frame.StrideBytes()};
    sws_scale(scaler.get(), source, sourceStride, 0, frame.Height(), picture->data, picture->linesize);
    int result = avcodec_send_frame(context.get(), picture.get());
    // The null frame tells the encoder that no more input follows; without it the loop below could
    // end on a request for more input instead of AVERROR_EOF.
    if (result >= 0)
        result = avcodec_send_frame(context.get(), nullptr);
    while (result >= 0) {
        result = avcodec_receive_packet(context.get(), packet.get());
        if (result < 0)
            break;
        bytes->insert(bytes->end(), packet->data, packet->data + packet->size);
        av_packet_unref(packet.get());
    }
    // AVERROR_EOF is the regular end, reached once the encoder is drained; another code means that
    // sending or receiving failed.
    if (result != AVERROR_EOF || bytes->empty())
        return Fail(error, wxString::FromUTF8(AvErrorText(result)));
    return S_OK;
}

} // namespace

bool ImageFileWriter::CanWrite(const wxString& path)
{
    return FormatOf(path) != nullptr;
}

HResult ImageFileWriter::Write(const RgbFrame& frame, const wxString& path, wxString* error)
{
    if (frame.Empty())
        return Fail(error, LoadResourceString(IDS_IMAGE_FRAME_EMPTY), E_INVALIDARG);
    const ImageFormat* format = FormatOf(path);
    if (!format)
        return Fail(error, LoadResourceString(IDS_IMAGE_NO_FORMAT_FOR_EXTENSION), E_INVALIDARG);
    std::vector<uint8_t> bytes;
    if (HResult result = Encode(frame, *format, &bytes, error); Failed(result))
        return result;

    wxString reason;
    // The view borrows the memory of bytes, which must stay alive and unchanged until the write
    // returns.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!AtomicFileWriter::Write(path, content, {.backupPath = {}, .newFileMode = 0644}, &reason))
        return Fail(error, reason.empty() ? LoadResourceString(IDS_IMAGE_NOT_WRITTEN) : reason);
    return S_OK;
}
