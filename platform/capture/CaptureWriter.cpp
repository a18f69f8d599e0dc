/*
 * Encodes captured sound or pictures with FFmpeg and puts the packets into a WAV or Matroska file.
 * OpenSound or OpenVideo sets up m_encoder and hands it to OpenFile, which makes the stream and
 * writes the header. WriteSound and WritePicture then stamp a frame and pass it to Encode, which
 * moves the finished packets into the file. Finish drains the encoder and writes the trailer.
 * m_written holds the end of what was given to the encoder, in ticks of its time base.
 */
#include "platform/capture/CaptureWriter.h"

#include <cstring>

#include "platform/files/PathHelpers.h"

namespace {

// The longest stretch of pictures a killed recording can lose beyond its last frames.
constexpr int64_t kClusterMs = 500;

// Writes what the file's buffer holds; the file's error, if any.
int FlushFile(AVFormatContext& file)
{
    // avio_flush returns nothing; a failed write shows only in pb->error.
    avio_flush(file.pb);
    return file.pb->error;
}

// Returns false so that a caller can fail in one statement; error may be null, as it is from the
// destructor.
bool FailWith(std::string* error, const std::string& what, int code)
{
    if (error)
        *error = what + ": " + AvErrorText(code);
    return false;
}

} // namespace

CaptureWriter::~CaptureWriter()
{
    // m_file is set only once the header is written, so a failed open leaves nothing to finish,
    // and neither does an earlier Finish.
    if (m_file)
        Finish(nullptr);
}

bool CaptureWriter::OpenFile(const wxString& path, const char* muxer, const AVCodec* codec, std::string* error)
{
    if (!codec)
        return FailWith(error, "no encoder", AVERROR_ENCODER_NOT_FOUND);
    AVFormatContext* raw = nullptr;
    const std::string bytes = PathBytes(path);
    int result = avformat_alloc_output_context2(&raw, nullptr, muxer, bytes.c_str());
    if (result < 0)
        return FailWith(error, "cannot write " + bytes, result);
    // Owned from here on, so every failure below frees the context.
    AvFormatOutputPtr file(raw);
    m_stream = avformat_new_stream(file.get(), nullptr);
    if (!m_stream)
        return FailWith(error, "cannot write " + bytes, AVERROR(ENOMEM));
    // Has to be set before avcodec_open2: the encoder then puts its headers into its extradata,
    // which the parameters copied below carry to the stream.
    if (file->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((result = avcodec_open2(m_encoder.get(), codec, nullptr)) < 0 ||
        (result = avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get())) < 0)
        return FailWith(error, "cannot set the encoder up", result);
    // Only a request: writing the header may change the stream's time base, which is why Encode
    // rescales each packet.
    m_stream->time_base = m_encoder->time_base;
    // A recording survives the editor being killed: what is written goes to the file at
    // once, and the pictures go in clusters of half a second that are written as they
    // close, so a file cut off anywhere plays up to a moment before the cut.
    AVDictionary* options = nullptr;
    if (std::strcmp(muxer, "matroska") == 0)
        av_dict_set_int(&options, "cluster_time_limit", kClusterMs, 0);
    result = avio_open(&file->pb, bytes.c_str(), AVIO_FLAG_WRITE);
    if (result >= 0)
        result = avformat_write_header(file.get(), &options);
    // avformat_write_header leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (result < 0)
        return FailWith(error, "cannot write " + bytes, result);
    m_headerWritten = true;
    m_file = std::move(file);
    return true;
}

bool CaptureWriter::OpenSound(const wxString& path, std::string* error, int channels)
{
    m_channels = channels == 1 ? 1 : kSoundChannels;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    m_encoder.reset(avcodec_alloc_context3(codec));
    m_encoder->sample_fmt = AV_SAMPLE_FMT_S16;
    m_encoder->sample_rate = kSoundRate;
    av_channel_layout_default(&m_encoder->ch_layout, m_channels);
    // One tick per sample frame, so a count of frames serves directly as a time stamp.
    m_encoder->time_base = {1, kSoundRate};
    m_sound = MakeAvFrame();
    return OpenFile(path, "wav", codec, error);
}

bool CaptureWriter::OpenVideo(const wxString& path, int width, int height, AVRational frameRate, std::string* error)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    m_encoder.reset(avcodec_alloc_context3(codec));
    m_encoder->width = width;
    m_encoder->height = height;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture: at 25/1 the time base is 1/25 and the picture number is the time
    // stamp.
    m_encoder->time_base = av_inv_q(frameRate);
    m_encoder->framerate = frameRate;
    m_encoder->gop_size = 25;
    // Near-lossless: the recording is a source that later productions encode again.
    m_encoder->flags |= AV_CODEC_FLAG_QSCALE;
    // With the QSCALE flag this asks for a constant quantiser of 2, given in FFmpeg's lambda
    // units.
    m_encoder->global_quality = 2 * FF_QP2LAMBDA;
    return OpenFile(path, "matroska", codec, error);
}

// A null frame tells the encoder that no more input comes and drains it. One frame can yield no
// packet or several, hence the loop.
bool CaptureWriter::Encode(AVFrame* frame, std::string* error)
{
    int result = avcodec_send_frame(m_encoder.get(), frame);
    if (result < 0)
        return FailWith(error, "cannot encode", result);
    while ((result = avcodec_receive_packet(m_encoder.get(), m_packet.get())) >= 0) {
        av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes over the packet's data and leaves m_packet blank for the next round.
        result = av_interleaved_write_frame(m_file.get(), m_packet.get());
        if (result >= 0)
            result = FlushFile(*m_file);
        if (result < 0)
            return FailWith(error, "cannot write the recording", result);
    }
    // EAGAIN means the encoder wants more input, EOF that it is drained; both are the normal ways
    // out of the loop.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? true : FailWith(error, "cannot encode", result);
}

bool CaptureWriter::WriteSound(const int16_t* frames, int frameCount, std::string* error)
{
    if (frameCount <= 0)
        return true;
    // Drops the last buffer's reference; a new buffer is allocated each time, as the encoder may
    // still hold the old one.
    av_frame_unref(m_sound.get());
    m_sound->format = AV_SAMPLE_FMT_S16;
    m_sound->sample_rate = kSoundRate;
    av_channel_layout_default(&m_sound->ch_layout, m_channels);
    m_sound->nb_samples = frameCount;
    if (av_frame_get_buffer(m_sound.get(), 0) < 0)
        return FailWith(error, "out of memory", AVERROR(ENOMEM));
    if (m_channels == kSoundChannels) {
        std::memcpy(m_sound->data[0], frames, static_cast<size_t>(frameCount) * kSoundChannels * sizeof(int16_t));
    } else {
        auto* mono = reinterpret_cast<int16_t*>(m_sound->data[0]);
        // The sum is taken as int, so it cannot overflow: 30000 and 32000 give 31000. Halves are
        // cut towards zero.
        for (int index = 0; index < frameCount; ++index)
            mono[index] = static_cast<int16_t>((frames[2 * index] + frames[2 * index + 1]) / 2);
    }
    // The stamp is where this buffer begins: after a first buffer of 2205 frames the second gets
    // 2205.
    m_sound->pts = m_written;
    m_written += frameCount;
    return Encode(m_sound.get(), error);
}

bool CaptureWriter::WritePicture(AVFrame& picture, int64_t frameIndex, std::string* error)
{
    picture.pts = frameIndex;
    // The length reaches to the end of this picture: number 49 at 25 per second makes 50 ticks,
    // two seconds.
    m_written = frameIndex + 1;
    return Encode(&picture, error);
}

bool CaptureWriter::Finish(std::string* error)
{
    if (!m_file)
        return true;
    // The trailer and the close follow even when draining fails; finished then keeps the first
    // error from being overwritten.
    bool finished = Encode(nullptr, error);
    if (m_headerWritten) {
        const int result = av_write_trailer(m_file.get());
        if (result < 0 && finished)
            finished = FailWith(error, "cannot complete the recording", result);
    }
    if (m_file->pb && avio_closep(&m_file->pb) < 0 && finished)
        finished = FailWith(error, "cannot complete the recording", AVERROR(EIO));
    m_file.reset();
    return finished;
}

int64_t CaptureWriter::WrittenUnits() const
{
    if (!m_encoder)
        return 0;
    // For example, 22050 sound frames at 1/44100 give 5,000,000 units, half a second.
    return av_rescale_q(m_written, m_encoder->time_base, AVRational{1, 10'000'000});
}
