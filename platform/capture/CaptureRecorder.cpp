/*
 * Records one sound or video device on a thread of its own. Start opens the device and its
 * decoder, then the output, and starts Run, which decodes packets and hands each frame to
 * TakeSound or TakePicture; these convert it, apply the length limit and pass it to the
 * CaptureWriter. Stop joins the thread before it finishes the file, so the two never use the
 * writer at once. m_lock guards the end reason and the level history, m_countLock the pause flag
 * and the counts. Lengths are counted in units of 100 ns.
 */
#include "platform/capture/CaptureRecorder.h"

#include <algorithm>
#include <cmath>
#include <span>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavutil/opt.h>
}

#include "platform/capture/CaptureWriter.h"
#include "platform/capture/SoundLevel.h"

namespace {

constexpr AVRational kMicroseconds{1, 1'000'000};

struct DictionaryFreer {
    void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

std::string Describe(const std::string& what, int code)
{
    return what + ": " + AvErrorText(code);
}

} // namespace

CaptureRecorder::CaptureRecorder() = default;

// A std::thread destroyed while still joinable ends the program, so the thread is joined here if
// the owner did not call Stop.
CaptureRecorder::~CaptureRecorder()
{
    Stop();
}

bool CaptureRecorder::OpenInput(const CaptureSource& source, const CaptureSettings& settings, std::string* error)
{
    RegisterCaptureInputs();
    const AVInputFormat* format = av_find_input_format(source.format.c_str());
    if (!format) {
        *error = "this system cannot capture from " + source.format;
        return false;
    }
    AVDictionary* options = nullptr;
    std::string device = source.device;
    m_video = source.IsVideo();
    if (m_video) {
        av_dict_set_int(&options, "framerate", settings.frameRate, 0);
        // The size is asked for only when both sides are given; otherwise the input chooses its
        // own.
        if (settings.width > 0 && settings.height > 0)
            av_dict_set(&options, "video_size", (std::to_string(settings.width) + "x" +
                                                 std::to_string(settings.height)).c_str(), 0);
        // The grab region's corner is part of the device name: display ":0" with left 100 and top
        // 50 becomes ":0+100,50".
        if (source.format == "x11grab" && (settings.left || settings.top))
            device += "+" + std::to_string(settings.left) + "," + std::to_string(settings.top);
    } else {
        av_dict_set_int(&options, "sample_rate", CaptureWriter::kSoundRate, 0);
        av_dict_set_int(&options, "channels", CaptureWriter::kSoundChannels, 0);
        // Bytes in soundBufferMs of 16-bit sound, two bytes a sample. A rate of 48000 with 2
        // channels and 20 ms would give 3840.
        const int bytes = CaptureWriter::kSoundRate * CaptureWriter::kSoundChannels * 2 * settings.soundBufferMs / 1000;
        av_dict_set_int(&options, "fragment_size", bytes, 0);
    }
    AVFormatContext* raw = nullptr;
    int result = avformat_open_input(&raw, device.c_str(), format, &options);
    // Taken over only after the open call, which replaces the dictionary with one of the options
    // it did not use. Those are freed here on success and failure alike.
    std::unique_ptr<AVDictionary, DictionaryFreer> left(options);
    if (result < 0) {
        *error = Describe("cannot open " + source.label, result);
        return false;
    }
    m_input.reset(raw);
    m_streamIndex = av_find_best_stream(raw, m_video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m_streamIndex < 0) {
        *error = Describe(source.label + " delivers nothing to record", m_streamIndex);
        return false;
    }
    const AVStream* stream = raw->streams[m_streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    m_decoder.reset(avcodec_alloc_context3(codec));
    if (!codec || (result = avcodec_parameters_to_context(m_decoder.get(), stream->codecpar)) < 0 ||
        (result = avcodec_open2(m_decoder.get(), codec, nullptr)) < 0) {
        *error = Describe("cannot read " + source.label, codec ? result : AVERROR_DECODER_NOT_FOUND);
        return false;
    }
    m_frameRate = AVRational{settings.frameRate, 1};
    // A gain below 1 counts as 1, which leaves the samples as they are.
    m_soundGain = std::max(settings.soundGain, 1);
    return true;
}

bool CaptureRecorder::OpenOutput(const wxString& output, const CaptureSettings& settings, std::string* error)
{
    // Without an output path no writer is made: the device still runs and sound levels are still
    // reported, but nothing is recorded.
    if (output.empty())
        return true;
    m_writer = std::make_unique<CaptureWriter>();
    if (!m_video)
        return m_writer->OpenSound(output, error, settings.soundChannels);
    // 4:2:0 pictures need even sides.
    const int width = m_decoder->width & ~1;
    // Clearing the lowest bit rounds down, 1081 to 1080. The scaler maps the whole source onto
    // this size, so an odd row is blended in and not cut off.
    const int height = m_decoder->height & ~1;
    m_scaler.reset(sws_getContext(m_decoder->width, m_decoder->height, m_decoder->pix_fmt, width, height,
                                  AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    m_picture = MakeAvFrame();
    m_picture->format = AV_PIX_FMT_YUV420P;
    m_picture->width = width;
    m_picture->height = height;
    if (!m_scaler || av_frame_get_buffer(m_picture.get(), 0) < 0) {
        *error = "cannot convert the pictures of this device";
        return false;
    }
    return m_writer->OpenVideo(output, width, height, m_frameRate, error);
}

bool CaptureRecorder::Start(const CaptureSource& source, const wxString& output, const CaptureSettings& settings,
                            std::string* error)
{
    Stop();
    std::string ignored;
    std::string& reason = error ? *error : ignored;
    // -1 stands for "none yet" in all three; TakePicture tests for negative values.
    m_firstPts = m_holdFrom = m_lastFrame = -1;
    m_heldTotal = 0;
    m_recorded = 0;
    m_pausedUnits = 0;
    m_paused = false;
    m_stop = false;
    m_endedByItself = false;
    m_reason.clear();
    m_history = LevelHistory(CaptureWriter::kSoundRate, CaptureWriter::kSoundChannels);
    if (!OpenInput(source, settings, &reason) || !OpenOutput(output, settings, &reason)) {
        m_writer.reset();
        m_input.reset();
        m_decoder.reset();
        return false;
    }
    // Started last, because Run uses the input, decoder, writer and counters set up above without
    // further checks.
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CaptureRecorder::Run()
{
    AvPacketPtr packet = MakeAvPacket();
    AvFramePtr frame = MakeAvFrame();
    while (!m_stop) {
        int result = av_read_frame(m_input.get(), packet.get());
        // No data yet is not an error; going round again also looks at m_stop.
        if (result == AVERROR(EAGAIN))
            continue;
        if (result < 0) {
            EndWith(Describe("the capture device stopped delivering", result));
            return;
        }
        if (packet->stream_index == m_streamIndex && avcodec_send_packet(m_decoder.get(), packet.get()) >= 0) {
            const AVRational base = m_input->streams[m_streamIndex]->time_base;
            while (avcodec_receive_frame(m_decoder.get(), frame.get()) >= 0) {
                const int64_t pts = frame->pts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE
                                                                 : av_rescale_q(frame->pts, base, kMicroseconds);
                // Sound gets no time stamp: its place in the recording follows from the number of
                // samples written before it. Pictures are placed by their time.
                const bool taken = m_video ? TakePicture(*frame, pts) : TakeSound(*frame);
                av_frame_unref(frame.get());
                // False means that EndWith has already stored the reason, so the thread just ends.
                // Packet and frame are freed by their owners.
                if (!taken)
                    return;
            }
        }
        av_packet_unref(packet.get());
    }
}

bool CaptureRecorder::TakeSound(const AVFrame& frame)
{
    // Made from the first frame, whose layout, format and rate are known only now, and kept for
    // the later frames until Stop.
    if (!m_resampler) {
        SwrContext* raw = nullptr;
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, CaptureWriter::kSoundChannels);
        if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, CaptureWriter::kSoundRate,
                                const_cast<AVChannelLayout*>(&frame.ch_layout),
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) < 0 ||
            swr_init(raw) < 0) {
            swr_free(&raw);
            EndWith("cannot convert the sound of this device");
            return false;
        }
        m_resampler.reset(raw);
    }
    // An upper limit on what this call can give, including samples the resampler still holds, so
    // the buffer is sized before converting.
    const int room = swr_get_out_samples(m_resampler.get(), frame.nb_samples);
    m_soundBuffer.resize(static_cast<size_t>(std::max(room, 0)) * CaptureWriter::kSoundChannels);
    auto* out = reinterpret_cast<uint8_t*>(m_soundBuffer.data());
    int count = swr_convert(m_resampler.get(), &out, room, const_cast<const uint8_t**>(frame.extended_data),
                                  frame.nb_samples);
    if (count <= 0)
        return true;
    const size_t samples = static_cast<size_t>(count) * CaptureWriter::kSoundChannels;
    // The product is an int and is clamped before it is narrowed: 20000 with gain 2 is 40000 and
    // becomes 32767, where a plain cast would turn it negative.
    if (m_soundGain > 1)
        for (int16_t& sample : std::span(m_soundBuffer.data(), samples))
            sample = static_cast<int16_t>(std::clamp(sample * m_soundGain, -32768, 32767));
    // Reported before the checks for a hold and for a writer, so a level meter keeps moving in
    // both cases. It shows the sound after the gain.
    if (m_onLevel)
        m_onLevel(StereoBufferLevel(m_soundBuffer.data(), static_cast<size_t>(count)));
    if (m_held || !m_writer)
        return true;
    const int64_t left = RoomLeft();
    if (left != INT64_MAX) {
        // Rounded up: room for part of a sample takes the whole sample. Rounded to the
        // nearest, a pause that began inside a buffer could leave less than half a sample
        // of room that is never filled, and the recording would never reach its limit.
        const int64_t frames = av_rescale_rnd(left, CaptureWriter::kSoundRate, 10'000'000, AV_ROUND_UP);
        if (frames <= 0)
            return true;
        // The buffer that crosses the limit is cut, so that its first part still fills the
        // recording.
        count = static_cast<int>(std::min<int64_t>(count, frames));
    }
    {
        // LevelHistoryValues may read from another thread. The history is fed after the cut and so
        // covers only sound that goes to the writer.
        const std::lock_guard hold(m_lock);
        m_history.Feed({out, static_cast<size_t>(count) * CaptureWriter::kSoundChannels * sizeof(int16_t)});
    }
    std::string error;
    if (!m_writer->WriteSound(m_soundBuffer.data(), count, &error)) {
        EndWith(error);
        return false;
    }
    CountWritten();
    return true;
}

// Units that may still be written, INT64_MAX when the limit is negative. What was written while
// paused does not use up the limit: with a limit of 50,000,000 and 30,000,000 recorded, 10,000,000
// of them paused, 30,000,000 are left.
int64_t CaptureRecorder::RoomLeft() const
{
    // Read once, so that the test and the sum use the same value.
    const int64_t limit = m_limit;
    return limit < 0 ? INT64_MAX : limit + m_pausedUnits - m_recorded;
}

// Pausing does not stop the writing; it only changes how CountWritten books what is written. The
// flag counts as it stands at that moment, so a buffer in progress is booked whole.
void CaptureRecorder::SetPaused(bool paused)
{
    const std::lock_guard hold(m_countLock);
    m_paused = paused;
}

void CaptureRecorder::CountWritten()
{
    const std::lock_guard hold(m_countLock);
    // The writer gives a running total, so the difference from m_recorded is what the last write
    // added. Going from 20,000,000 to 20,200,000 while paused adds 200,000, or 20 ms, to
    // m_pausedUnits.
    const int64_t written = m_writer->WrittenUnits();
    if (m_paused)
        m_pausedUnits += written - m_recorded;
    m_recorded = written;
}

bool CaptureRecorder::TakePicture(const AVFrame& frame, int64_t pts)
{
    // A picture without a time cannot be given a frame number, so it is passed over and the
    // capture goes on.
    if (!m_writer || pts == AV_NOPTS_VALUE)
        return true;
    if (m_firstPts < 0)
        m_firstPts = pts;
    // A held stretch is taken out of the picture times, so the video runs on.
    if (m_held) {
        // Only the first picture of a hold sets the mark; the ones after it must not move it, as
        // it tells where the hold began.
        if (m_holdFrom < 0)
            m_holdFrom = pts;
        return true;
    }
    if (m_holdFrom >= 0) {
        m_heldTotal += pts - m_holdFrom - av_rescale_q(1, av_inv_q(m_frameRate), kMicroseconds);
        m_holdFrom = -1;
    }
    // Times become frame numbers, rounded to the nearest. At 25 frames a second a frame lasts
    // 40,000 µs, so a picture 79,000 µs after the first is number 2.
    const int64_t index = av_rescale_q_rnd(pts - m_firstPts - m_heldTotal, kMicroseconds, av_inv_q(m_frameRate),
                                           AV_ROUND_NEAR_INF);
    // Numbers must rise, so of two pictures at 41,000 and 45,000 µs, both number 1, the second is
    // dropped. The other test drops pictures that start at or after the limit; m_recorded is taken
    // off because RoomLeft counts from there. At 25 frames a second and a limit of 10,000,000,
    // number 24 is the last.
    if (index <= m_lastFrame ||
        av_rescale_q(index, av_inv_q(m_frameRate), AVRational{1, 10'000'000}) - m_recorded >= RoomLeft())
        return true;
    m_lastFrame = index;
    // The same picture is filled again for each frame. If something still holds a reference to its
    // buffer, this call gives it a new one, so that earlier pictures are not overwritten.
    if (av_frame_make_writable(m_picture.get()) < 0)
        return true;
    sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, m_picture->data, m_picture->linesize);
    std::string error;
    if (!m_writer->WritePicture(*m_picture, index, &error)) {
        EndWith(error);
        return false;
    }
    CountWritten();
    return true;
}

// Runs on the capture thread, and so does m_onEnd, which must therefore not call Stop: the thread
// would be joining itself. The reason is stored first and the lock released before the callback.
void CaptureRecorder::EndWith(const std::string& reason)
{
    {
        const std::lock_guard hold(m_lock);
        m_reason = reason;
    }
    m_endedByItself = true;
    // Once Stop has begun there is no callback; Stop returns the reason instead.
    if (m_onEnd && !m_stop)
        m_onEnd(reason);
}

std::string CaptureRecorder::Stop()
{
    // A thread that ended by itself is still joinable, so its file is finished below and its
    // reason returned. Only without a thread is there nothing to do.
    if (!m_thread.joinable())
        return {};
    m_stop = true;
    // Run looks at m_stop between reads, so this waits until the current av_read_frame returns.
    m_thread.join();
    std::string reason;
    {
        const std::lock_guard hold(m_lock);
        reason = m_reason;
    }
    if (m_writer) {
        std::string error;
        // Finish stands first in the condition so that it runs even after a capture error. The
        // earlier reason is kept over an error from finishing.
        if (!m_writer->Finish(&error) && reason.empty())
            reason = error;
        m_writer.reset();
    }
    m_input.reset();
    m_decoder.reset();
    m_resampler.reset();
    m_scaler.reset();
    return reason;
}

// Can be called during a recording; the lock keeps it from reading while TakeSound feeds the
// history.
std::vector<int32_t> CaptureRecorder::LevelHistoryValues() const
{
    const std::lock_guard hold(m_lock);
    return m_history.Levels();
}
