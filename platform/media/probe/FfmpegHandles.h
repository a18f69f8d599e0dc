/*
 * Gives each FFmpeg object type a deleter that calls the library's matching release function, and
 * a unique_ptr alias that uses it. The deleters hold no state. unique_ptr skips the deleter when
 * it is empty, so none of them tests for null.
 */
#pragma once
// Owning handles for the FFmpeg objects the media code keeps, so that every exit path
// frees what it opened.
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

struct AvFormatInputCloser {
    // The library takes the address of a pointer in order to null it; here that is the parameter,
    // a local copy.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
// An output context with the file it may have opened.
struct AvFormatOutputCloser {
    void operator()(AVFormatContext* context) const
    {
        // Freeing the context does not close its file, and pb cannot be reached once the context
        // is gone, so the file is closed first.
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct AvCodecContextFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct AvFrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct AvPacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct SwsContextFreer {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct SwrContextFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct AvAudioFifoFreer {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};

using AvFormatInputPtr = std::unique_ptr<AVFormatContext, AvFormatInputCloser>;
using AvFormatOutputPtr = std::unique_ptr<AVFormatContext, AvFormatOutputCloser>;
using AvCodecContextPtr = std::unique_ptr<AVCodecContext, AvCodecContextFreer>;
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameFreer>;
using AvPacketPtr = std::unique_ptr<AVPacket, AvPacketFreer>;
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextFreer>;
using SwrContextPtr = std::unique_ptr<SwrContext, SwrContextFreer>;
using AvAudioFifoPtr = std::unique_ptr<AVAudioFifo, AvAudioFifoFreer>;

// The library returns null when memory runs out, which leaves the handle empty.
inline AvFramePtr MakeAvFrame() { return AvFramePtr(av_frame_alloc()); }
inline AvPacketPtr MakeAvPacket() { return AvPacketPtr(av_packet_alloc()); }

// The text FFmpeg gives for an error code.
inline std::string AvErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // For a code it does not know, av_strerror still writes a generic text, so its result is not
    // needed.
    av_strerror(error, text, sizeof text);
    return text;
}
