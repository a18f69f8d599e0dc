/*
 * Opens a media file with libavformat, chooses one video and one audio stream, and makes decoders
 * for them on request. Open checks the file on disk, then the container, the stream count and the
 * streams, and each failing step goes through Fail, which drops the container. The two stream
 * indices set by KeepOnlyStreamsRead are what BestStream returns, and they mean something only
 * while m_format is set. OpenDecoder and DemuxOnly work on the open container, so Open has to
 * succeed first; OpenBestStream runs the whole sequence in that order.
 */
#include "platform/media/probe/MediaInput.h"

#include "platform/files/PathHelpers.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/media/probe/PictureHeaderSize.h"

extern "C" {
#include <libavutil/dict.h>
}

namespace {
// Demuxers of ordinary media and picture files. Anything that reads further files
// (playlists, concatenation lists, segment lists) is left out.
constexpr const char* kAllowedDemuxers =
    "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,flv,mpeg,mpegts,mpegvideo,asf,ogg,wav,w64,mp3,aac,"
    "flac,aiff,caf,au,nut,ivf,h264,hevc,m4v,mjpeg,dv,yuv4mpegpipe,wv,mxf,gif,gif_pipe,image2,"
    "png_pipe,jpeg_pipe,bmp_pipe,webp_pipe,tiff_pipe,pam_pipe,ppm_pipe,pgm_pipe,qoi_pipe";

// Lets a unique_ptr own a dictionary. av_dict_free wants the address of the pointer and nulls it,
// which here touches just the local copy.
struct DictionaryFreer {
    void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};
} // namespace

bool MediaInput::FrameSizeAllowed(int width, int height)
{
    // The side limit alone would admit 16384 by 16384, four times the pixel limit. 16384 by 4096
    // is exactly 67,108,864 pixels and passes; 16384 by 4097 does not.
    return width > 0 && height > 0 && width <= kMaxFrameSide && height <= kMaxFrameSide &&
           static_cast<int64_t>(width) * height <= kMaxFramePixels;
}

// Records the text, closes the container and hands the code back, so that a caller can fail in one
// return statement. The text is formatted before the call, so it may still use fields of the
// container freed here. The stream indices keep their values, but BestStream answers -1 once
// m_format is null.
HResult MediaInput::Fail(HResult code, const wxString& text)
{
    m_error = text;
    m_format.reset();
    return code;
}

HResult MediaInput::Open(const wxString& path)
{
    // Closing first also puts the stream indices back to -1, which KeepOnlyStreamsRead needs in
    // order to choose afresh for the new file.
    Close();
    m_path = path;
    m_error.clear();
    if (path.empty())
        return Fail(E_INVALIDARG, "No media file was given.");

    const std::string bytes = PathBytes(path);
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(bytes), error);
    if (error || !std::filesystem::exists(status))
        return Fail(E_FILE_NOT_FOUND, wxString::Format("The media file %s does not exist.", path));
    // Directories, pipes and devices exist too, but stop here before a demuxer tries to read them.
    if (!std::filesystem::is_regular_file(status))
        return Fail(E_FAIL, wxString::Format("%s is not a media file.", path));
    // On an error file_size returns the largest value, not 0, so the error is tested as well, and
    // after the call that sets it.
    if (std::filesystem::file_size(std::filesystem::path(bytes), error) == 0 || error)
        return Fail(E_FAIL, wxString::Format("The media file %s is empty.", path));

    // Allocated here rather than by avformat_open_input, because the probe limits must be in place
    // before the file is opened. The pointer stays raw until then, since that call may free it.
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return Fail(E_OUTOFMEMORY, "Out of memory opening a media file.");
    format->probesize = kProbeSizeBytes;
    format->max_analyze_duration = kAnalyzeDurationMicroseconds;

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kAllowedDemuxers, 0);
    // A picture is read as the one file it is, never as a numbered sequence.
    av_dict_set(&options, "pattern_type", "none", 0);
    std::unique_ptr<AVDictionary, DictionaryFreer> optionsOwner(options);

    // The explicit protocol keeps a colon in a file name from selecting another one.
    const std::string url = "file:" + bytes;
    // avformat_open_input consumes the dictionary and puts one holding the options it did not use
    // in its place. Ownership is therefore given up before the call and taken again over whatever
    // comes back.
    AVDictionary* passed = optionsOwner.release();
    int result = avformat_open_input(&format, url.c_str(), nullptr, &passed);
    optionsOwner.reset(passed);
    if (result < 0) // avformat_open_input frees the context on failure
        return Fail(E_FAIL, wxString::Format("%s is not a media file that can be read (%s).", path,
                                             AvErrorText(result)));
    // From here m_format owns the context, and each later Fail frees it; format is just a shorter
    // way to reach it.
    m_format.reset(format);
    if (format->nb_streams > kMaxStreams)
        return Fail(E_FAIL, wxString::Format("%s holds %u streams; media files of more than %u streams are not read.",
                                             path, format->nb_streams, kMaxStreams));
    // Streams a demuxer finds while reading count against the same limit.
    format->max_streams = static_cast<int>(kMaxStreams);
    // Marks unwanted streams before avformat_find_stream_info, so that probing does not spend its
    // effort on them.
    KeepOnlyStreamsRead();

    // Reading the stream facts decodes a first picture: the same frame size limit holds.
    std::vector<AVDictionary*> decoderOptions(format->nb_streams, nullptr);
    for (AVDictionary*& streamOptions : decoderOptions)
        av_dict_set_int(&streamOptions, "max_pixels", kMaxFramePixels, 0);
    result = avformat_find_stream_info(format, decoderOptions.data());
    // Runs over the vector and not over nb_streams, which may have grown during probing. It comes
    // before the result is tested so that a failure frees the dictionaries too.
    for (AVDictionary*& streamOptions : decoderOptions)
        av_dict_free(&streamOptions);
    if (result < 0)
        return Fail(E_FAIL, wxString::Format("The streams of %s cannot be read (%s).", path, AvErrorText(result)));
    // Some containers announce streams only as they are read.
    KeepOnlyStreamsRead();
    if (BestStream(AVMEDIA_TYPE_VIDEO) < 0 && BestStream(AVMEDIA_TYPE_AUDIO) < 0)
        return Fail(E_FAIL, wxString::Format("%s holds neither pictures nor sound.", path));
    return S_OK;
}

void MediaInput::Close()
{
    m_format.reset();
    m_videoStream = m_audioStream = -1;
}

// Can run again on the same container: an index already chosen is kept, a missing one may be
// filled, and the discard flags are set anew for streams that have appeared since. With cover art
// at 0 and sound at 1 and 2, the video index stays -1, the audio index becomes 1, and streams 0
// and 2 are discarded.
void MediaInput::KeepOnlyStreamsRead()
{
    AVFormatContext* format = m_format.get();
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        // Cover art attached to audio files is not a video.
        if (type == AVMEDIA_TYPE_VIDEO && m_videoStream < 0 && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            m_videoStream = static_cast<int>(i);
        else if (type == AVMEDIA_TYPE_AUDIO && m_audioStream < 0)
            m_audioStream = static_cast<int>(i);
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const bool read = static_cast<int>(i) == m_videoStream || static_cast<int>(i) == m_audioStream;
        format->streams[i]->discard = read ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
}

int MediaInput::BestStream(AVMediaType type) const
{
    if (!m_format)
        return -1;
    return type == AVMEDIA_TYPE_VIDEO ? m_videoStream : type == AVMEDIA_TYPE_AUDIO ? m_audioStream : -1;
}

// Judges by the demuxer's name, not the file's extension. "png_pipe" ends in "_pipe" and counts as
// a picture; "yuv4mpegpipe" ends in "gpipe" and does not. A GIF counts as a picture even when it
// is animated.
bool MediaInput::IsPictureFile() const
{
    if (!m_format)
        return false;
    const char* name = m_format->iformat->name;
    const size_t length = std::strlen(name);
    return std::strcmp(name, "image2") == 0 || std::strcmp(name, "gif") == 0 ||
           (length > 5 && std::strcmp(name + length - 5, "_pipe") == 0);
}

// Leaves out empty unless it returns S_OK. A failure here keeps the container open, unlike Fail,
// so the caller can still try the file's other stream, as MediaProbe::Open does.
HResult MediaInput::OpenDecoder(int streamIndex, int threadCount, AvCodecContextPtr& out)
{
    out.reset();
    if (!m_format || streamIndex < 0 || streamIndex >= static_cast<int>(m_format->nb_streams))
        return E_INVALIDARG;
    const AVCodecParameters* parameters = m_format->streams[streamIndex]->codecpar;
    if (parameters->codec_type == AVMEDIA_TYPE_VIDEO && !FrameSizeAllowed(parameters->width, parameters->height)) {
        // A picture refused for its size was never decoded: its header tells the size.
        PictureSize size{static_cast<uint32_t>(std::max(parameters->width, 0)),
                         static_cast<uint32_t>(std::max(parameters->height, 0))};
        // The size read from the header serves the message alone; the picture is refused whatever
        // it turns out to be. If the header gives none, the zeros stay.
        if ((size.width == 0 || size.height == 0) && IsPictureFile())
            size = ReadPictureHeaderSize(PathBytes(m_path)).value_or(size);
        m_error = wxString::Format("The pictures of %s have an unusable size (%u by %u).", m_path, size.width,
                                   size.height);
        return E_FAIL;
    }
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        m_error = wxString::Format("No decoder is available for %s (%s).", m_path,
                                   avcodec_get_name(parameters->codec_id));
        return E_FAIL;
    }
    AvCodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context)
        return E_OUTOFMEMORY;
    int result = avcodec_parameters_to_context(context.get(), parameters);
    if (result >= 0) {
        context->thread_count = threadCount;
        // Tells the decoder the unit of the packet timestamps it will be given, which the codec
        // parameters do not carry.
        context->pkt_timebase = m_format->streams[streamIndex]->time_base;
        AVDictionary* options = nullptr;
        // The check above saw only the size the container reports; this limit holds for sizes the
        // decoder meets in the stream itself.
        av_dict_set_int(&options, "max_pixels", kMaxFramePixels, 0);
        result = avcodec_open2(context.get(), codec, &options);
        // Options the decoder did not take are still in the dictionary, so it is freed whether or
        // not the opening worked.
        av_dict_free(&options);
    }
    if (result < 0) {
        m_error = wxString::Format("The decoder for %s cannot be opened (%s).", m_path, AvErrorText(result));
        return E_FAIL;
    }
    out = std::move(context);
    return S_OK;
}

// Needs an open container. Replaces the flags set by KeepOnlyStreamsRead, so after a call for the
// video the chosen audio stream is skipped as well.
void MediaInput::DemuxOnly(int streamIndex)
{
    AVFormatContext* format = Format();
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard = static_cast<int>(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

HResult MediaInput::OpenBestStream(const wxString& path, AVMediaType type, int threadCount,
                                   AvCodecContextPtr& decoder, int& streamIndex)
{
    HResult result = Open(path);
    if (Failed(result))
        return result;
    streamIndex = BestStream(type);
    // A missing stream closes the file through Fail, whereas a decoder that cannot be opened
    // leaves it open. In both cases DemuxOnly is not reached.
    if (streamIndex < 0)
        return Fail(E_FAIL, wxString::Format(type == AVMEDIA_TYPE_VIDEO ? "%s has no pictures." : "%s has no sound.",
                                             path));
    result = OpenDecoder(streamIndex, threadCount, decoder);
    if (Failed(result))
        return result;
    DemuxOnly(streamIndex);
    return S_OK;
}
